// The engine's value types, where they hold real logic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "AffineTransform.h"
#include "Color.h"
#include "Data.h"
#include "Geometry.h"
#include "Value.h"
#include "Vector.h"
#include "math/Mat4.h"
#include "math/OBB.h"
#include "math/Quaternion.h"
#include "math/Ray.h"

using namespace cocos2d;

namespace {

// Checks the engine's math, geometry, colour, container, Value and Data types against results
// worked out by hand. The math tests pin down conventions that callers rely on, such as element
// layout and which factor applies first, using inputs whose two possible orders give different
// answers. The container and data tests follow ownership through copies, moves and removals by
// reading reference counts or buffer addresses. Results that pass through rounding are compared
// with a tolerance by the two helpers or EXPECT_NEAR, while exact ones use EXPECT_EQ. Tests build
// their own objects; the one shared variable, Counted::alive, is reset by the test that uses it.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

void expectNearIdentity(const Mat4& m) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], Mat4::IDENTITY.m[i], 1e-5f) << "element " << i;
}

// --- Mat4

TEST(Mat4, TranslationLivesInElements12To14) {
  Mat4 t;
  Mat4::createTranslation(Vec3(1, 2, 3), &t);
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[13], 2);
  EXPECT_EQ(t.m[14], 3);
  Vec3 p(10, 20, 30), v(10, 20, 30);
  t.transformPoint(&p);
  t.transformVector(&v);
  expectNear(p, Vec3(11, 22, 33));
  expectNear(v, Vec3(10, 20, 30));  // vectors ignore the translation
}

TEST(Mat4, ProductAppliesTheRightFactorFirst) {
  Mat4 t, s;
  Mat4::createTranslation(Vec3(1, 0, 0), &t);
  Mat4::createScale(2, 2, 2, &s);
  Vec3 p;
  (t * s).transformPoint(Vec3(1, 1, 1), &p);
  expectNear(p, Vec3(3, 2, 2));  // scaled, then moved
  (s * t).transformPoint(Vec3(1, 1, 1), &p);
  expectNear(p, Vec3(4, 2, 2));  // moved, then scaled
  Mat4 aliased = t;
  // The destination is also the left operand, so the product must be complete before any element
  // of it is overwritten.
  Mat4::multiply(aliased, s, &aliased);
  EXPECT_EQ(aliased, t * s);
}

TEST(Mat4, InverseUndoesAGeneralMatrix) {
  // The last row is not 0, 0, 0, 1, so an inverse that assumed an affine matrix would fail here.
  Mat4 m(2, 0.5f, 0, 3, 0.1f, 1, -1, 4, 0, 2, 3, -5, 0.3f, 0, 0.2f, 1);
  Mat4 inv = m;
  ASSERT_TRUE(inv.inverse());
  expectNearIdentity(m * inv);
  expectNearIdentity(inv * m);
  EXPECT_NEAR(m.determinant() * inv.determinant(), 1.0f, 1e-4f);
}

TEST(Mat4, SingularMatrixIsLeftUnchanged) {
  Mat4 m(1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1);  // rows 1 and 2 are dependent
  // Row 2 is twice row 1, and small integers are exact in float, so the determinant is exactly 0
  // and needs no tolerance.
  EXPECT_EQ(m.determinant(), 0.0f);
  Mat4 copy = m;
  EXPECT_FALSE(copy.inverse());
  EXPECT_EQ(copy, m);
}

TEST(Mat4, RowMajorArgumentsAreStoredColumnMajor) {
  Mat4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  EXPECT_EQ(m.m[1], 5);  // row 2, column 1
  EXPECT_EQ(m.m[4], 2);  // row 1, column 2
  // Index is column * 4 + row, counted from 0: the fourth argument is row 0, column 3, hence 12,
  // the slot where a translation keeps its x.
  EXPECT_EQ(m.m[12], 4);
}

TEST(Mat4, RotationMatchesTheQuaternion) {
  // The slanted axis fills the off-diagonal elements, so a transposed matrix, which turns the
  // other way, would give a different vector.
  Quaternion q(Vec3(1, 2, 3), 0.9f);
  Mat4 r;
  Mat4::createRotation(q, &r);
  Vec3 v(0.3f, -2, 5), viaMatrix;
  r.transformVector(v, &viaMatrix);
  expectNear(viaMatrix, q * v);
  // A quarter turn about z takes x to y.
  Mat4::createRotationZ(static_cast<float>(M_PI / 2), &r);
  r.transformVector(Vec3(1, 0, 0), &viaMatrix);
  expectNear(viaMatrix, Vec3(0, 1, 0));
}

