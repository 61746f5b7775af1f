// The director's dispatcher with a 480x320 window, and listeners that log
// what they hear.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "Touch.h"
#include "engine/engine_test_util.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerTouch.h"
#include "events/EventTouch.h"

namespace inputtest {

using namespace cocos2d;
using Code = EventTouch::EventCode;

// Tests share one fixture that opens a window on a reset engine, caches the director's dispatcher
// and tears both down again. The builder methods return listeners whose callbacks append text to
// heard. A test registers them at a chosen priority, fires events with send or pressKey, and
// compares heard with the expected lines in order. The callbacks capture the fixture itself, so a
// listener must not be called after the fixture is gone.
inline std::string ids(const std::vector<Touch*>& touches) {
  std::string text;
  // The comma depends on text still being empty: ids 7 and 8 give "7,8", one id gives "7", and an
  // empty list gives an empty string.
  for (Touch* t : touches) text += (text.empty() ? "" : ",") + std::to_string(t->getID());
  return text;
}

class InputEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mvtest::resetEngine();
    view = GLViewImpl::createWithRect("Input", Rect(0, 0, 480, 320));
    Director::getInstance()->setOpenGLView(view);
    // Taken after the reset, so the cached pointer cannot predate it.
    dispatcher = Director::getInstance()->getEventDispatcher();
  }
  void TearDown() override {
    // The listeners' callbacks write to heard through this, so they leave the dispatcher before
    // the reset and before the fixture's members are destroyed.
    dispatcher->removeAllEventListeners();
    mvtest::resetEngine();  // drops the window and drains the pool
  }

  // Drops the references held for autoreleased objects. A touch or listener survives this only if
  // something else holds it, such as a registration or a retain.
  static void drainPool() { PoolManager::getInstance()->getCurrentPool()->clear(); }

  // An autoreleased touch at a view point.
  static Touch* touch(int id, float x = 0, float y = 0) {
    auto* t = new Touch();
    t->setTouchInfo(id, x, y);
    // The pool takes over the reference made by new, so a test that needs the touch after
    // drainPool must retain it first.
    t->autorelease();
    return t;
  }

  void send(Code code, const std::vector<Touch*>& touches) {
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    dispatcher->dispatchEvent(&event);
  }

  // Logs "<name> began 7" and so on; claims the touches claimFn accepts.
  EventListenerTouchOneByOne* oneByOneIf(const std::string& name, bool swallow,
                                         std::function<bool(Touch*)> claimFn) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    auto log = [this, name](const char* what, Touch* t) {
      heard.push_back(name + " " + what + " " + std::to_string(t->getID()));
    };
    // Logs before asking claimFn, so a refused touch still leaves a "began" line; its result
    // decides whether later phases reach this listener.
    l->onTouchBegan = [log, claimFn](Touch* t, Event*) {
      log("began", t);
      return claimFn(t);
    };
    l->onTouchMoved = [log](Touch* t, Event*) { log("moved", t); };
    l->onTouchEnded = [log](Touch* t, Event*) { log("ended", t); };
    l->onTouchCancelled = [log](Touch* t, Event*) { log("cancelled", t); };
    return l;
  }
  EventListenerTouchOneByOne* oneByOne(const std::string& name, bool swallow, bool claims) {
    return oneByOneIf(name, swallow, [claims](Touch*) { return claims; });
  }

  // Logs "<name> began 7,8" and so on.
  EventListenerTouchAllAtOnce* allAtOnce(const std::string& name) {
    auto* l = EventListenerTouchAllAtOnce::create();
    auto log = [this, name](const char* what, const std::vector<Touch*>& ts) {
      heard.push_back(name + " " + what + " " + ids(ts));
    };
    l->onTouchesBegan = [log](const std::vector<Touch*>& ts, Event*) { log("began", ts); };
    l->onTouchesMoved = [log](const std::vector<Touch*>& ts, Event*) { log("moved", ts); };
    l->onTouchesEnded = [log](const std::vector<Touch*>& ts, Event*) { log("ended", ts); };
    l->onTouchesCancelled = [log](const std::vector<Touch*>& ts, Event*) { log("cancelled", ts); };
    return l;
  }

  // Logs its name on every key press.
  EventListenerKeyboard* keys(const std::string& name) {
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [this, name](EventKeyboard::KeyCode, Event*) { heard.push_back(name); };
    return l;
  }

  // The flag true makes the event a press, which goes to onKeyPressed and not onKeyReleased.
  void pressKey(int code = 1) {
    EventKeyboard event(static_cast<EventKeyboard::KeyCode>(code), true);
    dispatcher->dispatchEvent(&event);
  }

  GLView* view = nullptr;
  EventDispatcher* dispatcher = nullptr;
  std::vector<std::string> heard;
};

}  // namespace inputtest
