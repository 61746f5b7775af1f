// A node's timers, update and actions stop wherever they run: every way of
// stopping them, on a node that kept its scheduler and action manager and on
// one that took others.
#include <string>

#include "timers_fixture.h"

namespace {

// A second scheduler, ticked each frame after the director's as a game ticks
// one of its own, and a second action manager.
class StopPaths : public timerstest::TimersTest {
 protected:
  void SetUp() override {
    TimersTest::SetUp();
    evalText("var s2 = new cc.Scheduler(); s2.retain();"
             "var am2 = new cc.ActionManager(); am2.retain();"
             "var runs = {};"
             "function running() { return Object.keys(runs).filter(function (k) {"
             "  return runs[k] > 0; }).sort().join(); }"
             // What the node n runs, each counted in runs: f a timer, u its
             // update, a an action.
             "function start() {"
             "  n.schedule(f); n.scheduleUpdate();"
             "  n.runAction(cc.RepeatForever.create(cc.Sequence.create(cc.DelayTime.create(0.25),"
             "      cc.CallFunc.create(function () { runs.a++; }))));"
             "}");
    second = nativeOf<cocos2d::Scheduler>("s2");
    ASSERT_NE(second, nullptr);
  }
  void TearDown() override {
    evalText("s2.release(); am2.release();");
    TimersTest::TearDown();
  }

  // What ran in a second of frames: "a,f,u" when everything did.
  std::string runningFor(int frames = 4) {
    evalText("runs = {a: 0, c: 0, f: 0, g: 0, u: 0}");
    for (int i = 0; i < frames; ++i) {
      tick();
      second->update(0.25f);
    }
    return evalText("running()");
  }

  cocos2d::Scheduler* second = nullptr;
};

// Started, switched, started again on what the node has now, then stopped.
TEST_F(StopPaths, EveryStopHoldsWhereverTheNodesTimersAndActionsRun) {
  struct Case {
    const char* stop;
    const char* running;  // after it
    int listed;           // wrappers the tables still list for the node
    const char* alive;    // the node, once the pool let go
  };
  const Case cases[] = {
      {"n.unschedule(f)", "a,u", 1, "true"},
      {"n.unscheduleUpdate()", "a,f", 1, "true"},
      {"n.unscheduleAllCallbacks()", "a", 0, "true"},
      {"n.cleanup()", "", 0, "true"},
      {"n.removeFromParent()", "", 0, "false"},
      // Destroyed without its cleanup: actions would hold it, so they go first.
      {"n.stopAllActions(); root.removeChild(n, false)", "", 0, "false"},
  };
  const char* const switches[] = {"", "n.setScheduler(s2)", "n.setActionManager(am2)"};
  size_t funcs = roots("JSCallbackWrapper_callback_func");
  size_t thises = roots("JSCallbackWrapper_callback_this");
  for (const char* change : switches) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(change) + " | " + c.stop);
      evalText("var n = new cc.Node(); root.addChild(n);"
               "var f = function () { runs.f++; }; n.update = function () { runs.u++; };"
               "start();");
      evalText(change);
      evalText("start()");
      ASSERT_EQ(runningFor(), "a,f,u");
      evalText(c.stop);
      drainPool();  // the last hold on a node taken out without its cleanup
      EXPECT_EQ(runningFor(), c.running);
      EXPECT_EQ(byTarget("n"), c.listed);
      EXPECT_EQ(evalText("__isObjectValid(n)"), c.alive);

      evalText("if (__isObjectValid(n)) n.removeFromParent(); n = f = null;");
      drainPool();
      EXPECT_EQ(runningFor(), "");
      EXPECT_EQ(roots("JSCallbackWrapper_callback_func"), funcs) << "nothing of the node is kept";
      EXPECT_EQ(roots("JSCallbackWrapper_callback_this"), thises);
    }
  }
}

// Taking another scheduler stops what ran on the old one, as taking another
// action manager stops the actions; the components' update moves along.
TEST_F(StopPaths, TheSwitchItselfStopsWhatRanOnTheOld) {
  struct Case {
    const char* change;
    const char* running;
    int listed;  // wrappers the tables still list for the node
  };
  const Case cases[] = {
      {"", "a,c,f,u", 2},
      {"n.setScheduler(s2)", "a,c", 0},
      {"n.setActionManager(am2)", "c,f,u", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    evalText("var n = new cc.Node(); root.addChild(n);"
             "var f = function () { runs.f++; }; n.update = function () { runs.u++; };"
             "var part = new cc.Component(); part.update = function () { runs.c++; };"
             "n.addComponent(part); start();");
    evalText(c.change);
    EXPECT_EQ(runningFor(), c.running);
    EXPECT_EQ(byTarget("n"), c.listed);
    evalText("n.removeFromParent()");
  }
}

// The director's action manager steps once a frame, whatever scheduler the
// nodes whose actions it runs have: a node of its own scheduler, ticked each
// frame too, runs its actions and every other node's at their pace.
TEST_F(StopPaths, ANodeOnASchedulerOfItsOwnLeavesTheDirectorsActionsAtTheirPace) {
  evalText("var n = new cc.Node(); root.addChild(n); n.setScheduler(s2);"
           "var m = new cc.Node(); root.addChild(m);"
           "function every(counted) {"
           "  return cc.RepeatForever.create(cc.Sequence.create(cc.DelayTime.create(0.25),"
           "      cc.CallFunc.create(function () { runs[counted]++; })));"
           "}"
           "n.runAction(every('f')); m.runAction(every('u'));");
  runningFor();
  // An action's first step comes at its start: three calls in four frames.
  EXPECT_EQ(evalText("runs.f + ',' + runs.u"), "3,3");
  evalText("n.removeFromParent(); m.removeFromParent();");
}

// A stop on one scheduler leaves what another runs listed: the stops of
// the scheduler that runs it still find it. Here the node's own timer and
// update run on the director's scheduler, and g, which the scheduler natives
// gave the node, on s2.
TEST_F(StopPaths, AStopOnOneSchedulerLeavesWhatAnotherRunsNameable) {
  struct Case {
    const char* first;
    const char* between;  // what runs after it
    const char* then;
    const char* after;
  };
  const Case cases[] = {
      {"s2.unscheduleAllCallbacks()", "f,u", "n.unscheduleAllCallbacks()", ""},
      {"s2.unscheduleAllCallbacksWithMinPriority(0)", "f,u", "n.unscheduleAllCallbacks()", ""},
      {"s2.unscheduleAllForTarget(n)", "f,u", "n.unscheduleAllCallbacks()", ""},
      {"s2.unscheduleCallbackForTarget(n, f)", "f,g,u", "n.unschedule(f)", "g,u"},
      {"s2.unscheduleUpdate(n)", "f,g,u", "n.unscheduleUpdate()", "f,g"},
      {"n.unscheduleAllCallbacks()", "g", "s2.unscheduleCallbackForTarget(n, g)", ""},
      {"n.cleanup()", "g", "s2.unscheduleAllForTarget(n)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    evalText("var n = new cc.Node(); root.addChild(n);"
             "var f = function () { runs.f++; }; n.update = function () { runs.u++; };"
             "var g = function () { runs.g++; };"
             "n.schedule(f); n.scheduleUpdate(); s2.scheduleCallbackForTarget(n, g);");
    evalText(c.first);
    EXPECT_EQ(runningFor(), c.between);
    evalText(c.then);
    EXPECT_EQ(runningFor(), c.after);
    evalText("n.removeFromParent(); s2.unscheduleAllForTarget(n);");
  }
}

}  // namespace
