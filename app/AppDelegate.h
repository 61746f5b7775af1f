// The game's answer to the engine's application hooks.
#pragma once

#include <vector>

#include "Application.h"

class AppDelegate : public cocos2d::Application {
 public:
  AppDelegate() = default;
  ~AppDelegate() override;

  void configureGLContext() override;
  // The launch steps; run again by every restart of the script runtime.
  // False when the window or the script runtime cannot be made.
  bool finishLaunching() override;
  void enterBackground() override;
  void enterForeground() override;
  // Hands the URL to the desktop's handler as one argument, never a shell.
  bool openURL(const std::string& url) override;

  // What the background paused: the music and the effects that were playing
  // as it came. The return resumes these alone, and of them only what
  // nothing touched since (the audio engine's count at the pause): a sound
  // the game paused itself, before the trip or in its "game_on_hide" or
  // "game_on_show", stays paused.
  struct BackgroundPause {
    bool music = false;
    std::vector<unsigned int> effects;
    unsigned long long pausedAt = 0;
  };

 private:
  BackgroundPause _backgroundPause;
};
