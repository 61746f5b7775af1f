// Transform, appearance and easing actions from script: which engine
// overload a call reaches (seen on a node after startWithTarget and
// update), conversion order, narrow parameters, messages, and the wrapping
// natives that rebind one script object to each new outer action.
#include <gtest/gtest.h>

#include "Node.h"
#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "host/proxy.h"
#include "support/root_fixture.h"

using namespace cocos2d;

namespace {

// Fixture for the script tests. The root fixture is given the two registration functions, and
// SetUp adds script helpers as globals. A case pairs a script with its expected text, which is the
// result or, if the script throws, the error message. Cases in a list run in order and share
// globals, so many use variables set by earlier ones, and moving a case can break those after it.
class MotionScripts : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    // The base comes first, because the helpers below are evaluated in the environment it prepares
    // and use the cc classes.
    RootTest::SetUp();
    // The helper at gives a position as "x,y" and rgb gives a colour as "r,g,b", each through a
    // fresh node, so no case sees another's movement. The object nan adds one to count whenever it
    // is converted to a number and then yields NaN, which makes conversions both fail and
    // countable.
    evalText(
        // Runs an action to time t (1 by default) on a fresh node and gives the node.
        "var on = function (a, t) { var m = new cc.Node(); a.startWithTarget(m);"
        "  a.update(t === undefined ? 1 : t); return m; };"
        "var at = function (a, t) { var p = on(a, t).getPosition(); return p.x + ',' + p.y; };"
        "var rgb = function (a, t) { var c = on(a, t).getColor(); return c.r + ',' + c.g + ',' + c.b; };"
        "var move = cc.MoveBy.create(1, {x: 10, y: 0});"
        "var count = 0; var nan = {valueOf: function () { count++; return NaN; }};");
  }
};

// Pins which functions each class or prototype holds itself, in what order, and with what declared
// length. An empty string means there are none of its own and calls go to the parent's, as with
// the prototype of cc.ScaleBy.
TEST_F(MotionScripts, TablesInOrder) {
  // Own string-keyed properties are listed in the order they were created, so the output follows
  // registration order. Each function appears as its name followed by its length, such as
  // "create2". The length is only the declared one: initWithAction of cc.EaseElastic shows 1 but
  // takes an optional second argument.
  const char* own =
      "(function (o) { return Object.getOwnPropertyNames(o).filter(function (k) {"
      " return k !== 'constructor' && k !== 'prototype' && k !== 'length' && k !== 'name'"
      " && typeof o[k] === 'function'; }).map(function (k) { return k + o[k].length; }).join(); })";
  struct Row {
    const char* object;
    const char* names;
  } rows[] = {
      {"cc.MoveBy.prototype", "initWithDuration2"},
      {"cc.MoveTo", "create2"},
      {"cc.JumpTo.prototype", "initWithDuration4"},
      {"cc.ScaleTo.prototype", "initWithDuration2"},
      {"cc.ScaleBy.prototype", ""},
      {"cc.ScaleBy", "create2"},
      {"cc.RotateTo", "create2"},
      {"cc.SkewBy", "create3"},
      {"cc.CardinalSplineTo.prototype", "getPoints0,updatePosition1,initWithDuration3"},
      {"cc.FadeIn.prototype", "setReverseAction1"},
      {"cc.FadeIn", "create1"},
      {"cc.TintTo", "create2"},
      {"cc.TintBy.prototype", "initWithDuration4"},
      {"cc.ActionEase.prototype", "initWithAction1,getInnerAction0"},
      {"cc.EaseRateAction.prototype", "setRate1,initWithAction2,getRate0"},
      {"cc.EaseElastic.prototype", "setPeriod1,initWithAction1,getPeriod0"},
      {"cc.EaseBezierAction.prototype", "setBezierParamer4,ctor0"},
      {"cc.EaseElasticIn", "create1"},
      {"cc.EaseIn", "create2"},
      {"cc.EaseBounce.prototype", ""},
      {"cc.ActionInterval.prototype",
       "getAmplitudeRate0,initWithDuration1,setAmplitudeRate1,getElapsed0,repeat1,repeatForever0,"
       "_speed1,easing0"},
      {"cc.BezierTo", "create2"},
      {"cc.CatmullRomBy.prototype", "initWithDuration2"},
  };
  for (const Row& r : rows) {
    // The helper is a function expression in parentheses, so appending the object in parentheses
    // calls it at once.
    std::string src = std::string(own) + "(" + r.object + ")";
    // Compares the whole list, so an added, dropped or reordered function fails the row along with
    // a changed length.
    EXPECT_EQ(run(src.c_str()), r.names) << r.object;
  }
}

