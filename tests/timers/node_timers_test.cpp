// Script timers and per-frame updates on nodes.
#include "timers_fixture.h"

namespace {

using timerstest::TimersTest;

// One row of the table below. The expected text joins the dt values that reached the callback, so
// an empty string means it never fired.
struct TimerCase {
  const char* call;  // on the running node n, with the recording callback g
  int frames;        // of 0.25 s
  const char* heard;
};

// The repeat argument counts calls after the first. In the row with interval 0.5, repeat 2 and
// delay 1, twelve frames make 3 s: the callback fires at 1 s and hears 1, then at 1.5 s and 2 s
// and hears 0.5 each time, and the remaining frames stay silent.
TEST_F(TimersTest, NodeTimersFireWithThisDeltaIntervalRepeatAndDelay) {
  const TimerCase cases[] = {
      {"n.schedule(g)", 3, "0.25,0.25,0.25"},
      {"n.schedule(g, 0.5)", 4, "0.5,0.5"},
      {"n.schedule(g, 0.5, 2, 1)", 12, "1,0.5,0.5"},
      {"n.schedule(g, 0, 1)", 4, "0.25,0.25"},
      {"n.schedule(g, 0, 2.9)", 5, "0.25,0.25,0.25"},  // the fraction is dropped
      {"n.schedule(g, 0, -1)", 5, "0.25,0.25,0.25,0.25,0.25"},  // wraps to forever
      {"n.schedule(g, 0, 0, 0, 'fifth')", 3, ""},  // five arguments: nothing scheduled
      {"n.scheduleOnce(g)", 3, "0.25"},
      {"n.scheduleOnce(g, 0.5, 'ignored')", 4, "0.5"},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.call);
    // g compares this with the global n at call time, so a call on another receiver shows up as
    // text in the joined result.
    evalText("var n = new cc.Node(); root.addChild(n); heard = [];"
             "var g = function (dt) { heard.push(this === n ? dt : 'wrong this'); };");
    // Holds for the five-argument row as well: it schedules nothing, yet it returns normally
    // instead of throwing.
    EXPECT_EQ(evalText(c.call), "undefined");
    tick(0.25f, c.frames);
    EXPECT_EQ(evalText("heard.join()"), c.heard);
    // Ends the timers that repeat forever. Left running, an earlier row's timer would push 'wrong
    // this' into the next row's list, because n names a new node by then.
    evalText("root.removeChild(n)");
  }
}

TEST_F(TimersTest, ScheduleIsOneWrapperPerNodeAndCallback) {
  evalText("var n = new cc.Node(); root.addChild(n); var h = function () {};"
           "n.schedule(f); n.schedule(f, 1); n.schedule(h); n.schedule(f, 0, 0, 0, 0);");
  // f and h account for the two. Scheduling f a second time reused its wrapper.
  EXPECT_EQ(byTarget("n"), 2);
  EXPECT_EQ(byCallback("f"), 1);
  // The five-argument call found the same wrapper; unschedule still finds it.
  evalText("n.unschedule(f)");
  EXPECT_EQ(byTarget("n"), 1);
  EXPECT_EQ(byCallback("f"), 0);
  // Four frames make one second, long enough for f's last interval of 1 to fire if the engine
  // still held it. h records nothing, so heard speaks for f alone.
  tick(0.25f, 4);
  EXPECT_EQ(evalText("heard.length"), "0") << "f's timer is gone from the engine too";
}

// a is scheduled first and removes both itself and b while the tick is still running, so b must be
// skipped in that same frame and not just from the next one on.
TEST_F(TimersTest, CallbacksUnscheduleThemselvesAndOthersDuringATick) {
  // Taken before anything is scheduled, so the final check compares against this baseline and not
  // against a fixed number.
  size_t funcs = roots("JSCallbackWrapper_callback_func");
  evalText("var n = new cc.Node(); root.addChild(n);"
           "var a = function () { heard.push('a'); this.unschedule(a); this.unschedule(b); };"
           "var b = function () { heard.push('b'); };"
           "n.schedule(a); n.schedule(b);");
  tick(0.25f, 3);
  EXPECT_EQ(evalText("heard.join()"), "a") << "b was unscheduled before its turn";
  EXPECT_EQ(byTarget("n"), 0);
  // The root count is read only after the pool drains, since objects let go during the tick may
  // live on until then.
  drainPool();
  EXPECT_EQ(roots("JSCallbackWrapper_callback_func"), funcs);
}

TEST_F(TimersTest, PausingANodePausesItsScriptTimers) {
  evalText("var n = new cc.Node(); root.addChild(n); n.schedule(f); n.pause();");
  tick(0.25f, 2);
  EXPECT_EQ(evalText("heard.length"), "0");
  evalText("n.resume()");
  tick();
  // One call, not three: the two paused frames are not made up after the resume.
  EXPECT_EQ(evalText("heard.length"), "1");

  // Scheduled before it runs: paused until it enters; exit pauses again.
  evalText("root.removeChild(n); heard = []; var m = new cc.Node(); m.schedule(f);");
  tick();
  EXPECT_EQ(evalText("heard.length"), "0");
  evalText("root.addChild(m)");
  tick();
  EXPECT_EQ(evalText("heard.length"), "1");
  // The false argument turns cleanup off, so the wrapper outlives the exit and entering again
  // resumes the same timer. Removing a child without it also unschedules, as the cleanup test
  // shows.
  evalText("root.removeChild(m, false)");
  tick();
  EXPECT_EQ(evalText("heard.length"), "1");
  EXPECT_EQ(byTarget("m"), 1) << "exit pauses, it does not unschedule";
  evalText("root.addChild(m)");
  tick();
  EXPECT_EQ(evalText("heard.length"), "2");
}

