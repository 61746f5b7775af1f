// The action tables from script: messages, conversions, results, and actions
// driven through a script action manager and the director's frames.
#include <gtest/gtest.h>

#include "Director.h"
#include "Node.h"
#include "Scene.h"
#include "Scheduler.h"
#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "support/root_fixture.h"
#include "support/scoped_env.h"

using namespace cocos2d;

namespace {

// Gives each test the script globals root, n, am and pos. am is a separate manager that the
// director's frames do not update, so an action added to it moves on only when a case calls
// am.update, and a test can state its time steps exactly. Actions started with runAction go to the
// node's own manager instead, the director's.
class ActionScripts : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  // The base SetUp comes first because the lines after it already use root and the script engine.
  void SetUp() override {
    RootTest::SetUp();
    expose("root", root);
    // pos returns both coordinates as one string such as "5,5", so a case can check a position in
    // a single comparison.
    evalText("var n = new cc.Node(); root.addChild(n); var am = new cc.ActionManager();"
             "var pos = function (node) { var p = node.getPosition(); return p.x + ',' + p.y; };");
  }
  void TearDown() override {
    // The manager may be gone already (a frame drained the pool).
    evalText("am.removeAllActions();");
    // am keeps a reference to a target for as long as it has actions for it, and removing a node
    // from its parent does not reach into am. The actions therefore go before the nodes, or n
    // would outlive its test.
    evalText("root.removeAllChildren();");
    RootTest::TearDown();
  }
};

// Own functions of each prototype or constructor, in table order.
TEST_F(ActionScripts, TablesInOrder) {
  // Source of a function expression, called by appending "(object)" to it. getOwnPropertyNames
  // leaves out inherited members and lists string keys in the order they were defined, so the
  // joined result shows both what a type registers itself and the order of registration. The four
  // excluded names are properties that functions and prototypes have anyway.
  const char* own =
      "(function (o) { return Object.getOwnPropertyNames(o).filter(function (k) {"
      " return k !== 'constructor' && k !== 'prototype' && k !== 'length' && k !== 'name'"
      " && typeof o[k] === 'function'; }).join(); })";
  struct Row {
    const char* object;
    // Compared as one string, so adding, dropping, renaming or reordering a registered function
    // changes the result for its row.
    const char* names;
  } rows[] = {
      {"cc.Action.prototype",
       "startWithTarget,setOriginalTarget,clone,getOriginalTarget,stop,update,getTarget,step,"
       "setTag,getTag,setTarget,isDone,reverse,retain,release"},
      {"cc.FiniteTimeAction.prototype", "setDuration,getDuration"},
      {"cc.ActionInterval.prototype",
       "getAmplitudeRate,initWithDuration,setAmplitudeRate,getElapsed,repeat,repeatForever,_speed,easing"},
      {"cc.ActionManager.prototype",
       "getActionByTag,removeActionByTag,removeAllActions,addAction,resumeTarget,update,"
       "pauseTarget,getNumberOfRunningActionsInTarget,removeAllActionsFromTarget,resumeTargets,"
       "removeAction,removeAllActionsByTag,pauseAllRunningActions,ctor,retain,release"},
      {"cc.Sequence.prototype", "initWithTwoActions"},
      {"cc.Spawn.prototype", "initWithTwoActions"},
      {"cc.Repeat.prototype", "setInnerAction,initWithAction,getInnerAction"},
      {"cc.Repeat", "create"},
      {"cc.RepeatForever.prototype", "setInnerAction,initWithAction,getInnerAction"},
      {"cc.Speed.prototype", "setInnerAction,_getSpeed,_setSpeed,initWithAction,getInnerAction"},
      {"cc.ReverseTime.prototype", "initWithAction"},
      {"cc.DelayTime", "create"},
      {"cc.TargetedAction.prototype", "getForcedTarget,initWithTarget,setForcedTarget,ctor"},
      {"cc.Follow.prototype", "setBoundarySet,initWithTarget,isBoundarySet"},
      {"cc.ActionTween.prototype", "initWithDuration,ctor"},
      {"cc.Place.prototype", "initWithPosition"},
      {"cc.Show", "create"},
      {"cc.FlipX.prototype", "initWithFlipX"},
      {"cc.FlipY.prototype", "initWithFlipY"},
      {"cc.RemoveSelf.prototype", "init"},
      {"cc._CallFunc.prototype", "execute"},
      // Its one function is the hand-written registrar's.
      {"cc.CallFunc.prototype", "initWithFunction"},
  };
  // object is evaluated as an expression, which lets a row name a prototype to list instance
  // methods or a constructor to list statics. A mismatch is reported with the object's name and
  // the remaining rows still run.
  for (const Row& r : rows) {
    std::string src = std::string(own) + "(" + r.object + ")";
    EXPECT_EQ(run(src.c_str()), r.names) << r.object;
  }
  // A function's length is the declared argument count, which can be lower than what the call
  // accepts: Follow.create declares 1 yet also takes a boundary rectangle in CompositeEdgeCases.
  // The identity check goes with the cc.CallFunc row above: execute is not in that type's own list
  // because it is inherited from cc._CallFunc.
  expectCases({
      {"[cc.Action.prototype.clone.length, cc.ActionManager.prototype.addAction.length,"
       " cc.Follow.create.length, cc.Follow.prototype.initWithTarget.length,"
       " cc.RemoveSelf.create.length, cc.ActionTween.create.length].join()",
       "0,3,1,1,0,4"},
      {"cc.CallFunc.prototype.execute === cc._CallFunc.prototype.execute", "true"},
  });
}