TEST_F(MotionScripts, TransformOverloadsAndMessages) {
  // The message tells the two kinds of native apart. One with several parameter lists tries those
  // that fit the count and, when none converts, reports a wrong number of arguments even if the
  // count was right, as in MoveBy.create(1, 5). One with a single list reports an error processing
  // arguments, as in SkewTo.create(1, NaN, 0). For the jump, 2 hops at 0.25 are halfway through
  // the first, so the height is 4 * 100 * 0.25 = 100; 3 hops would give 75.
  expectCases({
      {"at(cc.MoveBy.create(1, {x: 10, y: 20}))", "10,20"},
      {"var m = new cc.Node(); m.setVertexZ(1); var a = cc.MoveBy.create(1, {x: 10, y: 20, z: 5});"
       "a.startWithTarget(m); a.update(1); m.getVertexZ()", "6"},
      // A z that is not a number takes the plane list: z is left alone.
      {"m = new cc.Node(); m.setVertexZ(1); a = cc.MoveTo.create(1, {x: 10, y: 20, z: 'up'});"
       "a.startWithTarget(m); a.update(1); m.getVertexZ() + ':' + m.getPosition().x", "1:10"},
      {"cc.MoveBy.create(1, 5)", "js_cocos2dx_MoveBy_create : wrong number of arguments"},
      {"cc.MoveBy.create(NaN, {x: 1, y: 2})", "js_cocos2dx_MoveBy_create : wrong number of arguments"},
      {"cc.MoveBy.create(1)", "js_cocos2dx_MoveBy_create : wrong number of arguments"},
      {"cc.MoveBy.prototype.initWithDuration.call({}, 1, {x: 1, y: 2})",
       "js_cocos2dx_MoveBy_initWithDuration : Invalid Native Object"},
      {"var mt = new cc.MoveTo(); mt.initWithDuration(1, {x: 3, y: 4}) + ':' + at(mt)", "true:3,4"},
      {"on(cc.RotateBy.create(2, 90)).getRotation()", "90"},
      {"on(cc.RotateBy.create(2, '90')).getRotation()", "90"},
      {"on(cc.RotateBy.create(2, {x: 30, y: 0, z: 90})).getRotation3D().x", "30"},
      {"var r = on(cc.RotateBy.create(2, 30, 60)); r.getRotationX() + ',' + r.getRotationY()", "30,60"},
      {"var rt = new cc.RotateTo(); rt.initWithDuration(1, 90)",
       "js_cocos2dx_RotateTo_initWithDuration : wrong number of arguments"},
      {"rt.initWithDuration(1, {x: 0, y: 0, z: 45}) + ':' + on(rt).getRotation()", "true:45"},
      {"on(cc.RotateTo.create(1, 90)).getRotation()", "90"},
      {"var s = on(cc.ScaleTo.create(1, 2)); [s.getScaleX(), s.getScaleY(), s.getScaleZ()].join()", "2,2,2"},
      {"s = on(cc.ScaleTo.create(1, 2, 3)); [s.getScaleX(), s.getScaleY(), s.getScaleZ()].join()", "2,3,1"},
      {"s = on(cc.ScaleTo.create(1, 2, 3, 4)); [s.getScaleX(), s.getScaleY(), s.getScaleZ()].join()", "2,3,4"},
      {"cc.ScaleTo.create(1, 2, 3, 4, 5)", "js_cocos2dx_ScaleTo_create : wrong number of arguments"},
      {"cc.ScaleBy.create(1)", "js_cocos2dx_ScaleBy_create : wrong number of arguments"},
      {"var sb = new cc.ScaleBy(); sb.initWithDuration(1, 3) + ':' + on(sb).getScaleX()", "true:3"},
      {"cc.JumpBy.create(1, {x: 0, y: 0}, 50)", "js_cocos2dx_JumpBy_create : wrong number of arguments"},
      {"new cc.JumpBy().initWithDuration(1, {x: 0, y: 0}, 50)",
       "js_cocos2dx_JumpBy_initWithDuration : wrong number of arguments: 3, was expecting 4"},
      // 2.9 jumps are 2: a quarter of the way is the top of the first hop.
      {"on(cc.JumpBy.create(1, {x: 0, y: 0}, 100, 2.9), 0.25).getPosition().y", "100"},
      {"cc.SkewTo.create(1, NaN, 0)", "js_cocos2dx_SkewTo_create : Error processing arguments"},
      {"var k = on(cc.SkewBy.create(1, 10, 20)); k.getSkewX() + ',' + k.getSkewY()", "10,20"},
      {"new cc.CardinalSplineTo().getPoints()", "null"},
      {"new cc.CardinalSplineTo().getPoints(1)",
       "js_cocos2dx_CardinalSplineTo_getPoints : wrong number of arguments: 1, was expecting 0"},
      {"new cc.CardinalSplineTo().updatePosition(5)",
       "js_cocos2dx_CardinalSplineTo_updatePosition : Error processing arguments"},
      {"new cc.CardinalSplineTo().updatePosition({x: 1, y: 2})", "undefined"},
  });
}

