// cc.Node geometry: renamed natives, the two overloads, and transforms
// checked against hand-computed values.
#include "Touch.h"
#include "nodes_fixture.h"

using namespace cocos2d;

namespace {

class NodeGeometry : public nodetest::NodesTest {
 protected:
  void SetUp() override {
    NodesTest::SetUp();
    // Affine transforms and points as rounded text.
    evalText("function at(t) { return [t.a, t.b, t.c, t.d, t.tx, t.ty].map(r).join(); }"
             "function pt(p) { return r(p.x) + ',' + r(p.y); }");
  }
};

TEST_F(NodeGeometry, RenamedNativesAndOverloadEdges) {
  evalText("var g = new cc.Node();");
  expectCases({
      {"g.setVertexZ(3); g.getVertexZ()", "3"},
      {"g.setVertexZ()", "js_cocos2dx_Node_setPositionZ : wrong number of arguments: 0, was expecting 1"},
      {"g.setRotationX(NaN)", "js_cocos2dx_Node_setRotationSkewX : Error processing arguments"},
      {"g.setRotationY(30); g.getRotationY() + ':' + g.getRotationX()", "30:0"},
      {"g.getNodeToParentTransform3D(1)",
       "js_cocos2dx_Node_getNodeToParentTransform : wrong number of arguments: 1, was expecting 0"},
      {"g.getNodeToParentTransform(1)",
       "js_cocos2dx_Node_getNodeToParentAffineTransform : wrong number of arguments: 1, was expecting 0"},
      {"g.getWorldToNodeTransform3D(1)",
       "js_cocos2dx_Node_getWorldToNodeTransform : wrong number of arguments: 1, was expecting 0"},
      {"Object.keys(g.getNodeToParentTransform()).length + ':' + g.getNodeToParentTransform3D().length", "6:16"},
      {"g.getPosition(1, 2)", "js_cocos2dx_Node_getPosition : wrong number of arguments"},
      {"g.getPosition(1)", "js_cocos2dx_Node_getPosition : wrong number of arguments"},
      {"g.setPositionX(4); g.setPositionY(5); pt(g.getPosition())", "4,5"},
      {"g.setScale(2); [g.getScaleX(), g.getScaleY(), g.getScaleZ(), g.getScale()].join()", "2,2,2,2"},
      {"g.setScale(2, 3); [g.getScaleX(), g.getScaleY()].join()", "2,3"},
      {"g.setScale(2, NaN)", "js_cocos2dx_Node_setScale : wrong number of arguments"},
      {"g.setScale(1, 2, 3)", "js_cocos2dx_Node_setScale : wrong number of arguments"},
      {"g.convertToNodeSpace(5)", "js_cocos2dx_Node_convertToNodeSpace : Error processing arguments"},
      {"g.convertTouchToNodeSpace(null)", "js_cocos2dx_Node_convertTouchToNodeSpace : Error processing arguments"},
      {"g.convertTouchToNodeSpaceAR({})", "Invalid Native Object"},
      {"g.setPosition3D({x: 1, y: 2, z: 3}); JSON.stringify(g.getPosition3D())", "{\"x\":1,\"y\":2,\"z\":3}"},
      {"g.setRotationQuat({x: 0, y: 0, z: 0, w: NaN})", "js_cocos2dx_Node_setRotationQuat : Error processing arguments"},
  });
}

TEST_F(NodeGeometry, NodeToParentFromPositionAnchorRotationAndScale) {
  // Position (10, 20), anchor (0.5, 0.5) of 100 x 50, rotation 90 (clockwise),
  // scale 2: the origin goes to (10, 20) + R * 2 * (-50, -25) = (-40, 120);
  // the x axis to (0, -2), the y axis to (2, 0).
  Node* n = new Node();
  n->setPosition(Vec2(10, 20));
  n->setContentSize(Size(100, 50));
  n->setAnchorPoint(Vec2(0.5f, 0.5f));
  n->setRotation(90);
  n->setScale(2);
  expose("n", n);
  Node* parent = new Node();
  parent->setPosition(Vec2(100, 0));
  parent->setScale(0.5f);
  parent->addChild(n);
  expose("parent", parent);
  n->release();
  expectCases({
      {"at(n.getNodeToParentTransform())", "0,-2,2,0,-40,120"},
      {"var m = n.getNodeToParentTransform3D(); [m[0], m[1], m[4], m[5], m[12], m[13], m[10]].map(r).join()",
       "0,-2,2,0,-40,120,2"},
      {"at(n.getParentToNodeTransform())", "0,0.5,-0.5,0,60,20"},
      {"pt(n.getAnchorPointInPoints())", "50,25"},
      {"var b = n.getBoundingBox(); [b.x, b.y, b.width, b.height].map(r).join()", "-40,-80,100,200"},
      // world: the parent halves and moves by (100, 0)
      {"at(n.getNodeToWorldTransform())", "0,-1,1,0,80,60"},
      {"var w = n.getNodeToWorldTransform3D(); r(w[12]) + ',' + r(w[13])", "80,60"},
      {"at(n.getWorldToNodeTransform())", "0,1,-1,0,60,-80"},
      {"var i = n.getWorldToNodeTransform3D(); r(i[12]) + ',' + r(i[13])", "60,-80"},
      {"pt(n.convertToNodeSpace({x: 80, y: 60}))", "0,0"},
      {"pt(n.convertToNodeSpace({x: 81, y: 60}))", "0,1"},
      {"pt(n.convertToNodeSpaceAR({x: 80, y: 60}))", "-50,-25"},
      // anchor ignored for position: the origin sits at the position
      {"n.ignoreAnchorPointForPosition(true); n.isIgnoreAnchorPointForPosition() + ':' + at(n.getNodeToParentTransform())",
       "true:0,-2,2,0,10,20"},
  });
  parent->release();
}

TEST_F(NodeGeometry, SkewRotationSkewAnd3DRotation) {
  expectCases({
      // skewX shears x by tan(skewX) * y, skewY y by tan(skewY) * x
      {"var s = new cc.Node(); s.setSkewX(45); at(s.getNodeToParentTransform())", "1,0,1,1,0,0"},
      {"s.setSkewX(0); s.setSkewY(45); at(s.getNodeToParentTransform()) + ':' + s.getSkewY()", "1,1,0,1,0,0:45"},
      // only the x axis turns (clockwise)
      {"var k = new cc.Node(); k.setRotationX(90); at(k.getNodeToParentTransform())", "0,-1,0,1,0,0"},
      // y by 90 about the y axis (right-handed): x goes to -z
      {"var d = new cc.Node(); d.setRotation3D({x: 0, y: 90, z: 0}); var m = d.getNodeToParentTransform3D();"
       "[m[0], m[1], m[2], m[8], m[10]].map(r).join()", "0,0,-1,1,0"},
      {"var q = d.getRotationQuat(); [q.x, q.y, q.z, q.w].map(r).join()", "0,0.707,0,0.707"},
      {"var v = d.getRotation3D(); [v.x, v.y, v.z].join()", "0,90,0"},
      // a quarter turn counterclockwise about z is the 2D rotation -90
      {"var z = new cc.Node(); z.setRotationQuat({x: 0, y: 0, z: Math.SQRT1_2, w: Math.SQRT1_2});"
       "r(z.getRotation()) + ':' + at(z.getNodeToParentTransform())", "-90:0,1,-1,0,0,0"},
      {"var e = z.getRotation3D(); [e.x, e.y, e.z].map(r).join()", "0,0,-90"},
      {"z.setRotation(30); var q2 = z.getRotationQuat(); [q2.z, q2.w].map(r).join()", "-0.259,0.966"},
  });
}

TEST_F(NodeGeometry, PositionsAndTransformsThatAreSetOutright) {
  expectCases({
      {"var p = new cc.Node(), c = new cc.Node(); p.addChild(c);"
       "c.setNormalizedPosition({x: 0.5, y: 0.25}); pt(c.getNormalizedPosition())", "0.5,0.25"},
      // the custom transform holds until a geometry setter runs
      {"var t = new cc.Node(); var m = [1,0,0,0, 0,1,0,0, 0,0,1,0, 7,8,9,1]; t.setNodeToParentTransform(m);"
       "at(t.getNodeToParentTransform()) + ':' + t.getNodeToParentTransform3D()[14]", "1,0,0,1,7,8:9"},
      {"t.setPositionX(1); at(t.getNodeToParentTransform())", "1,0,0,1,1,0"},
      {"t.setNodeToParentTransform(5)", "js_cocos2dx_Node_setNodeToParentTransform : Error processing arguments"},
  });
  // A normalized position is a fraction of the parent's content size.
  Node* parent = new Node();
  Node* child = new Node();
  parent->setContentSize(Size(200, 100));
  parent->addChild(child);
  child->release();  // the parent holds it now
  child->setNormalizedPosition(Vec2(0.5f, 0.25f));
  EXPECT_EQ(child->getPosition(), Vec2(100, 25));
  EXPECT_FLOAT_EQ(child->getNodeToParentTransform().m[12], 100);
  child->setPosition(Vec2(3, 4));
  EXPECT_EQ(child->getPosition(), Vec2(3, 4));
  // Touches convert like points, by their location in the scene (the
  // window's point flipped by the window height).
  auto* touch = new Touch();
  touch->setTouchInfo(0, 103, Director::getInstance()->getWinSize().height - 29);
  EXPECT_EQ(child->convertTouchToNodeSpace(touch), Vec2(100, 25));
  child->setContentSize(Size(10, 10));
  child->setAnchorPoint(Vec2(1, 1));
  EXPECT_EQ(child->convertTouchToNodeSpaceAR(touch), Vec2(100, 25));
  touch->release();
  parent->release();
}

}  // namespace
