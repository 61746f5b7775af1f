// Script timers and updates on a scheduler, for any target object.
#include "timers_fixture.h"

namespace {

// Each test gets a scheduler of its own, ticked by hand, so that nothing
// here touches the director's timers.
class SchedulerTimers : public timerstest::TimersTest {
 protected:
  // The base goes first because `evalText` needs its host. The script's retain keeps the native
  // scheduler alive when the autorelease pool drains, so the raw pointer stays usable through the
  // test.
  void SetUp() override {
    TimersTest::SetUp();
    evalText("var s = new cc.Scheduler(); s.retain();");
    scheduler = nativeOf<cocos2d::Scheduler>("s");
    ASSERT_NE(scheduler, nullptr);
  }
  // The release needs the host that the base tears down, so it comes first. The base then
  // unschedules the wrappers still registered, which covers timers a test left on `s`.
  void TearDown() override {
    evalText("s.release()");
    TimersTest::TearDown();
  }
  // Steps of 0.25 s are exact in binary, as are their sums, so the tests can compare the times
  // heard as text, such as "0.25" or "0.5".
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) scheduler->update(0.25f);
  }
  // Borrowed: the script's retain on `s` holds it until TearDown.
  cocos2d::Scheduler* scheduler = nullptr;
};

TEST_F(SchedulerTimers, CallbackForTargetRepeatsUntilUnscheduledAndRootsAPureTarget) {
  size_t pure = roots("Pure JS target");
  evalText("var t = {}; var g = function (dt) { heard.push((this === t) + ' ' + dt); };"
           "s.scheduleCallbackForTarget(t, g);");
  EXPECT_EQ(roots("Pure JS target"), pure + 1);
  // A collection between scheduling and ticking shows that the timer still reaches both its
  // function and `t`; the callback's `this === t` checks the latter.
  churnAndCollect();
  run(3);
  EXPECT_EQ(evalText("heard.join()"), "true 0.25,true 0.25,true 0.25");

  EXPECT_EQ(evalText("s.isTargetPaused(t)"), "false");
  evalText("s.pauseTarget(t)");
  EXPECT_EQ(evalText("s.isTargetPaused(t)"), "true");
  // Two frames pass while paused and the count stays at 3; one frame after the resume makes it 4.
  run(2);
  EXPECT_EQ(evalText("heard.length"), "3");
  evalText("s.resumeTarget(t)");
  run();
  EXPECT_EQ(evalText("heard.length"), "4");

  // Both names are one native.
  evalText("s.unscheduleCallbackForTarget(t, g)");
  EXPECT_EQ(byTarget("t"), 0);
  run(2);
  EXPECT_EQ(evalText("heard.length"), "4");
  // The table entry is gone at once, but the root is counted after the pool drains, so that
  // nothing waiting there still holds it.
  drainPool();
  EXPECT_EQ(roots("Pure JS target"), pure);
  EXPECT_EQ(evalText("s.isTargetPaused({})"), "false") << "no script timers";
}

TEST_F(SchedulerTimers, BoundTargetsAreNotRootedAgain) {
  size_t pure = roots("Pure JS target");
  // The arguments are interval 0.5, one repeat, delay 0.25 and paused. After the resume the first
  // frame completes the delay and reports 0.25, the third completes the interval and reports 0.5,
  // and the other five frames add nothing.
  evalText("var n = new cc.Node(); s.scheduleCallbackForTarget(n, f, 0.5, 1, 0.25, true);");
  EXPECT_EQ(roots("Pure JS target"), pure);
  run(4);
  EXPECT_EQ(evalText("heard.length"), "0") << "scheduled paused";
  evalText("s.resumeTarget(n)");
  run(8);
  EXPECT_EQ(evalText("heard.join()"), "0.25,0.5") << "delay, then one repeat at the interval";
}

TEST_F(SchedulerTimers, KeyedTimersAreNamedByKeyAndTarget) {
  evalText("var o = {}; var k = function (dt) { heard.push('k ' + (this === o) + ' ' + dt); };"
           "s.schedule(k, o, 0.5, 1e9, 0, false, 'key');");
  // Keyed timers must be stopped by key and target, as the wrapper tables do not know them.
  EXPECT_EQ(byTarget("o"), 0) << "no wrapper for keyed timers";
  churnAndCollect();  // o has moved
  run(2);
  EXPECT_EQ(evalText("heard.join()"), "k true 0.5");
  // A first argument that is no string is a target: this names nothing.
  evalText("s.unschedule(k, o)");
  // The timer is still live, so two more frames of 0.25 s complete a second interval of 0.5 s and
  // make the count 2.
  run(2);
  EXPECT_EQ(evalText("heard.length"), "2");
  evalText("s.unschedule('key', o)");
  // Four frames would bring two more calls if the key had not matched.
  run(4);
  EXPECT_EQ(evalText("heard.length"), "2");

  // A failing keyed tick is reported and cleared.
  evalText("s.schedule(function () { throw new Error('keyed broke'); }, o);");
  run();
  // The exception is looked for in the log since no script caller is there to catch it. The
  // fixture's TearDown then checks that none is left pending.
  EXPECT_NE(std::string(jsb_log_text()).find("keyed broke"), std::string::npos) << jsb_log_text();
  evalText("s.unschedule('', o)");
}

