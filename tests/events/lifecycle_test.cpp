// Node and component lifecycle events into script, and the script timers
// that follow them.
#include "events_fixture.h"
#include "core/schedule_wrapper.h"

using namespace cocos2d;

namespace {

// Checks how the enter, exit, update and cleanup of nodes and components reach script, and how
// their timers follow. The tests build the objects in script, add them to or remove them from
// root, run frames, and compare what the overrides wrote into a script array with the engine's own
// state. Timers are made by hand with the wrapper itself as the scheduler's target, so pausing is
// asked about the wrapper, not the node. The script object `ticks` must exist before scriptTimer
// is used.
class Lifecycle : public evtest::EventsTest {
 protected:
  // A timer of the script object `objExpr`, made as the timer natives make
  // them: in both tables, on the scheduler, paused while its node is not
  // running. Its ticks count in ticks[name].
  JSScheduleWrapper* scriptTimer(const char* objExpr, const char* name, Scheduler* scheduler,
                                 bool paused) {
    // The script sets the count to 0 and ends in the function expression, whose value is the
    // result of the eval and becomes the callback. The name goes between single quotes, so it must
    // not contain one.
    std::string src = std::string("ticks['") + name + "'] = 0; (function (dt) { ticks['" + name +
                      "']++; })";
    return scriptTimerWith(objExpr, src.c_str(), scheduler, paused);
  }
  JSScheduleWrapper* scriptTimerWith(const char* objExpr, const char* callbackExpr,
                                     Scheduler* scheduler, bool paused) {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue target(cx()), callback(cx());
    EXPECT_TRUE(eval(objExpr, &target));
    EXPECT_TRUE(eval(callbackExpr, &callback));
    auto* w = new JSScheduleWrapper();
    w->autorelease();
    w->setThisObject(target);
    w->setCallbackFunction(callback);
    JSScheduleWrapper::addWrapperForCallback(&callback.toObject(), w);
    JSScheduleWrapper::addWrapperForTarget(&target.toObject(), w);
    // Interval 0 makes the timer tick on each frame in which it is not paused, so a count equals
    // the number of frames it was running.
    scheduler->schedule(CC_SCHEDULE_SELECTOR(JSScheduleWrapper::onScheduleTick), w, 0, paused);
    return w;
  }
  Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
  int ticks(const char* name) {
    // std::stoi throws on "undefined", so a name that was never given a count fails the test
    // instead of reading as 0.
    return std::stoi(evalText((std::string("ticks['") + name + "']").c_str()));
  }
};

// The override's base call runs the engine's onEnter once, which enters the
// children once; the host does not call the override again for it.
TEST_F(Lifecycle, OverrideCallingItsBaseRunsOncePerEnter) {
  struct Case {
    const char* name;
    const char* onEnter;  // body of Sub.prototype.onEnter
    bool completes;
  };
  const Case cases[] = {
      {"base call", "journal.push('enter ' + arguments.length + ' ' + a); base.call(this);", true},
      {"base call then throw", "journal.push('enter ' + arguments.length + ' ' + a); base.call(this);"
                               " throw new Error('after base');", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string src = std::string(
        "var journal = []; var base = cc.Node.prototype.onEnter;"
        "function Sub() { this.ctor(); }"
        "Sub.prototype = Object.create(cc.Node.prototype);"
        "Sub.prototype.onEnter = function (a) {") + c.onEnter + "};"
        "var sub = new Sub(); var kid = new cc.Node();"
        "kid.onEnter = function () { journal.push('kid'); base.call(this); };"
        "sub.addChild(kid); sub";
    Node* sub = nativeOf<Node>(src.c_str());
    ASSERT_NE(sub, nullptr);
    Node* kid = nativeOf<Node>("kid");
    root->addChild(sub);
    // Both parts come from one enter: the host passes a single argument, 1, which gives "enter 1
    // 1", and the base call enters the child, which adds "kid". A throw after the base call must
    // not make the engine repeat that work, so both cases expect the same journal.
    EXPECT_EQ(evalText("journal.join()"), "enter 1 1,kid");
    EXPECT_TRUE(sub->isRunning());
    EXPECT_TRUE(kid->isRunning());
    if (!c.completes) {
      EXPECT_NE(std::string(jsb_log_text()).find("after base"), std::string::npos);
    }
    root->removeChild(sub);
    EXPECT_FALSE(kid->isRunning());
  }
}

// An override that never calls its base keeps the engine's work undone when
// it completes; when it fails first, the engine does the work itself.
TEST_F(Lifecycle, EngineWorkWithoutTheBaseCall) {
  Node* quiet = nativeOf<Node>("var quiet = new cc.Node(); quiet.onEnter = function () {}; quiet");
  Node* failing = nativeOf<Node>(
      "var failing = new cc.Node(); failing.onEnter = function () { throw new Error('early'); };"
      "failing");
  root->addChild(quiet);
  root->addChild(failing);
  EXPECT_FALSE(quiet->isRunning());
  // The difference from the throw in the test above is whether the base has already run: there the
  // work was done and is not repeated, here it is still missing when the error arrives, so the
  // engine's onEnter runs.
  EXPECT_TRUE(failing->isRunning());
  EXPECT_NE(std::string(jsb_log_text()).find("early"), std::string::npos);
  root->removeChild(quiet);
  root->removeChild(failing);
}

// Timers follow enter and exit whatever the script's lifecycle methods do.
TEST_F(Lifecycle, TimersResumeOnEnterAndPauseOnExit) {
  struct Case {
    const char* name;
    const char* setup;  // on the node `n`
    const char* calls;  // log after one enter and one exit
  };
  const Case cases[] = {
      {"inherited natives", "", ""},
      {"overrides calling the base",
       "n.onEnter = function (a) { journal.push('in' + a); cc.Node.prototype.onEnter.call(this); };"
       "n.onExit = function (a) { journal.push('out' + a); cc.Node.prototype.onExit.call(this); };",
       "in1,out1"},
      {"overrides throwing",
       "n.onEnter = function () { journal.push('in'); throw new Error('enter failed'); };"
       "n.onExit = function () { journal.push('out'); throw new Error('exit failed'); };",
       "in,out"},
      {"null suppresses the call", "n.onEnter = null; n.onExit = null;", ""},
      {"a non-function fails the call", "n.onEnter = 5; n.onExit = 5;", ""},
  };
  evalText("var ticks = {};");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string src = std::string("var journal = []; var n = new cc.Node();") + c.setup + "n";
    Node* n = nativeOf<Node>(src.c_str());
    ASSERT_NE(n, nullptr);
    JSScheduleWrapper* w = scriptTimer("n", c.name, n->getScheduler(), !n->isRunning());
    EXPECT_TRUE(scheduler()->isTargetPaused(w));

    root->addChild(n);
    EXPECT_FALSE(scheduler()->isTargetPaused(w));
    frame();
    EXPECT_EQ(ticks(c.name), 1);

    // removeChild gives up root's reference, and the node is still needed for the checks and the
    // cleanup below.
    n->retain();
    // Without cleanup the timer is paused but stays scheduled; with it the wrapper would be
    // unscheduled and leave the tables, and w could no longer be asked about.
    root->removeChild(n, false);
    EXPECT_TRUE(scheduler()->isTargetPaused(w));
    frame();
    EXPECT_EQ(ticks(c.name), 1) << "paused while out of the tree";
    EXPECT_EQ(evalText("journal.join()"), c.calls);
    EXPECT_FALSE(JS_IsExceptionPending(cx()));

    // Does the cleanup that the removal left out, so this case's timer does not stay on the
    // scheduler.
    n->cleanup();
    n->release();
  }
}

TEST_F(Lifecycle, CleanupUnschedulesAndForgetsTheNodesTimers) {
  // The count for the shared function starts here because scriptTimerWith, unlike scriptTimer,
  // creates none.
  evalText("var ticks = {shared: 0}; var shared = function () { ticks.shared++; };"
           "var a = new cc.Node(), b = new cc.Node();");
  Node* a = nativeOf<Node>("a");
  Node* b = nativeOf<Node>("b");
  root->addChild(a);
  root->addChild(b);
  scriptTimer("a", "a1", a->getScheduler(), false);
  // One function on two nodes gives two wrappers. Node a ends up with two of them (a1 and shared),
  // and the function also with two (a's and b's).
  JSScheduleWrapper* aShared = scriptTimerWith("a", "shared", a->getScheduler(), false);
  JSScheduleWrapper* bShared = scriptTimerWith("b", "shared", b->getScheduler(), false);
  frame();  // the autorelease pool lets go: the tables and the scheduler hold them
  EXPECT_EQ(ticks("a1"), 1);
  EXPECT_EQ(ticks("shared"), 2);

  JSObject* aObj = objectOf(a);
  JSObject* sharedFn = bShared->getCallbackFunction().toObjectOrNull();
  ASSERT_EQ(JSScheduleWrapper::wrappersForTarget(aObj)->size(), 2);
  ASSERT_EQ(JSScheduleWrapper::wrappersForCallback(sharedFn)->size(), 2);
  EXPECT_NE(aShared, bShared);
  // Passing true runs the node's cleanup, which has to take a's wrappers out of both tables and
  // leave b's entry under the shared function.
  root->removeChild(a, true);
  // A key whose last wrapper goes is dropped, so the lookup gives null and not an empty array.
  EXPECT_EQ(JSScheduleWrapper::wrappersForTarget(aObj), nullptr);
  JSScheduleWrapperArray* shared = JSScheduleWrapper::wrappersForCallback(sharedFn);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->size(), 1);
  EXPECT_EQ(shared->at(0), bShared);
  frame();
  EXPECT_EQ(ticks("a1"), 1) << "a's timers are gone from the scheduler";
  // One more frame adds 1 to the earlier 2, from b alone; with a's timer still scheduled it would
  // be 4.
  EXPECT_EQ(ticks("shared"), 3);
  root->removeChild(b, true);
  EXPECT_EQ(JSScheduleWrapper::wrappersForCallback(sharedFn), nullptr);
}

