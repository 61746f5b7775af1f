#include "Application.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "Director.h"
#include "mv_env.h"

namespace cocos2d {

namespace {

Application* g_application = nullptr;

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

  using Clock = std::chrono::steady_clock;
  auto nextFrame = Clock::now();
  for (long long frame = 1;; ++frame) {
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
    nextFrame += std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(_animationInterval > 0 ? _animationInterval : 0));
    auto now = Clock::now();
    // After a stall, count from now instead of racing to catch up.
    if (nextFrame < now) nextFrame = now;
    std::this_thread::sleep_until(nextFrame);
  }
  return _exitCode;
}

}  // namespace cocos2d
