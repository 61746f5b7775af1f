// The transition, progress timer, progress action and camera action tables
// from script: table order, messages, conversions, results, the checked
// casts, and a transition run by the director over frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "Director.h"
#include "Scene.h"
#include "Scheduler.h"
#include "actions/ActionManager.h"
#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "support/root_fixture.h"
#include "support/scoped_env.h"
#include "transitions/Transition.h"

using namespace cocos2d;

namespace {

// The script globals made here are shared by the tests below: s is an incoming scene, n a plain
// target, and am an action manager that a test steps by hand with am.update(seconds), so most
// cases need no director frame. The xy and xyz helpers turn a point into text, because expected
// results are compared as strings.
class TransitionScripts : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    // The base goes first because the script below already uses the registered cc classes.
    RootTest::SetUp();
    evalText("var s = new cc.Scene(); var n = new cc.Node(); var am = new cc.ActionManager();"
             "var xy = function (p) { return p.x + ',' + p.y; };"
             "var xyz = function (p) { return p.x + ',' + p.y + ',' + p.z; };");
  }
};

// Pins the names and their order in a sample of the tables, then the declared length of some
// natives. Adding, dropping or moving a row in a listed table changes the joined string and fails
// here.
TEST_F(TransitionScripts, TablesInOrder) {
  struct Row {
    const char* object;
    const char* names;
  } rows[] = {
      {"cc.TransitionScene.prototype", "getInScene,finish,initWithDuration,getDuration,hideOutShowIn,ctor"},
      {"cc.TransitionScene", "create"},
      {"cc.TransitionSceneOriented.prototype", "initWithDuration"},
      {"cc.TransitionEaseScene.prototype", "easeActionWithAction"},
      {"cc.TransitionEaseScene", ""},
      {"cc.TransitionFade.prototype", "initWithDuration"},
      {"cc.TransitionFadeTR.prototype", "easeActionWithAction,actionWithSize"},
      {"cc.TransitionFadeBL.prototype", ""},
      {"cc.TransitionShrinkGrow.prototype", "easeActionWithAction"},
      {"cc.TransitionMoveInL.prototype", "action,easeActionWithAction"},
      {"cc.TransitionSlideInL.prototype", "action,easeActionWithAction"},
      {"cc.TransitionSplitCols.prototype", "action,easeActionWithAction"},
      {"cc.TransitionTurnOffTiles.prototype", "easeActionWithAction"},
      {"cc.TransitionPageTurn.prototype", "actionWithSize,initWithDuration"},
      {"cc.TransitionProgressOutIn", "create"},
      {"cc.ProgressTimer.prototype",
       "initWithSprite,isReverseDirection,setBarChangeRate,getPercentage,setSprite,getType,getSprite,"
       "setMidpoint,getBarChangeRate,setReverseDirection,getMidpoint,setPercentage,setType,ctor"},
      {"cc.ProgressTimer", "create"},
      {"cc.ProgressTo.prototype", "initWithDuration"},
      {"cc.ProgressFromTo", "create"},
      {"cc.ActionCamera.prototype", "setEye,getEye,setUp,getCenter,setCenter,getUp,ctor"},
      {"cc.OrbitCamera.prototype", "sphericalRadius,initWithDuration"},
      {"cc.OrbitCamera", "create"},
  };
  // The own functions of o in definition order (a table's rows).
  auto own = [this](const char* o) {
    // JavaScript lists string keys in the order they were created, so the joined names follow the
    // order of registration. The descriptor is read instead of the property so that no getter
    // runs: an accessor has no value and is filtered out. On a constructor the same test drops
    // length, name and prototype, whose values are not functions.
    std::string src = std::string("Object.getOwnPropertyNames(") + o + ").filter(function (k) {"
                      " return k !== 'constructor' && typeof Object.getOwnPropertyDescriptor(" + o +
                      ", k).value === 'function'; }).join()";
    return run(src.c_str());
  };
  // The object's name is streamed into the failure, since the two joined lists do not say which
  // row they belong to.
  for (const Row& r : rows) EXPECT_EQ(own(r.object), r.names) << r.object;
  // Every class but the ease interface has its own create.
  EXPECT_EQ(run("Object.getOwnPropertyNames(cc).filter(function (k) { return /^Transition/.test(k) &&"
                " !Object.prototype.hasOwnProperty.call(cc[k], 'create'); }).join()"),
            "TransitionEaseScene");
  // The expected length is the smallest number of arguments a native accepts, not the largest.
  // TransitionFade.create gives 2 although a colour may follow, TransitionPageTurn.create gives 3
  // because its flag is required, and setEye gives 1 although it also takes three numbers.
  expectCases({
      {"[cc.TransitionScene.create.length, cc.TransitionSceneOriented.create.length,"
       " cc.TransitionFlipX.create.length, cc.TransitionFade.create.length,"
       " cc.TransitionPageTurn.create.length, cc.TransitionFade.prototype.initWithDuration.length,"
       " cc.TransitionSceneOriented.prototype.initWithDuration.length].join()",
       "2,3,2,2,3,2,3"},
      {"[cc.ProgressTimer.prototype.setReverseDirection.length, cc.ProgressFromTo.create.length,"
       " cc.ActionCamera.prototype.setEye.length, cc.OrbitCamera.prototype.sphericalRadius.length,"
       " cc.OrbitCamera.create.length].join()",
       "1,3,1,3,7"},
  });
}

