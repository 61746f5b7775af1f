// cc.DrawNode as scripts see it, the hand-written drawPoly, point buffers
// and arrays as arguments, and cc.Texture2D.prototype.setTexParameters.
#include <gtest/gtest.h>

#include "failing_allocations.h"
#include "gl_fixture.h"
#include "kit/shapes.h"
#include "nodes/DrawNode.h"
#include "textures/Texture2D.h"

using namespace cocos2d;

// Declared at global scope, outside the unnamed namespace, so that it names the generated binding
// defined elsewhere. A later test installs it as a global function, since the prototype's own
// drawPoly is the hand-written one.
bool js_cocos2dx_DrawNode_drawPoly(JSContext* cx, unsigned argc, JS::Value* vp);

namespace {

using DrawKind = DrawNode::Kind;

// Scripts draw through the global `d` while the C++ side reads the recorded primitives through
// `node`, the native object behind it. That way a test checks both what a script gets back and
// what the engine received.
class DrawNodes : public gltest::GLBindings {
 protected:
  // The base SetUp must come first: it starts the host and defines `shape`, `p` and `col`, which
  // the cases here use beside the globals added below.
  void SetUp() override {
    GLBindings::SetUp();
    JS::RootedValue ignored(cx());
    eval("var d = new cc.DrawNode(); var o = {x: 1, y: 2}; var red = {r: 255, g: 0, b: 0, a: 255};"
         "var tri = [{x: 0, y: 0}, {x: 4, y: 0}, {x: 4, y: 3}];",
         &ignored);
    node = nativeOf<DrawNode>("d");
    // A fatal failure in SetUp makes gtest skip the test body, so tests may use `node` without
    // checking it again.
    ASSERT_NE(node, nullptr);
  }
  // Needs at least one recorded primitive, as back() on an empty container is undefined. Call it
  // again after another draw instead of keeping the reference.
  const DrawNode::Primitive& last() const { return node->getPrimitives().back(); }
  size_t count() const { return node->getPrimitives().size(); }

