// A running host with the core classes and the hand-written core bindings,
// installed as the engine's script engine, and a running root node.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "AutoreleasePool.h"
#include "Director.h"
#include "Node.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "auto/core/register_all.h"
#include "core/schedule_wrapper.h"
#include "host/root_registry.h"
#include "core/registrar.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "support/js_fixture.h"
#include "support/schedule_tables.h"

namespace timerstest {

inline void startHost() { jstest::host({js_cocos2dx_registerAll, registerSpecificsBindings}); }

class TimersTest : public jstest::JsTest {
 protected:
  void SetUp() override {
    startHost();
    JsTest::SetUp();
    // Owned by the manager from here on, for the whole program.
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(ScriptingCore::getInstance());
    root = new cocos2d::Node();
    root->onEnter();
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx(), jsb_script_value_for(cx(), root));
    JS::RootedObject g(cx(), global());
    JS_SetProperty(cx(), g, "root", v);
    evalText("var heard = []; var f = function (dt) { heard.push(dt); };");
  }

  void TearDown() override {
    root->onExit();
    root->cleanup();
    root->release();
    // Timers of private schedulers and script targets end with the test.
    for (JSScheduleWrapper* w : JSScheduleWrapper::registeredWrappers()) w->unscheduleEverywhere();
    JSScheduleWrapper::removeAllWrappers();
    drainPool();
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "nothing is left pending";
  }

  // One tick of the director's scheduler (nodes' timers run there).
  void tick(float dt = 0.25f, int times = 1) {
    for (int i = 0; i < times; ++i) cocos2d::Director::getInstance()->getScheduler()->update(dt);
  }

  // How many wrappers the tables list for the object of expr.
  ptrdiff_t byTarget(const char* expr) { return jstest::wrappersByTarget(objectOf(expr)); }
  ptrdiff_t byCallback(const char* expr) { return jstest::wrappersByCallback(objectOf(expr)); }


  cocos2d::Node* root = nullptr;  // running: children added to it enter
};

}  // namespace timerstest