// Covers the create natives by the shape of their arguments: duration and scene, an optional
// colour, an optional orientation, a required orientation, and the page turn's flag. Results that
// script has no getter for are read from the native objects at the end.
TEST_F(TransitionScripts, CreateForms) {
  // The messages tell the failures apart. A plain create reports a bad count first, then "Error
  // processing arguments" for a value that does not convert. A create with several forms reports
  // "wrong number of arguments" whenever no form fits, even with a fitting count, as for (NaN, s).
  // An object with no native behind it gives the bare "Invalid Native Object", and this wins over
  // a bad duration: ('x', s) fails in processing, but ('x', {}) names the object. The duration 0.1
  // comes back as 0.10000000149011612 because it passes through a float.
  expectCases({
      // plain
      {"cc.TransitionCrossFade.create(1)", "js_cocos2dx_TransitionCrossFade_create : wrong number of arguments"},
      {"cc.TransitionCrossFade.create(1, null)", "js_cocos2dx_TransitionCrossFade_create : Error processing arguments"},
      {"cc.TransitionCrossFade.create(1, 5)", "js_cocos2dx_TransitionCrossFade_create : Error processing arguments"},
      {"cc.TransitionCrossFade.create('x', s)", "js_cocos2dx_TransitionCrossFade_create : Error processing arguments"},
      {"cc.TransitionCrossFade.create('x', {})", "Invalid Native Object"},
      {"cc.TransitionCrossFade.create('2', s).getDuration()", "2"},
      {"cc.TransitionCrossFade.create(0.1, s).getDuration()", "0.10000000149011612"},
      {"cc.TransitionCrossFade.create(1, s).getInScene() === s", "true"},
      {"cc.TransitionProgressHorizontal.create(1, s) instanceof cc.TransitionProgressHorizontal", "true"},
      {"cc.TransitionSplitRows.create(1, s) instanceof cc.TransitionSplitCols", "true"},
      // colour
      {"cc.TransitionFade.create(1, s) instanceof cc.TransitionFade", "true"},
      {"cc.TransitionFade.create(1, s, 5)", "js_cocos2dx_TransitionFade_create : wrong number of arguments"},
      {"cc.TransitionFade.create(NaN, s)", "js_cocos2dx_TransitionFade_create : wrong number of arguments"},
      {"cc.TransitionFade.create(1, null)", "js_cocos2dx_TransitionFade_create : wrong number of arguments"},
      {"cc.TransitionFade.create(1, s, {r: 1, g: 2, b: 3}, 4)",
       "js_cocos2dx_TransitionFade_create : wrong number of arguments"},
      {"cc.TransitionFade.create(1, {})", "Invalid Native Object"},
      // optional orientation
      {"cc.TransitionFlipX.create(1, s) instanceof cc.TransitionFlipX", "true"},
      {"cc.TransitionFlipX.create(1, s, 'left')", "js_cocos2dx_TransitionFlipX_create : wrong number of arguments"},
      {"cc.TransitionZoomFlipAngular.create(1, s, 0) instanceof cc.TransitionSceneOriented", "true"},
      // oriented
      {"cc.TransitionSceneOriented.create(1, s)",
       "js_cocos2dx_TransitionSceneOriented_create : wrong number of arguments"},
      {"cc.TransitionSceneOriented.create(1, 7, 0)",
       "js_cocos2dx_TransitionSceneOriented_create : Error processing arguments"},
      // backwards flag
      {"cc.TransitionPageTurn.create(1, s)", "js_cocos2dx_TransitionPageTurn_create : wrong number of arguments"},
  });
  struct Made {
    const char* expr;
    const char* check;
  };
  // These pick the edges of each conversion: a full colour, a fractional orientation, and flags
  // that are not booleans.
  evalText("var fade = cc.TransitionFade.create(1, s, {r: 255, g: 0, b: 0});"
           "var flip = cc.TransitionFlipX.create(1, s, 1.9);"
           "var pageNo = cc.TransitionPageTurn.create(1, s, ''); var pageU = cc.TransitionPageTurn.create(1, s, undefined);"
           "var pageYes = cc.TransitionPageTurn.create(1, s, {});");
  // The script table of TransitionFade has no colour getter, so the check has to go through the
  // native object.
  EXPECT_EQ(nativeOf<TransitionFade>("fade")->getFadeColor(), Color3B(255, 0, 0));
  // The fraction is cut off, not rounded: 1.9 becomes orientation 1.
  EXPECT_EQ(static_cast<int>(nativeOf<TransitionFlipX>("flip")->getOrientation()), 1);
  EXPECT_FALSE(nativeOf<TransitionPageTurn>("pageNo")->isBackwards());
  // An undefined third argument still counts as an argument, so create accepts it and reads it as
  // false; leaving it out is refused as a wrong count.
  EXPECT_FALSE(nativeOf<TransitionPageTurn>("pageU")->isBackwards());
  // Any object is true in JavaScript, so an empty one turns the flag on.
  EXPECT_TRUE(nativeOf<TransitionPageTurn>("pageYes")->isBackwards());
}