// The cases run in order and share script globals, so later ones rely on the state left by earlier
// ones. Moving a case can change the results after it.
TEST_F(ActionScripts, BaseEdgeCases) {
  evalText("var a = cc.Place.create({x: 1, y: 2});");
  // The receiver is checked before the argument count: clone.call({}, 1) breaks both rules and
  // reports the object. Numbers convert as in script, so '12' gives 12 and 3.9 is cut to 3, while
  // 'x', NaN and undefined are errors. An object with no native behind it gives a different
  // message from one with a native of the wrong type, such as am. update('0.5') moves n only
  // because setTarget(n) ran before it. A duration of 0.1 passes through a 32-bit float and comes
  // back as 0.10000000149011612.
  expectCases({
      {"cc.Action.prototype.clone.call({})", "js_cocos2dx_Action_clone : Invalid Native Object"},
      {"cc.Action.prototype.clone.call({}, 1)", "js_cocos2dx_Action_clone : Invalid Native Object"},
      {"a.clone(1)", "js_cocos2dx_Action_clone : wrong number of arguments: 1, was expecting 0"},
      {"a.setTag('12'); a.getTag()", "12"},
      {"a.setTag(3.9); a.getTag()", "3"},
      {"a.setTag('x')", "js_cocos2dx_Action_setTag : Error processing arguments"},
      {"a.setTarget(null)", "js_cocos2dx_Action_setTarget : Error processing arguments"},
      {"a.startWithTarget(5)", "js_cocos2dx_Action_startWithTarget : Error processing arguments"},
      {"a.setTarget({})", "Invalid Native Object"},
      {"a.setTarget(am)", "js_cocos2dx_Action_setTarget : Error processing arguments"},
      {"[a.getTarget(), a.getOriginalTarget()].join()", ","},
      {"a.setTarget(n); a.setOriginalTarget(root); (a.getTarget() === n) + ',' +"
       " (a.getOriginalTarget() === root)", "true,true"},
      {"a.step(NaN)", "js_cocos2dx_Action_step : Error processing arguments"},
      {"a.update(undefined)", "js_cocos2dx_Action_update : Error processing arguments"},
      {"a.update('0.5'); pos(n)", "1,2"},
      {"a.isDone()", "true"},
      {"var d = cc.DelayTime.create(2); d.setDuration(0.1); d.getDuration()", "0.10000000149011612"},
      {"d.initWithDuration(3) + ',' + d.getDuration() + ',' + d.getElapsed()", "true,3,0"},
      {"d.setAmplitudeRate(0.5); d.getAmplitudeRate()", "0.5"},
      {"d.getAmplitudeRate(1)",
       "js_cocos2dx_ActionInterval_getAmplitudeRate : wrong number of arguments: 1, was expecting 0"},
      {"var c = d.clone(); (c instanceof cc.DelayTime) + ',' + (c !== d) + ',' + c.getDuration()",
       "true,true,3"},
      {"new cc.ActionManager(1, 2) instanceof cc.ActionManager", "true"},
  });
  // Constructing either base type gives the <uncatchable> marker instead of an error message,
  // unlike new cc.ActionTween() in CompositeEdgeCases, which reports a text. That is why these two
  // go through evalError and not the case table.
  EXPECT_EQ(evalError("new cc.Action()"), "<uncatchable>");
  EXPECT_EQ(evalError("new cc.ActionInterval()"), "<uncatchable>");
  // A _ctor found on the prototype is called during construction with the arguments given to new,
  // here 1 and 2. The hook is deleted within the same case so that managers constructed later do
  // not run it.
  expectCases({
      {"var seen; cc.ActionManager.prototype._ctor = function () { seen = [].slice.call(arguments).join(); };"
       "new cc.ActionManager(1, 2); delete cc.ActionManager.prototype._ctor; seen", "1,2"},
  });
}

