// cc.Scene, cc.Scheduler, actions through the action manager, components,
// and callables kept by the engine across a runtime restart.
#include <vector>

#include "Component.h"
#include "Scene.h"
#include "Scheduler.h"
#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "nodes_fixture.h"

using namespace cocos2d;

namespace {

// Checks engine objects from both sides: script cases call the natives and compare text, while
// native code schedules timers, ticks schedulers and records what ran. Time moves only when a test
// calls update on a scheduler, so each expected sequence follows from the deltas given. Tests that
// create objects with new hold a reference and release it at the end. The last test also tears
// down the script runtime and sets the fixture up again while a node from before is still alive.
class SceneScheduler : public nodetest::NodesTest {};

TEST_F(SceneScheduler, SceneTablesAndEdges) {
  // The name list covers the prototype's own properties, so methods inherited from cc.Node don't
  // show up in it. The scene s is shared: initWithSize changes the size it was created with. The
  // default camera is the same object on each request and is not counted among the children.
  // render turns down a Scene as well as null.
  expectCases({
      {"var sp = cc.Scene.prototype; Object.getOwnPropertyNames(sp).filter(function (k) {"
       " return k !== 'constructor' && typeof sp[k] === 'function' && sp.hasOwnProperty(k); }).join()",
       "setCameraOrderDirty,render,onProjectionChanged,initWithSize,getDefaultCamera,ctor"},
      {"Object.getOwnPropertyNames(cc.Scene).filter(function (k) { return typeof cc.Scene[k] === 'function'; }).join()",
       "createWithSize,create"},
      {"cc.Scene.create(1)", "js_cocos2dx_Scene_create : wrong number of arguments"},
      {"var s = cc.Scene.createWithSize({width: 100, height: 50}); (s instanceof cc.Scene) + ':' + JSON.stringify(s.getContentSize())",
       "true:{\"width\":100,\"height\":50}"},
      {"cc.Scene.createWithSize(5)", "js_cocos2dx_Scene_createWithSize : Error processing arguments"},
      {"s.initWithSize({width: 3, height: 4}) + ':' + s.getContentSize().width", "true:3"},
      {"s.getDefaultCamera(1)", "js_cocos2dx_Scene_getDefaultCamera : wrong number of arguments: 1, was expecting 0"},
      {"var cam = s.getDefaultCamera(); (cam instanceof cc.Camera) + ':' + (cam === s.getDefaultCamera()) + ':' + s.getChildrenCount()",
       "true:true:0"},
      {"s.setCameraOrderDirty(); s.onProjectionChanged(null)", "js_cocos2dx_Scene_onProjectionChanged : Error processing arguments"},
      {"s.render(s)", "js_cocos2dx_Scene_render : Error processing arguments"},
      {"s.render(null)", "js_cocos2dx_Scene_render : Error processing arguments"},
  });
}

TEST_F(SceneScheduler, SchedulerNatives) {
  // The time scale is stored in single precision, so 0.1 reads back as the nearest float widened
  // to a double. Numeric strings convert, while 'x' and NaN are refused. A queued function doesn't
  // run when it is passed in but on the next update, even one with a delta of 0. The second update
  // adds no further entry to ran, because the queue has been emptied. Queuing something that isn't
  // a function is accepted and has no effect.
  expectCases({
      {"var sp = cc.Scheduler.prototype; Object.getOwnPropertyNames(sp).filter(function (k) {"
       " return k !== 'constructor' && typeof sp[k] === 'function'; }).join()",
       "setTimeScale,unscheduleAllWithMinPriority,update,unscheduleScriptEntry,performFunctionInCocosThread,"
       "unscheduleAll,getTimeScale"},
      {"var sch = new cc.Scheduler(); sch === cc.Director.getInstance().getScheduler()", "false"},
      {"sch.setTimeScale(0.1); sch.getTimeScale()", "0.10000000149011612"},
      {"sch.setTimeScale('2'); sch.getTimeScale()", "2"},
      {"sch.setTimeScale('x')", "js_cocos2dx_Scheduler_setTimeScale : Error processing arguments"},
      {"sch.update(NaN)", "js_cocos2dx_Scheduler_update : Error processing arguments"},
      {"sch.unscheduleAllWithMinPriority('low')",
       "js_cocos2dx_Scheduler_unscheduleAllWithMinPriority : Error processing arguments"},
      {"sch.unscheduleScriptEntry(7); sch.unscheduleAll(); 'ok'", "ok"},
      // performFunctionInCocosThread: run at the next tick, with the scheduler as this
      {"var ran = []; sch.performFunctionInCocosThread(function () { ran.push((this === sch) + ':' + arguments.length); });"
       "ran.length", "0"},
      {"sch.update(0.1); sch.update(0.1); ran.join()", "true:0"},
      {"sch.performFunctionInCocosThread(42); sch.performFunctionInCocosThread(undefined); sch.update(0); 'ok'", "ok"},
      {"sch.performFunctionInCocosThread()",
       "js_cocos2dx_Scheduler_performFunctionInCocosThread : wrong number of arguments: 0, was expecting 1"},
      {"sch.performFunctionInCocosThread(function () { throw new Error('queued threw'); }); sch.update(0); 'went on'",
       "went on"},
  });
  // The throw stays inside update, whose caller went on, so the message is looked up in the log.
  EXPECT_NE(std::string(jsb_log_text()).find("queued threw"), std::string::npos);
}

// Timers on a script-made scheduler, ticked through its update native.
TEST_F(SceneScheduler, SchedulerSemanticsDrivenFromScript) {
  // Created by script so that ticks pass through the bound update native, while the timers are
  // added to the same object from native code.
  evalText("var sch2 = new cc.Scheduler();");
  auto* s = nativeOf<Scheduler>("sch2");
  ASSERT_NE(s, nullptr);
  // Only the addresses matter: they serve as two separate timer owners, which lets one be paused
  // without the other. The values are never read.
  int target = 0, other = 0;
  std::vector<std::string> calls;
  // Makes a callback that notes its name and ignores the delta. calls is captured by reference, so
  // it must outlive the timers that use it.
  auto rec = [&](const char* name) { return [&calls, name](float) { calls.push_back(name); }; };
  // Repeats without limit every 0.5 of scaled time.
  s->schedule(rec("every"), &target, 0.5f, false, "every");
  s->schedule(rec("twice"), &target, 0.0f, 1, 0.0f, false, "twice");  // 1 repeat: 2 calls
  // No repeats and a delay of 0.75, so it runs once, on the third tick of 0.25.
  s->schedule(rec("later"), &other, 0.0f, 0, 0.75f, false, "later");
  // Removes itself while the scheduler is in the middle of calling it, so the walk over the timers
  // has to cope with an entry vanishing under it.
  s->schedule([&](float) { calls.push_back("self"); s->unschedule("self", &other); }, &other, 0.0f, false, "self");
  s->scheduleUpdateFunction(rec("late"), &other, 5, false);
  // Registered after "late" but expected first: a lower priority number runs earlier, whatever the
  // order of registration.
  s->scheduleUpdateFunction(rec("early"), &target, -5, false);

  // Clears the record, sends one update through script, and returns the names called in order. The
  // delta is passed as text because it is pasted into the script source.
  auto tick = [&](const char* dt) {
    calls.clear();
    evalText((std::string("sch2.update(") + dt + ")").c_str());
    std::string out;
    for (const auto& c : calls) out += (out.empty() ? "" : ",") + c;
    return out;
  };
  // Update functions come before timers. "twice" has neither delay nor interval and starts on the
  // first tick, "self" has its only run, and "every" has collected 0.25 of its 0.5.
  EXPECT_EQ(tick("0.25"), "early,late,twice,self");
  // "every" reaches 0.5 and fires. "twice" makes its second and last call, so it is missing from
  // here on.
  EXPECT_EQ(tick("0.25"), "early,late,every,twice");
  EXPECT_EQ(tick("0.25"), "early,late,later");
  s->pauseTarget(&target);
  // "late" belongs to the other owner and is the only one left to run.
  EXPECT_EQ(tick("0.25"), "late");
  s->resumeTarget(&target);
  // "every" had 0.25 collected before the pause and needs 0.25 more. The paused tick didn't count
  // towards it, or it would not come out exactly here.
  EXPECT_EQ(tick("0.25"), "early,late,every");
  // Time scale multiplies the delta: 0.125 * 4 = one interval.
  evalText("sch2.setTimeScale(4)");
  EXPECT_EQ(tick("0.125"), "early,late,every");
  evalText("sch2.unscheduleAllWithMinPriority(0)");
  // Priority 5 is removed and -5 stays. The plain timer is gone as well: at a scale of 4 this tick
  // is worth 4 units, which would have fired it.
  EXPECT_EQ(tick("1"), "early");
  evalText("sch2.unscheduleAll()");
  EXPECT_EQ(tick("1"), "");
}

// An interval action that records its update times.
struct Probe : ActionInterval {
  // Borrowed, not owned: the vector must live as long as the action can still be updated.
  std::vector<float>* times;
  explicit Probe(std::vector<float>* t) : times(t) {}
  // Receives progress as a fraction of the duration, from 0 to 1, not elapsed seconds.
  void update(float t) override { times->push_back(t); }
};

TEST_F(SceneScheduler, ActionsRunThroughTheActionManager) {
  std::vector<float> times;
  auto* action = new Probe(&times);
  action->initWithDuration(1.0f);
  action->setTag(7);
  Node* n = new Node();
  // Taken from the node itself; updating it is what moves the node's actions forward.
  Scheduler* s = n->getScheduler();
  EXPECT_EQ(n->runAction(action), action);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1);
  // The node hasn't entered a running tree yet, so its action is registered but must not advance.
  s->update(0.25f);
  EXPECT_TRUE(times.empty()) << "waits paused until the node runs";
  root->addChild(n);
  // Five ticks for a duration of four quarters: the first only starts the action and reports 0,
  // and the next four add 0.25 each until 1 is reached.
  for (int i = 0; i < 5; ++i) s->update(0.25f);
  EXPECT_EQ(times, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0) << "done actions are removed";
  // A finished action lets go of its node. The action object itself is still valid through the
  // reference made by new.
  EXPECT_EQ(action->getTarget(), nullptr);

