// Preloaded into a game by the end tests: the player's quit lands just as
// the game opens a file (every reader and writer of the game calls open).
// The first open of a path whose last part is MV_END_AT_OPEN (or, for a
// value ending in '*', starts with what precedes it) raises SIGTERM twice,
// as a player who presses Ctrl-C twice, and waits until the end's stop is
// due; then the open goes on. The stop is due once the game's signal
// watcher waits out the forced end's bound (3 s): its one poll with a
// timeout longer than the signal grace (1 s), which it starts right after it
// set the stop.
// With MV_END_AT_TEXT=n, that open only counts from there: the quit lands as
// the game makes the n-th script string of its own text after it (a key or
// a text of a map it hands to script, ...), inside the conversion.
#include <dlfcn.h>
#include <fcntl.h>
#include <js/String.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int kLongerThanTheGraceMs = 1000;

std::atomic<bool> taken{false};
std::atomic<bool> signalled{false};
std::atomic<bool> stopDue{false};

void say(const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); }

bool wanted(const char* path) {
  const char* name = std::getenv("MV_END_AT_OPEN");
  if (!name || !*name || !path) return false;
  const char* slash = std::strrchr(path, '/');
  const char* last = slash ? slash + 1 : path;
  const size_t length = std::strlen(name);
  if (name[length - 1] == '*') return std::strncmp(last, name, length - 1) == 0;
  return std::strcmp(last, name) == 0;
}

// Texts to make before the quit lands, once counting (0: never).
std::atomic<long> textsLeft{0};

void quitAndWait() {
  signalled = true;
  ::raise(SIGTERM);
  ::raise(SIGTERM);
  for (int waited = 0; waited < 10000 && !stopDue; ++waited) ::usleep(1000);
  if (!stopDue) say("end at open: the stop never fell due\n");
}

void endAt(const char* path) {
  if (taken.load() || !wanted(path) || taken.exchange(true)) return;
  say("end at open of ");
  say(std::strrchr(path, '/') ? std::strrchr(path, '/') + 1 : path);
  say("\n");
  const char* texts = std::getenv("MV_END_AT_TEXT");
  if (texts && std::atol(texts) > 0) {
    textsLeft = std::atol(texts);
    return;
  }
  quitAndWait();
}

void madeText() {
  if (textsLeft.load() <= 0 || --textsLeft != 0) return;
  say("end at text\n");
  quitAndWait();
}

// The engine's own function that `mine` stands in for: the next one under
// the same name.
template <class Fn>
Fn nextOf(Fn mine) {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(mine), &info) || !info.dli_sname) return nullptr;
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, info.dli_sname));
}

mode_t modeArgument(int flags, va_list args) {
  const bool needsMode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
  return needsMode ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  using Open = int (*)(const char*, int, ...);
  static const Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
  va_list args;
  va_start(args, flags);
  const mode_t mode = modeArgument(flags, args);
  va_end(args);
  endAt(path);
  return real(path, flags, mode);
}

extern "C" int poll(struct pollfd* fds, nfds_t count, int timeoutMs) {
  using Poll = int (*)(struct pollfd*, nfds_t, int);
  static const Poll real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
  if (signalled && timeoutMs > kLongerThanTheGraceMs) stopDue = true;
  return real(fds, count, timeoutMs);
}

// The two ways the game makes a script string of its own text.
JSString* JS_NewLatin1String(JSContext* cx, JS::UniqueLatin1Chars chars, size_t length) {
  static const auto next = nextOf(&JS_NewLatin1String);
  madeText();
  return next(cx, std::move(chars), length);
}

JSString* JS_NewUCStringDontDeflate(JSContext* cx, JS::UniqueTwoByteChars chars, size_t length) {
  static const auto next = nextOf(&JS_NewUCStringDontDeflate);
  madeText();
  return next(cx, std::move(chars), length);
}
