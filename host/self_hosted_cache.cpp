#include "host/self_hosted_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <js/Initialization.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <vector>

#include "FileUtils.h"
#include "host/engine_init.h"
#include "host/jsc_file.h"

namespace {

constexpr char kFileName[] = "jsb.selfhosted";
// Far above what the engine writes (under 1 MiB); a larger file is not read.
constexpr off_t kLargestFile = 64 << 20;

// The image whose bytes the engine decodes from. Never freed before
// JS_ShutDown: contexts keep pointers into it.
std::vector<uint8_t>* kept = nullptr;
const uint8_t* keptBytes = nullptr;
size_t keptLength = 0;
bool fileTried = false;
// Kept bytes the engine refused once: nothing is cached any more.
bool refused = false;
// Bytes of a parse that the file is rewritten with after the context's init.
std::vector<uint8_t>* fresh = nullptr;

bool readWhole(const std::string& path, std::vector<uint8_t>* out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            st.st_size <= kLargestFile;
  if (ok) {
    out->resize(size_t(st.st_size));
    size_t done = 0;
    while (ok && done < out->size()) {
      ssize_t n = ::read(fd, out->data() + done, out->size() - done);
      if (n > 0) done += size_t(n);
      else if (n < 0 && errno == EINTR) continue;
      else ok = false;
    }
  }
  ::close(fd);
  return ok;
}

// Temp file then rename: a reader sees the old file or the whole new one.
// mkstemp makes it readable by the player alone.
void writeWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return;
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += size_t(n);
    else if (n < 0 && errno == EINTR) continue;
    else ok = false;
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) ::unlink(temp.c_str());
}

bool useFile() { return jsb_engine_build_is_exact(); }

void loadFile() {
  fileTried = true;
  if (!useFile()) return;
  auto* image = new (std::nothrow) std::vector<uint8_t>;
  if (!image) return;
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  try {
    if (readWhole(jsb_self_hosted_cache_path(), image) &&
        jsb_jsc_unwrap(image->data(), image->size(), &bytes, &length, JscKind::SelfHosted)) {
      kept = image;
      keptBytes = bytes;
      keptLength = length;
      return;
    }
  } catch (const std::bad_alloc&) {
  }
  delete image;
}

bool keepParsed(JSContext*, JS::SelfHostedCache bytes) {
  try {
    fresh = new std::vector<uint8_t>(jsb_jsc_wrap(bytes.data(), bytes.size(), JscKind::SelfHosted));
  } catch (const std::bad_alloc&) {
    fresh = nullptr;  // the next start parses again
  }
  return true;
}

}  // namespace

std::string jsb_self_hosted_cache_path() {
  return cocos2d::FileUtils::getInstance()->getWritablePath() + kFileName;
}

bool jsb_init_self_hosted_code(JSContext* cx) {
  if (!kept && !fileTried && !refused) loadFile();
  if (kept && !refused) {
    if (JS::InitSelfHostedCode(cx, JS::SelfHostedCache(keptBytes, keptLength))) return true;
    // Not offered again, but kept: the failed context may point into it.
    refused = true;
    return false;
  }
  bool ok = JS::InitSelfHostedCode(cx, nullptr, refused ? nullptr : keepParsed);
  if (fresh) {
    const uint8_t* bytes = nullptr;
    size_t length = 0;
    if (ok && jsb_jsc_unwrap(fresh->data(), fresh->size(), &bytes, &length, JscKind::SelfHosted)) {
      if (useFile()) writeWhole(jsb_self_hosted_cache_path(), *fresh);
      kept = fresh;
      keptBytes = bytes;
      keptLength = length;
    } else {
      delete fresh;
    }
    fresh = nullptr;
  }
  return ok;
}

void jsb_self_hosted_cache_free() {
  delete kept;
  kept = nullptr;
  keptBytes = nullptr;
  keptLength = 0;
  fileTried = false;
  refused = false;
}
