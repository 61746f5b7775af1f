// A running host with the core classes and the hand-written core bindings,
// installed as the engine's script engine, with a 480x320 window whose
// touches go through the director's dispatcher as the engine sends them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "Node.h"
#include "ScriptSupport.h"
#include "auto/core/register_all.h"
#include "core/touch_delegate.h"
#include "host/root_registry.h"
#include "core/registrar.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "host/report.h"
#include "support/root_fixture.h"
#include "support/touch_scene.h"

namespace inputtest {

// One touch point as the window reports it (y down).
struct Point {
  intptr_t id;
  float x, y;
};

class InputTest : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    auto* director = cocos2d::Director::getInstance();
    jstest::ensureWindow("Input");
    dispatcher = director->getEventDispatcher();
    expose("root", root);
    // note(text) records what the handlers saw; describe(touch) says where.
    evalText(
        "var seen = [];"
        "var d = cc.Director.getInstance().getEventDispatcher();"
        "function note(s) { seen.push(s); }"
        "function at(p) { return p.x + ',' + p.y; }"
        "function describe(t) { return t.getID() + '@' + at(t.getLocation()); }");
  }

  void TearDown() override {
    JSTouchDelegate::unregisterAll();
    dispatcher->removeAllEventListeners();
    endLiveTouches();
    leaveRoot();
    drainPool();
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "nothing is left pending";
  }

  // ---- input as the window sends it

  void begin(std::vector<Point> points) { send(&cocos2d::GLView::handleTouchesBegin, points); }
  void move(std::vector<Point> points) { send(&cocos2d::GLView::handleTouchesMove, points); }
  void end(std::vector<Point> points) { send(&cocos2d::GLView::handleTouchesEnd, points); }
  void cancel(std::vector<Point> points) { send(&cocos2d::GLView::handleTouchesCancel, points); }
  void tap(intptr_t id, float x, float y) {
    begin({{id, x, y}});
    end({{id, x, y}});
  }

  // What the handlers noted since the last call.
  std::string takeSeen() {
    std::string s = evalText("seen.join('; ')");
    evalText("seen = []");
    return s;
  }

  static constexpr const char* kDelegateRoot = "JSB_TouchDelegateTarget, target";

  cocos2d::EventDispatcher* dispatcher = nullptr;

 private:
  using Entry = void (cocos2d::GLView::*)(int, intptr_t[], float[], float[]);
  void send(Entry entry, std::vector<Point>& points) {
    std::vector<intptr_t> ids;
    std::vector<float> xs, ys;
    for (const Point& p : points) {
      ids.push_back(p.id);
      xs.push_back(p.x);
      ys.push_back(p.y);
      if (entry == &cocos2d::GLView::handleTouchesBegin) live_.push_back(p);
    }
    (cocos2d::Director::getInstance()->getOpenGLView()->*entry)(
        static_cast<int>(points.size()), ids.data(), xs.data(), ys.data());
  }
  // A test that leaves touches down must not hand them to the next one.
  void endLiveTouches() {
    std::vector<Point> live;
    live.swap(live_);
    if (!live.empty()) cancel(live);
  }
  std::vector<Point> live_;
};

}  // namespace inputtest