  DrawNode* node = nullptr;
};

// The float comparison allows a few units of rounding, since a channel such as 51 / 255 need not
// come out as exactly the literal 0.2f.
void expectColor(const Color4F& c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

// The table sizes pin how many entries the instance and static tables hold, so adding or removing
// a binding means updating them. The extra parentheses keep the comma in the template arguments
// from splitting the macro's arguments.
TEST_F(DrawNodes, TableAndDefinitions) {
  EXPECT_EQ((jsb::tableFor<DrawNode, false>().size()), 22u);
  EXPECT_EQ((jsb::tableFor<DrawNode, true>().size()), 1u);
  // The rows share one script global and depend on their order: the default blend function is read
  // before the row that replaces it. An expected string is either the result as text or the
  // message of the error thrown.
  expectCases({
      {"shape(cc.DrawNode.prototype, 'drawPoly')", "EW-4"},
      {"cc.DrawNode.create() instanceof cc.DrawNode", "true"},
      {"cc.DrawNode.create(1)", "js_cocos2dx_DrawNode_create : wrong number of arguments"},
      {"JSON.stringify(d.getBlendFunc())", "{\"src\":1,\"dst\":771}"},
      {"d.setBlendFunc({src: 770, dst: 1}); JSON.stringify(d.getBlendFunc())", "{\"src\":770,\"dst\":1}"},
      {"d.onDraw([1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], 0) + ' ' + d.onDrawGLLine([1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], 3)",
       "undefined undefined"},
      {"d.onDrawGLPoint([1], 0)", "array length error: 1, was expecting 16"},
      {"d.onDraw([1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], NaN)", "js_cocos2dx_DrawNode_onDraw : Error processing arguments"},
  });
}

// Colours come on the 0-255 scale and reach the engine divided by 255.
TEST_F(DrawNodes, PrimitivesAreRecordedWithTheirConvertedColours) {
  // `col` is 51, 102, 153, 204, which divided by 255 gives 0.2, 0.4, 0.6, 0.8. Four different
  // values make a swapped channel show.
  EXPECT_EQ(run("d.drawDot(o, 3, col)"), "undefined");
  EXPECT_EQ(last().kind, DrawKind::Dot);
  expectColor(last().color, 0.2f, 0.4f, 0.6f, 0.8f);
  EXPECT_EQ(last().width, 3.0f);
  EXPECT_EQ(run("d.drawSegment(o, {x: 5, y: 5}, 2, red)"), "undefined");
  expectColor(last().color, 1, 0, 0, 1);
  EXPECT_EQ(last().vertices.size(), 2u);
  // A row shows just the result of its last call, but an earlier call that throws would replace
  // that result with its message, and the count below would fall short.
  expectCases({
      {"d.drawLine(o, o, red); d.drawRect(o, {x: 3, y: 4}, red); d.drawRect(o, o, o, o, red)", "undefined"},
      {"d.drawSolidRect(o, {x: 3, y: 4}, red); d.drawTriangle(o, o, o, red); d.drawPoint(o, 4, red)", "undefined"},
      {"d.drawQuadBezier(o, o, o, 10, red); d.drawCubicBezier(o, o, o, o, 12, red)", "undefined"},
      {"d.drawSolidCircle(o, 5, 0, 20, red); d.drawSolidCircle(o, 5, 0, 20, 2, 3, red)", "undefined"},
      {"d.drawCircle(o, 5, 0, 16, true, red)", "undefined"},
  });
  // One primitive per call: the dot and the segment make 2, then the rows add 3, 3, 2, 2 and 1.
  // The four-corner drawRect therefore counts once, not as four lines.
  EXPECT_EQ(count(), 13u);
  EXPECT_EQ(last().kind, DrawKind::Circle);
  EXPECT_TRUE(last().closed);
  EXPECT_EQ(last().segments, 16u);
  // The eight-argument form adds two scales before the colour. The 0 in the `closed` position
  // converts to false.
  EXPECT_EQ(run("d.drawCircle(o, 5, 0, 16, 0, 2, 3, col)"), "undefined");
  EXPECT_FALSE(last().closed);
  EXPECT_EQ(last().scaleX, 2.0f);
  EXPECT_EQ(last().scaleY, 3.0f);
  // Index 11 is the twelfth draw, the second drawSolidCircle, which was given scales 2 and 3. It
  // has to be read before clear() empties the list.
  EXPECT_EQ(node->getPrimitives()[11].scaleY, 3.0f) << "the solid circle's scales";
  EXPECT_EQ(run("d.clear(); d.clear()"), "undefined");
  EXPECT_EQ(count(), 0u);
}

// An overloaded method reports a wrong count whenever no overload accepts the arguments, even if
// the number fits: drawSolidCircle with 'x' has five arguments, as a valid call does. A method
// with a single form tells a bad count from a bad value.
TEST_F(DrawNodes, CountsAndConversions) {
  expectCases({
      {"d.drawCircle(o, 5, 0, 16, true, 1, red)", "js_cocos2dx_DrawNode_drawCircle : wrong number of arguments"},
      {"d.drawRect(o, o, o, red)", "js_cocos2dx_DrawNode_drawRect : wrong number of arguments"},
      {"d.drawSolidCircle(o, 5, 0, 'x', red)", "js_cocos2dx_DrawNode_drawSolidCircle : wrong number of arguments"},
      {"d.drawDot(o, 'abc', red)", "js_cocos2dx_DrawNode_drawDot : Error processing arguments"},
      {"d.drawDot(o, 1, 5)", "js_cocos2dx_DrawNode_drawDot : Error processing arguments"},
      {"d.drawLine(o, o)", "js_cocos2dx_DrawNode_drawLine : wrong number of arguments: 2, was expecting 3"},
      {"d.drawQuadBezier(o, o, o, NaN, red)", "js_cocos2dx_DrawNode_drawQuadBezier : Error processing arguments"},
      {"cc.DrawNode.prototype.drawDot.call(new cc.Node(), o, 1, red)", "js_cocos2dx_DrawNode_drawDot : Invalid Native Object"},
  });
  // The fixture starts with an empty list, so zero proves that no refused call recorded a
  // primitive before failing.
  EXPECT_EQ(count(), 0u);
}

// Point buffers and point arrays are engine objects no script object is
// bound to: nothing a script passes is read as points.
TEST_F(DrawNodes, PointBuffersAndArraysNeverConvert) {
  // The message depends on what was passed. A plain object or array gives "Invalid Native Object";
  // a number or an object bound to another class fails conversion, which the overloaded drawPoints
  // turns into its count message. `p` is the program made by the base fixture.
  expectCases({
      {"d.drawSolidPoly(tri, 3, red)", "Invalid Native Object"},
      {"d.drawSolidPoly(5, 3, red)", "js_cocos2dx_DrawNode_drawSolidPoly : Error processing arguments"},
      {"d.drawSolidPoly(new cc.Node(), 3, red)", "js_cocos2dx_DrawNode_drawSolidPoly : Error processing arguments"},
      {"d.drawSolidPoly(d, 3, red)", "js_cocos2dx_DrawNode_drawSolidPoly : Error processing arguments"},
      {"d.drawPoints(tri, 3, 2, red)", "Invalid Native Object"},
      {"d.drawPoints(tri, 3, red)", "Invalid Native Object"},
      {"d.drawPoints(null, 3, red)", "js_cocos2dx_DrawNode_drawPoints : wrong number of arguments"},
      {"d.drawPoints(tex = new cc.Texture2D(), 3, 2, red)", "js_cocos2dx_DrawNode_drawPoints : wrong number of arguments"},
      {"d.drawCardinalSpline(tri, 0.5, 10, red)", "Invalid Native Object"},
      {"d.drawCardinalSpline(5, 0.5, 10, red)", "js_cocos2dx_DrawNode_drawCardinalSpline : Error processing arguments"},
      {"d.drawCardinalSpline(p, 0.5, 10, red)", "js_cocos2dx_DrawNode_drawCardinalSpline : Error processing arguments"},
      {"d.drawCatmullRom(d, 10, red)", "js_cocos2dx_DrawNode_drawCatmullRom : Error processing arguments"},
      {"d.drawCatmullRom({}, 10, red)", "Invalid Native Object"},
  });
  EXPECT_EQ(count(), 0u);
  // The generated drawPoly, replaced on the prototype, refuses the same way.
  {
    // Defining a function on the global requires its realm to be entered. The braces leave the
    // realm again before the cases run.
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    // The function sits on the global object, so the cases supply the DrawNode through call(). A
    // null return would mean that the definition failed.
    ASSERT_NE(JS_DefineFunction(cx(), g, "genericDrawPoly", js_cocos2dx_DrawNode_drawPoly, 4, 0), nullptr);
  }
  expectCases({
      {"genericDrawPoly.call(d, d, 3, true, red)", "js_cocos2dx_DrawNode_drawPoly : Error processing arguments"},
      {"genericDrawPoly.call(d, tri, 3, true, red)", "Invalid Native Object"},
  });
  EXPECT_EQ(count(), 0u);
}

// The arguments are the points, the fill colour, the border width and the border colour. `col` and
// `red` differ so that exchanging the two colours would fail, and the third point (4, 3) shows
// that x and y keep their places.
TEST_F(DrawNodes, DrawPolyReadsAnArrayOfPoints) {
  EXPECT_EQ(run("d.drawPoly(tri, col, 2, red)"), "undefined");
  EXPECT_EQ(last().kind, DrawKind::Polygon);
  ASSERT_EQ(last().vertices.size(), 3u);
  EXPECT_EQ(last().vertices[2].x, 4.0f);
  EXPECT_EQ(last().vertices[2].y, 3.0f);
  expectColor(last().color, 0.2f, 0.4f, 0.6f, 0.8f);
  expectColor(last().borderColor, 1, 0, 0, 1);
  EXPECT_EQ(last().width, 2.0f);
  EXPECT_EQ(run("d.drawPoly([], red, 1, red)"), "undefined");
  EXPECT_EQ(last().vertices.size(), 0u) << "an empty array draws with no vertices";
  // Null fails with the general parsing message, while a number or a plain object gets the one
  // about arrays. In `[o, 5]` and in `bad` the first element is a good point, so these rows also
  // show that a failure partway through draws nothing.
  expectCases({
      {"d.drawPoly({}, red, 1, red)", "Vertex should be anArray object"},
      {"d.drawPoly(5, red, 1, red)", "Vertex should be anArray object"},
      {"d.drawPoly(null, red, 1, red)", "Error parsing arguments"},
      {"d.drawPoly(tri, 5, 1, red)", "Error parsing arguments"},
      {"d.drawPoly(tri, red, 1, undefined)", "Error parsing arguments"},
      {"d.drawPoly(['a'], red, 1, red)", "Error processing arguments"},
      {"d.drawPoly([o, 5], red, 1, red)", "Error processing arguments"},
      {"d.drawPoly(tri, red, 1)", "wrong number of arguments: 3, was expecting 4"},
      {"cc.DrawNode.prototype.drawPoly.call({}, tri, red, 1, red)", "Invalid Native Object"},
      {"cc.DrawNode.prototype.drawPoly.call(new cc.Sprite(), tri, red, 1, red)", "Invalid Native Object"},
      // A getter that throws: its exception is what the script sees.
      {"var bad = [o]; Object.defineProperty(bad, 1, {get: function () { throw new Error('g'); }});"
       " d.drawPoly(bad, red, 1, red)", "g"},
      // A huge length fails before anything is allocated; holes fail at the first.
      {"var huge = []; huge.length = 20000000; d.drawPoly(huge, red, 1, red)", "Error processing arguments"},
      {"var sparse = []; sparse[9999999] = o; d.drawPoly(sparse, red, 1, red)", "Error processing arguments"},
  });
  // The two are the triangle and the empty polygon from the start of the test; the failing rows
  // added none.
  EXPECT_EQ(count(), 2u);
  // A large array must arrive whole: the last point, made with i = 9999, has y = -9999.
  EXPECT_EQ(run("var many = []; for (var i = 0; i < 10000; i++) many.push({x: i, y: -i});"
                "d.drawPoly(many, red, 1, red)"),
            "undefined");
  EXPECT_EQ(last().vertices.size(), 10000u);
  EXPECT_EQ(last().vertices[9999].y, -9999.0f);
}

// Memory running out while the points are gathered is the engine's
// out-of-memory error, not a bad point: no line, nothing drawn.
TEST_F(DrawNodes, DrawPolyOutOfMemoryIsReportedAsSuch) {
  // Without the replaced operator new the guard below refuses nothing, the draw would succeed and
  // the expected error would never come.
  if (!gltest::kAllocationsCanFail) GTEST_SKIP() << "a sanitizer build keeps its own operator new";
  // Built before the guard exists. It holds 4,096 points, twice the refusal limit, so one buffer
  // for all of them cannot be obtained.
  evalText("var many = []; for (var i = 0; i < 4096; i++) many.push({x: i, y: i});");
  // Capture starts before allocations are refused and is read after the guard's scope has ended,
  // so gtest's own allocations are not affected.
  testing::internal::CaptureStdout();
  std::string error;
  {
    // The gathered points' growth past 2,048 of them; nothing else the call
    // allocates is as large.
    gltest::FailingAllocations refused(2048 * sizeof(Vec2));
    error = run("d.drawPoly(many, red, 1, red)");
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(error, "out of memory");
  EXPECT_EQ(count(), 0u);
  // The same call now succeeds, which shows that the limit was lifted and that the failure left
  // the node usable.
  EXPECT_EQ(run("d.drawPoly(many, red, 1, red)"), "undefined");
}

// A numeric string such as '33071' converts to a number, while 'abc' is refused.
TEST_F(DrawNodes, SetTexParametersStoresTheFourValues) {
  expectCases({
      {"var t = new cc.Texture2D(); t.setTexParameters(9728, 9729, 10497, '33071')", "undefined"},
      {"t.setTexParameters(1, 2, 3)", "wrong number of arguments: 3, was expecting 4"},
      {"t.setTexParameters(1, 2, 3, 'abc')", "Error processing arguments"},
      {"cc.Texture2D.prototype.setTexParameters.call({}, 1, 2, 3, 4)", "Invalid Native Object"},
      {"shape(cc.Texture2D.prototype, 'setTexParameters')", "EW-4"},
  });
  // Read after the refused calls, so the values also prove that those calls overwrote nothing.
  // Four different numbers reveal a swapped pair.
  const Texture2D::TexParams& params = nativeOf<Texture2D>("t")->getTexParameters();
  EXPECT_EQ(params.minFilter, 9728u);
  EXPECT_EQ(params.magFilter, 9729u);
  EXPECT_EQ(params.wrapS, 10497u);
  EXPECT_EQ(params.wrapT, 33071u);
}

}  // namespace