TEST_F(ActionScripts, ManagerEdgeCases) {
  // A second target lets the cases tell calls that affect one node from calls that affect the
  // whole manager.
  evalText("var m = new cc.Node(); root.addChild(m);");
  // The third argument of addAction means paused and follows script truthiness. 'false' is a
  // non-empty string, hence true: the action is counted but n stays at 0,0 until resumeTarget,
  // after which one update places it and drops the finished action. 0 is false, so that action
  // runs at once. With both a bad action and a bad target, as in addAction(7, {}, true), the
  // target's error is the one reported. The delay t stays in the manager, which is why the last
  // case pauses one target.
  expectCases({
      {"am.addAction(cc.Place.create({x: 5, y: 5}), n, 'false'); am.update(0);"
       "pos(n) + ':' + am.getNumberOfRunningActionsInTarget(n)", "0,0:1"},
      {"am.resumeTarget(n); am.update(0); pos(n) + ':' + am.getNumberOfRunningActionsInTarget(n)",
       "5,5:0"},
      {"am.addAction(cc.Place.create({x: 6, y: 6}), n, 0); am.update(0); pos(n)", "6,6"},
      {"am.addAction(cc.Hide.create(), n)",
       "js_cocos2dx_ActionManager_addAction : wrong number of arguments: 2, was expecting 3"},
      {"am.addAction(7, {}, true)", "Invalid Native Object"},
      {"am.addAction(7, n, true)", "js_cocos2dx_ActionManager_addAction : Error processing arguments"},
      {"am.getActionByTag(99, n)", "null"},
      {"var t = cc.DelayTime.create(9); t.setTag(4); am.addAction(t, n, false);"
       "am.getActionByTag(4, n) === t", "true"},
      {"am.pauseAllRunningActions().length", "1"},
  });
  // Drop what the cases above left.
  evalText("am.removeAllActions();");
  // pauseAllRunningActions returns only the targets it has just paused, in the order they were
  // added, so a second call returns none until something is resumed. The element number in the
  // resumeTargets error counts from 0: the 5 is element 2. Pausing m keeps its action, so its
  // count stays 1. In the last case tag 4 is already gone, the lookup gives null, and removing a
  // Show that was never added leaves n's delay in place.
  expectCases({
      {"am.addAction(cc.DelayTime.create(9), n, false); am.addAction(cc.DelayTime.create(9), m, false);"
       "var paused = am.pauseAllRunningActions(); (paused[0] === n) + ',' + (paused[1] === m) +"
       " ',' + paused.length", "true,true,2"},
      {"am.pauseAllRunningActions().length", "0"},
      {"am.resumeTargets([n, m, 5])",
       "js_cocos2dx_ActionManager_resumeTargets : Error processing arguments: element 2 of the list is not a cc.Node"},
      {"am.resumeTargets([n, m]); am.pauseAllRunningActions().length", "2"},
      {"am.resumeTargets(n)", "js_cocos2dx_ActionManager_resumeTargets : Error processing arguments"},
      {"am.resumeTargets([n]); am.pauseTarget(m); am.getNumberOfRunningActionsInTarget(m)", "1"},
      {"am.removeAllActionsByTag(-1, m); am.removeAllActionsFromTarget(m);"
       " am.getNumberOfRunningActionsInTarget(m)", "0"},
      {"am.removeActionByTag(4, n); am.removeAction(am.getActionByTag(4, n) || cc.Show.create());"
       " am.getNumberOfRunningActionsInTarget(n)", "1"},
  });
}

