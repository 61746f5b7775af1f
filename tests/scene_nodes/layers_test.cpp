// cc.Layer and its family: tables, overload blocks, byte opacities, the
// multiplex's switching.
#include "nodes/Layer.h"
#include "scene_nodes_fixture.h"

namespace {

using scenetest::SceneNodesTest;

// An empty table for cc.LayerRGBA.prototype means that it defines nothing itself. The identity
// case at the end shows where its ctor comes from instead.
TEST_F(SceneNodesTest, LayerTablesInTheirOrderWithLengths) {
  expectCases({
      {"own(cc.Layer.prototype)", "ctor/0,init/0"},
      {"own(cc.Layer)", "create/0"},
      {"own(cc.LayerColor.prototype)",
       "changeWidthAndHeight/2,getBlendFunc/0,setBlendFunc/1,changeWidth/1,init/1,changeHeight/1,ctor/0"},
      {"own(cc.LayerColor)", "create/0"},
      {"own(cc.LayerGradient.prototype)",
       "getStartColor/0,isCompressedInterpolation/0,getStartOpacity/0,setVector/1,setStartOpacity/1,"
       "setCompressedInterpolation/1,setEndOpacity/1,getVector/0,setEndColor/1,initWithColor/2,"
       "getEndColor/0,getEndOpacity/0,setStartColor/1,ctor/0"},
      {"own(cc.LayerGradient)", "create/0"},
      {"own(cc.LayerMultiplex.prototype)",
       "initWithArray/1,switchToAndReleaseMe/1,addLayer/1,switchTo/1,ctor/0"},
      {"own(cc.LayerRGBA.prototype)", ""},
      {"own(cc.LayerRGBA)", "create/0"},
      {"own(cc.NodeRGBA.prototype)", "ctor/0"},
      // the inherited "ctor" of cc.LayerRGBA is cc.Layer's
      {"cc.LayerRGBA.prototype.ctor === cc.Layer.prototype.ctor", "true"},
  });
}

// Argument types take part in the choice as well as the count: three arguments with 'wide' as the
// height match no block and end in the same count error as two. A gradient made from two colours
// alone gets the vector (0, -1). The doubled underscores in the cc.LayerRGBA message are part of
// the expected text.
TEST_F(SceneNodesTest, LayerFactoriesPickTheirBlockByCount) {
  expectCases({
      {"var c = cc.LayerColor.create({r: 1, g: 2, b: 3, a: 4}, 30, 40);"
       " [rs(c.getContentSize()), rs(c.getColor()), c.getOpacity()].join(':')",
       "30,40:1,2,3:4"},
      {"cc.LayerColor.create({r: 1, g: 2, b: 3, a: 4}, 30)", "js_cocos2dx_LayerColor_create : wrong number of arguments"},
      {"cc.LayerColor.create({r: 1, g: 2, b: 3, a: 4}, 30, 'wide')",
       "js_cocos2dx_LayerColor_create : wrong number of arguments"},
      {"cc.LayerColor.create() instanceof cc.LayerColor", "true"},
      {"cc.LayerColor.create({r: 9, g: 9, b: 9, a: 9}).getOpacity()", "9"},
      {"var g = cc.LayerGradient.create({r: 1, g: 2, b: 3, a: 40}, {r: 4, g: 5, b: 6, a: 50}, {x: 1, y: 0});"
       " [rs(g.getStartColor()), rs(g.getEndColor()), g.getStartOpacity(), g.getEndOpacity(), rs(g.getVector())].join(':')",
       "1,2,3:4,5,6:40:50:1,0"},
      {"rs(cc.LayerGradient.create({r: 0, g: 0, b: 0, a: 0}, {r: 0, g: 0, b: 0, a: 0}).getVector())", "0,-1"},
      {"cc.LayerGradient.create(1)", "js_cocos2dx_LayerGradient_create : wrong number of arguments"},
      {"cc.Layer.create(1)", "js_cocos2dx_Layer_create : wrong number of arguments"},
      {"cc.LayerRGBA.create() instanceof cc.LayerRGBA", "true"},
      {"cc.LayerRGBA.create(0)", "js_cocos2dx___LayerRGBA_create : wrong number of arguments"},
  });
}

TEST_F(SceneNodesTest, ColourLayerInitAndSizeChanges) {
  // Both objects come from bare constructors, so the cases can call the init functions on them
  // directly.
  evalText("var c = new cc.LayerColor(), g = new cc.LayerGradient();");
  // Errors from the script function init carry the name initWithColor. Unlike create, init refuses
  // an empty argument list. The width and height setters each leave the other side alone, so 11,12
  // becomes 3,4 in two steps.
  expectCases({
      {"c.init({r: 5, g: 6, b: 7, a: 8}, 11, 12) + ':' + rs(c.getContentSize()) + ':' + c.getOpacity()",
       "true:11,12:8"},
      {"c.init({r: 5, g: 6, b: 7, a: 8}, 11)", "js_cocos2dx_LayerColor_initWithColor : wrong number of arguments"},
      {"c.init()", "js_cocos2dx_LayerColor_initWithColor : wrong number of arguments"},
      {"cc.LayerColor.prototype.init.call(new cc.Layer(), {r: 0, g: 0, b: 0, a: 0})",
       "js_cocos2dx_LayerColor_initWithColor : Invalid Native Object"},
      {"c.changeWidth(3); c.changeHeight(4); rs(c.getContentSize())", "3,4"},
      {"c.changeWidthAndHeight(5, 6); rs(c.getContentSize())", "5,6"},
      {"c.changeWidthAndHeight(5)",
       "js_cocos2dx_LayerColor_changeWidthAndHeight : wrong number of arguments: 1, was expecting 2"},
      {"c.changeWidth(NaN)", "js_cocos2dx_LayerColor_changeWidth : Error processing arguments"},
      {"c.setBlendFunc({src: 1, dst: 0}); rs(c.getBlendFunc())", "1,0"},
      // a gradient has its own initWithColor (two or three arguments) and the
      // colour layer's init (one or three)
      {"g.initWithColor({r: 1, g: 1, b: 1, a: 1}, {r: 2, g: 2, b: 2, a: 2}) + ':' + g.getEndOpacity()", "true:2"},
      {"g.initWithColor({r: 1, g: 1, b: 1, a: 1})", "js_cocos2dx_LayerGradient_initWithColor : wrong number of arguments"},
      {"g.init({r: 1, g: 1, b: 1, a: 1}) + ':' + g.getOpacity()", "true:1"},
      {"g.init({r: 1, g: 1, b: 1, a: 1}, {r: 2, g: 2, b: 2, a: 2})",
       "js_cocos2dx_LayerColor_initWithColor : wrong number of arguments"},
  });
}

// A number is first cut to a 16-bit integer and then to its low byte, so out-of-range values wrap
// instead of clamping.
TEST_F(SceneNodesTest, GradientOpacitiesAreBytesOfTheSixteenBitRead) {
  evalText("var g = new cc.LayerGradient();");
  // The value is script source pasted into the call, not data: 65536 + 7 is evaluated by the
  // script, and the inner quotes of '12' make it a string.
  struct Case {
    const char* value;
    const char* opacity;
  };
  // 300 is 256 + 44 and leaves 44, 255.9 loses its fraction, -1 becomes 65535 with low byte 255,
  // and 65543 wraps to 7.
  const Case cases[] = {
      {"300", "44"}, {"255.9", "255"}, {"256", "0"}, {"-1", "255"}, {"65536 + 7", "7"}, {"'12'", "12"},
  };
  for (const Case& c : cases) {
    // Start and end opacity have separate setters, so every row is run through both.
    std::string start = std::string("g.setStartOpacity(") + c.value + "); g.getStartOpacity()";
    std::string end = std::string("g.setEndOpacity(") + c.value + "); g.getEndOpacity()";
    EXPECT_EQ(run(start.c_str()), c.opacity) << c.value;
    EXPECT_EQ(run(end.c_str()), c.opacity) << c.value;
  }
  // NaN is refused instead of becoming 0. The boolean setter follows script truthiness, so the
  // text 'no' counts as true and only the empty string here gives false.
  expectCases({
      {"g.setStartOpacity(NaN)", "js_cocos2dx_LayerGradient_setStartOpacity : Error processing arguments"},
      {"g.setCompressedInterpolation(''); g.isCompressedInterpolation()", "false"},
      {"g.setCompressedInterpolation('no'); g.isCompressedInterpolation()", "true"},
      {"g.setVector(null)", "js_cocos2dx_LayerGradient_setVector : Error processing arguments"},
      {"g.setStartColor({r: 7, g: 8, b: 9}); rs(g.getStartColor())", "7,8,9"},
  });
}

TEST_F(SceneNodesTest, MultiplexShowsOneLayerAtATime) {
  // The shown helper looks up a, b and c when it is called, so it goes on working after a variable
  // is given a new layer further down.
  evalText("var a = new cc.Layer(), b = new cc.Layer(), c = new cc.Layer(), m = new cc.LayerMultiplex();"
           "var shown = function () { return m.getChildren().map(function (l) {"
           "  return l === a ? 'a' : l === b ? 'b' : l === c ? 'c' : '?'; }).join(); };");
  // The bad list fails as a whole and names its first wrong entry, index 1. Indexes are cut to
  // integers, so 1.9 selects slot 1. The two releasing switches empty slot 2 (c) and then slot 0
  // (a), which leaves b shown in slot 1 for the checks that follow.
  expectCases({
      // a list holding anything but layers is refused, naming it
      {"m.initWithArray([a, 5, {}, b])",
       "js_cocos2dx_LayerMultiplex_initWithArray : Error processing arguments: element 1 of the list is not a "
       "cc.Layer"},
      {"m.initWithArray([a, b]) + ':' + shown()", "true:a"},
      {"m.initWithArray(5)", "js_cocos2dx_LayerMultiplex_initWithArray : Error processing arguments"},
      {"m.switchTo('1'); shown()", "b"},
      {"m.switchTo('one')", "js_cocos2dx_LayerMultiplex_switchTo : Error processing arguments"},
      {"m.addLayer(c); m.switchTo(2); shown()", "c"},
      {"m.addLayer({})", "Invalid Native Object"},
      {"m.addLayer(null)", "js_cocos2dx_LayerMultiplex_addLayer : Error processing arguments"},
      {"m.switchTo(2); shown()", "c"},
      {"m.switchToAndReleaseMe(0); shown() + ':' + (c.getParent() === null)", "a:true"},
      {"m.switchToAndReleaseMe(1.9); shown()", "b"},
  });
  // Outside the list, or a released layer: nothing changes, with a log line.
  for (const char* call : {"m.switchTo(7)", "m.switchTo(-1)", "m.switchToAndReleaseMe(3)", "m.switchTo(0)"}) {
    // Released layers keep their slots, so the list still has the indexes 0 to 2. That makes 3 the
    // first index past the end, while 0 lies inside the list but is empty.
    testing::internal::CaptureStdout();
    // The refusal is not a script error: the call returns undefined as a successful one would, and
    // only the log tells them apart.
    EXPECT_EQ(run(call), "undefined") << call;
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("nothing changes"), std::string::npos) << call << "\n" << log;
    // The releasing form must not drop the current layer when its target is refused, so b has to
    // stay visible after each call.
    EXPECT_EQ(evalText("shown()"), "b") << call;
  }
  // A layer that another node shows is not taken from it.
  evalText("var other = new cc.Node(); m.addLayer(a = new cc.Layer()); other.addChild(a);");
  // The added layer takes index 3, which was out of range a moment ago. The switch is refused
  // because of its parent, and b stays shown.
  EXPECT_EQ(run("m.switchTo(3); shown() + ':' + (a.getParent() === other)"), "b:true");
}

TEST_F(SceneNodesTest, NodeRGBACtorBindsTheObjectUnderConstruction) {
  // Object.create makes an object with the right prototype but no native node. Calling ctor must
  // attach one to that same object, which the working getChildrenCount proves, and pass its
  // arguments on to _ctor.
  expectCases({
      {"var o = Object.create(cc.NodeRGBA.prototype); o._ctor = function (x) { this.got = x; };"
       " o.ctor(5); [o.got, o.getChildrenCount(), o instanceof cc.Node].join()",
       "5,0,true"},
      {"new cc.NodeRGBA() instanceof cc.NodeRGBA", "true"},
  });
}

}  // namespace