// Codes outside the tables yield 0 and leave timers alone; unbound objects
// are ignored.
TEST_F(Lifecycle, EventsOutsideTheTables) {
  evalText("var ticks = {}; var n = new cc.Node(); n.onEnter = function () { throw 1; };");
  Node* n = nativeOf<Node>("n");
  // Paused and entered in the tables on purpose: an event taken for an enter would resume it, and
  // one taken for a cleanup would remove it, so the two checks in the loop catch both.
  JSScheduleWrapper* w = scriptTimer("n", "n", scheduler(), true);
  const struct {
    int type;
    int action;
  } cases[] = {{kNodeEvent, 6}, {kNodeEvent, -1}, {kComponentEvent, 3}, {1, 0}, {2, 0},
               {3, 0},          {6, 0},           {7, 0},              {8, 0}, {9, 0}, {12, 0}};
  for (auto c : cases) {
    int action = c.action;
    BasicScriptData data{static_cast<Ref*>(n), &action};
    ScriptEvent event{c.type, &data};
    EXPECT_EQ(core()->dispatchEngineEvent(&event), 0) << c.type << "/" << c.action;
    EXPECT_TRUE(scheduler()->isTargetPaused(w));
    EXPECT_NE(JSScheduleWrapper::wrappersForTarget(objectOf(n)), nullptr);
  }
  EXPECT_EQ(core()->dispatchEngineEvent(nullptr), 0);

  auto* unbound = make<Node>();
  // Enter is a known code, so the 0 below comes from the node having no script object.
  int enter = kNodeOnEnter;
  BasicScriptData data{static_cast<Ref*>(unbound), &enter};
  ScriptEvent event{kNodeEvent, &data};
  EXPECT_EQ(core()->dispatchEngineEvent(&event), 0);
  // Here the node is bound but the pointer to the action is null; the event must yield 0 and leave
  // the timer paused.
  BasicScriptData noAction{static_cast<Ref*>(n), nullptr};
  ScriptEvent noActionEvent{kNodeEvent, &noAction};
  EXPECT_EQ(core()->dispatchEngineEvent(&noActionEvent), 0);
  EXPECT_TRUE(scheduler()->isTargetPaused(w));
}

