#include "Application.h"
#include "app/AppDelegate.h"
#include "app/launch_checks.h"

int main() {
  // Exit code 2: the environment asked for something the game does not take.
  if (!mv_app_switches_valid()) return 2;
  int code;
  {
    AppDelegate app;
    mv_app_check_writable_path();
    code = cocos2d::Application::getInstance()->run();
  }
  return code;
}