// A method inherited through the prototype chain is one native, registered on the class that
// defines it, so its messages carry that class's name and not the name of the object it was called
// on.
TEST_F(TransitionScripts, PrototypeMethodsNameTheirDefiningClass) {
  // The objects are picked by where their methods live: flip inherits initWithDuration from the
  // oriented transition, cross from TransitionScene, and fade has its own. The move takes 2 s
  // where the others take 1 s, so the duration of its action can be told from a default.
  evalText("var flip = cc.TransitionFlipX.create(1, s); var cross = cc.TransitionCrossFade.create(1, s);"
           "var fade = cc.TransitionFade.create(1, s); var tr = cc.TransitionFadeTR.create(1, s);"
           "var up = cc.TransitionFadeUp.create(1, s); var slideR = cc.TransitionSlideInR.create(1, s);"
           "var move = cc.TransitionMoveInL.create(2, s); var act = cc.MoveBy.create(1, {x: 1, y: 1});");
  // The receiver is checked before the argument count: finish.call({}, 1) has both wrong and
  // reports the object, while cross.finish(1) reports the count. A refused call leaves the object
  // usable, as flip shows by accepting duration 3 right after its failure. The cases run in order
  // and share state, so a new one must not upset n or the transitions used further down. The
  // action from up moves n by the height given, 20 for a size of 10 by 20.
  expectCases({
      {"flip.initWithDuration(1, s)",
       "js_cocos2dx_TransitionSceneOriented_initWithDuration : wrong number of arguments: 2, was expecting 3"},
      {"flip.initWithDuration(3, s, 0) + ',' + flip.getDuration()", "true,3"},
      {"cross.initWithDuration(1)",
       "js_cocos2dx_TransitionScene_initWithDuration : wrong number of arguments: 1, was expecting 2"},
      {"cc.TransitionScene.prototype.finish.call({})", "js_cocos2dx_TransitionScene_finish : Invalid Native Object"},
      {"cc.TransitionScene.prototype.finish.call({}, 1)", "js_cocos2dx_TransitionScene_finish : Invalid Native Object"},
      {"cross.finish(1)", "js_cocos2dx_TransitionScene_finish : wrong number of arguments: 1, was expecting 0"},
      {"cc.TransitionFade.prototype.initWithDuration.call({}, 1, s)",
       "js_cocos2dx_TransitionFade_initWithDuration : Invalid Native Object"},
      {"fade.initWithDuration(1)", "js_cocos2dx_TransitionFade_initWithDuration : wrong number of arguments"},
      {"fade.initWithDuration(1, s, {r: 0, g: 0, b: 255})", "true"},
      {"tr.easeActionWithAction(5)", "js_cocos2dx_TransitionFadeTR_easeActionWithAction : Error processing arguments"},
      {"tr.easeActionWithAction({})", "Invalid Native Object"},
      {"tr.actionWithSize(3)", "js_cocos2dx_TransitionFadeTR_actionWithSize : Error processing arguments"},
      {"tr.easeActionWithAction(act) === act", "true"},
      // Inherited natives reach the object's own overrides, under the defining class's name.
      {"var a = up.actionWithSize({width: 10, height: 20}); am.addAction(a, n, false); am.update(0); am.update(1);"
       " xy(n.getPosition())", "0,20"},
      {"slideR.action.call(cross)", "js_cocos2dx_TransitionSlideInL_action : Invalid Native Object"},
      {"slideR.action() instanceof cc.MoveBy", "true"},
      {"move.easeActionWithAction(act) instanceof cc.EaseOut", "true"},
      {"move.action().getDuration()", "2"},
      {"cc.TransitionPageTurn.create(1, s, false).actionWithSize({width: 4, height: 4}) instanceof cc.MoveBy",
       "true"},
      {"cc.TransitionSplitCols.create(1, s).action().getDuration()", "0.5"},
      {"cross.hideOutShowIn(); s.isVisible()", "true"},
  });
  evalText("am.removeAllActions();");
}