TEST_F(MotionScripts, ConversionOrder) {
  // SetUp leaves count at 0 for the first case; the others reset it. JumpBy has one list, so its
  // three numbers convert and the count is 3. ScaleTo with three arguments has one candidate list,
  // which ends at the first NaN: 1. RotateBy and MoveBy with two arguments each have two
  // candidates, and both fail on the duration: 2. TintTo stops at its first bad channel, while
  // TintBy, with a single list, goes through its three.
  expectCases({
      // One list: every argument converts, also after one failed.
      {"try { cc.JumpBy.create(nan, {x: 0, y: 0}, nan, nan); } catch (e) {} count", "3"},
      // Overloads: a list ends at its first failure; the next list of the
      // count starts again from the first argument.
      {"count = 0; try { cc.ScaleTo.create(nan, nan, nan); } catch (e) {} count", "1"},
      {"count = 0; try { cc.RotateBy.create(nan, nan); } catch (e) {} count", "2"},
      {"count = 0; try { cc.MoveBy.create(nan, nan); } catch (e) {} count", "2"},
      {"count = 0; try { cc.TintTo.create(1, nan, nan, nan); } catch (e) {} count", "1"},
      {"count = 0; try { cc.TintBy.create(1, nan, nan, nan); } catch (e) {} count", "3"},
  });
}