TEST(Quaternion, ProductComposesRotations) {
  Quaternion a(Vec3::UNIT_Z, static_cast<float>(M_PI / 2));
  Quaternion b(Vec3::UNIT_X, static_cast<float>(M_PI / 2));
  Vec3 v(0, 1, 0);
  // The order shows in the result: b turns y to z, which a leaves alone, giving (0, 0, 1).
  // Applying a first would give (-1, 0, 0).
  expectNear((a * b) * v, a * (b * v));
  // A quaternion of length zero has no inverse, and inverse() says so by returning false.
  Quaternion zero = Quaternion::zero();
  EXPECT_FALSE(zero.inverse());
}

// --- AffineTransform

TEST(AffineTransform, ConcatAppliesTheFirstThenTheSecond) {
  AffineTransform scale = AffineTransformScale(AffineTransform::IDENTITY, 2, 3);
  AffineTransform move = AffineTransformTranslate(AffineTransform::IDENTITY, 10, 20);
  // Scaling (1, 1) gives (2, 3), and moving that gives (12, 23). The other way round, (11, 21) is
  // scaled to (22, 63).
  Vec2 p = PointApplyAffineTransform(Vec2(1, 1), AffineTransformConcat(scale, move));
  EXPECT_EQ(p, Vec2(12, 23));
  p = PointApplyAffineTransform(Vec2(1, 1), AffineTransformConcat(move, scale));
  EXPECT_EQ(p, Vec2(22, 63));
}

TEST(AffineTransform, InvertUndoesAndSingularStays) {
  AffineTransform t = AffineTransformMake(2, 1, -1, 3, 5, -7);
  // The determinant is 2*3 - 1*(-1) = 7, so t can be inverted. It sends (4, 9) to (4, 24), and the
  // inverse brings that back.
  Vec2 p = PointApplyAffineTransform(PointApplyAffineTransform(Vec2(4, 9), t), AffineTransformInvert(t));
  EXPECT_NEAR(p.x, 4, 1e-5);
  EXPECT_NEAR(p.y, 9, 1e-5);
  // 1*4 - 2*2 = 0, so there is no inverse. The input is returned unchanged with no other sign of
  // failure.
  AffineTransform singular = AffineTransformMake(1, 2, 2, 4, 1, 1);
  EXPECT_TRUE(AffineTransformEqualToTransform(AffineTransformInvert(singular), singular));
}

TEST(AffineTransform, RectBecomesTheBoundsOfItsCorners) {
  AffineTransform quarter = AffineTransformRotate(AffineTransform::IDENTITY, static_cast<float>(M_PI / 2));
  Rect r = RectApplyAffineTransform(Rect(0, 0, 4, 2), quarter);
  // Corner (4, 0) turns to (0, 4) and (0, 2) to (-2, 0), so the bounds run from -2 to 0 in x and
  // from 0 to 4 in y.
  EXPECT_NEAR(r.getMinX(), -2, 1e-5);
  EXPECT_NEAR(r.getMaxX(), 0, 1e-5);
  EXPECT_NEAR(r.getMinY(), 0, 1e-5);
  EXPECT_NEAR(r.getMaxY(), 4, 1e-5);
  Size s = SizeApplyAffineTransform(Size(4, 2), AffineTransformTranslate(AffineTransform::IDENTITY, 9, 9));
  EXPECT_EQ(s, Size(4, 2));  // sizes do not move
}

// --- Rect

TEST(Rect, EdgesCountAndUnionNormalizesNegativeSizes) {
  Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.containsPoint(Vec2(10, 10)));
  EXPECT_FALSE(r.containsPoint(Vec2(10.01f, 5)));
  EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));  // touching corner
  EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
  // A width of -5 from x = 20 covers 15 to 20, so the union ends at 20 and 15.
  EXPECT_EQ(r.unionWithRect(Rect(20, 5, -5, 10)), Rect(0, 0, 20, 15));
  // The nearest point of r is its corner (10, 10), 3 and 4 away, so exactly 5: touching counts.
  // From (14, 14) the distance is about 5.66.
  EXPECT_TRUE(r.intersectsCircle(Vec2(13, 14), 5));
  EXPECT_FALSE(r.intersectsCircle(Vec2(14, 14), 5));
}

// --- OBB and Ray