// Removal with cleanup must drop both kinds of registration, timers and the per-frame update,
// along with the roots that kept the callback and its this value alive.
TEST_F(TimersTest, CleanupUnschedulesAndUnroots) {
  size_t funcs = roots("JSCallbackWrapper_callback_func");
  size_t thises = roots("JSCallbackWrapper_callback_this");
  evalText("var n = new cc.Node(); n.update = function () { heard.push('u'); };"
           "root.addChild(n); n.schedule(f); n.scheduleOnce(f, 5); n.scheduleUpdate();");
  // schedule and scheduleOnce share the wrapper for f, and the update has one of its own.
  EXPECT_EQ(byTarget("n"), 2);
  evalText("root.removeChild(n)");
  EXPECT_EQ(byTarget("n"), 0);
  EXPECT_EQ(byCallback("f"), 0);
  tick(0.25f, 3);
  EXPECT_EQ(evalText("heard.length"), "0");
  drainPool();
  EXPECT_EQ(roots("JSCallbackWrapper_callback_func"), funcs);
  EXPECT_EQ(roots("JSCallbackWrapper_callback_this"), thises);
}

// Lower priorities run first. m is added and scheduled after n, but its -1 puts it ahead of n's
// plain scheduleUpdate in each frame.
TEST_F(TimersTest, ScheduleUpdateCallsUpdateEveryFrameByPriority) {
  evalText("var n = new cc.Node(); n.update = function (dt) { heard.push('n ' + dt); };"
           "var m = new cc.Node(); m.update = function () { heard.push('m ' + (this === m)); };"
           "root.addChild(n); root.addChild(m);"
           "n.scheduleUpdate(); m.scheduleUpdateWithPriority(-1);");
  tick(0.25f, 2);
  EXPECT_EQ(evalText("heard.join()"), "m true,n 0.25,m true,n 0.25");

  // unschedule names timers only: the update keeps running.
  evalText("heard = []; n.unschedule(n.update);");
  tick();
  EXPECT_EQ(evalText("heard.join()"), "m true,n 0.25");
  evalText("heard = []; n.unscheduleUpdate();");
  tick();
  EXPECT_EQ(evalText("heard.join()"), "m true");
  EXPECT_EQ(byTarget("n"), 0);

  // Without an update function the wrapper is still registered, calling nothing.
  evalText("var bare = new cc.Node(); root.addChild(bare); bare.scheduleUpdate();");
  EXPECT_EQ(byTarget("bare"), 1);
  tick();
}

// The same function f serves as timer callback and as update, so a single push into heard would
// reveal that either one survived.
TEST_F(TimersTest, UnscheduleAllCallbacksEndsTimersAndUpdates) {
  evalText("var n = new cc.Node(); n.update = f; root.addChild(n);"
           "n.schedule(f); n.scheduleUpdate(); n.unscheduleAllCallbacks();");
  EXPECT_EQ(byTarget("n"), 0);
  tick(0.25f, 2);
  EXPECT_EQ(evalText("heard.length"), "0");
}

// The callbacks are held across collections that move them, so the wrappers must follow the new
// addresses both when calling and when matching c in unschedule.
TEST_F(TimersTest, TimersKeepWorkingAfterForcedCollections) {
  evalText("var count = 0; var n = new cc.Node(); root.addChild(n);"
           "var c = function () { count++; }; n.schedule(c);"
           "n.update = function () { count += 100; }; n.scheduleUpdate();");
  churnAndCollect();  // n and c have moved
  tick();
  churnAndCollect();
  tick();
  // Each tick adds 1 from the timer and 100 from the update, so two ticks give 202. A missing call
  // of either kind would show in its own digit.
  EXPECT_EQ(evalText("count"), "202");
  EXPECT_EQ(byTarget("n"), 2);
  evalText("n.unschedule(c); n.unscheduleUpdate();");
  EXPECT_EQ(byTarget("n"), 0);
  // A surviving callback would raise the count above 202 here.
  tick();
  EXPECT_EQ(evalText("count"), "202");
}

// An exception thrown by a callback must not escape the tick. It ends up in the log text, and
// later evaluations and ticks work as usual.
TEST_F(TimersTest, FailedTicksAreReportedAndCleared) {
  evalText("var n = new cc.Node(); root.addChild(n);"
           "n.schedule(function () { throw new Error('tick broke'); });");
  tick();
  EXPECT_NE(std::string(jsb_log_text()).find("tick broke"), std::string::npos) << jsb_log_text();

  // n goes first, or its timer would keep throwing beside the update under test.
  evalText("root.removeChild(n); var u = new cc.Node(); root.addChild(u);"
           "u.update = function () { throw new Error('update broke'); }; u.scheduleUpdate();");
  tick();
  EXPECT_NE(std::string(jsb_log_text()).find("update broke"), std::string::npos) << jsb_log_text();

  // A callback that is no object has no callback entry; its ticks fail
  // harmlessly, and unschedule by that value finds nothing.
  evalText("root.removeChild(u); var k = new cc.Node(); root.addChild(k); k.schedule(5);");
  EXPECT_EQ(byTarget("k"), 1);
  tick();
  EXPECT_NE(std::string(jsb_log_text()).find("not a function"), std::string::npos)
      << jsb_log_text();
  // An empty error text means that the call did not throw.
  EXPECT_EQ(evalError("k.unschedule(5)"), "");
  EXPECT_EQ(byTarget("k"), 1);
}

}  // namespace