TEST_F(MotionScripts, AppearanceNarrowing) {
  // Runs a fade to its end and gives the opacity, which is then the target value after narrowing
  // to a byte.
  evalText("var fade = function (a) { return on(a).getOpacity(); };");
  // Values wrap to the width of the parameter instead of being clamped: 256 becomes 0, -1 becomes
  // 255, and 300 becomes 44. The tint offsets are 16 bits wide, so 70000 - 65536 = 4464. Running
  // at -0.01 scales them down enough to be seen: 255 - 44.64 gives 210, while the other two
  // channels rise above 255 and are held there. For blinks, 5 give slices of 0.2, and 0.19 is past
  // the middle; 6 give about 0.167, and 0.19 is early in the second slice, so hidden.
  expectCases({
      {"fade(cc.FadeTo.create(1, 128))", "128"},
      {"fade(cc.FadeTo.create(1, 256))", "0"},
      {"fade(cc.FadeTo.create(1, -1))", "255"},
      {"fade(cc.FadeTo.create(1, 127.9))", "127"},
      {"fade(cc.FadeTo.create(1, 65536 + 77))", "77"},
      // From white at a small negative time: 70000 is 4464, 32768 is -32768.
      {"rgb(cc.TintBy.create(1, 70000, -1, 32768), -0.01)", "210,255,255"},
      {"var tb = new cc.TintBy(); tb.initWithDuration(1, 70000, -1, 32768) + ':' + rgb(tb, -0.01)",
       "true:210,255,255"},
      {"rgb(cc.TintTo.create(1, {r: 255, g: 128, b: 0}))", "255,128,0"},
      {"rgb(cc.TintTo.create(1, 255, 128, 0))", "255,128,0"},
      {"rgb(cc.TintTo.create(1, 300, 0, 0))", "44,0,0"},
      {"cc.TintTo.create(1, 255, 128)", "js_cocos2dx_TintTo_create : wrong number of arguments"},
      {"cc.TintTo.create(1, 5)", "js_cocos2dx_TintTo_create : wrong number of arguments"},
      {"new cc.TintTo().initWithDuration(1, {r: 255, g: 0, b: 0})",
       "js_cocos2dx_TintTo_initWithDuration : wrong number of arguments: 2, was expecting 4"},
      // 5.7 blinks are 5: at 0.19 the first slice of 0.2 is in its shown half.
      {"on(cc.Blink.create(2, 5.7), 0.19).isVisible()", "true"},
      {"on(cc.Blink.create(2, 6), 0.19).isVisible()", "false"},
      {"cc.Blink.create(2)", "js_cocos2dx_Blink_create : wrong number of arguments"},
      {"cc.FadeIn.create()", "js_cocos2dx_FadeIn_create : wrong number of arguments"},
      {"cc.FadeIn.create(NaN)", "js_cocos2dx_FadeIn_create : Error processing arguments"},
      {"var fi = cc.FadeIn.create(1); fi.setReverseAction(null)",
       "js_cocos2dx_FadeIn_setReverseAction : Error processing arguments"},
      {"fi.setReverseAction({})", "Invalid Native Object"},
      {"fi.setReverseAction(cc.FadeOut.create(1))", "undefined"},
      {"new cc.FadeOut().initWithDuration(2, 0)", "true"},
      {"cc.FadeOut.prototype.setReverseAction.call({}, fi)",
       "js_cocos2dx_FadeOut_setReverseAction : Invalid Native Object"},
  });
}

