// A runtime restart ends every script timer of the old runtime: in the host,
// and in the real executable through __restartVM.
#include "host/hooks.h"
#include "support/game_run.h"
#include "timers_fixture.h"

namespace {

using timerstest::TimersTest;

// What the host still held when the shutdown hooks that run before this one
// were done, while the old context still lived.
struct AtShutdown {
  bool ran = false;
  size_t wrappersListed = 0;
  size_t valueRoots = 0;
};
AtShutdown seen;

void recordAtShutdown(JSContext*) {
  RootRegistry* roots = jsb_root_registry();
  seen.ran = true;
  seen.wrappersListed = JSScheduleWrapper::registeredWrappers().size();
  for (const char* name : {"JSCallbackWrapper_callback_func", "JSCallbackWrapper_callback_this",
                           "Pure JS target", "JSFunctionWrapper"}) {
    seen.valueRoots += roots ? roots->countNamed(name) : 0;
  }
}

TEST_F(TimersTest, RestartEndsEveryTimerOfTheOldRuntime) {
  evalText("var s = new cc.Scheduler();");
  auto* scheduler = nativeOf<cocos2d::Scheduler>("s");
  ASSERT_NE(scheduler, nullptr);
  scheduler->retain();
  unsigned schedulerRefs = scheduler->getReferenceCount();

  evalText("var n = new cc.Node(); root.addChild(n);"
           "var old = function () { console.log('old runtime ticked'); };"
           "n.update = old; n.schedule(old); n.scheduleUpdate();"
           "s.scheduleCallbackForTarget({}, old); s.scheduleUpdateForTarget({ update: old });"
           "s.schedule(old, {}, 0, 1e9, 0, false, 'k');");
  JSScheduleWrapper* nodeTimer = JSScheduleWrapper::wrappersForTarget(objectOf("n"))->at(0);
  nodeTimer->retain();  // as an engine holder that outlives the runtime
  cocos2d::Scheduler* director = cocos2d::Director::getInstance()->getScheduler();
  const auto tickSelector = CC_SCHEDULE_SELECTOR(JSScheduleWrapper::onScheduleTick);
  ASSERT_TRUE(director->isScheduled(tickSelector, nodeTimer));

  // Registered after the timers' own hooks, so it sees what they left.
  static const jsb::OnShutdown recorder(recordAtShutdown);
  ScriptingCore::getInstance()->restartRuntime();
  timerstest::startHost();
  ASSERT_TRUE(seen.ran);
  EXPECT_EQ(seen.wrappersListed, 0u);
  EXPECT_EQ(seen.valueRoots, 0u) << "nothing of the old runtime stays rooted";

  EXPECT_FALSE(director->isScheduled(tickSelector, nodeTimer));
  EXPECT_EQ(scheduler->getReferenceCount(), schedulerRefs) << "no timer holds the scheduler";
  EXPECT_TRUE(nodeTimer->getCallbackFunction().isUndefined());

  testing::internal::CaptureStdout();
  nodeTimer->onScheduleTick(1);  // a surviving holder calls nothing
  director->update(0.25f);
  scheduler->update(0.25f);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("old runtime ticked"), std::string::npos) << out;

  nodeTimer->release();
  scheduler->release();
}

TEST(TimersEndToEnd, RestartVMStopsTheOldRuntimesTimers) {
  gametest::GameDir game;
  game.write("main.js",
             "var id = String(Math.random()).slice(2, 10);\n"
             "log('start ' + id);\n"
             "var scheduler = cc.Director.getInstance().getScheduler();\n"
             "var ticks = 0;\n"
             "scheduler.scheduleCallbackForTarget({}, function () {\n"
             "  ticks++;\n"
             "  log('tick ' + id);\n"
             "  if (ticks === 2) __restartVM();\n"
             "});\n"
             "scheduler.schedule(function () { log('tick ' + id); },\n"
             "                   {}, 0, 1e9, 0, false, 'k');\n");
  gametest::RunResult r = gametest::runGame(game, {}, 9);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  std::istringstream lines(r.err);
  std::string current;
  int starts = 0, ticks = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("script: start ", 0) == 0) {
      current = line.substr(14);
      ++starts;
    } else if (line.rfind("script: tick ", 0) == 0) {
      ++ticks;
      EXPECT_EQ(line.substr(13), current) << "a timer of an ended runtime fired";
    }
  }
  EXPECT_GE(starts, 3) << r.err;
  EXPECT_GE(ticks, 6) << r.err;
}

}  // namespace