TEST_F(SchedulerTimers, UpdatesForTargetsAndMinimumPriority) {
  // `b` is scheduled before `a`, yet `a` runs first because the lower priority goes first. The
  // plain callback of `c` comes after both updates.
  evalText("var a = { update: function () { heard.push('a'); } };"
           "var b = { update: function () { heard.push('b'); } };"
           "var c = {};"
           "s.scheduleUpdateForTarget(b, 0); s.scheduleUpdateForTarget(a, -1);"
           "s.scheduleCallbackForTarget(c, function () { heard.push('c'); });");
  run();
  EXPECT_EQ(evalText("heard.join()"), "a,b,c");

  // The minimum is inclusive: `b` at 0 goes, `a` at -1 stays. The callback of `c` goes as well,
  // though it was given no priority.
  evalText("heard = []; s.unscheduleAllCallbacksWithMinPriority(0);");
  run();
  EXPECT_EQ(evalText("heard.join()"), "a") << "only the update below the minimum stays";
  EXPECT_EQ(byTarget("a"), 1);
  EXPECT_EQ(byTarget("b"), 0);
  EXPECT_EQ(byTarget("c"), 0);

  evalText("heard = []; s.unscheduleUpdate(a);");
  run();
  EXPECT_EQ(evalText("heard.length"), "0");
  EXPECT_EQ(byTarget("a"), 0);
}

// The engine and the tables agree on an update's priority whatever the
// order of the calls: the minimum-priority sweep drops both or neither.
TEST_F(SchedulerTimers, AnUpdateScheduledAgainTakesItsNewPriority) {
  // A target has one update, so the last call moves `a` from 1 to -1 instead of adding a second;
  // at 1 it would have run after `b`.
  evalText("var a = { update: function () { heard.push('a'); } };"
           "var b = { update: function () { heard.push('b'); } };"
           "s.scheduleUpdateForTarget(a, 1); s.scheduleUpdateForTarget(b, 0);"
           "s.scheduleUpdateForTarget(a, -1);");
  run();
  EXPECT_EQ(evalText("heard.join()"), "a,b") << "a moved before b";

  // Moved to 5, `a` falls under a sweep from 2 upwards while `b` at 0 survives. Had the engine or
  // the table kept the old -1, one of the two checks below would fail.
  evalText("heard = []; s.scheduleUpdateForTarget(a, 5);"
           "s.unscheduleAllCallbacksWithMinPriority(2);");
  run();
  EXPECT_EQ(evalText("heard.join()"), "b") << "a went from the engine with its wrapper";
  EXPECT_EQ(byTarget("a"), 0);

  // A node's scheduleUpdate keeps the priority it has.
  evalText("heard = []; s.unscheduleUpdate(b); var n = new cc.Node(); root.addChild(n);"
           "n.update = function () { heard.push('n'); };"
           "n.scheduleUpdate(); n.scheduleUpdateWithPriority(5); n.scheduleUpdate();"
           "var d = cc.Director.getInstance().getScheduler();"
           "d.unscheduleAllCallbacksWithMinPriority(5);");
  // The director's scheduler is ticked here, as a node's own update runs there and not on `s`. Had
  // the last `scheduleUpdate` put the priority back to 0, the sweep from 5 would have left the
  // update and 'n' would be heard.
  tick();
  EXPECT_EQ(evalText("heard.join()"), "");
  EXPECT_EQ(byTarget("n"), 0);
}

TEST_F(SchedulerTimers, UnscheduleAllEmptiesTheTables) {
  // The same `f` serves as update, callback and keyed timer. The first two have a wrapper each,
  // hence 2 below; the keyed one has none.
  evalText("var t = { update: f }; s.scheduleUpdateForTarget(t); s.scheduleCallbackForTarget(t, f);"
           "s.schedule(f, t, 0, 1e9, 0, false, 'k');");
  EXPECT_EQ(byTarget("t"), 2);
  evalText("s.unscheduleAllForTarget(t)");
  EXPECT_EQ(byTarget("t"), 0);
  run();
  // With interval 0 the keyed timer fires in the single frame run, so one call is heard and not
  // three.
  EXPECT_EQ(evalText("heard.length"), "1") << "only the keyed timer is left";

  // Unlike the stop for one target, this one also ends the keyed timer: the count stays at 1 over
  // two more frames.
  evalText("s.scheduleCallbackForTarget(t, f); s.unscheduleAllCallbacks();");
  EXPECT_EQ(byTarget("t"), 0);
  EXPECT_EQ(byCallback("f"), 0);
  run(2);
  EXPECT_EQ(evalText("heard.length"), "1");
}

