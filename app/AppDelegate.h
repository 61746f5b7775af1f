// The game's answer to the engine's application hooks.
#pragma once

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
};