// The natives check the engine type behind an object, not its prototype chain. A script class can
// inherit methods from one class while its native object is of another, and a call that trusted
// the chain would then run on the wrong type.
TEST_F(TransitionScripts, CastsRefuseObjectsOfOtherClasses) {
  // Both constructors call TransitionScene's ctor on purpose, while their prototypes come from
  // TransitionFade and TransitionMoveInL. That is the mismatch the cases need; with the
  // constructors of those two classes the refusals below would not happen.
  evalText("var act = cc.MoveBy.create(1, {x: 1, y: 1});"
           "function Sub() { cc.TransitionScene.prototype.ctor.call(this); }"
           "Sub.prototype = Object.create(cc.TransitionFade.prototype);"
           "function SubMove() { cc.TransitionScene.prototype.ctor.call(this); }"
           "SubMove.prototype = Object.create(cc.TransitionMoveInL.prototype);"
           "var sub = new Sub(); var subMove = new SubMove();");
  // A refusal depends on the method, not the object: sub is turned away by TransitionFade's
  // initWithDuration but accepted by TransitionScene's, which then sets its incoming scene. The
  // three accepted ease calls give different results, an EaseOut, the action itself and an
  // EaseInOut, so the cast is seen to reach each class's own override. TransitionSlideInL has an
  // action method too, but it does not derive from TransitionMoveInL, so that class's native
  // refuses it.
  expectCases({
      // The inherited "ctor" makes a plain TransitionScene: the subclass's own natives refuse it.
      {"sub.initWithDuration(1, s)", "js_cocos2dx_TransitionFade_initWithDuration : Invalid Native Object"},
      {"subMove.action()", "js_cocos2dx_TransitionMoveInL_action : Invalid Native Object"},
      {"subMove.easeActionWithAction(act)", "js_cocos2dx_TransitionMoveInL_easeActionWithAction : Invalid Native Object"},
      {"sub.getDuration() + ',' + sub.getInScene()", "0,null"},
      {"cc.TransitionScene.prototype.initWithDuration.call(sub, 1, s) + ',' + (sub.getInScene() === s)", "true,true"},
      // The ease interface is reached by a cross-cast, and refused where it is missing.
      {"cc.TransitionEaseScene.prototype.easeActionWithAction.call(cc.TransitionCrossFade.create(1, s), act)",
       "js_cocos2dx_TransitionEaseScene_easeActionWithAction : Invalid Native Object"},
      {"cc.TransitionEaseScene.prototype.easeActionWithAction.call(n, act)",
       "js_cocos2dx_TransitionEaseScene_easeActionWithAction : Invalid Native Object"},
      {"cc.TransitionEaseScene.prototype.easeActionWithAction.call(cc.TransitionMoveInR.create(1, s), act)"
       " instanceof cc.EaseOut", "true"},
      {"cc.TransitionEaseScene.prototype.easeActionWithAction.call(cc.TransitionFadeDown.create(1, s), act) === act",
       "true"},
      {"cc.TransitionEaseScene.prototype.easeActionWithAction.call(cc.TransitionSplitRows.create(1, s), act)"
       " instanceof cc.EaseInOut", "true"},
      {"cc.TransitionMoveInL.prototype.action.call(cc.TransitionSlideInL.create(1, s))",
       "js_cocos2dx_TransitionMoveInL_action : Invalid Native Object"},
  });
}

// A transition made with new has a native object but no duration and no scenes until
// initWithDuration is called. The methods must cope with that state.
TEST_F(TransitionScripts, ConstructorsInitialiseNothing) {
  // Taken before the object is made, so that the check below measures a difference and does not
  // depend on what else is rooted.
  size_t fades = roots("cocos2d::TransitionFade");
  // The hook stands on the prototype just long enough to record the arguments of one construction.
  // It is deleted in the same script, or later fades in this runtime would call it as well.
  evalText("var heard = ''; cc.TransitionFade.prototype._ctor = function (a, b) { heard = a + ',' + b; };"
           "var t = new cc.TransitionFade(1, 2); delete cc.TransitionFade.prototype._ctor;");
  EXPECT_EQ(roots("cocos2d::TransitionFade"), fades + 1);
  // TransitionEaseScene is an interface with nothing to construct, so new on it must fail;
  // evalError returns this marker in place of a message.
  EXPECT_EQ(evalError("new cc.TransitionEaseScene()"), "<uncatchable>");
  // With no scenes set, finish and hideOutShowIn must return quietly. The last case passes the
  // transition to itself as the incoming scene: the native answers false and does not throw.
  expectCases({
      {"heard", "1,2"},
      {"(t instanceof cc.TransitionFade) + ',' + t.getDuration() + ',' + t.getInScene()", "true,0,null"},
      {"t.finish(); t.hideOutShowIn(); 'harmless'", "harmless"},
      {"new cc.TransitionProgressRadialCW() instanceof cc.TransitionProgress", "true"},
      {"t.initWithDuration(1, t)", "false"},
  });
}

