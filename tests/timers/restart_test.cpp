// A runtime restart ends every script timer of the old runtime: in the host,
// and in the real executable through __restartVM.
#include "support/game_run.h"
#include "support/shutdown_recorder.h"
#include "timers_fixture.h"

namespace {

using timerstest::TimersTest;

// One wrapper and one scheduler are retained across the restart, so their state can be read after
// the scripts that made them are gone. The timers run on two schedulers: the node's callback and
// update on the director's, the other three on `s`.
TEST_F(TimersTest, RestartEndsEveryTimerOfTheOldRuntime) {
  evalText("var s = new cc.Scheduler();");
  auto* scheduler = nativeOf<cocos2d::Scheduler>("s");
  ASSERT_NE(scheduler, nullptr);
  scheduler->retain();
  // Taken after the test's own retain and before a timer exists, so an equal count later means
  // that what the timers took was given back.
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
  // Without this the later check that the selector is not scheduled could pass for a timer that
  // was never there.
  ASSERT_TRUE(director->isScheduled(tickSelector, nodeTimer));

  // What the timers' own hooks left, while the old context still lived.
  const jstest::LeftAtShutdown& seen = jstest::recordAtShutdown(
      {"JSCallbackWrapper_callback_func", "JSCallbackWrapper_callback_this", "Pure JS target",
       "JSFunctionWrapper"},
      [] { return JSScheduleWrapper::registeredWrappers().size(); });
  // The recorder is set up before this call because `seen` is a reference filled in during the
  // shutdown; `seen.ran` tells real zeros from fields not written.
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  ASSERT_TRUE(seen.ran);
  EXPECT_EQ(seen.registered, 0u) << "wrappers listed";
  EXPECT_EQ(seen.roots, 0u) << "nothing of the old runtime stays rooted";

  EXPECT_FALSE(director->isScheduled(tickSelector, nodeTimer));
  EXPECT_EQ(scheduler->getReferenceCount(), schedulerRefs) << "no timer holds the scheduler";
  EXPECT_TRUE(nodeTimer->getCallbackFunction().isUndefined());

  testing::internal::CaptureStdout();
  // Calling the tick directly covers a holder that kept the wrapper; the two updates cover
  // anything still registered with either scheduler.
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
  // The id is up to eight digits after "0.", so 0.123456789 gives 12345678. Both timers log it,
  // which ties a tick to the runtime that scheduled it.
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
    // `rfind` with position 0 is a prefix test; the prefix is 14 characters long, the tick prefix
    // 13.
    if (line.rfind("script: start ", 0) == 0) {
      current = line.substr(14);
      ++starts;
    } else if (line.rfind("script: tick ", 0) == 0) {
      ++ticks;
      EXPECT_EQ(line.substr(13), current) << "a timer of an ended runtime fired";
    }
  }
  // Three starts mean at least two restarts. The minimum counts also keep the loop from passing on
  // a log without ticks.
  EXPECT_GE(starts, 3) << r.err;
  EXPECT_GE(ticks, 6) << r.err;
}

}  // namespace
