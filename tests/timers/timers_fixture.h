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
#include "support/root_fixture.h"
#include "support/schedule_tables.h"

namespace timerstest {

class TimersTest
    : public jstest::ScheduleTables<jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings>> {
 protected:
  void SetUp() override {
    ScheduleTables::SetUp();
    expose("root", root);
    evalText("var heard = []; var f = function (dt) { heard.push(dt); };");
  }

  void TearDown() override {
    leaveRoot();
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
};

}  // namespace timerstest