// Takes the timer's properties through script and back, including the values that are converted,
// clamped or refused on the way.
TEST_F(TransitionScripts, ProgressTimer) {
  // The timer p starts with a sprite and bare without one, so both answers of getSprite can be
  // seen.
  evalText("var sp = new cc.Sprite(); var p = cc.ProgressTimer.create(sp); var bare = new cc.ProgressTimer();");
  // The cases share p and bare and run in order, so bare.getSprite() must be read before setSprite
  // is called on it. Text that reads as a number is taken ('42' gives 42), but NaN is refused. The
  // midpoint is clamped to the unit square, so (0.25, 2) reads back as (0.25, 1), and setType
  // hands back the number it was given, 7 included. For a bad count setType and getPercentage name
  // the number expected; create and setReverseDirection do not.
  expectCases({
      {"cc.ProgressTimer.create(null)", "js_cocos2dx_ProgressTimer_create : Error processing arguments"},
      {"cc.ProgressTimer.create({})", "Invalid Native Object"},
      {"cc.ProgressTimer.create()", "js_cocos2dx_ProgressTimer_create : wrong number of arguments"},
      {"p.setReverseDirection()", "js_cocos2dx_ProgressTimer_setReverseDirection : wrong number of arguments"},
      {"p.setReverseDirection(1, 2)", "js_cocos2dx_ProgressTimer_setReverseDirection : wrong number of arguments"},
      {"p.setReverseDirection(1); p.isReverseDirection()", "true"},
      {"p.setPercentage('42'); p.getPercentage()", "42"},
      {"p.setPercentage(0.1); p.getPercentage()", "0.10000000149011612"},
      {"p.setPercentage(NaN)", "js_cocos2dx_ProgressTimer_setPercentage : Error processing arguments"},
      {"p.getPercentage(1)", "js_cocos2dx_ProgressTimer_getPercentage : wrong number of arguments: 1, was expecting 0"},
      {"p.setType()", "js_cocos2dx_ProgressTimer_setType : wrong number of arguments: 0, was expecting 1"},
      {"[p.getType(), (p.setType(1), p.getType()), (p.setType(7), p.getType())].join()", "0,1,7"},
      {"p.getSprite() === sp", "true"},
      {"bare.getSprite()", "null"},
      {"bare.setSprite(sp); bare.getSprite() === sp", "true"},
      {"bare.setSprite(5)", "js_cocos2dx_ProgressTimer_setSprite : Error processing arguments"},
      {"bare.initWithSprite({})", "Invalid Native Object"},
      {"p.setMidpoint({x: 0.25, y: 2}); xy(p.getMidpoint())", "0.25,1"},
      {"p.setMidpoint(3)", "js_cocos2dx_ProgressTimer_setMidpoint : Error processing arguments"},
      {"p.setBarChangeRate({x: 0, y: 1}); xy(p.getBarChangeRate())", "0,1"},
      {"cc.ProgressTimer.prototype.getType.call(n)", "js_cocos2dx_ProgressTimer_getType : Invalid Native Object"},
  });
}

// Drives the progress actions through am, with times chosen so that each step gives a whole
// percentage.
TEST_F(TransitionScripts, ProgressActionsStepTheTimer) {
  // The percentage is set before the action is added, because ProgressTo takes its starting value
  // from the target when it starts; here it runs from 20 to 60.
  evalText("var p = new cc.ProgressTimer(); p.setPercentage(20);"
           "var to = cc.ProgressTo.create(1, 60); am.addAction(to, p, false);");
  // The first update of an interval action only starts its clock, so each run begins with
  // am.update(0); without it the next step would be swallowed. The timer then goes 20 + 40 * 0.5 =
  // 40 and, after another half second, 60 with the action done. ProgressFromTo ignores the current
  // value: running from 100 to 0 it sets 100 at once and reaches 75 after a quarter. The refused
  // to.initWithDuration(2) must leave the action intact, since the same action is stepped
  // afterwards.
  expectCases({
      {"cc.ProgressTo.create(1)", "js_cocos2dx_ProgressTo_create : wrong number of arguments"},
      {"cc.ProgressFromTo.create(1, 0)", "js_cocos2dx_ProgressFromTo_create : wrong number of arguments"},
      {"cc.ProgressFromTo.create(1, 0, undefined)", "js_cocos2dx_ProgressFromTo_create : Error processing arguments"},
      {"cc.ProgressTo.create('2', '50').getDuration()", "2"},
      {"cc.ProgressTo.create(true, 50).getDuration()", "1"},
      {"to.initWithDuration(2)",
       "js_cocos2dx_ProgressTo_initWithDuration : wrong number of arguments: 1, was expecting 2"},
      {"new cc.ProgressFromTo().initWithDuration(1, 2)",
       "js_cocos2dx_ProgressFromTo_initWithDuration : wrong number of arguments: 2, was expecting 3"},
      {"am.update(0); p.getPercentage()", "20"},
      {"am.update(0.5); p.getPercentage()", "40"},
      {"am.update(0.5); p.getPercentage() + ',' + to.isDone()", "60,true"},
      {"var ft = new cc.ProgressFromTo(); ft.initWithDuration(1, 100, 0) + ',' + ft.getDuration()", "true,1"},
      {"am.addAction(ft, p, false); am.update(0); p.getPercentage()", "100"},
      {"am.update(0.25); p.getPercentage()", "75"},
      {"ft.reverse() instanceof cc.ProgressFromTo", "true"},
      // Not a progress timer: the actions run their time and change nothing.
      {"var other = cc.ProgressTo.create(1, 50); am.addAction(other, n, false); am.addAction(cc.ProgressFromTo.create(1, 0, 9), n, false);"
       " am.update(0); am.update(2); other.isDone() + ',' + xy(n.getPosition())", "true,0,0"},
  });
  evalText("am.removeAllActions();");
}