TEST_F(Lifecycle, ComponentUpdateOverrideIsCalledEachFrameWithOne) {
  evalText("var ticks = {}; var calls = [];"
           "var owner = new cc.Node(); var comp = new cc.Component();"
           "comp.update = function () { calls.push(Array.prototype.join.call(arguments)); };"
           "comp.onEnter = function (a) { calls.push('enter ' + a); };"
           "comp.onExit = function (a) { calls.push('exit ' + a); };"
           "var plain = new cc.Component();");
  Node* owner = nativeOf<Node>("owner");
  auto* comp = nativeOf<Component>("comp");
  auto* plain = nativeOf<Component>("plain");
  ASSERT_TRUE(owner && comp && plain);
  // A component's timers are on the director's scheduler.
  JSScheduleWrapper* w = scriptTimer("comp", "comp", scheduler(), true);

  owner->addComponent(comp);
  owner->addComponent(plain);
  EXPECT_EQ(evalText("calls.join('|')"), "") << "not running: no enter, no updates";
  root->addChild(owner);
  EXPECT_FALSE(scheduler()->isTargetPaused(w));
  frame();
  frame();
  EXPECT_EQ(evalText("calls.join('|')"), "enter 1|1|1");
  EXPECT_EQ(ticks("comp"), 2);

  comp->setEnabled(false);
  frame();
  EXPECT_EQ(evalText("calls.length"), "3") << "a disabled component is not updated";
  comp->setEnabled(true);

  owner->retain();
  // Removed without cleanup, so the component's timer is only paused and the same owner can enter
  // again below.
  root->removeChild(owner, false);
  EXPECT_TRUE(scheduler()->isTargetPaused(w));
  frame();
  EXPECT_EQ(evalText("calls.join('|')"), "enter 1|1|1|exit 1");

  root->addChild(owner);
  frame();
  // Removing a component from a running node makes it exit, and the frame after that adds no
  // update.
  owner->removeComponent(comp);
  frame();
  EXPECT_EQ(evalText("calls.join('|')"), "enter 1|1|1|exit 1|enter 1|1|exit 1");
  // Gives back the retain taken before the removal; root has held the owner again since it was
  // re-added.
  owner->release();
  root->removeChild(owner);
}

