// Schedule wrappers: their tables, their calls into script and their roots.
#include "core/schedule_wrapper.h"
#include "host/root_registry.h"
#include "events_fixture.h"
#include "support/schedule_tables.h"

using namespace cocos2d;

namespace {

class Wrappers : public jstest::ScheduleTables<evtest::EventsTest> {
 protected:
  void SetUp() override {
    ScheduleTables::SetUp();
    JSScheduleWrapper::removeAllWrappers();
  }
  void TearDown() override {
    JSScheduleWrapper::removeAllWrappers();
    ScheduleTables::TearDown();
  }

  // A wrapper entered in both tables (callback first, as the natives do),
  // held only by them once this returns.
  JSScheduleWrapper* enter(const char* targetExpr, const char* callbackExpr, bool perFrame = false,
                           int priority = 0) {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue target(cx()), callback(cx());
    EXPECT_TRUE(eval(targetExpr, &target));
    EXPECT_TRUE(eval(callbackExpr, &callback));
    auto* w = new JSScheduleWrapper();
    w->setThisObject(target);
    w->setCallbackFunction(callback);
    w->setPerFrameUpdate(perFrame);
    w->setSchedulePriority(priority);
    JSScheduleWrapper::addWrapperForCallback(&callback.toObject(), w);
    JSScheduleWrapper::addWrapperForTarget(&target.toObject(), w);
    w->release();
    return w;
  }
};

TEST_F(Wrappers, TablesFollowTargetsAndCallbacks) {
  // Fresh objects are young: every key below moves at the first collection.
  evalText("var n1 = {}, n2 = {}, f = function () {}, g = function () {};");
  JSScheduleWrapper* n1f = enter("n1", "f");
  enter("n1", "g");
  JSScheduleWrapper* n2f = enter("n2", "f");
  churnAndCollect();
  EXPECT_EQ(byTarget("n1"), 2);
  EXPECT_EQ(byTarget("n2"), 1);
  EXPECT_EQ(byCallback("f"), 2);
  EXPECT_EQ(byCallback("g"), 1);

  // One wrapper out of both tables; the node's other timer stays.
  JSScheduleWrapper::removeWrapperOfTarget(objectOf("n1"), n1f);
  EXPECT_EQ(byTarget("n1"), 1);
  EXPECT_EQ(byCallback("f"), 1);
  EXPECT_EQ(JSScheduleWrapper::wrappersForCallback(objectOf("f"))->at(0), n2f);

  // All of a target's wrappers; the shared callback keeps the other node's.
  enter("n1", "f");
  churnAndCollect();
  JSScheduleWrapper::removeWrappersOfTarget(objectOf("n1"));
  EXPECT_EQ(JSScheduleWrapper::wrappersForTarget(objectOf("n1")), nullptr);
  EXPECT_EQ(JSScheduleWrapper::wrappersForCallback(objectOf("g")), nullptr);
  EXPECT_EQ(byCallback("f"), 1);
  EXPECT_EQ(byTarget("n2"), 1);

  JSScheduleWrapper::removeAllWrappers();
  EXPECT_EQ(JSScheduleWrapper::wrappersForTarget(objectOf("n2")), nullptr);
  EXPECT_EQ(JSScheduleWrapper::wrappersForCallback(objectOf("f")), nullptr);
  enter("n2", "g");
  EXPECT_EQ(byTarget("n2"), 1) << "the next add makes the table again";
}

// A scheduler that dropped its timers (it unscheduled them, or it is being
// destroyed) takes out of the tables only the wrappers it ran alone, of those
// the drop names: one another scheduler still runs can still be stopped.
TEST_F(Wrappers, ASchedulersDropTakesOutOnlyWhatRanOnItAlone) {
  evalText("var t = {}, tick = function () {}, both = function () {}, idle = function () {},"
           "upd = function () {};");
  auto* dropping = new Scheduler();
  auto* other = new Scheduler();
  enter("t", "tick")->noteScheduler(dropping);
  JSScheduleWrapper* both = enter("t", "both");
  both->noteScheduler(dropping);
  both->noteScheduler(other);
  enter("t", "idle");  // scheduled nowhere
  enter("t", "upd", true)->noteScheduler(dropping);

  JSScheduleWrapper::droppedBy(dropping, [](const JSScheduleWrapper& w) {
    return !w.isPerFrameUpdate();  // as a drop of timers alone would
  });
  EXPECT_EQ(byCallback("tick"), 0);
  EXPECT_EQ(byCallback("both"), 1) << "the other scheduler still runs it";
  EXPECT_EQ(byCallback("idle"), 1) << "it never ran on the dropping scheduler";
  EXPECT_EQ(byCallback("upd"), 1) << "not named by the drop";
  EXPECT_EQ(byTarget("t"), 3);

  other->release();  // destroyed: the drop of everything it ran
  EXPECT_EQ(byCallback("both"), 0);
  dropping->release();
  EXPECT_EQ(byCallback("upd"), 0);
  EXPECT_EQ(byTarget("t"), 1);
}

TEST_F(Wrappers, TicksAndUpdatesCallIntoScript) {
  evalText("var heard = [];"
           "var owner = { update: function (dt) { heard.push('update ' + dt + ' ' + (this === owner)); } };"
           "var cb = function (dt) { heard.push('tick ' + dt + ' ' + (this === owner)); };"
           "var bare = {};"
           "var bad = function () { throw new Error('tick broke'); };");
  enter("owner", "cb")->onScheduleTick(0.5f);
  enter("owner", "cb", true)->update(0.25f);
  enter("bare", "cb", true)->update(1);  // no "update": nothing
  enter("owner", "bad")->onScheduleTick(1);
  EXPECT_NE(std::string(jsb_log_text()).find("tick broke"), std::string::npos);
  EXPECT_FALSE(JS_IsExceptionPending(cx()));

  auto* empty = new JSScheduleWrapper();
  empty->onScheduleTick(1);  // no callback: nothing
  empty->release();
  EXPECT_EQ(evalText("heard.join()"), "tick 0.5 true,update 0.25 true");
}

TEST_F(Wrappers, ValuesAreRootedByNameWhileHeld) {
  RootRegistry* roots = jsb_root_registry();
  size_t funcs = roots->countNamed("JSCallbackWrapper_callback_func");
  size_t thises = roots->countNamed("JSCallbackWrapper_callback_this");
  size_t pure = roots->countNamed("Pure JS target");
  auto* w = new JSScheduleWrapper();
  {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx());
    ASSERT_TRUE(eval("({})", &v));
    w->setThisObject(v);
    w->setCallbackFunction(v);
    w->setCallbackFunction(v);  // again: still one root
    w->setScriptTarget(&v.toObject());
  }
  EXPECT_EQ(roots->countNamed("JSCallbackWrapper_callback_func"), funcs + 1);
  EXPECT_EQ(roots->countNamed("JSCallbackWrapper_callback_this"), thises + 1);
  EXPECT_EQ(roots->countNamed("Pure JS target"), pure + 1);
  churnAndCollect();
  EXPECT_TRUE(w->getScriptTarget() == w->getThisObject().toObjectOrNull());
  w->release();
  EXPECT_EQ(roots->countNamed("JSCallbackWrapper_callback_func"), funcs);
  EXPECT_EQ(roots->countNamed("JSCallbackWrapper_callback_this"), thises);
  EXPECT_EQ(roots->countNamed("Pure JS target"), pure);
}

// After a restart a wrapper the engine still holds calls nothing and owns no
// script value of the old runtime; the in-script-call flag outlives it.
TEST_F(Wrappers, RestartLeavesHeldWrappersInert) {
  evalText("var fired = 0; var t = { update: function () { fired++; } };"
           "var f = function () { fired++; };");
  JSScheduleWrapper* timer = enter("t", "f");
  JSScheduleWrapper* perFrame = enter("t", "f", true);
  timer->retain();  // as a scheduler holds its targets
  perFrame->retain();
  core()->setInScriptCall(true);

  core()->restartRuntime();
  EXPECT_TRUE(core()->isInScriptCall());
  core()->setInScriptCall(false);
  startHost();
  ASSERT_TRUE(core()->isRunning());

  EXPECT_TRUE(timer->getCallbackFunction().isUndefined());
  EXPECT_TRUE(perFrame->getThisObject().isUndefined());
  evalText("var fired = 0; var t = {};");
  EXPECT_EQ(JSScheduleWrapper::wrappersForTarget(objectOf("t")), nullptr);
  timer->onScheduleTick(1);
  perFrame->update(1);
  EXPECT_EQ(evalText("fired"), "0");
  timer->release();
  perFrame->release();
}

}  // namespace