// Covers the camera vectors set from script, the argument checks of the orbit, and one orbit
// stepped halfway.
TEST_F(TransitionScripts, CameraActions) {
  // Counted before either orbit exists, for the comparison below.
  size_t orbits = roots("cocos2d::OrbitCamera");
  // The orbit o lasts 2 s at radius 1 with no change of radius, and turns 180 degrees about one
  // axis starting from 0. The halfway case at the end relies on these numbers.
  evalText("var c = new cc.ActionCamera(); var o = cc.OrbitCamera.create(2, 1, 0, 0, 180, 0, 0);"
           "var bareOrbit = new cc.OrbitCamera();");
  // Two orbits were made but the count rises by one: the constructor roots its object, as the fade
  // test shows, and create adds nothing to this count.
  EXPECT_EQ(roots("cocos2d::OrbitCamera"), orbits + 1);
  // The eye can be given as three numbers or as one object. When neither form fits, the message
  // speaks of the argument count even for (0, 'a', 10), whereas setUp and setCenter take one
  // object and setUp(5) fails in processing. Each getEye call builds a new object, so changing a
  // returned point does not move the camera. In the last case 1 s of 2 s turns the eye 90 degrees,
  // from (0, 0, 1) to (1, 0, 0); the values are rounded to three decimals because sine and cosine
  // leave small remainders.
  expectCases({
      {"c.setEye(0, 0, 10); xyz(c.getEye())", "0,0,10"},
      {"c.setEye({x: 1, y: 2, z: 3}); xyz(c.getEye())", "1,2,3"},
      {"c.setEye(0, 'a', 10)", "js_cocos2dx_ActionCamera_setEye : wrong number of arguments"},
      {"c.setEye(0, 0)", "js_cocos2dx_ActionCamera_setEye : wrong number of arguments"},
      {"c.setEye({x: 0, y: NaN, z: 1})", "js_cocos2dx_ActionCamera_setEye : wrong number of arguments"},
      {"c.getEye(1)", "js_cocos2dx_ActionCamera_getEye : wrong number of arguments: 1, was expecting 0"},
      {"c.getEye() !== c.getEye()", "true"},
      {"c.setUp(5)", "js_cocos2dx_ActionCamera_setUp : Error processing arguments"},
      {"c.setUp({x: 0, y: 0, z: 1}); c.setCenter({x: 4, y: 5, z: 6}); xyz(c.getUp()) + ' ' + xyz(c.getCenter())",
       "0,0,1 4,5,6"},
      {"o instanceof cc.OrbitCamera", "true"},
      {"o.sphericalRadius(1, 2, 3)", "js_cocos2dx_OrbitCamera_sphericalRadius : Error processing arguments"},
      {"o.sphericalRadius()", "js_cocos2dx_OrbitCamera_sphericalRadius : wrong number of arguments: 0, was expecting 3"},
      {"cc.OrbitCamera.create(1, 2, 3, 4, 5, 6)", "js_cocos2dx_OrbitCamera_create : wrong number of arguments"},
      {"cc.OrbitCamera.create(1, 2, 3, 4, 5, 6, 'x')", "js_cocos2dx_OrbitCamera_create : Error processing arguments"},
      {"bareOrbit.initWithDuration(1, 2, 3, 4, 5, 6)",
       "js_cocos2dx_OrbitCamera_initWithDuration : wrong number of arguments: 6, was expecting 7"},
      {"bareOrbit.initWithDuration(1, 2, 0, 90, 0, 0, 0) + ',' + bareOrbit.getDuration()", "true,1"},
      {"bareOrbit.setEye === cc.ActionCamera.prototype.setEye", "true"},
      // Orbiting moves the eye on the sphere: 90 degrees from the z axis halfway.
      {"am.addAction(o, n, false); am.update(0); xyz(o.getEye())", "0,0,1"},
      {"am.update(1); var e = o.getEye(); [e.x, e.y, e.z].map(function (v) { return Math.round(v * 1000) / 1000; }).join()",
       "1,0,0"},
  });
  // The orbit is still only halfway, so am holds both it and n until they are cleared here.
  evalText("am.removeAllActions();");
}

// Scripts that run the director over frames of 1/60 s; it ends after each.
class DirectorScripts : public TransitionScripts {
 protected:
  // The director is one shared instance, so its paused and animating state is set explicitly and
  // not taken over from whatever ran before.
  void SetUp() override {
    TransitionScripts::SetUp();
    director->resume();
    director->startAnimation();
  }
  void TearDown() override {
    // The call to end() only marks the director for purging, and the next mainLoop carries it out,
    // so the extra frame is part of the teardown. It comes before the base TearDown so that the
    // director lets go of the scenes made by script first.
    director->end();
    director->mainLoop();
    // Ending the director stops its animation; it is started again for later tests that use the
    // same instance.
    director->startAnimation();
    director->resume();
    TransitionScripts::TearDown();
  }

  // Members are initialised in the order they are declared, so the variable is set before
  // getInstance() runs. It also outlives TearDown, and so covers the last frame there.
  mvtest::ScopedEnv fixedStep{"MARROWVALE_FRAMES", "100000"};
  Director* director = Director::getInstance();
};