TEST_F(MotionScripts, EasingTables) {
  // An argument that is no object, such as null or 5, fails conversion, while an object with no
  // native action behind it is reported as an invalid native object. The inner action comes back
  // as the very script object passed in. Rates and periods are stored as floats, so 0.3 reads back
  // as 0.30000001192092896. Calling initWithAction without a period returns it to that default,
  // even after setPeriod(2).
  expectCases({
      {"var e = cc.EaseSineIn.create(move); (e instanceof cc.EaseSineIn) + ',' +"
       " (e.getInnerAction() === move) + ',' + (e.getInnerAction() instanceof cc.MoveBy)", "true,true,true"},
      {"cc.EaseSineIn.create(null)", "js_cocos2dx_EaseSineIn_create : Error processing arguments"},
      {"cc.EaseSineIn.create({})", "Invalid Native Object"},
      {"cc.EaseSineIn.create(move, 2)", "js_cocos2dx_EaseSineIn_create : wrong number of arguments"},
      {"cc.EaseIn.create(move)", "js_cocos2dx_EaseIn_create : wrong number of arguments"},
      {"cc.EaseIn.create(move, NaN)", "js_cocos2dx_EaseIn_create : Error processing arguments"},
      {"cc.EaseIn.create(move, 3).getRate()", "3"},
      {"cc.EaseElasticOut.create(move).getPeriod()", "0.30000001192092896"},
      {"cc.EaseElasticOut.create(move, 0.45).getPeriod()", "0.44999998807907104"},
      {"cc.EaseElasticOut.create(move, NaN)", "js_cocos2dx_EaseElasticOut_create : wrong number of arguments"},
      {"cc.EaseElasticOut.create(5)", "js_cocos2dx_EaseElasticOut_create : wrong number of arguments"},
      {"cc.EaseElasticOut.create({})", "Invalid Native Object"},
      {"var el = new cc.EaseElasticIn(); el.setPeriod(2); el.initWithAction(move) + ',' + el.getPeriod()",
       "true,0.30000001192092896"},
      {"el.initWithAction(move, 0.5) + ',' + el.getPeriod()", "true,0.5"},
      {"el.initWithAction()",
       "js_cocos2dx_EaseElastic_initWithAction : wrong number of arguments: 0, was expecting 1"},
      {"el.initWithAction(5)", "js_cocos2dx_EaseElastic_initWithAction : Error processing arguments"},
      {"var ei = cc.EaseIn.create(move, 2); ei.setRate(0.1); ei.getRate()", "0.10000000149011612"},
      {"ei.setRate(NaN)", "js_cocos2dx_EaseRateAction_setRate : Error processing arguments"},
      {"ei.initWithAction(move)",
       "js_cocos2dx_EaseRateAction_initWithAction : wrong number of arguments: 1, was expecting 2"},
      {"var eb = cc.EaseBezierAction.create(move); eb.setBezierParamer(0.5, 0, 1, 1)", "undefined"},
      {"eb.setBezierParamer(0.5, 0, 1)",
       "js_cocos2dx_EaseBezierAction_setBezierParamer : wrong number of arguments: 3, was expecting 4"},
      {"new cc.EaseSineIn().getInnerAction()", "null"},
      {"new cc.EaseBounceIn() instanceof cc.EaseBounceIn", "true"},
      {"var sub = new cc.EaseCubicActionIn(); sub.ctor(); sub.initWithAction(move)", "true"},
      // The eased move reaches its end, the inner action's script object stays its own.
      {"at(cc.EaseBackInOut.create(cc.MoveBy.create(1, {x: 7, y: 0})))", "7,0"},
  });
  // These classes serve only as parents. Constructing one ends the script with an error that
  // script code cannot catch, so evalError reports a marker here and not a message.
  for (const char* abstract : {"new cc.EaseBounce()", "new cc.EaseRateAction()", "new cc.EaseElastic()",
                               "new cc.ActionEase()"}) {
    EXPECT_EQ(evalError(abstract), "<uncatchable>") << abstract;
  }
}