// The component natives set the flag and call the engine's method, which
// clears it: a script onEnter calling its base is not called again.
TEST_F(Lifecycle, ComponentOverrideCallingItsBase) {
  evalText("var calls = []; var owner = new cc.Node(); var comp = new cc.Component();"
           "comp.onEnter = function () { calls.push('enter'); cc.Component.prototype.onEnter.call(this); };");
  Node* owner = nativeOf<Node>("owner");
  owner->addComponent(nativeOf<Component>("comp"));
  root->addChild(owner);
  EXPECT_EQ(evalText("calls.join()"), "enter");
  root->removeChild(owner);
}

TEST_F(Lifecycle, LifecycleNativesNeedTheirEngineObject) {
  // The receivers fail in two ways: some have no engine object at all, including one that merely
  // inherits from cc.Node.prototype, and others have one of the wrong class, such as a component
  // given to a node's method.
  const char* const calls[] = {
      "cc.Node.prototype.onEnter.call({})",
      "cc.Node.prototype.onExit.call(5)",
      "cc.Node.prototype.onEnterTransitionDidFinish.call(new cc.Component())",
      "cc.Node.prototype.onExitTransitionDidStart.call(Object.create(cc.Node.prototype))",
      "cc.Component.prototype.onEnter.call(new cc.Node())",
      "cc.Component.prototype.onExit.call(undefined)",
  };
  for (const char* call : calls) EXPECT_EQ(evalError(call), "Invalid Native Object.") << call;
  EXPECT_FALSE(core()->isInScriptCall());

  // Arguments are ignored; the engine method runs and clears the flag.
  Node* n = nativeOf<Node>("var m = new cc.Node(); m.onEnter(1, 2, 3); m");
  // The node has no parent: the native call alone makes it run, and the matching onExit below
  // stops it again before the test ends.
  EXPECT_TRUE(n->isRunning());
  EXPECT_FALSE(core()->isInScriptCall());
  evalText("m.onExit()");
  EXPECT_FALSE(n->isRunning());
}

}  // namespace