// Follows one slide from a to b and checks the order of the scene callbacks, who is running at
// each stage, and what is left when it ends.
TEST_F(DirectorScripts, ReplaceSceneOverFrames) {
  // Scenes made by script live through a frame only when run: b is made after a's first frame.
  evalText("var d = cc.Director.getInstance(); var heard = [];"
           "var tracked = function (name) { var scene = new cc.Scene();"
           "  ['onEnter', 'onExit', 'onEnterTransitionDidFinish', 'onExitTransitionDidStart'].forEach(function (k) {"
           "    scene[k] = function () { heard.push(name + '.' + k); cc.Node.prototype[k].call(this); }; });"
           "  return scene; };"
           "var a = tracked('a'); d.runWithScene(a);");
  // The call to runWithScene only queues the scene; it enters during this frame.
  director->mainLoop();
  // A first scene has no transition to wait for, so both enter callbacks arrive in the same frame.
  // The rest of the test needs a to be running, hence the assertion that stops here.
  ASSERT_EQ(run("(d.getRunningScene() === a) + ' ' + heard.join()"), "true a.onEnter,a.onEnterTransitionDidFinish");
  evalText("heard = []; var b = tracked('b'); var t = cc.TransitionSlideInT.create(0.25, b); d.replaceScene(t);");
  director->mainLoop();
  // During the slide the running scene is the transition itself. It tells a that its exit has
  // begun and enters b, but a has not had onExit yet.
  EXPECT_EQ(run("(d.getRunningScene() === t) + ' ' + heard.join()"),
            "true a.onExitTransitionDidStart,b.onEnter");
  // Cleared so that the list holds just what happens from here to the end of the slide.
  evalText("heard = [];");
  int frames = 0;
  // The limit of 60 frames keeps a slide that never finishes from hanging the test.
  while (frames < 60 && run("d.getRunningScene() === b") != "true") {
    director->mainLoop();
    ++frames;
  }
  // At 60 frames a second 0.25 s is 15 frames. The upper bound leaves three more for the start of
  // the action and the hand-over to b.
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 18);
  EXPECT_EQ(run("heard.join()"), "a.onExit,b.onEnterTransitionDidFinish");
  // The slide moves b in from outside, so b must come to rest exactly at the origin.
  EXPECT_EQ(run("[b.isRunning(), b.isVisible(), xy(b.getPosition())].join()"), "true,true,0,0");
  // The script object a still exists, but its native scene is gone, so the call is refused by the
  // receiver check.
  EXPECT_EQ(run("a.isRunning()"), "js_cocos2dx_Node_isRunning : Invalid Native Object")
      << "the outgoing scene went with the transition";
}

