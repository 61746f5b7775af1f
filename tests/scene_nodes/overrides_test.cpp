// The hand-written node, layer, scene, clipping-node, grid and camera
// overrides: their two forms, counts and messages.
#include "Grid.h"
#include "nodes/NodeGrid.h"
#include "scene_nodes_fixture.h"

namespace {

using scenetest::SceneNodesTest;

// Each setter takes one object or two separate numbers, and both must store the same value. The
// count error mentions only the one-argument form, even though two arguments are accepted.
TEST_F(SceneNodesTest, TwoFormSettersAgreeAndReportWithoutNames) {
  evalText("var a = new cc.Node(), b = new cc.Node();");
  // Separate numbers are converted loosely, but a single argument has to be a usable object, so
  // undefined is an error there while NaN passes as a number. Storage is in floats: 0.1 reads back
  // as Math.fround(0.1), and 1e40 exceeds the float range and becomes Infinity.
  expectCases({
      {"a.setPosition({x: 3, y: -4}); b.setPosition(3, -4); rs(a.getPosition()) + ':' + rs(b.getPosition())",
       "3,-4:3,-4"},
      {"a.setAnchorPoint({x: 0.5, y: 1}); b.setAnchorPoint(0.5, 1); rs(a.getAnchorPoint()) + ':' + rs(b.getAnchorPoint())",
       "0.5,1:0.5,1"},
      {"a.setContentSize({width: 10, height: 20}); b.setContentSize(10, 20);"
       " rs(a.getContentSize()) + ':' + rs(b.getContentSize())",
       "10,20:10,20"},
      // numbers through ToNumber: NaN is accepted, strings of digits read as numbers
      {"b.setContentSize(10, 'tall'); var s = b.getContentSize(); s.width + ',' + isNaN(s.height)", "10,true"},
      {"b.setPosition('7', NaN); b.getPositionX() + ',' + isNaN(b.getPositionY())", "7,true"},
      // float narrowing of the separate numbers
      {"b.setPosition(0.1, 1e40); [b.getPositionX() === Math.fround(0.1), b.getPositionY()].join()",
       "true,Infinity"},
      {"a.setPosition(1, 2, 3)", "wrong number of arguments: 3, was expecting 1"},
      {"a.setContentSize()", "wrong number of arguments: 0, was expecting 1"},
      {"a.setAnchorPoint(undefined)", "Error processing arguments"},
      {"cc.Node.prototype.setPosition.call({}, 1, 2)", "Invalid Native Object"},
      {"cc.Node.prototype.setPosition.call(7, 1, 2)", "Invalid Native Object"},
  });
  // The argument error is logged from the native; the others are not.
  auto [error, log] = errorAndLog("a.setPosition(null)");
  // The thrown text carries no function name, so the log entry is the only place that identifies
  // the native.
  EXPECT_EQ(error, "Error processing arguments");
  EXPECT_NE(log.find("Function: js_cocos2dx_CCNode_setPosition"), std::string::npos) << log;
  // std::tie assigns into the two existing variables, which lets a second call reuse them.
  std::tie(error, log) = errorAndLog("cc.Node.prototype.setContentSize.call({}, 1, 2)");
  EXPECT_EQ(error, "Invalid Native Object");
  // A wrong receiver is reported by the exception alone, so nothing may be logged.
  EXPECT_EQ(log, "");
}

// Unlike the setters above, setColor puts a function name in its errors. Colour parts wrap to a
// byte: 300 - 256 = 44.
TEST_F(SceneNodesTest, SetColorReportsUnderTheEngineMethodsName) {
  evalText("var n = new cc.Node();");
  expectCases({
      {"n.setColor({r: 10, g: 20, b: 300}); rs(n.getColor())", "10,20,44"},
      {"n.setColor()", "js_cocos2dx_Node_setColor : wrong number of arguments: 0, was expecting 1"},
      {"n.setColor(1, 2)", "js_cocos2dx_Node_setColor : wrong number of arguments: 2, was expecting 1"},
  });
  auto [error, log] = errorAndLog("n.setColor(null)");
  EXPECT_EQ(error, "js_cocos2dx_Node_setColor : Error processing arguments");
  // The exception says Node and the log says CCNode. Both spellings are expected, so neither can
  // be changed to match the other without failing here.
  EXPECT_NE(log.find("Function: js_cocos2dx_CCNode_setColor"), std::string::npos) << log;
  std::tie(error, log) = errorAndLog("cc.Node.prototype.setColor.call('text', {r: 1, g: 2, b: 3})");
  EXPECT_EQ(error, "js_cocos2dx_Node_setColor : Invalid Native Object");
  // Here a wrong receiver is logged too, in contrast to setContentSize in the previous test.
  EXPECT_NE(log.find("Function: js_cocos2dx_CCNode_setColor"), std::string::npos) << log;
}

TEST_F(SceneNodesTest, WorldSpaceConversionsTakeAnOptionalPoint) {
  // The size of 4 by 6 with a centred anchor puts the anchor 2 right and 3 up from the child's
  // origin. That keeps the plain and the AR conversions apart.
  evalText("var parent = new cc.Node(), child = new cc.Node(); parent.setPosition(100, 0);"
           "parent.addChild(child); child.setPosition(10, 20); child.setContentSize(4, 6);"
           "child.setAnchorPoint(0.5, 0.5);");
  // The origin is at 100 + 10 - 2 = 108 and 20 - 3 = 17. The AR form measures from the anchor at
  // (110, 20) instead, so passing it (-2, -3) leads back to (108, 17).
  expectCases({
      // the child's origin is its position less its anchor in points
      {"rs(child.convertToWorldSpace())", "108,17"},
      {"rs(child.convertToWorldSpace({x: 1, y: 1}))", "109,18"},
      {"rs(child.convertToWorldSpaceAR())", "110,20"},
      {"rs(child.convertToWorldSpaceAR({x: -2, y: -3}))", "108,17"},
      {"child.convertToWorldSpace(1, 2)",
       "js_cocos2dx_CCNode_convertToWorldSpace : wrong number of arguments: 2, was expecting 0 or 1"},
      {"child.convertToWorldSpaceAR(1, 2, 3)",
       "js_cocos2dx_CCNode_convertToWorldSpaceAR : wrong number of arguments: 3, was expecting 0 or 1"},
      {"child.convertToWorldSpace(null)", "js_cocos2dx_CCNode_convertToWorldSpace : Error processing arguments"},
      {"cc.Node.prototype.convertToWorldSpaceAR.call({})",
       "js_cocos2dx_CCNode_convertToWorldSpaceAR : Invalid Native Object"},
  });
}

TEST_F(SceneNodesTest, AdditionalTransformTriesTheMatrixThenTheAffineForm) {
  // The at helper maps the local point (1, 1) rather than the origin, so that scaling shows up as
  // well as translation.
  evalText("var n = new cc.Node();"
           "var at = function () { return rs(n.convertToWorldSpace({x: 1, y: 1})); };");
  // The matrix stores its translation in elements 12 and 13: 2 * 1 + 5 = 7 and 3 * 1 + 7 = 10. The
  // affine form then gives 1 - 1 = 0 and 1 + 4 = 5, so a new transform replaces the old one and
  // does not add to it. Three elements are too few for a matrix, so that array falls through to
  // the affine form. Values that fit neither form, such as null, end in the count error.
  expectCases({
      {"n.setAdditionalTransform([2,0,0,0, 0,3,0,0, 0,0,1,0, 5,7,0,1]); at()", "7,10"},
      {"n.setAdditionalTransform({a: 1, b: 0, c: 0, d: 1, tx: -1, ty: 4}); at()", "0,5"},
      // the affine form takes any object (missing members read as NaN)
      {"n.setAdditionalTransform([1, 2, 3]); isNaN(n.convertToWorldSpace().x)", "true"},
      // a string converts through its wrapper object, as the affine conversion does
      {"n.setAdditionalTransform('x')", "undefined"},
      {"n.setAdditionalTransform([1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]); at()", "1,1"},
      {"n.setAdditionalTransform(undefined)", "js_cocos2dx_Node_setAdditionalTransform : wrong number of arguments"},
      {"n.setAdditionalTransform(null)", "js_cocos2dx_Node_setAdditionalTransform : wrong number of arguments"},
      {"n.setAdditionalTransform()", "js_cocos2dx_Node_setAdditionalTransform : wrong number of arguments"},
      {"n.setAdditionalTransform([], [])", "js_cocos2dx_Node_setAdditionalTransform : wrong number of arguments"},
      {"cc.Node.prototype.setAdditionalTransform.call({}, [])",
       "js_cocos2dx_Node_setAdditionalTransform : Invalid Native Object"},
  });
}

TEST_F(SceneNodesTest, InitialisersCallTheNodesOwnInit) {
  // Borrowing a prototype's init works for a derived object, as with cc.Layer's init on a colour
  // layer, but not for an unrelated node. For the clipping node, init without an argument clears
  // the stencil set by the case before it, so those two must stay in this order.
  expectCases({
      {"var l = new cc.Layer(); l.setContentSize(1, 1); l.init()", "true"},
      {"l.init(1)", "js_cocos2dx_CCLayer_init : wrong number of arguments: 1, was expecting 0"},
      {"cc.Layer.prototype.init.call(new cc.Node())", "js_cocos2dx_CCLayer_init : Invalid Native Object"},
      // the colour layer's own init lies nearer on the prototype chain
      {"var lc = new cc.LayerColor(); lc.init === cc.LayerColor.prototype.init && lc.init !== cc.Layer.prototype.init",
       "true"},
      {"cc.Layer.prototype.init.call(lc)", "true"},
      {"var sc = new cc.Scene(); sc.init()", "true"},
      {"sc.init(0)", "js_cocos2dx_Scene_init : wrong number of arguments: 1, was expecting 0"},
      {"cc.Scene.prototype.init.call(new cc.Layer())", "js_cocos2dx_Scene_init : Invalid Native Object"},
      {"var clip = new cc.ClippingNode(), st = new cc.Node(); clip.init(st) + ':' + (clip.getStencil() === st)",
       "true:true"},
      {"clip.init() + ':' + clip.getStencil()", "true:null"},
      {"clip.init(5)", "js_cocos2dx_ClippingNode_init : Error processing arguments"},
      {"clip.init({})", "Invalid Native Object"},
      {"clip.init(st, st)", "js_cocos2dx_ClippingNode_init : wrong number of arguments: 2, was expecting 1"},
      {"cc.ClippingNode.prototype.init.call(st)", "js_cocos2dx_ClippingNode_init : Invalid Native Object"},
  });
  // A colour layer is no scene, so the call fails. The log spells the native CCScene, while the
  // thrown messages above say Scene.
  auto [error, log] = errorAndLog("sc.init.call(lc)");
  EXPECT_NE(log.find("Function: js_cocos2dx_CCScene_init"), std::string::npos) << log;
}

TEST_F(SceneNodesTest, SetGridRetainsTheGridAndNullRemovesIt) {
  evalText("var ng = new cc.NodeGrid(), grid = new cc.Grid3D();");
  auto* grid = nativeOf<cocos2d::GridBase>("grid");
  ASSERT_NE(grid, nullptr);
  // Taken before the grid is handed over, so that the later checks do not depend on how many
  // references the script side holds.
  unsigned before = grid->getReferenceCount();
  // Only the first call succeeds. The failing ones come after it on purpose: each must leave the
  // stored grid and its reference alone.
  expectCases({
      {"ng.setGrid(grid)", "undefined"},
      {"ng.setGrid(7)", "js_cocos2dx_NodeGrid_setGrid : Error processing arguments"},
      {"ng.setGrid(undefined)", "js_cocos2dx_NodeGrid_setGrid : Error processing arguments"},
      {"ng.setGrid({})", "Invalid Native Object"},
      {"ng.setGrid()", "js_cocos2dx_NodeGrid_setGrid : wrong number of arguments: 0, was expecting 1"},
      {"cc.NodeGrid.prototype.setGrid.call(true, null)", "js_cocos2dx_NodeGrid_setGrid : Invalid Native Object"},
  });
  // One more than before shows that the node retained the grid once, and that no failed call
  // released it or retained it again.
  EXPECT_EQ(grid->getReferenceCount(), before + 1);
  EXPECT_EQ(nativeOf<cocos2d::NodeGrid>("ng")->getGrid(), grid);
  // Null is a valid argument that means no grid, whereas undefined was refused above.
  evalText("ng.setGrid(null)");
  // The node's reference is gone, but the grid itself lives on through the script variable, so the
  // pointer can still be read.
  EXPECT_EQ(grid->getReferenceCount(), before);
  EXPECT_EQ(nativeOf<cocos2d::NodeGrid>("ng")->getGrid(), nullptr);
}

TEST_F(SceneNodesTest, DescendantsOfABatchNodeInListOrder) {
  // The sprites are created from the same texture as the batch node, which a batch node requires
  // of its children. Comparing e with d shows that each call builds its own array, so one fetched
  // earlier does not follow later changes. Without children the result is an empty array, not
  // null.
  expectCases({
      {"var tex = new cc.Texture2D(); var bn = cc.SpriteBatchNode.createWithTexture(tex);"
       "var a = cc.Sprite.createWithTexture(tex), b = cc.Sprite.createWithTexture(tex);"
       "bn.addChild(a); bn.addChild(b); var d = bn.getDescendants();"
       "[d.length, d[0] === a, d[1] === b, Array.isArray(d)].join()",
       "2,true,true,true"},
      // A removed sprite leaves the list; a later call gives a new array.
      {"bn.removeChild(a); var e = bn.getDescendants(); [e.length, e[0] === b, e !== d].join()",
       "1,true,true"},
      {"cc.SpriteBatchNode.createWithTexture(tex).getDescendants().length", "0"},
      {"bn.getDescendants(1)",
       "js_cocos2dx_SpriteBatchNode_getDescendants : wrong number of arguments: 1, was expecting 0"},
      {"cc.SpriteBatchNode.prototype.getDescendants.call(new cc.Node())",
       "js_cocos2dx_SpriteBatchNode_getDescendants : Invalid Native Object"},
      {"cc.SpriteBatchNode.prototype.getDescendants.call(1)",
       "js_cocos2dx_SpriteBatchNode_getDescendants : Invalid Native Object"},
  });
}

TEST_F(SceneNodesTest, TextureLoadedTellsWhetherTheSpriteHasATexture) {
  // The answer follows the sprite's current state: false for a bare sprite and true once a texture
  // is set. The error for a wrong receiver has no function name. The last case pins the function's
  // declared length of 0 and that it is enumerable on the prototype.
  expectCases({
      {"var sp = new cc.Sprite(); sp.textureLoaded()", "false"},
      // any arguments are accepted
      {"sp.setTexture(new cc.Texture2D()); sp.textureLoaded(1, 2, 3)", "true"},
      {"cc.Sprite.prototype.textureLoaded.call(new cc.Node())", "Invalid Native Object"},
      {"cc.Sprite.prototype.textureLoaded.length + ':' +"
       " cc.Sprite.prototype.propertyIsEnumerable('textureLoaded')",
       "0:true"},
  });
}

}  // namespace