TEST_F(MotionScripts, CurveActionsFromPointArrays) {
  // Scripts list the two control points first and the end last, whereas ccBezierConfig starts with
  // the end. This is the same curve as in the engine test, hence the same 15,30 at the halfway
  // point. The spline cases use the array as a path of three points.
  evalText("var pts = [{x: 0, y: 40}, {x: 30, y: 40}, {x: 30, y: 0}];");
  // A Bezier needs three points, each of them valid, so a shorter array or one holding a 5 is
  // refused. Conversion goes on after a failure: with 5 in place of the array, both numbers are
  // still converted and the count is 2. An initWithDuration borrowed from the To class refuses an
  // object of the By class and the other way round, even where the two share a message prefix. The
  // reversed path ends at its first point minus its last: (0 - 30, 40 - 0).
  expectCases({
      {"at(cc.BezierBy.create(1, pts), 0.5)", "15,30"},
      {"at(cc.BezierTo.create(1, pts))", "30,0"},
      {"cc.BezierBy.create(1)", "wrong number of arguments: 1, was expecting 2"},
      {"cc.BezierBy.create(1, pts.slice(0, 2))", "Error processing arguments"},
      {"cc.BezierTo.create(1, 5)", "Error processing arguments"},
      {"cc.BezierTo.create(1, [{x: 0, y: 0}, 5, {x: 1, y: 1}])", "Error processing arguments"},
      {"var bz = new cc.BezierBy(); bz.initWithDuration(1, pts) + ':' + at(bz)", "true:30,0"},
      {"bz.initWithDuration(1)",
       "js_cocos2dx_Bezier_initWithDuration : wrong number of arguments: 1, was expecting 2"},
      {"bz.initWithDuration(1, pts.slice(1))", "js_cocos2dx_Bezier_initWithDuration : Error processing arguments"},
      {"cc.BezierTo.prototype.initWithDuration.call(bz, 1, pts)",
       "js_cocos2dx_Bezier_initWithDuration : Invalid Native Object"},
      {"cc.CardinalSplineTo.create(1, pts, 0.5) instanceof cc.CardinalSplineTo", "true"},
      {"at(cc.CardinalSplineBy.create(1, pts, 0))", "30,0"},
      {"cc.CardinalSplineBy.create(1, pts, 0).getPoints()", "null"},
      {"cc.CardinalSplineTo.create(1, [{x: 0, y: 0}, 5], 0.5)", "Error processing arguments"},
      {"cc.CardinalSplineTo.create(1, pts)", "wrong number of arguments: 2, was expecting 3"},
      {"count = 0; try { cc.CardinalSplineTo.create(nan, 5, nan); } catch (e) {} count", "2"},
      {"var cs = new cc.CardinalSplineTo(); cs.initWithDuration(1, pts, 0) + ':' + at(cs, 0.5)", "true:30,40"},
      {"cs.initWithDuration(1, pts)",
       "js_cocos2dx_CardinalSplineTo_initWithDuration : wrong number of arguments: 2, was expecting 3"},
      {"cs.initWithDuration(1, [5], 0)",
       "js_cocos2dx_CardinalSplineTo_initWithDuration : Error processing arguments"},
      {"cc.CardinalSplineTo.prototype.initWithDuration.call({}, 1, pts, 0)",
       "js_cocos2dx_CardinalSplineTo_initWithDuration : Invalid Native Object"},
      {"var cr = cc.CatmullRomTo.create(1, pts); (cr instanceof cc.CatmullRomTo) + ':' + at(cr)", "true:30,0"},
      {"cr.initWithDuration(2, pts) + ',' + cr.getDuration()", "true,2"},
      {"cr.initWithDuration(2)",
       "js_cocos2dx_CatmullRom_initWithDuration : wrong number of arguments: 1, was expecting 2"},
      {"cr.initWithDuration(2, {})", "js_cocos2dx_CatmullRom_initWithDuration : Error processing arguments"},
      {"cc.CatmullRomBy.prototype.initWithDuration.call(cr, 1, pts)",
       "js_cocos2dx_CatmullRom_initWithDuration : Invalid Native Object"},
      {"cc.CatmullRomBy.create(1, [5])", "Error processing arguments"},
      {"cc.CatmullRomBy.create(1)", "wrong number of arguments: 1, was expecting 2"},
      {"at(cc.CatmullRomBy.create(1, pts).reverse())", "-30,40"},
  });
}

