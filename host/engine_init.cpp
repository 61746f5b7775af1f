/*
 * Starts and stops SpiderMonkey for the process and gives it a build id that tells one build of
 * the library from another. The id is the release text plus, when one is found, the build id read
 * from the loaded library's ELF notes. It is worked out on first use and kept, so the engine's
 * callback and the accessors here agree.
 */
#include "host/engine_init.h"

#include <elf.h>
#include <link.h>

#include <js/BuildId.h>
#include <js/Initialization.h>
#include <jsapi.h>

#include <cstring>
#include <string>

#include "host/self_hosted_cache.h"

// Two steps, so that the argument is expanded before # quotes it; with one, the id would hold the
// macro's name instead of its number.
#define MV_STR2(x) #x
#define MV_STR(x) MV_STR2(x)

namespace {

enum class State { Fresh, Ready, Failed, Down };
State state = State::Fresh;

constexpr const char kReleaseId[] =
    "marrowvale-jsc-1/mozjs-" MV_STR(MOZJS_MAJOR_VERSION) "." MV_STR(MOZJS_MINOR_VERSION);

// The GNU build id of the loaded SpiderMonkey library in hex, "" when it has
// none. Two builds of one release encode differently, and its decoders crash
// on bytes of another build.
std::string libraryBuildId() {
  struct Search {
    std::string hex;
  } search;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) -> int {
        const char* name = info->dlpi_name ? std::strrchr(info->dlpi_name, '/') : nullptr;
        name = name ? name + 1 : info->dlpi_name;
        // Returning 0 goes on to the next loaded object, 1 ends the walk.
        if (!name || std::strncmp(name, "libmozjs-", 9) != 0) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& ph = info->dlpi_phdr[i];
          if (ph.p_type != PT_NOTE) continue;
          const size_t align = ph.p_align == 8 ? 8 : 4;
          // Rounds up to the alignment: with 4, a size of 5 takes 8 bytes and a size of 4 stays 4.
          auto pad = [align](size_t n) { return (n + align - 1) & ~(align - 1); };
          const auto* at = reinterpret_cast<const uint8_t*>(info->dlpi_addr + ph.p_vaddr);
          const uint8_t* end = at + ph.p_memsz;
          while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const uint8_t* noteName = at + sizeof(ElfW(Nhdr));
            const uint8_t* desc = noteName + pad(note->n_namesz);
            if (desc + note->n_descsz > end) break;
            // The name's size of 4 counts its terminating zero, which memcmp checks too.
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                std::memcmp(noteName, "GNU", 4) == 0 && note->n_descsz > 0) {
              static const char digits[] = "0123456789abcdef";
              auto* found = static_cast<Search*>(data);
              for (size_t k = 0; k < note->n_descsz; ++k) {
                // High half first, so the byte 0x3f gives "3f".
                found->hex += digits[desc[k] >> 4];
                found->hex += digits[desc[k] & 15];
              }
              return 1;
            }
            at = desc + pad(note->n_descsz);
          }
        }
        // The library was found but has no build id: the search ends with hex empty, and the id
        // falls back to the release alone.
        return 1;
      },
      &search);
  return search.hex;
}

struct BuildId {
  std::string text;
  bool exact = false;
};

const BuildId& buildId() {
  static const BuildId id = [] {
    BuildId made;
    std::string library = libraryBuildId();
    made.exact = !library.empty();
    made.text = made.exact ? std::string(kReleaseId) + "/" + library : kReleaseId;
    return made;
  }();
  return id;
}

bool buildIdOp(JS::BuildIdCharVector* out) {
  const std::string& id = buildId().text;
  return out->append(id.data(), id.size());
}

}  // namespace

bool jsb_engine_init() {
  if (state == State::Fresh) {
    // A failed start is remembered, so later calls return false without trying again.
    JS::SetProcessBuildIdOp(buildIdOp);
    state = JS_Init() ? State::Ready : State::Failed;
  }
  return state == State::Ready;
}

void jsb_engine_shutdown() {
  if (state != State::Ready) return;
  JS_ShutDown();
  // The engine reads the cached self-hosted bytes until it is shut down.
  jsb_self_hosted_cache_free();
  // Not back to Fresh: SpiderMonkey cannot be started again in a process after JS_ShutDown.
  state = State::Down;
}

// Points into the static id, so the caller must not free it.
const char* jsb_engine_build_id() { return buildId().text.c_str(); }

bool jsb_engine_build_is_exact() { return buildId().exact; }