TEST_F(ActionScripts, CompositeEdgeCases) {
  // a is an interval of one second and b an instant action. The pair matters: Repeat accepts
  // either, whereas RepeatForever refuses b.
  evalText("var a = cc.DelayTime.create(1), b = cc.Place.create({x: 3, y: 4});");
  // The repeat count becomes an unsigned 32-bit integer: 2.7 gives 2 and a duration of 2, while -1
  // wraps to 4294967295, which a float duration rounds to 4294967296. Messages carry the native
  // function's name, so _setSpeed reports setSpeed. Getters such as getInnerAction hand back the
  // same script object, not a new wrapper. A composite cannot hold itself: s.initWithTwoActions(s,
  // b) returns false, and rf.setInnerAction(rf) leaves a in place. A spawn lasts as long as its
  // longer part, here 3 for delays of 1 and 3.
  expectCases({
      {"cc.Repeat.create(a)", "js_cocos2dx_Repeat_create : wrong number of arguments"},
      {"cc.Repeat.create(a, NaN)", "js_cocos2dx_Repeat_create : Error processing arguments"},
      {"cc.Repeat.create(a, 2.7).getDuration()", "2"},
      {"cc.Repeat.create(a, -1).getDuration()", "4294967296"},
      {"cc.Repeat.create(7, 3)", "js_cocos2dx_Repeat_create : Error processing arguments"},
      {"cc.Repeat.create({}, 3)", "Invalid Native Object"},
      {"cc.Repeat.create(n, 3)", "js_cocos2dx_Repeat_create : Error processing arguments"},
      {"cc.DelayTime.create('2').getDuration()", "2"},
      {"cc.DelayTime.create()", "js_cocos2dx_DelayTime_create : wrong number of arguments"},
      {"var sp = cc.Speed.create(a, 1); sp._setSpeed(2); sp._getSpeed()", "2"},
      {"sp._setSpeed('fast')", "js_cocos2dx_Speed_setSpeed : Error processing arguments"},
      {"sp._getSpeed(1)", "js_cocos2dx_Speed_getSpeed : wrong number of arguments: 1, was expecting 0"},
      {"sp.getInnerAction() === a", "true"},
      {"cc.Follow.create(n).isBoundarySet()", "false"},
      {"cc.Follow.create(n, {x: 0, y: 0, width: 960, height: 640}).isBoundarySet()", "true"},
      {"cc.Follow.create(n, 5)", "js_cocos2dx_Follow_create : Error processing arguments"},
      {"cc.Follow.create(5)", "js_cocos2dx_Follow_create : Error processing arguments"},
      {"cc.Follow.create({}, 5)", "Invalid Native Object"},
      {"cc.Follow.create(n, {x: 0, y: 0, width: 1, height: 1}, 1)",
       "js_cocos2dx_Follow_create : wrong number of arguments"},
      {"var f = cc.Follow.create(n); f.initWithTarget()",
       "js_cocos2dx_Follow_initWithTarget : wrong number of arguments: 0, was expecting 1"},
      {"f.initWithTarget(root, {x: 0, y: 0, width: 9, height: 9}) + ',' + f.isBoundarySet()",
       "true,true"},
      {"f.setBoundarySet(''); f.isBoundarySet()", "false"},
      {"f.setBoundarySet({}); f.isBoundarySet()", "true"},
      {"var ta = cc.TargetedAction.create(n, b); ta.getForcedTarget(1)",
       "js_cocos2dx_TargetedAction_getForcedTarget : wrong number of arguments"},
      {"ta.getForcedTarget() === n", "true"},
      {"new cc.TargetedAction().getForcedTarget()", "null"},
      {"ta.setForcedTarget(root); ta.getForcedTarget() === root", "true"},
      {"var r = cc.Repeat.create(b, 2); r.getInnerAction() === b", "true"},
      {"var s = new cc.Sequence(); s.initWithTwoActions(a, b) + ',' + (cc.Repeat.create(s, 2).getInnerAction()"
       " === s)", "true,true"},
      {"s.initWithTwoActions(a)",
       "js_cocos2dx_Sequence_initWithTwoActions : wrong number of arguments: 1, was expecting 2"},
      {"s.initWithTwoActions(s, b)", "false"},
      {"cc.ActionTween.create(1, 'width', 0, 100) instanceof cc.ActionTween", "true"},
      {"cc.ActionTween.create(1, {}, 0, 100)", "js_cocos2dx_ActionTween_create : Error processing arguments"},
      {"cc.ActionTween.create(1, 'width', 0)", "js_cocos2dx_ActionTween_create : wrong number of arguments"},
      {"new cc.ActionTween()",
       "Constructor for the requested class is not available, please refer to the API reference."},
      {"var sw = new cc.Spawn(); sw.initWithTwoActions(a, cc.DelayTime.create(3)) + ',' + sw.getDuration()",
       "true,3"},
      {"var rt = new cc.ReverseTime(); rt.initWithAction(b) + ',' + cc.ReverseTime.create(a).getDuration()",
       "true,1"},
      {"var rf = cc.RepeatForever.create(a); rf.setInnerAction(rf); rf.getInnerAction() === a", "true"},
      {"rf.setInnerAction(b)", "js_cocos2dx_RepeatForever_setInnerAction : Error processing arguments"},
      {"cc.RepeatForever.create(b)", "js_cocos2dx_RepeatForever_create : Error processing arguments"},
  });
}