// Wrapping makes a new outer native action and binds the existing script object to it. The object
// keeps its identity and prototype, so its own class no longer tells what it drives. The cases
// therefore look at the class of a clone, which is made from the bound native, to see what the
// object stands for now.
TEST_F(MotionScripts, WrappingRebindsOneScriptObject) {
  evalText("var a = cc.MoveBy.create(1, {x: 10, y: 0});");
  // The natives of the outer class are borrowed through call, because the object's prototype chain
  // is still that of a move and does not hold them. An elastic easing given no param takes the
  // default period.
  expectCases({
      {"a.easing({tag: 9}) === a", "true"},
      {"a.clone() instanceof cc.EaseElasticIn", "true"},
      {"cc.EaseElastic.prototype.getPeriod.call(a)", "0.30000001192092896"},
      {"cc.ActionEase.prototype.getInnerAction.call(a) instanceof cc.MoveBy", "true"},
      // The object keeps its class: the move's own natives no longer find a move.
      {"a instanceof cc.MoveBy", "true"},
      {"a.initWithDuration(1, {x: 1, y: 1})", "js_cocos2dx_MoveBy_initWithDuration : Invalid Native Object"},
  });
  // Descriptors apply from left to right, so the last one is outermost: tag 12 wraps the result of
  // tag 3. Entries that are no objects, have an unknown, fractional or string tag, or throw from a
  // getter are skipped, and -0 counts as 0. A tag that needs a param and has none fails the whole
  // call: with e, tag 1 was usable, but tag 2 lacks its param, so the object is still bound to the
  // plain move.
  expectCases({
      {"var b = cc.MoveBy.create(1, {x: 10, y: 0}); b.easing({tag: 0})",
       "js_cocos2dx_ActionInterval_easing : Invalid action: At least one action was expecting parameter"},
      {"b.clone() instanceof cc.MoveBy", "true"},
      {"b.easing({tag: 3}, {tag: 12}) === b", "true"},
      {"b.clone() instanceof cc.EaseBounceIn", "true"},
      {"cc.ActionEase.prototype.getInnerAction.call(b) instanceof cc.EaseExponentialIn", "true"},
      {"var c = cc.MoveBy.create(1, {x: 1, y: 0}); c.easing(5, {tag: 99}, {tag: 2.5}, {tag: -0, param: 2}, null) === c",
       "true"},
      {"c.clone() instanceof cc.EaseIn", "true"},
      {"var d = cc.MoveBy.create(1, {x: 1, y: 0}); d.easing(5, {tag: 99}, {tag: 2.5}, {tag: '34'}) === d"
       " && d.clone() instanceof cc.MoveBy", "true"},
      {"d.easing({get tag() { throw new Error('x'); }}, {tag: 6, get param() { throw 1; }}) === d"
       " && d.clone() instanceof cc.MoveBy", "true"},
      {"d.easing({tag: 18, param: 0, param2: 0, param3: 1, param4: 1}); d.clone() instanceof cc.EaseBezierAction",
       "true"},
      {"d.easing() === d && d.clone() instanceof cc.EaseBezierAction", "true"},
      {"var e = cc.MoveBy.create(1, {x: 1, y: 0}); e.easing({tag: 1, param: 2}, {tag: 2}, {tag: 6})",
       "js_cocos2dx_ActionInterval_easing : Invalid action: At least one action was expecting parameter"},
      {"e.clone() instanceof cc.MoveBy", "true"},
  });
  // Created before the count is taken, so that its own binding is part of the baseline. This one
  // object is used by both lists that follow.
  evalText("var r = cc.DelayTime.create(1);");
  const size_t beforeFailures = jsb_proxy_count();
  // Counts are cut to whole numbers before the check, so 0.5 is 0 and refused. NaN, text, infinity
  // and 2147483648, one above the largest 32-bit int, are refused with the same message. An
  // exception thrown by valueOf reaches the caller unchanged.
  expectCases({
      {"r.repeat()", "js_cocos2dx_ActionInterval_repeat : wrong number of arguments: 0, was expecting 1"},
      {"r.repeat(0.5)", "js_cocos2dx_ActionInterval_repeat : Repeat times must be greater than 0"},
      {"r.repeat(-1)", "js_cocos2dx_ActionInterval_repeat : Repeat times must be greater than 0"},
      {"r.repeat(NaN)", "js_cocos2dx_ActionInterval_repeat : Repeat times must be greater than 0"},
      {"r.repeat('x')", "js_cocos2dx_ActionInterval_repeat : Repeat times must be greater than 0"},
      {"r.repeat(2147483648)", "js_cocos2dx_ActionInterval_repeat : Repeat times must be greater than 0"},
      {"r.repeat(Infinity)", "js_cocos2dx_ActionInterval_repeat : Repeat times must be greater than 0"},
      {"r.repeat({valueOf: function () { throw new Error('no count'); }})", "no count"},
      {"r.repeatForever(1)",
       "js_cocos2dx_ActionInterval_repeatForever : wrong number of arguments: 1, was expecting 0"},
      {"r._speed()", "js_cocos2dx_ActionInterval_speed : wrong number of arguments: 0, was expecting 1"},
      {"r._speed(-0.1)", "js_cocos2dx_ActionInterval_speed : Speed must not be negative"},
      {"cc.ActionInterval.prototype.repeat.call({}, 2)",
       "js_cocos2dx_ActionInterval_repeat : Invalid Native Object"},
      {"cc.ActionInterval.prototype.easing.call(5)",
       "js_cocos2dx_ActionInterval_easing : Invalid Native Object"},
  });
  // A failing wrapper changes no binding.
  EXPECT_EQ(jsb_proxy_count(), beforeFailures);
  // Each success wraps the previous result, so the order of the cases matters. 2.9 becomes 2
  // rounds of one second, and the next repeat multiplies that duration by 2147483647. A speed of 0
  // is allowed, and so is NaN, which does not compare as less than 0. In the deep case 4095 wraps
  // succeed, numbered 0 to 4094, and the next one throws with i at 4095 while the object still
  // drives the last good wrapper.
  expectCases({
      {"r.clone() instanceof cc.DelayTime", "true"},
      {"r.repeat(2.9) === r && r.getDuration()", "2"},
      {"r.clone() instanceof cc.Repeat", "true"},
      {"r.repeat(2147483647); r.getDuration() > 1e9", "true"},
      {"r.repeatForever() === r && r.clone() instanceof cc.RepeatForever", "true"},
      {"cc.RepeatForever.prototype.getInnerAction.call(r) instanceof cc.Repeat", "true"},
      {"r._speed(0) === r && cc.Speed.prototype._getSpeed.call(r)", "0"},
      {"r.clone() instanceof cc.Speed", "true"},
      // A speed is no interval action: the wrappers refuse it.
      {"r.repeat(2)", "js_cocos2dx_ActionInterval_repeat : Invalid Native Object"},
      {"var f = cc.DelayTime.create(1); f._speed('fast'); cc.Speed.prototype._getSpeed.call(f)", "NaN"},
      // A wrapper the engine refuses (nested too deeply) leaves the binding as it was.
      {"var deep = cc.DelayTime.create(1), msg;"
       "try { for (var i = 0; i < 5000; i++) deep.repeatForever(); } catch (e) { msg = e.message + ':' + i; }"
       "msg + ':' + (cc.RepeatForever.prototype.getInnerAction.call(deep) instanceof cc.RepeatForever)",
       "js_cocos2dx_ActionInterval_repeatForever : Invalid action:4095:true"},
  });
}

