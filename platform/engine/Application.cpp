#include "Application.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "Director.h"
#include "mv_env.h"

namespace cocos2d {

namespace {

Application* g_application = nullptr;

using FrameClock = std::chrono::steady_clock;

// Set by an end signal. The handler also writes a byte to the pipe, which a
// sleep between frames polls.
volatile sig_atomic_t g_endSignalled = 0;
int g_endSignalPipe[2] = {-1, -1};

void onEndSignal(int) {
  const int saved = errno;
  g_endSignalled = 1;
  if (g_endSignalPipe[1] >= 0) {
    const char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(g_endSignalPipe[1], &byte, 1);
  }
  errno = saved;
}

// Until the time, or sooner when an end signal comes.
void sleepUntilFrame(FrameClock::time_point until) {
  while (!g_endSignalled) {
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

// The language part of a locale name ("de_DE.UTF-8" -> "de"); "" for the
// C/POSIX locale or an unset one.
std::string localeLanguage() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = mv::env(name);
    if (!locale.empty()) break;
  }
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "c" || code == "posix") code.clear();
  return code;
}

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
  if (g_endSignalPipe[0] < 0 && ::pipe2(g_endSignalPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    g_endSignalPipe[0] = g_endSignalPipe[1] = -1;
  }
  struct sigaction action = {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  // The game's own reads and writes go on undisturbed.
  action.sa_flags = SA_RESTART;
  for (int which : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction before = {};
    if (::sigaction(which, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(which, &action, nullptr);
  }
}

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
  mv::trace("open-url %s", url.c_str());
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
    if (g_endSignalled) director->end();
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