// A flat list of any length, given as a list or as arguments, plays its
// actions in order, and so do a speed, a repeat, a copy and a reverse of it.
TEST_F(ActionScripts, FlatListsOfAnyLengthPlayInOrder) {
  // marks passes i through a parameter k because var i is shared by the whole loop; without that,
  // every callback would push the final count. play replaces seen before running, and a single
  // update(0) is enough because these lists have no duration. In check, i % count restarts the
  // expected run at each repeat: with count 3, entry 3 has k = 0, so it should be 0, or 2 when
  // reversed.
  evalText(
      "var seen = [];"
      "var marks = function (count) { var list = []; for (var i = 0; i < count; i++)"
      "  list.push(cc.CallFunc.create((function (k) { return function () { seen.push(k); }; })(i)));"
      "  return list; };"
      "var play = function (action) { seen = []; am.addAction(action, n, false); am.update(0); return seen; };"
      // 'ok', or where the plays first differ from 0 .. count - 1 (times over, or reversed).
      "var check = function (plays, count, times, reversed) {"
      "  if (plays.length !== count * (times || 1)) return 'played ' + plays.length;"
      "  for (var i = 0; i < plays.length; i++) {"
      "    var k = i % count, want = reversed ? count - 1 - k : k;"
      "    if (plays[i] !== want) return 'at ' + i + ': ' + plays[i]; }"
      "  return 'ok'; };"
      "var tenThousand = cc.Sequence.create(marks(10000));");
  // Counts of 4097 and more exceed the 4096 nesting levels allowed in the next test, so a list
  // that used one level per action would be refused here. 4096 and 4097 sit on either side of that
  // number. The last case depends on the first having played tenThousand to its end, and its
  // duration of 2 comes from the one delay after 5000 instant actions.
  expectCases({
      {"check(play(tenThousand), 10000)", "ok"},
      {"check(play(cc.Sequence.create.apply(null, marks(10000))), 10000)", "ok"},
      {"check(play(cc.Spawn.create(marks(5000))), 5000)", "ok"},
      {"check(play(cc.Spawn.create.apply(null, marks(5000))), 5000)", "ok"},
      {"check(play(cc.Speed.create(cc.Sequence.create(marks(4096)), 2)), 4096)", "ok"},
      {"check(play(cc.Sequence.create(marks(4097))._speed(2)), 4097)", "ok"},
      {"check(play(cc.Repeat.create(tenThousand.clone(), 2)), 10000, 2)", "ok"},
      {"check(play(cc.Sequence.create(marks(10000)).repeat(2)), 10000, 2)", "ok"},
      {"check(play(tenThousand.clone()), 10000)", "ok"},
      {"check(play(tenThousand.reverse()), 10000, 1, true)", "ok"},
      {"[tenThousand.getDuration(), cc.Sequence.create(marks(5000).concat([cc.DelayTime.create(2)]))"
       ".getDuration(), tenThousand.isDone()].join()",
       "0,2,true"},
  });
}