// Checks that the link between script object and native stays correct when objects are moved or
// collected between wraps. A link that was missed while rebinding would show as a lost identity, a
// changed binding count or a wrong class at the end.
TEST_F(MotionScripts, RebindingSurvivesMovesAndCollections) {
  // This retain is paired with the release in the last case of the test.
  evalText("var w = cc.MoveBy.create(1, {x: 5, y: 0}); w.retain();");
  // Taken once w exists, so it includes its binding. Wrapping replaces that binding one for one,
  // and the number must stay the same after each step.
  const size_t bound = jsb_proxy_count();
  // Applied in turn to the same object, these nest from the inside out: an easing, two repeats,
  // two more easings, then a speed of 2 around the lot.
  const char* steps[] = {"w.easing({tag: 6})", "w.repeat(2)", "w.easing({tag: 20}, {tag: 33})", "w._speed(2)"};
  for (const char* step : steps) {
    // Run both before and after the wrap, so that the old binding and the new one each go through
    // a collection.
    churnAndCollect();
    EXPECT_EQ(run((std::string("(") + step + ") === w").c_str()), "true") << step;
    churnAndCollect();
    EXPECT_EQ(jsb_proxy_count(), bound) << step;
  }
  // The inner repeat runs a one-second move twice, so it lasts 2 seconds and covers 2 * 5 = 10. At
  // double speed that takes one second. The step of 0 comes first because the first step of an
  // interval action only starts its clock and does not count its time. Inner actions are asked for
  // only here, after the loop, as fetching one as a script object may add a binding.
  expectCases({
      {"w.clone() instanceof cc.Speed", "true"},
      {"var m = new cc.Node(); w.startWithTarget(m); w.step(0); w.step(1); m.getPosition().x", "10"},
      {"w.isDone()", "true"},
      {"cc.Speed.prototype.getInnerAction.call(w) instanceof cc.EaseCubicActionInOut", "true"},
      {"w.release(); 1", "1"},
  });
}

}  // namespace
