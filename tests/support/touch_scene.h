// What the touch-driven fixtures share: the 480x320 window their touches
// land in, the script helpers that dispatch them, and the scene's end.
#pragma once

#include <gtest/gtest.h>

#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "support/root_fixture.h"

namespace jstest {

// The program's window, opened by the first fixture that asks; later ones keep it.
inline void ensureWindow(const char* title) {
  auto* director = cocos2d::Director::getInstance();
  if (!director->getOpenGLView()) {
    director->setOpenGLView(cocos2d::GLViewImpl::createWithRect(title, cocos2d::Rect(0, 0, 480, 320)));
  }
}

// touch(id, x, y, code, t): one cc.EventTouch of that code at scene point
// (x, y), on touch t or a new one, which it returns; tap(id, x, y): began, then ended.
inline constexpr char kTouchScript[] =
    "var dispatcher = cc.Director.getInstance().getEventDispatcher();"
    "function touch(id, x, y, code, t) {"
    "  t = t || new cc.Touch(); t.setTouchInfo(id, x, 320 - y);"
    "  var e = new cc.EventTouch(); e.setEventCode(code); e.setTouches([t]);"
    "  dispatcher.dispatchEvent(e); return t; }"
    "function tap(id, x, y) { var t = touch(id, x, y, 0); touch(id, x, y, 2, t); }";

// A running root in the window, touched from script. At the test's end the
// listeners go, the root leaves and the pool drains; nothing is left pending.
template <sc_register_sth... Registrars>
class TouchSceneTest : public RootTest<Registrars...> {
 protected:
  // The window (titled by the program's first fixture), `root` and the
  // touch helpers in script.
  void openScene(const char* title) {
    ensureWindow(title);
    this->expose("root", this->root);
    this->evalText(kTouchScript);
  }

  void TearDown() override {
    cocos2d::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    this->leaveRoot();
    this->drainPool();
    EXPECT_FALSE(JS_IsExceptionPending(this->cx())) << "nothing is left pending";
  }
};

}  // namespace jstest
