// The application: owns the run loop and asks the delegate (a subclass) for
// the launch steps.
#pragma once

#include <chrono>
#include <string>

#include "Ref.h"

namespace cocos2d {

enum class LanguageType {
  ENGLISH,
  CHINESE,
  FRENCH,
  ITALIAN,
  GERMAN,
  SPANISH,
  DUTCH,
  RUSSIAN,
  KOREAN,
  JAPANESE,
  HUNGARIAN,
  PORTUGUESE,
  ARABIC,
  NORWEGIAN,
  POLISH,
  TURKISH,
  UKRAINIAN,
  ROMANIAN,
  BULGARIAN,
};

enum class Platform {
  OS_WINDOWS,
  OS_LINUX,
  OS_MAC,
  OS_ANDROID,
  OS_IPHONE,
  OS_IPAD,
  OS_BLACKBERRY,
  OS_NACL,
  OS_EMSCRIPTEN,
  OS_TIZEN,
  OS_WINRT,
  OS_WP8,
};

class ApplicationProtocol {
 public:
  virtual ~ApplicationProtocol();
  virtual bool finishLaunching() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual void setAnimationInterval(double interval) = 0;
  virtual void configureGLContext() {}
  virtual LanguageType getCurrentLanguage() = 0;
  virtual const char* getCurrentLanguageCode() = 0;
  virtual Platform getTargetPlatform() = 0;
  virtual bool openURL(const std::string& url) = 0;
};

// A Ref so that script can hold it like any engine object; the program owns
// it (normally on main's stack), so nothing releases it.
class Application : public Ref, public ApplicationProtocol {
 public:
  // The application being run; null before one is made and after its dtor.
  static Application* getInstance();

  ~Application() override;

  // From now on, for the rest of the process, SIGTERM, SIGHUP and SIGINT end
  // the game as Director::end() does, at the run loop's next frame (a sleep
  // between frames wakes for it). A frame that has not ended after
  // kEndSignalGrace, or at a second end signal, has its running script
  // stopped (the script stopper) so the end can run; a game still running
  // kForcedEndBound after that is ended by the signal itself. A signal the
  // process was started ignoring (nohup, a background job) stays ignored.
  static void endOnSignals();
  static constexpr std::chrono::milliseconds kEndSignalGrace{1000};
  static constexpr std::chrono::milliseconds kForcedEndBound{3000};

  // The script engine's way to stop the script it runs. Called on the end
  // signals' own thread, so it must be safe on any thread; null: none.
  static void setScriptStopper(void (*stop)());
  // The first end signal that came; 0 while none did.
  static int endSignal();

  // configureGLContext, finishLaunching (false: returns 1 at once), then
  // frames until Director::end() took effect. Environment switches:
  // MARROWVALE_FRAMES=N ends after frame N without sleeping between frames;
  // MARROWVALE_BACKGROUND_AT / MARROWVALE_FOREGROUND_AT name the frames that
  // enter the background / foreground before their main loop. Returns the
  // exit code.
  int run();

  // The code run() returns; 0 unless the host chooses another.
  void setExitCode(int code) { _exitCode = code; }
  int getExitCode() const { return _exitCode; }

  void setAnimationInterval(double interval) override;
  double getAnimationInterval() const { return _animationInterval; }

  // From LC_ALL, LC_MESSAGES, then LANG; English when unset or unknown.
  LanguageType getCurrentLanguage() override;
  const char* getCurrentLanguageCode() override;
  Platform getTargetPlatform() override;
  // The game's version; there is no bundle to read it from, so it is fixed.
  virtual std::string getVersion();
  // Opening a URL belongs to the OS layer: this only traces and answers
  // false; the host's delegate overrides it.
  bool openURL(const std::string& url) override;

 protected:
  Application();

 private:
  double _animationInterval = 1.0 / 60;
  int _exitCode = 0;
  std::string _languageCode;
};

}  // namespace cocos2d