// A player who taps faster than a half-second fade lasts: a new fade every
// 2 frames, 300 times. Every create makes one, nothing is logged, the stack
// stays one scene and the scenes alive stay the shown and the coming one.
// The one create still refused, the running scene's, says why in one line.
TEST_F(DirectorScripts, APlayerTappingFasterThanAFadeIsNeverRefused) {
  // The tap function counts a null from create instead of passing it to replaceScene, so a refusal
  // shows up as a number at the end and does not throw in the middle of the run.
  evalText("var d = cc.Director.getInstance(); d.runWithScene(new cc.Scene()); var nulls = 0;"
           "var tap = function () {"
           "  var t = cc.TransitionFade.create(0.5, new cc.Scene()); if (t) d.replaceScene(t); else nulls++; };");
  director->mainLoop();
  // The baseline is taken after the first frame, when the one running scene is rooted.
  const size_t scenes = roots("cocos2d::Scene");
  size_t mostStacked = 0, mostScenes = 0;
  testing::internal::CaptureStdout();
  // A fade of 0.5 s needs 30 frames and each gets 2, so each new fade interrupts one that has
  // barely begun.
  for (int i = 0; i < 300; ++i) {
    evalText("tap();");
    director->mainLoop();
    director->mainLoop();
    // Measured in each round, because a pile-up that cleared itself later would not show in the
    // final counts.
    mostStacked = std::max(mostStacked, director->getSceneStackSize());
    mostScenes = std::max(mostScenes, roots("cocos2d::Scene"));
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(run("nulls"), "0");
  EXPECT_EQ(mostStacked, 1u);
  EXPECT_LE(mostScenes, scenes + 1);
  // These 60 frames are 1 s, twice the length of the last fade, so it can finish and the count can
  // return to the baseline.
  for (int i = 0; i < 60; ++i) director->mainLoop();
  EXPECT_EQ(roots("cocos2d::Scene"), scenes);
  // By now a plain scene is running and not a transition, so the refusal is for bringing in the
  // scene already on show.
  EXPECT_EQ(runAndLog("cc.TransitionFade.create(0.5, d.getRunningScene())"),
            std::make_pair(std::string("null"),
                           std::string("TransitionFade::create: refused, the scene to bring in is the running scene\n")));
}

// The example game's round as a quick player plays it: the title, whose
// onEnter starts a label moving for ever, is replaced 0.2 s into its fade.
TEST_F(DirectorScripts, ATitleCutShortInItsFadeLetsGoOfItsLabel) {
  // The director's own action manager is used here, since runAction registers a node's actions
  // there and not in am.
  ActionManager* actions = director->getActionManager();
  // A RepeatForever never finishes by itself, so an action goes away only if its title is cleaned
  // up properly; one that was missed would stay in the target count. Each override calls its base
  // first and then records, so the list shows callbacks that have done their work.
  evalText("var d = cc.Director.getInstance(); var heard = [];"
           "class Title extends cc.Scene {"
           "  constructor(name) { super(); this.name = name; this.label = new cc.Node(); this.addChild(this.label); }"
           "  onEnter() { super.onEnter(); heard.push(this.name + '.onEnter');"
           "    this.label.runAction(cc.RepeatForever.create(cc.MoveBy.create(1.2, {x: 0, y: 12}))); }"
           "  onExitTransitionDidStart() {"
           "    super.onExitTransitionDidStart(); heard.push(this.name + '.onExitTransitionDidStart'); }"
           "  onExit() { super.onExit(); heard.push(this.name + '.onExit'); }"
           "}"
           "var first = new Title('first'); d.runWithScene(first);");
  director->mainLoop();
  const size_t targets = actions->getTargetCount();  // the first title's label
  evalText("var second = new Title('second'); var label = second.label;"
           "d.replaceScene(cc.TransitionFade.create(0.5, second));");
  // Twelve frames are 0.2 s of the 30 frames the fade needs, so the second title has entered but
  // is not yet the running scene.
  for (int i = 0; i < 12; ++i) director->mainLoop();
  evalText("d.replaceScene(cc.TransitionFade.create(0.5, new cc.Scene()));");
  // Enough for the second fade, which needs about 30 frames, with room to spare.
  for (int i = 0; i < 60; ++i) director->mainLoop();
  // Each title is told once that its exit begins and once that it exits, although the second was
  // replaced while still coming in.
  EXPECT_EQ(run("heard.join()"),
            "first.onEnter,first.onExitTransitionDidStart,second.onEnter,"
            "first.onExit,second.onExitTransitionDidStart,second.onExit");
  // The baseline counted the first title's label and the last scene runs no action, so exactly one
  // target fewer remains.
  EXPECT_EQ(actions->getTargetCount(), targets - 1) << "neither title's label is held";
  EXPECT_EQ(run("label.isRunning()"), "js_cocos2dx_Node_isRunning : Invalid Native Object")
      << "the second title's label went with it";
}

// A scene change the player makes twice in one frame, the first through a
// transition, and one made from the leaving scene's own onExit: each scene
// let go takes its label's action and its own script timer with it, round
// after round, and the scene coming in during the second runs whole.
TEST_F(DirectorScripts, ScenesChangedTwiceInAFrameLetGoOfTheirNodesRoundAfterRound) {
  // A Stage starts its action and its timer in the constructor, before it ever runs, so one
  // dropped before entering has both to give back. The script objects stay reachable in made,
  // which lets ticks and acting be read after the native scene is gone. In onExit the then hook is
  // cleared before it is called, so it fires once even if it changes the scene again. The
  // labelGone helper uses the error thrown for a missing native object as its answer.
  evalText("var d = cc.Director.getInstance(); var made = {};"
           "class Stage extends cc.Scene {"
           "  constructor(name) {"
           "    super(); made[name] = this; this.ticks = 0; this.acting = false;"
           "    this.label = new cc.Node(); this.addChild(this.label);"
           "    this.label.runAction(cc.RepeatForever.create(cc.MoveBy.create(1, {x: 0, y: 60})));"
           "    this.schedule(() => { this.ticks++; this.acting = this.label.getNumberOfRunningActions() > 0; }, 0);"
           "  }"
           "  onExit() { super.onExit(); var then = this.then; this.then = null; if (then) then(); }"
           "}"
           "var fade = (name) => cc.TransitionFade.create(0.5, new Stage(name));"
           "var labelGone = (stage) => { try { stage.label.isRunning(); return false; } catch (e) { return true; } };"
           "d.runWithScene(new Stage('a'));");
  director->mainLoop();
  // One scene kept: its label's action and its timer.
  const size_t actions = director->getActionManager()->getTargetCount();
  // Both baselines stand for one running Stage. Every row below also ends with one Stage, a after
  // the pop and c otherwise, so the same two numbers fit them all.
  const size_t timers = director->getScheduler()->getTargetCount();
  struct Row {
    const char* what;
    const char* play;    // once a new "a" runs
    const char* b;       // b's label gone; b ticked, and its label acted then
  } rows[] = {
      {"replaced through a fade, then plainly", "d.replaceScene(fade('b')); d.replaceScene(new Stage('c'));",
       "true,false,false"},
      {"pushed through a fade, then popped", "d.pushScene(fade('b')); d.popScene();", "true,false,false"},
      {"replaced through two fades", "d.replaceScene(fade('b')); d.replaceScene(fade('c'));", "true,false,false"},
      {"replaced from the leaving scene's onExit",
       "made.a.then = () => d.replaceScene(new Stage('c')); d.replaceScene(new Stage('b'));", "true,true,true"},
  };
  // The second round starts from what the first left behind, and the counts are compared with the
  // same baselines, so a node leaked in any row also shows in the rows after it.
  for (int round = 0; round < 2; ++round) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.what);
      // A fresh a replaces whatever the previous row left, and the frame that follows lets it run
      // before the scene changes are played.
      evalText("made = {}; d.replaceScene(new Stage('a'));");
      director->mainLoop();
      evalText(row.play);
      // One second, enough for a 0.5 s fade to finish and for the scenes let go to be cleaned up.
      for (int i = 0; i < 60; ++i) director->mainLoop();
      EXPECT_EQ(director->getActionManager()->getTargetCount(), actions);
      EXPECT_EQ(director->getScheduler()->getTargetCount(), timers);
      // In the first three rows b is dropped before it gets a frame, so it never ticks. In the
      // last, a is already leaving when its hook asks for c, so b gets to run, and its label must
      // be acting while it does.
      EXPECT_EQ(run("[labelGone(made.b), made.b.ticks > 0, made.b.acting].join()"), row.b);
    }
  }
}

}  // namespace
