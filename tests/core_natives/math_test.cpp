// The point functions on cc, the matrix, quaternion and box functions on
// cc.math, and the engine's axis-aligned box.
#include <gtest/gtest.h>

#include <string>

#include "math/AABB.h"
#include "natives_fixture.h"

namespace {

using nativestest::Natives;

// Results are the engine's single-precision values widened to double.
TEST_F(Natives, PointFunctionsGiveSinglePrecisionResults) {
  // Both coordinates are compared in one string. JSON.stringify writes NaN as null, so the rows
  // that expect NaN test it with isNaN instead of going through s.
  evalText("function s(v) { return JSON.stringify(v); }");
  // The inputs are narrowed to float before the arithmetic, so 0.1 + 0.2 gives
  // 0.30000001192092896, the double value of the float nearest 0.3, where plain script arithmetic
  // would give 0.30000000000000004. The factor of pMult follows script number conversion: '2'
  // scales by 2 and 'abc' yields NaN instead of an error. The sign of pCross comes from x1 * y2 -
  // y1 * x2: 0.5 * 0.25 - 0.3 * 0.7 is about -0.085.
  expectCases({
      {"s(cc.pAdd({x: 0.1, y: 1}, {x: 0.2, y: 2}))", "{\"x\":0.30000001192092896,\"y\":3}"},
      {"s(cc.pSub({x: 1, y: 2}, {x: 0.5, y: 4}))", "{\"x\":0.5,\"y\":-2}"},
      {"s(cc.pNeg({x: 1, y: -2}))", "{\"x\":-1,\"y\":2}"},
      {"s(cc.pMult({x: 1, y: 2}, 0.1))", "{\"x\":0.10000000149011612,\"y\":0.20000000298023224}"},
      {"s(cc.pMult({x: 1, y: 2}, '2'))", "{\"x\":2,\"y\":4}"},
      {"var m = cc.pMult({x: 1, y: 2}, 'abc'); isNaN(m.x) && isNaN(m.y)", "true"},
      {"s(cc.pMidpoint({x: 0, y: 0}, {x: 1, y: 3}))", "{\"x\":0.5,\"y\":1.5}"},
      {"cc.pDot({x: 0.1, y: 0.2}, {x: 0.3, y: 0.4})", "0.11000000685453415"},
      {"cc.pCross({x: 1, y: 0}, {x: 0, y: 1}) + ' ' + cc.pCross({x: 0, y: 1}, {x: 1, y: 0})", "1 -1"},
      {"cc.pCross({x: 0.5, y: 0.3}, {x: 0.7, y: 0.25})", "-0.08500000834465027"},
      {"s(cc.pPerp({x: 1, y: 2}))", "{\"x\":-2,\"y\":1}"},
      {"s(cc.pRPerp({x: 1, y: 2}))", "{\"x\":2,\"y\":-1}"},
      {"s(cc.pProject({x: 2, y: 2}, {x: 1, y: 0}))", "{\"x\":2,\"y\":0}"},
      {"s(cc.pRotate({x: 1, y: 0}, {x: 0, y: 1}))", "{\"x\":0,\"y\":1}"},
      {"s(cc.pNormalize({x: 3, y: 4}))", "{\"x\":0.6000000238418579,\"y\":0.800000011920929}"},
      {"s(cc.pClamp({x: 5, y: -5}, {x: 0, y: 0}, {x: 1, y: 1}))", "{\"x\":1,\"y\":0}"},
      {"cc.pLength({x: 0.1, y: 0.2})", "0.22360680997371674"},
      {"cc.pLengthSQ({x: 0.1, y: 0})", "0.010000000707805157"},
      {"cc.pDistance({x: 0, y: 0}, {x: 3, y: 4}) + ' ' + cc.pDistanceSQ({x: 0, y: 0}, {x: 3, y: 4})", "5 25"},
      // a missing coordinate reads as NaN and is kept
      {"isNaN(cc.pAdd({x: 1}, {x: 1, y: 1}).y)", "true"},
  });
}

// The count is judged before any argument is converted: the arity loop passes nothing but
// undefined, which would not convert to a point, and still expects the count message.
TEST_F(Natives, PointFunctionsCountAndConversionMessages) {
  // An exception thrown by script code during conversion, from a getter or from valueOf, takes the
  // place of the general conversion message.
  expectCases({
      {"cc.pAdd({x: 1, y: 1})", "wrong number of arguments: 1, was expecting 2"},
      {"cc.pClamp({x: 1, y: 1}, {x: 1, y: 1})", "wrong number of arguments: 2, was expecting 3"},
      {"cc.pNeg()", "wrong number of arguments: 0, was expecting 1"},
      {"cc.pLength({x: 1, y: 1}, 2)", "wrong number of arguments: 2, was expecting 1"},
      {"cc.pAdd(1, {x: 1, y: 1})", "Error processing arguments"},
      {"cc.pDot({x: 1, y: 1}, null)", "Error processing arguments"},
      // a getter's own exception is what the script sees
      {"cc.pAdd({get x() { throw new Error('boom'); }, y: 1}, {x: 1, y: 1})", "boom"},
      {"cc.pMult({x: 1, y: 1}, {valueOf: function () { throw new Error('no number'); }})", "no number"},
  });
  // Each function's own count, one argument too many.
  EXPECT_EQ(run("var arity = {pAdd: 2, pSub: 2, pNeg: 1, pMult: 2, pMidpoint: 2, pDot: 2, pCross: 2,"
                "  pPerp: 1, pRPerp: 1, pProject: 2, pRotate: 2, pNormalize: 1, pClamp: 3, pLength: 1,"
                "  pLengthSQ: 1, pDistance: 2, pDistanceSQ: 2};"
                "Object.keys(arity).filter(function (name) {"
                "  try { cc[name].apply(null, new Array(arity[name] + 1)); } catch (e) {"
                "    return e.message !== 'wrong number of arguments: ' + (arity[name] + 1) +"
                "                         ', was expecting ' + arity[name]; }"
                "  return true; }).join() || 'all counted'"),
            "all counted");
  // Every argument is converted, also after one failed.
  expectCases({
      {"var read = 0; cc.pSub(5, {get x() { ++read; return 1; }, y: 1})", "Error processing arguments"},
      {"read", "1"},
  });
  // The count is right here, so the call gets as far as converting null and fails there. The log
  // carries the native's own name, which differs from the script name pNeg.
  std::string log = logOf("cc.pNeg(null)");
  EXPECT_NE(log.find("Function: js_cocos2dx_ccpNeg"), std::string::npos) << log;
}

// A matrix crosses to script as a flat array of 16 numbers, column after column, so a translation
// sits at indexes 12 to 14.
TEST_F(Natives, MatricesQuaternionsAndBoxes) {
  // The box fields must agree with each other: extentX, extentY and extentZ are the unit axes
  // scaled by extents, so the box spans -1 to 1, -2 to 2 and -3 to 3. moved shifts the centre of a
  // JSON copy, since changing box itself would alter the later rows that use it.
  evalText("function s(v) { return JSON.stringify(v); }"
           "var scale2 = [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,0,1];"
           "var t123 = cc.math.mat4CreateTranslation({x: 1, y: 2, z: 3});"
           "var box = {center: {x: 0, y: 0, z: 0}, xAxis: {x: 1, y: 0, z: 0}, yAxis: {x: 0, y: 1, z: 0},"
           "  zAxis: {x: 0, y: 0, z: 1}, extents: {x: 1, y: 2, z: 3}, extentX: {x: 1, y: 0, z: 0},"
           "  extentY: {x: 0, y: 2, z: 0}, extentZ: {x: 0, y: 0, z: 3}};"
           "function moved(b, dx) { var c = JSON.parse(JSON.stringify(b)); c.center.x += dx; return c; }");
  // Rows run in order and share globals: s(c) prints the corners that the row before it stored.
  // Scaling after translating doubles the offset to 2,4,6, while scaling first leaves it at 1,2,3.
  // Two boxes of half-width 1 along x overlap at a distance of 1.5 and are apart at 5. The ray
  // from z = -10 along z meets the face at z = -3; the one along y stays at z = -10 and misses.
  expectCases({
      {"t123.join()", "1,0,0,0,0,1,0,0,0,0,1,0,1,2,3,1"},
      // column-major: the product applies the right matrix first
      {"cc.math.mat4Multiply(scale2, t123).join()", "2,0,0,0,0,2,0,0,0,0,2,0,2,4,6,1"},
      {"cc.math.mat4Multiply(t123, scale2).join()", "2,0,0,0,0,2,0,0,0,0,2,0,1,2,3,1"},
      {"cc.math.mat4Multiply(t123, cc.math.mat4CreateTranslation({x: 3, y: 2, z: 1})).join()",
       "1,0,0,0,0,1,0,0,0,0,1,0,4,4,4,1"},
      // a vector takes no translation
      {"s(cc.math.mat4MultiplyVec3(t123, {x: 1, y: 1, z: 1}))", "{\"x\":1,\"y\":1,\"z\":1}"},
      {"s(cc.math.mat4MultiplyVec3(scale2, {x: 1, y: -1, z: 0.5}))", "{\"x\":2,\"y\":-2,\"z\":1}"},
      {"cc.math.mat4CreateRotation({x: 0, y: 0, z: 0, w: 1}).join()", "1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1"},
      // a quarter turn about z takes x to y
      {"cc.math.mat4CreateRotation({x: 0, y: 0, z: Math.SQRT1_2, w: Math.SQRT1_2})"
       ".map(function (v) { return Math.round(v * 1e6) / 1e6; }).join()",
       "0,1,0,0,-1,0,0,0,0,0,1,0,0,0,0,1"},
      {"s(cc.math.quatMultiply({x: 1, y: 0, z: 0, w: 0}, {x: 0, y: 1, z: 0, w: 0}))",
       "{\"x\":0,\"y\":0,\"z\":1,\"w\":0}"},
      {"s(cc.math.quatMultiply({x: 0, y: 0, z: 0, w: 1}, {x: 0.1, y: 0, z: 0, w: 1}))",
       "{\"x\":0.10000000149011612,\"y\":0,\"z\":0,\"w\":1}"},
      {"var c = cc.math.obbGetCorners(box); Array.isArray(c) && c.length", "8"},
      {"s(c)",
       "[{\"x\":-1,\"y\":2,\"z\":3},{\"x\":-1,\"y\":-2,\"z\":3},{\"x\":1,\"y\":-2,\"z\":3},"
       "{\"x\":1,\"y\":2,\"z\":3},{\"x\":1,\"y\":2,\"z\":-3},{\"x\":1,\"y\":-2,\"z\":-3},"
       "{\"x\":-1,\"y\":-2,\"z\":-3},{\"x\":-1,\"y\":2,\"z\":-3}]"},
      {"cc.math.obbIntersectsObb(box, moved(box, 1.5)) + ' ' + cc.math.obbIntersectsObb(box, moved(box, 5))",
       "true false"},
      {"cc.math.rayIntersectsObb({origin: {x: 0, y: 0, z: -10}, direction: {x: 0, y: 0, z: 1}}, box) + ' ' +"
       " cc.math.rayIntersectsObb({origin: {x: 0, y: 0, z: -10}, direction: {x: 0, y: 1, z: 0}}, box)",
       "true false"},
  });
}

// Conversion is stricter here than for the 2D points: a missing z or a NaN component is refused,
// where cc.pAdd keeps a missing coordinate as NaN.
TEST_F(Natives, MathFunctionsRefuseWhatDoesNotConvert) {
  expectCases({
      {"var fifteen = []; for (var i = 0; i < 15; ++i) fifteen.push(i); cc.math.mat4Multiply(fifteen, fifteen)",
       "array length error: 15, was expecting 16"},
      {"cc.math.mat4Multiply(cc.math.mat4CreateTranslation({x: 0, y: 0, z: 0}), 'x')",
       "Error processing arguments"},
      {"cc.math.quatMultiply({x: 0, y: 0, z: 0, w: NaN}, {x: 0, y: 0, z: 0, w: 1})", "Error processing arguments"},
      {"cc.math.mat4CreateTranslation({x: 1, y: 2})", "Error processing arguments"},
      {"cc.math.obbGetCorners({})", "Error processing arguments"},
      {"cc.math.rayIntersectsObb({origin: {x: 0, y: 0, z: 0}})", "wrong number of arguments: 1, was expecting 2"},
      {"cc.math.mat4MultiplyVec3()", "wrong number of arguments: 0, was expecting 2"},
  });
  // The filter keeps the names that misbehave. A call that throws the exact count message yields
  // false and drops out; a different message, or no exception at all, yields true. An empty result
  // joins to '', which is falsy, so 'all counted' means that no name was left, and a failure lists
  // the offending functions.
  EXPECT_EQ(run("var arity = {obbGetCorners: 1, obbIntersectsObb: 2, rayIntersectsObb: 2,"
                "  mat4CreateTranslation: 1, mat4CreateRotation: 1, mat4Multiply: 2, mat4MultiplyVec3: 2,"
                "  quatMultiply: 2};"
                "Object.keys(arity).filter(function (name) {"
                "  try { cc.math[name].apply(null, new Array(arity[name] + 1)); } catch (e) {"
                "    return e.message !== 'wrong number of arguments: ' + (arity[name] + 1) +"
                "                         ', was expecting ' + arity[name]; }"
                "  return true; }).join() || 'all counted'"),
            "all counted");
  // The matrix conversion's own message is raised; the native's is logged.
  std::string log = logOf("cc.math.mat4Multiply([1, 2], [])");
  EXPECT_NE(log.find("Function: js_cocos2dx_ccmat4Multiply"), std::string::npos) << log;
  EXPECT_NE(log.find("Error processing arguments"), std::string::npos) << log;
}

// The engine class is called directly here, without the script fixture. The box is changed in
// place by the transform at the end, so the checks on its original bounds have to come before
// that.
TEST(AABB, CornersContainmentIntersectionAndTransform) {
  using cocos2d::AABB;
  using cocos2d::Vec3;
  AABB box(Vec3(-1, -2, -3), Vec3(1, 2, 3));
  Vec3 corners[8];
  box.getCorners(corners);
  // The four corners at the greatest z come first, then the four at the least z, in the same order
  // as obbGetCorners gives for the equivalent box above. Callers that index corners depend on this
  // order, so it is checked position by position.
  const Vec3 expected[8] = {{-1, 2, 3},  {-1, -2, 3},  {1, -2, 3},  {1, 2, 3},
                            {1, 2, -3},  {1, -2, -3},  {-1, -2, -3}, {-1, 2, -3}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(corners[i], expected[i]) << "corner " << i;
  EXPECT_EQ(box.getCenter(), Vec3(0, 0, 0));
  // Bounds are inclusive: the greatest corner itself counts as contained.
  EXPECT_TRUE(box.containPoint(Vec3(1, 2, 3)));
  EXPECT_FALSE(box.containPoint(Vec3(1.5f, 0, 0)));
  EXPECT_TRUE(box.intersects(AABB(Vec3(1, 2, 3), Vec3(4, 4, 4)))) << "touching boxes intersect";
  // A gap on one axis is enough to separate boxes: x starts at 1.5, beyond 1, although the y and z
  // ranges overlap.
  EXPECT_FALSE(box.intersects(AABB(Vec3(1.5f, 0, 0), Vec3(4, 4, 4))));

  // A default-constructed box is empty and adds nothing to a merge: with another empty box it
  // stays empty, and with a real box it takes exactly that box's bounds.
  AABB empty;
  EXPECT_TRUE(empty.isEmpty());
  empty.merge(AABB());
  EXPECT_TRUE(empty.isEmpty());
  empty.merge(box);
  EXPECT_EQ(empty._min, box._min);
  EXPECT_EQ(empty._max, box._max);

  cocos2d::Mat4 turn;  // a quarter turn about z, then 10 along x
  cocos2d::Mat4::createRotationZ(static_cast<float>(M_PI / 2), &turn);
  cocos2d::Mat4 move;
  cocos2d::Mat4::createTranslation(10, 0, 0, &move);
  // The right-hand matrix applies first, so a point (x, y) goes to (10 - y, x). The y range -2 to
  // 2 becomes x from 8 to 12, and the x range -1 to 1 becomes y. With the factors swapped, the
  // offset would be turned as well and end up along y.
  box.transform(move * turn);
  // The angle is a rounded float, so its sine and cosine are not exact and these four bounds need
  // a tolerance.
  EXPECT_NEAR(box._min.x, 8, 1e-5);
  EXPECT_NEAR(box._max.x, 12, 1e-5);
  EXPECT_NEAR(box._min.y, -1, 1e-5);
  EXPECT_NEAR(box._max.y, 1, 1e-5);
  // A turn about z and a move along x leave z untouched, so exact equality holds.
  EXPECT_EQ(box._min.z, -3);
}

}  // namespace
