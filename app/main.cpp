#include "Application.h"
#include "app/AppDelegate.h"
#include "app/launch_checks.h"
#include "network/Workers.h"

int main() {
  cocos2d::Application::endOnSignals();
  // Exit code 2: the environment asked for something the game does not take.
  if (!mv_app_switches_valid()) return 2;
  int code;
  {
    AppDelegate app;
    mv_app_check_writable_path();
    code = cocos2d::Application::getInstance()->run();
  }
  // Everything has ended but the loads of the network workers: they stop
  // before exit() cleans up the library they run in.
  cocos2d::network::endWorkers(code);
  return code;
}
