#include "Application.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "Director.h"
#include "end_due.h"
#include "mv_env.h"
#include "os/mv_os.h"
#include "shown.h"

namespace cocos2d {

namespace {

Application* g_application = nullptr;

using FrameClock = std::chrono::steady_clock;

// The handler may run on any thread: only lock-free atomics and pipe writes.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> g_endSignal{0};
std::atomic<void (*)()> g_scriptStopper{nullptr};
// A byte per signal in each: one for the sleep between frames to poll, one
// for the watcher.
int g_endSignalPipe[2] = {-1, -1};
int g_endWatchPipe[2] = {-1, -1};

void onEndSignal(int which) {
  const int saved = errno;
  int none = 0;
  g_endSignal.compare_exchange_strong(none, which);
  const char byte = 0;
  for (int fd : {g_endSignalPipe[1], g_endWatchPipe[1]}) {
    if (fd >= 0) {
      [[maybe_unused]] ssize_t n = ::write(fd, &byte, 1);
    }
  }
  errno = saved;
}

// Until the time, or sooner when an end signal comes.
void sleepUntilFrame(FrameClock::time_point until) {
  while (!g_endSignal) {
    const auto left = until - FrameClock::now();
    if (left <= FrameClock::duration::zero()) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const timespec wait = {static_cast<time_t>(seconds.count()),
                           static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
    pollfd wake = {g_endSignalPipe[0], POLLIN, 0};
    // Without the pipe (it could not be made) the poll only sleeps.
    if (::ppoll(&wake, g_endSignalPipe[0] >= 0 ? 1 : 0, &wait, nullptr) > 0) {
      char bytes[16];
      while (::read(g_endSignalPipe[0], bytes, sizeof bytes) > 0) {
      }
    }
  }
}

// True when an end signal came before the deadline; none: waits for one.
bool awaitEndSignal(const FrameClock::time_point* deadline) {
  for (;;) {
    int timeout = -1;
    if (deadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - FrameClock::now());
      if (left.count() <= 0) return false;
      timeout = static_cast<int>(left.count());
    }
    pollfd watch = {g_endWatchPipe[0], POLLIN, 0};
    const int ready = ::poll(&watch, 1, timeout);
    if (ready < 0 && errno != EINTR) return false;
    char byte;
    if (ready > 0 && ::read(g_endWatchPipe[0], &byte, 1) == 1) return true;
  }
}

// Ends the process as the signal's default action does, so the parent sees
// it killed by the signal.
[[noreturn]] void endBySignal(int which) {
  // A thread stuck in a write may hold a stream for good: its buffer is lost.
  for (FILE* stream : {stdout, stderr}) {
    if (::ftrylockfile(stream) == 0) {
      ::fflush_unlocked(stream);
      ::funlockfile(stream);
    }
  }
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(which, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, which);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(which);
  ::_exit(128 + which);
}

// A game that reaches its next frame has ended, process and all, well
// within the grace; the watcher steps in for one still running after it.
void* watchEndSignals(void*) {
  if (!awaitEndSignal(nullptr)) return nullptr;
  const auto grace = FrameClock::now() + Application::kEndSignalGrace;
  awaitEndSignal(&grace);
  mv::gEndDue = true;
  if (auto stop = g_scriptStopper.load()) stop();
  // Further signals do not shorten the bound: the end is under way.
  const auto bound = FrameClock::now() + Application::kForcedEndBound;
  while (awaitEndSignal(&bound)) {
  }
  endBySignal(g_endSignal);
}

// Without the watcher (no thread), a game ends at its next frame only.
void startEndWatcher() {
  // The signals go to the game's threads, whose blocking calls restart.
  sigset_t ends, before;
  sigemptyset(&ends);
  for (int which : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&ends, which);
  ::pthread_sigmask(SIG_BLOCK, &ends, &before);
  pthread_attr_t attributes;
  pthread_t watcher;
  if (::pthread_attr_init(&attributes) == 0) {
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    ::pthread_create(&watcher, &attributes, watchEndSignals, nullptr);
    ::pthread_attr_destroy(&attributes);
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

struct LanguageEntry {
  const char* code;
  LanguageType language;
};

const LanguageEntry kLanguages[] = {
    {"en", LanguageType::ENGLISH},    {"zh", LanguageType::CHINESE},
    {"fr", LanguageType::FRENCH},     {"it", LanguageType::ITALIAN},
    {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
    {"nl", LanguageType::DUTCH},      {"ru", LanguageType::RUSSIAN},
    {"ko", LanguageType::KOREAN},     {"ja", LanguageType::JAPANESE},
    {"hu", LanguageType::HUNGARIAN},  {"pt", LanguageType::PORTUGUESE},
    {"ar", LanguageType::ARABIC},     {"nb", LanguageType::NORWEGIAN},
    {"no", LanguageType::NORWEGIAN},  {"nn", LanguageType::NORWEGIAN},
    {"pl", LanguageType::POLISH},     {"tr", LanguageType::TURKISH},
    {"uk", LanguageType::UKRAINIAN},  {"ro", LanguageType::ROMANIAN},
    {"bg", LanguageType::BULGARIAN},
};

// The language of the user's locale, the one the country is read from too.
std::string localeLanguage() { return mv::os::localeLanguage(mv::os::userLocaleName()); }

const LanguageEntry* findLanguage(const std::string& code) {
  for (const auto& entry : kLanguages) {
    if (code == entry.code) return &entry;
  }
  return nullptr;
}

}  // namespace

ApplicationProtocol::~ApplicationProtocol() = default;

Application::Application() { g_application = this; }

Application::~Application() {
  if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::endOnSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int* ends : {g_endSignalPipe, g_endWatchPipe}) {
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) ends[0] = ends[1] = -1;
  }
  struct sigaction action = {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  // The game's own reads and writes go on undisturbed.
  action.sa_flags = SA_RESTART;
  bool handled = false;
  for (int which : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction before = {};
    if (::sigaction(which, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    handled = ::sigaction(which, &action, nullptr) == 0 || handled;
  }
  if (handled && g_endWatchPipe[0] >= 0) startEndWatcher();
}

void Application::setScriptStopper(void (*stop)()) { g_scriptStopper = stop; }

int Application::endSignal() { return g_endSignal; }

void Application::setAnimationInterval(double interval) { _animationInterval = interval; }

LanguageType Application::getCurrentLanguage() {
  const LanguageEntry* entry = findLanguage(localeLanguage());
  return entry ? entry->language : LanguageType::ENGLISH;
}

const char* Application::getCurrentLanguageCode() {
  // We answer with the codes we know; anything else reads as English.
  const LanguageEntry* entry = findLanguage(localeLanguage());
  _languageCode = entry ? entry->code : "en";
  return _languageCode.c_str();
}

Platform Application::getTargetPlatform() { return Platform::OS_LINUX; }

std::string Application::getVersion() { return "1.0"; }

bool Application::openURL(const std::string& url) {
  mv::traceLine("open-url " + url);
  return false;
}

int Application::run() {
  configureGLContext();
  if (!finishLaunching()) return 1;

  Director* director = Director::getInstance();
  director->beginRunLoop();

  const long long frames = mv::envInt("MARROWVALE_FRAMES", 0);
  const long long backgroundAt = mv::envInt("MARROWVALE_BACKGROUND_AT", 0);
  const long long foregroundAt = mv::envInt("MARROWVALE_FOREGROUND_AT", 0);
  const bool bounded = frames > 0;

  auto nextFrame = FrameClock::now();
  for (long long frame = 1;; ++frame) {
    if (g_endSignal) director->end();
    if (frame == backgroundAt) enterBackground();
    if (frame == foregroundAt) enterForeground();
    director->mainLoop();
    if (director->isLoopFinished()) break;
    if (bounded) {
      if (frame >= frames) {
        // Purge now, as a script's director.end() would on the next frame,
        // so the host's objects go while the script engine is installed.
        director->end();
        director->mainLoop();
        break;
      }
      continue;
    }
    nextFrame += std::chrono::duration_cast<FrameClock::duration>(
        std::chrono::duration<double>(_animationInterval > 0 ? _animationInterval : 0));
    auto now = FrameClock::now();
    // After a stall, count from now instead of racing to catch up.
    if (nextFrame < now) nextFrame = now;
    sleepUntilFrame(nextFrame);
  }
  return _exitCode;
}

}  // namespace cocos2d