// A script expression and the exact text its error must have; the whole message is compared, not a
// part of it.
struct ErrorCase {
  const char* call;
  const char* message;
};

TEST_F(SchedulerTimers, NativesReportTheirMessages) {
  // `plain` has no native behind it. It stands in for `this` to reach the invalid object checks,
  // and is a valid target in calls whose other arguments are wrong.
  evalText("var n = new cc.Node(); var plain = {};");
  // The rows cover the argument count, the native behind `this` and the conversion of arguments.
  // An error thrown by the script during a conversion, like 'boom' from `valueOf`, comes through
  // with its own message and not the general one.
  const ErrorCase cases[] = {
      {"n.schedule()", "wrong number of arguments"},
      {"cc.Node.prototype.schedule.call(plain, f)", "Invalid Native Object"},
      {"n.schedule(f, { valueOf: function () { throw new Error('boom'); } })", "boom"},
      {"n.scheduleOnce()", "wrong number of arguments"},
      {"n.unschedule()", ""},
      {"cc.Node.prototype.unschedule.call(plain)", ""},  // the count is tested first
      {"cc.Node.prototype.unschedule.call(plain, f)", "Invalid Native Object"},
      {"n.scheduleUpdate(1)", "wrong number of arguments: 1, was expecting 0"},
      {"cc.Node.prototype.scheduleUpdate.call(plain)", "Invalid Native Object"},
      {"n.scheduleUpdateWithPriority()", "wrong number of arguments: 0, was expecting 1"},
      {"n.scheduleUpdateWithPriority(NaN)", "Error processing arguments"},
      {"n.unscheduleUpdate(1)", "wrong number of arguments: 1, was expecting 0"},
      {"n.unscheduleAllCallbacks(1)", "wrong number of arguments: 1, was expecting 0"},
      {"n.pause(1)", "js_cocos2dx_Node_pause : wrong number of arguments: 1, was expecting 0"},
      {"cc.Node.prototype.resume.call(plain)", "js_cocos2dx_Node_resume : Invalid Native Object"},
      {"s.schedule(f)", "wrong number of arguments"},
      {"cc.Scheduler.prototype.schedule.call(plain, f, plain)", "Invalid Native Object"},
      {"s.schedule(5, plain)", "Error processing arguments"},
      {"s.schedule(f, 5)", "Error processing arguments"},
      {"s.scheduleCallbackForTarget(1, f)", "Error processing arguments"},
      {"s.scheduleUpdateForTarget()", "wrong number of arguments"},
      {"s.scheduleUpdateForTarget(plain, NaN)", "Error processing arguments"},
      {"s.unschedule(f)", "wrong number of arguments: 1, was expecting 2"},
      {"s.unschedule(plain, f)", ""},
      {"s.unscheduleUpdate()", "wrong number of arguments: 0, was expecting 1"},
      {"s.pauseTarget(plain, 1)", "wrong number of arguments: 2, was expecting 1"},
      {"cc.Scheduler.prototype.isTargetPaused.call(plain, plain)", "Invalid Native Object"},
      {"s.unscheduleAllCallbacks(1)", "wrong number of arguments: 1, was expecting 0"},
      {"s.unscheduleAllCallbacksWithMinPriority('x')", "Error processing arguments"},
      {"cc.Node.prototype.retain.call(plain)", "Invalid Native Object."},
      {"cc.Node.prototype.onEnter.call(plain)", "Invalid Native Object."},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(evalError(c.call), c.message) << c.call;
  }
  // Several rows pass `plain` as a target along with a bad argument, so an entry here would mean a
  // timer was listed before its arguments were checked.
  EXPECT_EQ(byTarget("plain"), 0) << "failed conversions leave the tables alone";

  testing::internal::CaptureStdout();
  // The message was compared in the table already, so the result is dropped; this repeat is for
  // the report on stdout, which has to name the native that failed.
  evalError("n.scheduleUpdateWithPriority(NaN)");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Function: js_cocos2dx_CCNode_scheduleUpdateWithPriority"), std::string::npos)
      << out;
}

}  // namespace