TEST(OBB, SeparatingAxesAndRays) {
  OBB a(Vec3(-1, -1, -1), Vec3(1, 1, 1));
  OBB far(Vec3(3, 3, 3), Vec3(4, 4, 4));
  EXPECT_TRUE(a.intersects(OBB(Vec3(0.5f, 0.5f, 0.5f), Vec3(2, 2, 2))));
  EXPECT_FALSE(a.intersects(far));
  // Rotated by 45 degrees about z, a unit box reaches sqrt(2) along x.
  OBB turned = a;
  Quaternion q(Vec3::UNIT_Z, static_cast<float>(M_PI / 4));
  // The axes and extents are separate fields and have to be changed together. Each half size is 1
  // here, so an extent vector equals its axis.
  turned._xAxis = q * Vec3::UNIT_X;
  turned._yAxis = q * Vec3::UNIT_Y;
  turned._extentX = turned._xAxis;
  turned._extentY = turned._yAxis;
  // Along x the boxes reach 1 and about 1.414 from their centres, so they meet while the centres
  // are less than about 2.414 apart: 2.3 overlaps and 2.5 does not.
  turned._center = Vec3(2.3f, 0, 0);
  EXPECT_TRUE(a.intersects(turned));
  turned._center = Vec3(2.5f, 0, 0);
  EXPECT_FALSE(a.intersects(turned));

  Vec3 corners[8];
  a.getCorners(corners);
  expectNear(corners[0], Vec3(-1, 1, 1));
  expectNear(corners[6], Vec3(-1, -1, -1));

  float distance = -1;
  // The distance is in world units, from x = -5 to the face at x = -1, whatever the length of the
  // direction given; in steps of (3, 0, 0) it would be 4/3.
  EXPECT_TRUE(Ray(Vec3(-5, 0, 0), Vec3(3, 0, 0)).intersects(a, &distance));
  EXPECT_NEAR(distance, 4, 1e-5);
  EXPECT_FALSE(Ray(Vec3(-5, 0, 0), Vec3(-1, 0, 0)).intersects(a));
  EXPECT_FALSE(Ray(Vec3(-5, 2, 0), Vec3(1, 0, 0)).intersects(a));
  // An origin inside the box counts as a hit at distance 0, not at the face where the ray leaves.
  EXPECT_TRUE(Ray(Vec3(0, 0, 0), Vec3(0, 1, 0)).intersects(a, &distance));
  EXPECT_EQ(distance, 0);
}

// --- Colours

TEST(Color, FloatChannelsClampAndRound) {
  // 0.5 * 255 is 127.5 and rounds up to 128. Values outside 0 to 1 clamp, and NaN becomes 0.
  EXPECT_EQ(Color4B(Color4F(0.5f, 1.5f, -1.0f, NAN)), Color4B(128, 255, 0, 0));
  EXPECT_EQ(Color3B(Color4F(Color3B(12, 34, 56))), Color3B(12, 34, 56));
  EXPECT_EQ(Color4B(Color3B::RED), Color4B::RED);
}

// --- Vector