  // From script: the same objects come back; stopping by tag.
  times.clear();
  // The action ran to its end above, so it is initialised again before being reused.
  action->initWithDuration(1.0f);
  expose("n", n);
  // Passed as an Action because Probe is local to this test and has no script class.
  expose("act", static_cast<Action*>(action));
  // Each stopping case starts an action and ends with a count of 0, so each one shows a single way
  // of stopping by itself. Replacing the action manager also ends what was running: the node
  // reports the new manager and a count of 0.
  expectCases({
      {"n.runAction(act) === act", "true"},
      {"n.getActionByTag(7) === act && n.getActionByTag(8) === null", "true"},
      {"n.getNumberOfRunningActions()", "1"},
      {"n.stopActionByTag(7); n.getNumberOfRunningActions()", "0"},
      {"n.runAction(act); n.stopAction(act); n.getNumberOfRunningActions()", "0"},
      {"n.runAction(act); n.stopAllActionsByTag(7); n.getNumberOfRunningActions()", "0"},
      {"n.runAction(act); n.stopAllActions(); n.getNumberOfRunningActions()", "0"},
      {"n.runAction(act); n.cleanup(); n.getNumberOfRunningActions()", "0"},
      {"var am = new cc.ActionManager(); n.runAction(act); n.setActionManager(am);"
       "(n.getActionManager() === am) + ':' + n.getNumberOfRunningActions()", "true:0"},
  });
  // Taken out of the running tree before the test gives up its own references.
  root->removeChild(n);
  n->release();
  action->release();
}