// A composite a script nests past the limit is null (an error from the
// wrapping natives), with one line naming the limit.
TEST_F(ActionScripts, NestingPastTheLimitIsRefusedWithALine) {
  // The delay is level 1 and the loop wraps it 4095 times, so deep sits exactly at the limit of
  // 4096 levels. One more wrapper around it, as in each row below, makes 4097.
  evalText("var deep = cc.DelayTime.create(1); for (var i = 1; i < 4096; i++) deep = cc.Repeat.create(deep, 1);");
  // The trailing newline belongs to the comparison: the captured log has to equal this one line in
  // full, so a second message would fail the row too.
  const std::string deeper = ": refused, the actions would nest deeper than 4096 levels\n";
  struct Row {
    const char* src;
    const char* result;
    std::string line;
  } rows[] = {
      {"cc.Repeat.create(deep, 2)", "null", "Repeat::initWithAction" + deeper},
      {"cc.Sequence.create(deep, cc.DelayTime.create(1))", "null", "Sequence::initWithTwoActions" + deeper},
      {"cc.Spawn.create([cc.DelayTime.create(1), deep])", "null", "Spawn::initWithTwoActions" + deeper},
      {"cc.Speed.create(deep, 2)", "null", "Speed::initWithAction" + deeper},
      {"deep.repeat(2)", "js_cocos2dx_ActionInterval_repeat : Invalid action", "Repeat::initWithAction" + deeper},
  };
  for (const Row& r : rows) {
    auto [result, line] = runAndLog(r.src);
    EXPECT_EQ(result, r.result) << r.src;
    EXPECT_EQ(line, r.line) << r.src;
  }
  // The refused attempts leave deep itself usable.
  EXPECT_EQ(run("deep instanceof cc.Repeat"), "true");
}

