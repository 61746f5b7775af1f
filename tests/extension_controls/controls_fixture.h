// A running host with the core, UI and extension classes and their
// hand-written natives, a 480x320 window whose touches go through the
// director's dispatcher, and a writable path (`wp` in scripts) holding
// "bg.png", an 8x4 image, with `spr()` making a sprite of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Director.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "GLView.h"
#include "auto/core/register_all.h"
#include "auto/extension/register_all.h"
#include "auto/ui/register_all.h"
#include "core/registrar.h"
#include "extension/extension_manual.h"
#include "support/game_run.h"
#include "support/root_fixture.h"
#include "support/touch_scene.h"
#include "ui/registrar.h"

namespace controltest {

class ControlsTest
    : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings,
                              js_cocos2dx_ui_registerAll, js_cocos2dx_ui_manual_registerAll,
                              js_cocos2dx_extension_registerAll,
                              js_cocos2dx_extension_manual_registerAll> {
 protected:
  // The order matters: the runtime and root come first, then the window, whose GL context the
  // render texture in the script needs. The writable path is switched before the script runs,
  // because the script reads it into wp at once and saves the image there.
  void SetUp() override {
    RootTest::SetUp();
    jstest::ensureWindow("Controls");
    expose("root", root);
    auto* files = cocos2d::FileUtils::getInstance();
    // Kept so that TearDown can put it back; FileUtils is shared, and later tests would otherwise
    // still write to this fixture's directory.
    oldWritable_ = files->getWritablePath();
    // The slash is needed because scripts append a bare file name, as in wp + 'bg.png'.
    files->setWritablePath(dir_.path().string() + "/");
    evalText(
        "var wp = cc.FileUtils.getInstance().getWritablePath();"
        "cc.RenderTexture.create(8, 4).newImage().saveToFile(wp + 'bg.png', false);"
        "function spr() { return cc.Sprite.create(wp + 'bg.png'); }"
        "function pt(x, y) { return {x: x, y: y}; }"
        "function rgb(r, g, b) { return {r: r, g: g, b: b}; }"
        "var seen = [];"
        "function note(s) { seen.push(s); }");
  }
  // Listeners go before the live touches are cancelled, so the cancels free the view's touch ids
  // without running a control's callback.
  void TearDown() override {
    cocos2d::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    endLiveTouches();
    leaveRoot();
    drainPool();
    cocos2d::FileUtils::getInstance()->setWritablePath(oldWritable_);
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "nothing is left pending";
  }

  // What the callbacks noted since the last call.
  std::string takeSeen() {
    std::string s = evalText("seen.join('; ')");
    // note() looks seen up at each call, so later notes land in the new array. With nothing noted,
    // the string returned is empty.
    evalText("seen = []");
    return s;
  }

  // Touches as the window sends them (y down).
  void begin(intptr_t id, float x, float y) {
    // Remembered until end or cancel, so a test that stops in mid-gesture still gets its touch
    // cancelled in TearDown.
    live_.push_back(id);
    send(&cocos2d::GLView::handleTouchesBegin, id, x, y);
  }
  void move(intptr_t id, float x, float y) { send(&cocos2d::GLView::handleTouchesMove, id, x, y); }
  void end(intptr_t id, float x, float y) {
    std::erase(live_, id);
    send(&cocos2d::GLView::handleTouchesEnd, id, x, y);
  }
  void cancel(intptr_t id, float x, float y) {
    std::erase(live_, id);
    send(&cocos2d::GLView::handleTouchesCancel, id, x, y);
  }
  void tap(intptr_t id, float x, float y) {
    begin(id, x, y);
    end(id, x, y);
  }

 private:
  using Entry = void (cocos2d::GLView::*)(int, intptr_t[], float[], float[]);
  void send(Entry entry, intptr_t id, float x, float y) {
    (cocos2d::Director::getInstance()->getOpenGLView()->*entry)(1, &id, &x, &y);
  }
  void endLiveTouches() {
    std::vector<intptr_t> live;
    // The swap empties live_ first, so a second call sends nothing.
    live.swap(live_);
    for (intptr_t id : live) send(&cocos2d::GLView::handleTouchesCancel, id, 0, 0);
  }

  gametest::GameDir dir_;
  std::string oldWritable_;
  std::vector<intptr_t> live_;
};

}  // namespace controltest