TEST_F(SceneScheduler, ComponentTablesAndEdges) {
  // removeComponent takes a name or a component, and the number 5 is converted to the name '5'.
  // Null fits neither form and reports a wrong number of arguments, while a plain object fails
  // earlier as not native. named is added again before each removal, since a removed component can
  // be reused. Removing all components clears the owner, so getOwner gives null afterwards. A
  // ComponentContainer can't be constructed from script.
  expectCases({
      {"var cp = cc.Component.prototype; Object.getOwnPropertyNames(cp).filter(function (k) {"
       " return k !== 'constructor' && typeof cp[k] === 'function'; }).join()",
       "setEnabled,setName,isEnabled,update,getOwner,init,setOwner,getName,ctor"},
      {"var ccp = cc.ComponentContainer.prototype; Object.getOwnPropertyNames(ccp).filter(function (k) {"
       " return k !== 'constructor' && typeof ccp[k] === 'function'; }).join()",
       "visit,remove,removeAll,add,isEmpty,getComponent"},
      {"var comp = cc.Component.create(); comp instanceof cc.Component", "true"},
      {"cc.Component.create(1)", "js_cocos2dx_Component_create : wrong number of arguments"},
      {"comp.setName(12); comp.getName()", "12"},
      {"comp.setName(null)", "js_cocos2dx_Component_setName : Error processing arguments"},
      {"String(comp.getOwner())", "null"},
      {"comp.setOwner(null)", "js_cocos2dx_Component_setOwner : Error processing arguments"},
      {"comp.setEnabled(''); comp.isEnabled() + ':' + comp.init()", "false:true"},
      {"cc.Component.prototype.update.call(comp)",
       "js_cocos2dx_Component_update : wrong number of arguments: 0, was expecting 1"},
      {"comp.update(NaN)", "js_cocos2dx_Component_update : Error processing arguments"},
      {"new cc.ComponentContainer()", "<uncatchable>"},
      // node side
      {"var host = new cc.Node(); var named = new cc.Component(); named.setName('5');"
       "host.addComponent(named) + ':' + (host.getComponent('5') === named) + ':' + (named.getOwner() === host)",
       "true:true:true"},
      {"host.removeComponent(5) + ':' + String(host.getComponent('5'))", "true:null"},
      {"host.addComponent(named); host.removeComponent('5')", "true"},
      {"host.removeComponent(null)", "js_cocos2dx_Node_removeComponent : wrong number of arguments"},
      {"host.removeComponent({})", "Invalid Native Object"},
      {"host.addComponent(named); host.removeComponent(named)", "true"},
      {"host.addComponent(null)", "js_cocos2dx_Node_addComponent : Error processing arguments"},
      {"host.addComponent(named); host.removeAllComponents(); String(named.getOwner())", "null"},
  });
  // The container natives, on a container bound by hand.
  auto* container = new ComponentContainer();
  // Script can't construct this class, so a native instance is bound under a global name to make
  // its methods reachable.
  expose("box", container);
  // Names convert as on the node, so 7 finds the component named '7'. Removing the same component
  // twice gives true and then false. The error for getComponent uses the native's own name, which
  // ends in _get and differs from the script name.
  expectCases({
      {"var seven = new cc.Component(); seven.setName('7'); box.isEmpty() + ':' + box.add(seven) + ':' + box.isEmpty()",
       "true:true:false"},
      {"box.getComponent('7') === seven && box.getComponent('x') === null", "true"},
      {"box.getComponent(null)", "js_cocos2dx_ComponentContainer_get : Error processing arguments"},
      {"box.remove(7) + ':' + box.isEmpty()", "true:true"},
      {"box.remove(null)", "js_cocos2dx_ComponentContainer_remove : wrong number of arguments"},
      {"box.add(seven); box.remove(seven) + ':' + box.remove(seven)", "true:false"},
      {"box.add(seven); box.visit(0.5); box.removeAll(); box.isEmpty()", "true"},
      {"box.visit('x')", "js_cocos2dx_ComponentContainer_visit : Error processing arguments"},
  });
  container->release();
}