// Flags follow script truthiness: 'yes' flips the sprite on X and '' leaves Y unflipped. A
// cc.CallFunc made without a function can still be executed and cloned. In the closing cases the
// cleaning RemoveSelf is started with runAction, because cleanup stops the actions held by the
// node's own manager, not those in am.
TEST_F(ActionScripts, InstantEdgeCases) {
  expectCases({
      {"cc.Place.create({x: 10, y: 20}) instanceof cc.Place", "true"},
      {"cc.Place.create(5)", "js_cocos2dx_Place_create : Error processing arguments"},
      {"cc.Place.create(10, 20)", "js_cocos2dx_Place_create : wrong number of arguments"},
      {"var pl = cc.Place.create({x: 1, y: 1}); pl.initWithPosition()",
       "js_cocos2dx_Place_initWithPosition : wrong number of arguments: 0, was expecting 1"},
      {"pl.initWithPosition('x')", "js_cocos2dx_Place_initWithPosition : Error processing arguments"},
      {"cc.Show.create(true)", "js_cocos2dx_Show_create : wrong number of arguments"},
      {"(cc.Hide.create() instanceof cc.Hide) + ',' + (cc.ToggleVisibility.create() instanceof"
       " cc.ToggleVisibility)", "true,true"},
      {"cc.FlipX.create()", "js_cocos2dx_FlipX_create : wrong number of arguments"},
      {"cc.FlipX.create('').reverse() instanceof cc.FlipX", "true"},
      {"cc.FlipY.create({}).initWithFlipY(0)", "true"},
      {"var sp = cc.Sprite.create(); root.addChild(sp); am.addAction(cc.FlipX.create('yes'), sp, false);"
       " am.addAction(cc.FlipY.create(''), sp, false); am.update(0); sp.isFlippedX() + ',' + sp.isFlippedY()",
       "true,false"},
      {"cc.RemoveSelf.create(true, 1)", "js_cocos2dx_RemoveSelf_create : wrong number of arguments"},
      {"cc.RemoveSelf.create().init()",
       "js_cocos2dx_RemoveSelf_init : wrong number of arguments: 0, was expecting 1"},
      {"new cc._CallFunc().execute(1)",
       "js_cocos2dx_CallFunc_execute : wrong number of arguments: 1, was expecting 0"},
      {"cc._CallFunc.prototype.execute.call({})", "js_cocos2dx_CallFunc_execute : Invalid Native Object"},
      {"var cf = new cc.CallFunc(); cf.execute(); (cf instanceof cc._CallFunc) + ',' +"
       " (cf.clone() instanceof cc.CallFunc)", "true,true"},
      {"(cc.Show.create().reverse() instanceof cc.Hide) + ',' + (cc.Hide.create().reverse()"
       " instanceof cc.Show)", "true,true"},
  });
  EXPECT_EQ(nativeOf<Ref>("new cc.CallFunc()") != nullptr, true);
  // The native behind a cc.CallFunc is counted under cocos2d::CallFuncN. The check is a lower
  // bound because the cases above create such objects as well.
  EXPECT_GE(roots("cocos2d::CallFuncN"), 1u);

  // RemoveSelf: create() cleans up, create(false) does not.
  expectCases({
      {"var k = new cc.Node(); n.addChild(k); am.addAction(cc.DelayTime.create(5), k, false);"
       " am.addAction(cc.RemoveSelf.create(false), k, false); am.update(0);"
       " n.getChildrenCount() + ':' + am.getNumberOfRunningActionsInTarget(k)", "0:1"},
      {"k = new cc.Node(); n.addChild(k); k.runAction(cc.DelayTime.create(5));"
       " k.runAction(cc.RemoveSelf.create()); cc.Director.getInstance().getActionManager().update(0);"
       " n.getChildrenCount() + ':' + k.getNumberOfRunningActions()", "0:0"},
  });
}

// The parts are chosen so that position and visibility together show which step has run: the hide
// at the start, the place after one second, then two toggles half a second apart. The clone at the
// end gets update(0) to use up its first, uncounted tick and then one step of 3, which must still
// run the skipped parts in order and end hidden at 10,20.
TEST_F(ActionScripts, CompositesDrivenThroughAScriptManager) {
  // A delay then a place, spawned with a hide; then a toggle and a delay,
  // twice. The first update after adding counts no time.
  evalText(
      "var seq = new cc.Sequence(); seq.initWithTwoActions(cc.DelayTime.create(1), cc.Place.create({x: 10, y: 20}));"
      "var both = new cc.Spawn(); both.initWithTwoActions(seq, cc.Hide.create());"
      "var tick = new cc.Sequence(); tick.initWithTwoActions(cc.ToggleVisibility.create(), cc.DelayTime.create(0.5));"
      "var twice = cc.Repeat.create(tick, 2);"
      "var all = new cc.Sequence(); all.initWithTwoActions(both, twice);"
      "am.addAction(all, n, false);"
      "var look = function () { return pos(n) + ' ' + n.isVisible() + ' ' + am.getNumberOfRunningActionsInTarget(n); };");
  // The total is 1 for the spawn plus 2 times 0.5 for the repeat. The first update counts as time
  // 0 but already hides n, and the second brings elapsed to 0.5. Adding 0.6 gives 1.1, past the
  // place and the first toggle, so n is at 10,20 and visible. At 1.6 the second toggle hides it
  // again. At 2.1 the action is over, so the manager drops it and its target becomes null.
  expectCases({
      {"all.getDuration()", "2"},
      {"am.update(0.5); look()", "0,0 false 1"},
      {"am.update(0.5); look()", "0,0 false 1"},
      {"all.getElapsed()", "0.5"},
      {"am.update(0.6); look()", "10,20 true 1"},
      {"am.update(0.5); look()", "10,20 false 1"},
      {"am.update(0.5); look()", "10,20 false 0"},
      {"all.isDone() + ',' + (all.getTarget() === null)", "true,true"},
  });
  // The same composite again, cloned, its reverse and all run from the node.
  expectCases({
      {"n.setPositionX(0); n.setPositionY(0); n.setVisible(true); var again = all.clone(); am.addAction(again, n, false);"
       " am.update(0); am.update(3); look()", "10,20 false 0"},
      {"(all.reverse() instanceof cc.Sequence) + ',' + all.reverse().getDuration()", "true,2"},
  });
}