struct Counted : Ref {
  // Counts live objects, which shows a deletion that could not be checked by reading the reference
  // count of a destroyed object.
  static int alive;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST(Vector, HoldsOneReferencePerElement) {
  Counted::alive = 0;
  auto* a = new Counted;
  auto* b = new Counted;
  {
    Vector<Counted*> v;
    v.pushBack(a);
    v.pushBack(b);
    v.pushBack(a);
    v.pushBack(nullptr);  // ignored
    EXPECT_EQ(v.size(), 3);
    // One reference from new, plus one for each of the two slots that hold a.
    EXPECT_EQ(a->getReferenceCount(), 3u);

    Vector<Counted*> copy = v;
    EXPECT_EQ(a->getReferenceCount(), 5u);
    // Moving hands over the references the copy already had, so the count stays at 5.
    Vector<Counted*> moved = std::move(copy);
    EXPECT_EQ(a->getReferenceCount(), 5u);
    EXPECT_TRUE(copy.empty());

    // Both slots holding a are removed and each gives back its reference, leaving b alone in the
    // vector.
    moved.eraseObject(a, /*removeAll*/ true);
    EXPECT_EQ(a->getReferenceCount(), 3u);
    EXPECT_EQ(moved.size(), 1);

    // Slot 2 held a, so a loses one reference and v becomes a, b, b; getIndex then finds the first
    // b, at 1.
    v.replace(2, b);
    EXPECT_EQ(a->getReferenceCount(), 2u);
    EXPECT_EQ(v.getIndex(b), 1);
    v.erase(0);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    v.insert(0, a);
    EXPECT_EQ(v.front(), a);
    EXPECT_EQ(a->getReferenceCount(), 2u);
  }
  EXPECT_EQ(a->getReferenceCount(), 1u);
  EXPECT_EQ(b->getReferenceCount(), 1u);

  Vector<Counted*> last;
  last.pushBack(a);
  // Gives up the test's own reference while the vector still holds one, so a lives until clear().
  a->release();
  last.clear();  // the vector's release was the last one
  EXPECT_EQ(Counted::alive, 1);
  b->release();
  EXPECT_EQ(Counted::alive, 0);
}

// --- Value

TEST(Value, ScalarReadsAreDefinedForEveryInput) {
  // Reading a double as int truncates towards zero, clamps to the int range and turns NaN into 0,
  // although NaN still reads as true. The strings "0", "false" and "" read as false. A float
  // prints in its short form, "0.1", and a container reads as 0, false and "".
  struct Row {
    Value value;
    int asInt;
    bool asBool;
    const char* asString;
  } rows[] = {
      {Value(3.9), 3, true, "3.9"},
      {Value(-3.9), -3, true, "-3.9"},
      {Value(1e20), std::numeric_limits<int>::max(), true, "1e+20"},
      {Value(-1e20), std::numeric_limits<int>::min(), true, "-1e+20"},
      {Value(std::nan("")), 0, true, "nan"},
      {Value(0.1f), 0, true, "0.1"},
      {Value("42"), 42, true, "42"},
      {Value("0"), 0, false, "0"},
      {Value("false"), 0, false, "false"},
      {Value(""), 0, false, ""},
      {Value(true), 1, true, "true"},
      {Value(4000000000u), std::numeric_limits<int>::max(), true, "4000000000"},
      {Value(), 0, false, ""},
      {Value(ValueVector{Value(1)}), 0, false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asString);
    EXPECT_EQ(r.value.asInt(), r.asInt);
    EXPECT_EQ(r.value.asBool(), r.asBool);
    EXPECT_EQ(r.value.asString(), r.asString);
  }
  // A negative int wraps to 2^32 - 1, while a negative double clamps to 0.
  EXPECT_EQ(Value(-1).asUnsignedInt(), 4294967295u);
  EXPECT_EQ(Value(-5.0).asUnsignedInt(), 0u);
}

TEST(Value, CopiesAreDeepAndMovesLeaveNone) {
  ValueMap inner{{"k", Value("v")}};
  Value a(ValueVector{Value(1), Value(inner)});
  Value b = a;
  // Writes two levels down, into the map inside the vector, where a copy that shared its
  // containers would change a as well.
  b.asValueVector()[1].asValueMap()["k"] = Value("changed");
  EXPECT_EQ(a.asValueVector()[1].asValueMap().at("k").asString(), "v");
  EXPECT_NE(a, b);

  Value c = std::move(b);
  EXPECT_TRUE(b.isNull());
  EXPECT_EQ(c.getType(), Value::Type::VECTOR);

  const Value& asConst = c;
  EXPECT_TRUE(asConst.asValueMap().empty());  // a const read does not change the type
  EXPECT_EQ(c.getType(), Value::Type::VECTOR);
  // A Value holds one type at a time, so the vector that c held is gone after this call; use the
  // const accessors just to look.
  c.asIntKeyMap()[7] = Value(true);  // a non-const read makes it that container
  EXPECT_EQ(c.getType(), Value::Type::INT_KEY_MAP);
  EXPECT_TRUE(c.asIntKeyMap().at(7).asBool());

  const Value& same = c;
  c = same;  // self-assignment keeps the value
  EXPECT_EQ(c.asIntKeyMap().size(), 1u);
}

// --- Data

TEST(Data, OwnsItsBufferThroughCopiesAndMoves) {
  const unsigned char bytes[] = {1, 2, 3, 4};
  Data d;
  EXPECT_TRUE(d.isNull());
  d.copy(bytes, 4);
  Data copy = d;
  EXPECT_NE(copy.getBytes(), d.getBytes());
  EXPECT_EQ(std::memcmp(copy.getBytes(), bytes, 4), 0);

  // The source lies inside the buffer being replaced, so its bytes must be read before that buffer
  // is freed or overwritten.
  copy.copy(copy.getBytes() + 1, 2);  // from its own buffer
  ASSERT_EQ(copy.getSize(), 2);
  EXPECT_EQ(copy.getBytes()[0], 2);
  EXPECT_EQ(copy.getBytes()[1], 3);

  Data moved = std::move(d);
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ(moved.getSize(), 4);

  // fastSet adopts the pointer without copying, so the test must not free it. It comes from malloc
  // because Data releases its buffer with free.
  auto* owned = static_cast<unsigned char*>(malloc(3));
  moved.fastSet(owned, 3);
  EXPECT_EQ(moved.getBytes(), owned);
  moved.clear();
  EXPECT_TRUE(moved.isNull());
}

}  // namespace