// The "update" event goes to script only from the frame loop: a script that
// calls the update native itself raises nothing, so there is no recursion.
TEST_F(SceneScheduler, ComponentUpdateEventOnlyFromTheFrameLoop) {
  // The override counts and then calls the native it replaces. If that native raised the script
  // event again, the override would be entered once more without end. quiet has no override and
  // covers the plain path.
  evalText("var calls = 0; var owner = new cc.Node(); var comp = new cc.Component();"
           "comp.update = function (dt) { calls++; cc.Component.prototype.update.call(this, dt); };"
           "var quiet = new cc.Component(); var quietCalls = 0;"
           "owner.addComponent(comp); owner.addComponent(quiet);");
  Node* owner = nativeOf<Node>("owner");
  ASSERT_NE(owner, nullptr);
  root->addChild(owner);
  // One frame for a running owner gives exactly one call of the override.
  owner->getScheduler()->update(0.016f);
  EXPECT_EQ(evalText("calls"), "1");
  // A direct call runs the override once; the native call inside it adds nothing to the count.
  EXPECT_EQ(evalText("comp.update(0.016); calls"), "2");
  // Goes around the override straight to the native, so the count stays at 2.
  EXPECT_EQ(evalText("cc.Component.prototype.update.call(comp, 0.016); calls"), "2");
  EXPECT_EQ(evalText("quiet.update(0.016); 'ok'"), "ok");
  root->removeChild(owner);
}

// Callables made in an earlier runtime do nothing after a restart.
TEST_F(SceneScheduler, KeptCallablesAreInertAfterARestart) {
  // Leaves two callables behind in the engine: the enter callback on the node and a function
  // queued on the scheduler that hasn't been ticked yet. The enumeration finds no child named 'x',
  // so its function isn't called.
  evalText("var fired = 0; var kept = new cc.Node();"
           "kept.setOnEnterCallback(function () { fired++; });"
           "kept.enumerateChildren('x', function () { fired++; });"
           "cc.Director.getInstance().getScheduler().performFunctionInCocosThread(function () { fired++; });");
  Node* kept = nativeOf<Node>("kept");
  ASSERT_NE(kept, nullptr);
  // Keeps the node alive when the runtime that owns its script object is taken down.
  kept->retain();
  // Fetched before the restart and used after it, so the function queued earlier is still waiting
  // in this same scheduler.
  Scheduler* scheduler = Director::getInstance()->getScheduler();

  // The running root is left first, then the runtime is replaced and the host started on the new
  // one.
  leaveRoot();
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  ASSERT_TRUE(ScriptingCore::getInstance()->isRunning());
  // Called by hand because the globals of the old runtime are gone: this makes and exposes root
  // again and defines the rounding helper.
  SetUp();

  // Declared anew, as the old counter went away with its runtime.
  evalText("var fired = 0;");
  // The node enters and meets its old enter callback here; the update that follows does the same
  // for the queued function.
  root->addChild(kept);
  scheduler->update(0);
  // Shows that the enter step really took place, so a count of 0 means the callback was inert and
  // not that it was never reached.
  EXPECT_TRUE(kept->isRunning());
  EXPECT_EQ(evalText("fired"), "0");
  root->removeChild(kept);
  // Balances the retain made before the restart.
  kept->release();
}

}  // namespace