TEST_F(ActionScripts, RunActionCompletesOverFramesAndSurvivesUnscheduling) {
  mvtest::ScopedEnv fixed("MARROWVALE_FRAMES", "100000");  // 1/60 s per frame
  Director* director = Director::getInstance();
  director->resume();
  director->startAnimation();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  // runWithScene only queues the scene; the first pass of the main loop makes it the running one.
  director->mainLoop();
  // An assertion that ends the test, since without a running scene the frames below would prove
  // nothing.
  ASSERT_EQ(director->getRunningScene(), scene);
  expose("scene", static_cast<Node*>(scene));
  // w joins the running scene before runAction because a node that is not running gets its actions
  // paused. The two scheduler calls then remove every callback; -2147483648 is the lowest 32-bit
  // integer, so no priority lies below it and is spared. The checks that follow require the action
  // to progress all the same.
  evalText(
      "var w = new cc.Node(); scene.addChild(w);"
      "var s2 = new cc.Sequence(); s2.initWithTwoActions(cc.DelayTime.create(0.05), cc.Place.create({x: 7, y: 9}));"
      "w.runAction(s2); cc.Director.getInstance().getScheduler().unscheduleAllCallbacks();"
      "cc.Director.getInstance().getScheduler().unscheduleAllWithMinPriority(-2147483648);");
  // No frame has passed since runAction, so the action is registered but has not moved w.
  EXPECT_EQ(run("pos(w) + ' ' + w.getNumberOfRunningActions()"), "0,0 1");
  // The first frame starts the action without counting time, and the other four add 4/60, about
  // 0.067 seconds, which is past the 0.05 delay.
  for (int i = 0; i < 5; ++i) director->mainLoop();
  EXPECT_EQ(run("pos(w) + ' ' + w.getNumberOfRunningActions()"), "7,9 0");
  // w hangs under the scene, not under root, so TearDown's removeAllChildren would not reach it.
  evalText("scene.removeAllChildren();");
}

// An action does not keep its target alive, so a script can hold an action longer than the node it
// was started on. These cases require the calls on such an action to have no effect and raise no
// error.
TEST_F(ActionScripts, ActionsOfADeadNodeDoNothing) {
  // The actions are started directly, without a manager, because a manager would keep a reference
  // to the node. The two retain calls carry the actions themselves through the drain below, and
  // clearing gone drops the script's last reference to the node.
  evalText("var lone = cc.Place.create({x: 2, y: 2}); lone.retain();"
           "var tw = new cc.Sequence(); tw.retain();"
           "tw.initWithTwoActions(cc.DelayTime.create(1), cc.Show.create());"
           "var gone = new cc.Node(); lone.startWithTarget(gone); tw.startWithTarget(gone); gone = null;");
  // Draining gives up the pool's reference to the node, and the collection then takes the wrapper
  // that script can no longer reach.
  drainPool();
  JS_GC(cx());
  // step(0) uses up the sequence's first tick and step(5) runs past its one-second delay, so the
  // Show comes due with no target left. isDone is still true because it depends on elapsed time.
  // The releases at the end balance the retains made above.
  expectCases({
      {"lone.getTarget()", "null"},
      {"lone.update(1); lone.step(1); lone.stop(); tw.step(0); tw.step(5); tw.stop(); tw.isDone()", "true"},
      {"lone.release(); tw.release(); 'ok'", "ok"},
  });
}

}  // namespace
