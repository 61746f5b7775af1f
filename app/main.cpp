#include "Application.h"
#include "app/AppDelegate.h"

int main() {
  int code;
  {
    AppDelegate app;
    code = cocos2d::Application::getInstance()->run();
  }
  return code;
}
