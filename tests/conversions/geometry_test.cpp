// Geometry, colour and maths conversions.
#include <cmath>
#include <functional>
#include <string>

#include "conv_fixture.h"
#include "convert/conversions.h"

using namespace cocos2d;

namespace {

// Covers conversions between script objects and the engine's vectors, rectangles, colours, boxes,
// rays and matrices. In the script-to-native tests convert() evaluates a source expression, roots
// the value and hands it to the converter under test, usually with an output that already holds
// known values so that a stray write shows. The other direction publishes the made object as a
// global with expose() and inspects it from script through evalText(). Converters differ in what
// they do with NaN and with non-objects, and the tests pin down those differences one by one.
class Geometry : public Conv {
 protected:
  // Both types are deduced, so one helper serves converters with different output types; out has
  // to be the type that fn writes.
  template <class T, class F>
  bool convert(F fn, const char* src, T* out) {
    JS::RootedValue v(cx());
    value(src, &v);
    return fn(cx(), v, out);
  }
};

TEST_F(Geometry, ObjectShapesAndTheirNaNRules) {
  Vec2 p(9, 9);
  // The missing y reads as undefined, which converts to NaN, and Vec2 accepts that where Vec3
  // below refuses it.
  EXPECT_TRUE(convert(jsval_to_Vec2, "({x: 1})", &p));
  EXPECT_EQ(p.x, 1);
  EXPECT_TRUE(std::isnan(p.y));  // stored
  EXPECT_TRUE(convert(jsval_to_Point, "({x: '5', y: {valueOf() { return 6 }}})", &p));
  EXPECT_EQ(p, Vec2(5, 6));
  EXPECT_TRUE(convert(jsval_to_Point, "Object.create({x: 1, y: 2})", &p));  // read through the prototype
  EXPECT_EQ(p, Vec2(1, 2));
  // The output still holds (1, 2) from the conversion above, so a partial write by a refused value
  // would show.
  for (const char* notObject : {"5", "'xy'", "undefined", "null", "true"}) {
    SCOPED_TRACE(notObject);
    EXPECT_FALSE(convert(jsval_to_Vec2, notObject, &p));
    EXPECT_EQ(p, Vec2(1, 2));
  }
  // It has neither x nor y, so it succeeds on being an object alone.
  EXPECT_TRUE(convert(jsval_to_Vec2, "new Number(3)", &p));  // a wrapper object is an object

  Size s;
  // 1e40 is beyond the range of float and becomes infinity; it is not an error.
  EXPECT_TRUE(convert(jsval_to_Size, "({width: 3.5, height: 1e40})", &s));
  EXPECT_EQ(s.width, 3.5f);
  EXPECT_EQ(s.height, INFINITY);

  Rect r;
  EXPECT_TRUE(convert(jsval_to_Rect, "({x: 1, y: 2, width: 3, height: 4})", &r));
  EXPECT_EQ(r, Rect(1, 2, 3, 4));

  Vec3 v3(7, 7, 7);
  // The missing z becomes NaN, which Vec3 refuses as a whole, so x and y are not written either.
  EXPECT_FALSE(convert(jsval_to_Vec3, "({x: 1, y: 2})", &v3));
  EXPECT_EQ(v3, Vec3(7, 7, 7));
  EXPECT_TRUE(convert(jsval_to_Vec3, "({x: 1, y: 2, z: '3'})", &v3));
  EXPECT_EQ(v3, Vec3(1, 2, 3));

  Vec4 v4;
  EXPECT_FALSE(convert(jsval_to_Vec4, "({x: 1, y: 2, z: 3, w: NaN})", &v4));
  Quaternion q;
  EXPECT_FALSE(convert(jsval_to_Quaternion, "({x: 0, y: 0, z: 0})", &q));
  EXPECT_TRUE(q.isIdentity());
  EXPECT_TRUE(convert(jsval_to_Quaternion, "({x: 1, y: 2, z: 3, w: 4})", &q));
  EXPECT_EQ(q, Quaternion(1, 2, 3, 4));

  Acceleration a;
  // The fields are compared with double literals; 0.1 passed through a float would no longer equal
  // 0.1.
  EXPECT_TRUE(convert(jsval_to_Acceleration, "({x: 0.1, y: 0.2, z: 0.3, timestamp: 1e10})", &a));
  EXPECT_EQ(a.x, 0.1);  // doubles, not narrowed
  EXPECT_EQ(a.timestamp, 1e10);
}

TEST_F(Geometry, ReadErrorsStayPendingAndLeaveOutputAlone) {
  Rect r(1, 1, 1, 1);
  // x is read before the getter throws, yet its 5 must not reach the rectangle.
  EXPECT_FALSE(convert(jsval_to_Rect, "({x: 5, get y() { throw new Error('getter') }})", &r));
  EXPECT_EQ(takeError(), "getter");
  EXPECT_EQ(r, Rect(1, 1, 1, 1));
  // Every property is read before any is converted.
  EXPECT_FALSE(convert(jsval_to_Rect,
                       "var order = []; ({get x() { order.push('x'); return {valueOf() { throw 1 }} },"
                       " get y() { order.push('y'); return 0 }, get width() { order.push('w'); return 0 },"
                       " get height() { order.push('h'); return 0 }})",
                       &r));
  EXPECT_EQ(takeError(), "1");
  // The first conversion, that of x, throws, so w and h in the log prove that the reads had all
  // finished by then. The log is a global var, which is why a later evaluation can see it.
  EXPECT_EQ(evalText("order.join()"), "x,y,w,h");
}

TEST_F(Geometry, AffineTransformTakesAnyObjectLikeValue) {
  AffineTransform t = AffineTransform::IDENTITY;
  // A number has none of the six properties, so the fields become NaN; only undefined and null are
  // refused.
  EXPECT_TRUE(convert(jsval_to_AffineTransform, "5", &t));
  EXPECT_TRUE(std::isnan(t.a) && std::isnan(t.ty));
  EXPECT_FALSE(convert(jsval_to_AffineTransform, "undefined", &t));
  EXPECT_FALSE(convert(jsval_to_AffineTransform, "null", &t));
  EXPECT_TRUE(convert(jsval_to_AffineTransform, "({a: 1, b: 2, c: 3, d: 4, tx: 5, ty: 6})", &t));
  EXPECT_TRUE(AffineTransformEqualToTransform(t, AffineTransformMake(1, 2, 3, 4, 5, 6)));
}

TEST_F(Geometry, ColourChannels) {
  Color3B c3;
  // Values are truncated and then wrapped, not clamped: 255.9 gives 255, 256 gives 0 and -1 gives
  // 255.
  EXPECT_TRUE(convert(jsval_to_Color3B, "({r: 255.9, g: 256, b: -1})", &c3));
  EXPECT_EQ(c3, Color3B(255, 0, 255));
  EXPECT_TRUE(convert(jsval_to_Color3B, "({r: 1, b: 3})", &c3));
  EXPECT_EQ(c3, Color3B(1, 0, 3));  // a missing channel gives 0
  Color4B c4;
  // 300 - 256 leaves 44. 1e10 is a multiple of 256, so its low byte is 0, and NaN gives 0 as well.
  EXPECT_TRUE(convert(jsval_to_Color4B, "({r: 300, g: 1e10, b: NaN, a: 128})", &c4));
  EXPECT_EQ(c4, Color4B(44, 0, 0, 128));

  Color4F cf;
  // Script channels run to 255 and native ones to 1, so each is divided by 255 without clamping:
  // 510 gives 2 and 127.5 gives 0.5.
  EXPECT_TRUE(convert(jsval_to_Color4F, "({r: 255, g: 0, b: 510, a: 127.5})", &cf));
  EXPECT_EQ(cf, Color4F(1, 0, 2, 0.5f));
  // Every byte survives the trip through floats.
  for (int i = 0; i <= 255; ++i) {
    JS::RootedValue v(cx());
    std::string src = "({r: " + std::to_string(i) + ", g: 0, b: 0, a: 0})";
    ASSERT_TRUE(convert(jsval_to_Color4F, src.c_str(), &cf));
    v = Color4F_to_jsval(cx(), cf);
    expose("c", v);
    ASSERT_EQ(evalText("c.r"), std::to_string(i));
  }
  // 0.5 * 255 = 127.5 is cut to 127, and 2 comes out as 510 because nothing limits it to a byte.
  JS::RootedValue v(cx(), Color4F_to_jsval(cx(), Color4F(0.5f, 1, 0, 2)));
  expose("c", v);
  EXPECT_EQ(evalText("[c.r, c.g, c.b, c.a].join()"), "127,255,0,510");
  // NaN and 1e30 * 255 do not fit an int32 and both give its minimum, while -1 simply scales to
  // -255.
  v = Color4F_to_jsval(cx(), Color4F(NAN, 1e30f, -1, 0));
  expose("c", v);
  EXPECT_EQ(evalText("[c.r, c.g, c.b].join()"), "-2147483648,-2147483648,-255");

  BlendFunc bf{1, 1};
  EXPECT_TRUE(convert(jsval_to_BlendFunc, "({src: -1, dst: NaN})", &bf));
  EXPECT_EQ(bf.src, 4294967295u);
  EXPECT_EQ(bf.dst, 0u);
  // The factor has to come back as an unsigned number; as a signed one it would read -1.
  v = BlendFunc_to_jsval(cx(), bf);
  expose("b", v);
  EXPECT_EQ(evalText("b.src + ',' + b.dst"), "4294967295,0");
}

TEST_F(Geometry, BoxesAndRays) {
// Adjacent string literals join, so the sources below share these axes and differ only in their
// extents.
#define BOX_AXES                                                                                 \
  "center: {x: 0, y: 0, z: 0}, xAxis: {x: 1, y: 0, z: 0}, yAxis: {x: 0, y: 1, z: 0},"            \
  " zAxis: {x: 0, y: 0, z: 1}, extentX: {x: 1, y: 0, z: 0}, extentY: {x: 0, y: 2, z: 0},"         \
  " extentZ: {x: 0, y: 0, z: 3}"
  OBB obb;
  ASSERT_TRUE(convert(jsval_to_OBB, "({" BOX_AXES ", extents: {x: 1, y: 2, z: 3}})", &obb));
  EXPECT_EQ(obb._extents, Vec3(1, 2, 3));
  EXPECT_EQ(obb._extentZ, Vec3(0, 0, 3));

  OBB untouched;
  EXPECT_FALSE(convert(jsval_to_OBB, "({" BOX_AXES "})", &untouched));
  EXPECT_EQ(untouched._extents, Vec3());
  // One NaN inside a nested vector refuses the whole box.
  EXPECT_FALSE(convert(jsval_to_OBB, "({" BOX_AXES ", extents: {x: 1, y: NaN, z: 3}})", &untouched));
#undef BOX_AXES

  Ray ray;
  // The direction has length 4, so (0, 0, -4) is stored as (0, 0, -1).
  ASSERT_TRUE(convert(jsval_to_Ray, "({origin: {x: 1, y: 2, z: 3}, direction: {x: 0, y: 0, z: -4}})", &ray));
  EXPECT_EQ(ray._origin, Vec3(1, 2, 3));
  EXPECT_EQ(ray._direction, Vec3(0, 0, -1));  // stored normalized
  EXPECT_FALSE(convert(jsval_to_Ray, "({origin: {x: 1, y: 2, z: 3}})", &ray));
}

TEST_F(Geometry, MatrixIsAnArrayOfSixteenNumbers) {
  Mat4 m;
  // A marker that differs from the 1 at the head of the sources below, so that an early write
  // shows.
  m.m[0] = 42;
  const Mat4 before = m;
  // Elements must already be numbers: a hole, the text '4' and null are refused, not converted.
  // The null comes last, after fifteen good elements, to catch a converter that writes as it goes.
  // Values that are not arrays fail without a message.
  struct {
    const char* src;
    const char* message;
  } failures[] = {
      {"[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]", "array length error: 15, was expecting 16"},
      {"[1,2,3,,5,6,7,8,9,10,11,12,13,14,15,16]", "not supported type in matrix"},
      {"[1,2,3,'4',5,6,7,8,9,10,11,12,13,14,15,16]", "not supported type in matrix"},
      {"[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,null]", "not supported type in matrix"},
      {"({length: 16})", ""},
      {"5", ""},
  };
  for (const auto& row : failures) {
    SCOPED_TRACE(row.src);
    EXPECT_FALSE(convert(jsval_to_Mat4, row.src, &m));
    EXPECT_EQ(takeError(), row.message);
    EXPECT_EQ(m, before);  // written only on success
  }
  // NaN is still a number by type, so the matrix takes it, unlike Vec3 and Vec4.
  ASSERT_TRUE(convert(jsval_to_Mat4, "[1,2,3,NaN,5,6,7,8,9,10,11,12,13,14,15,16]", &m));
  EXPECT_EQ(m.m[0], 1);
  EXPECT_TRUE(std::isnan(m.m[3]));
  EXPECT_EQ(m.m[15], 16);

  JS::RootedValue v(cx(), Mat4_to_jsval(cx(), m));
  expose("m", v);
  EXPECT_EQ(evalText("Array.isArray(m) && m.length"), "16");
  EXPECT_EQ(evalText("Number.isNaN(m[3]) && m[15]"), "16");
}

TEST_F(Geometry, PointArrays) {
  Vec2* points = nullptr;
  int count = -1;
  JS::RootedValue v(cx());
  value("[]", &v);
  ASSERT_TRUE(jsval_to_Point_array(cx(), v, &points, &count));
  EXPECT_EQ(count, 0);
  // Even an empty array hands over an allocation, which the caller has to release with delete[].
  ASSERT_NE(points, nullptr);
  delete[] points;

  value("[{x: 1, y: 2}, {x: 3, y: 4}]", &v);
  ASSERT_TRUE(jsval_to_Point_array(cx(), v, &points, &count));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(points[1], Vec2(3, 4));
  delete[] points;

  // Reset to values that a success could not leave, so the loop can tell that a refusal wrote
  // neither output.
  points = nullptr;
  count = -1;
  for (const char* bad : {"[{x: 1, y: 2}, 5]", "({0: {x: 1, y: 1}, length: 1})", "(function() { var a = []; a.length = 1e6; return a })()"}) {
    SCOPED_TRACE(bad);
    value(bad, &v);
    EXPECT_FALSE(jsval_to_Point_array(cx(), v, &points, &count));
    EXPECT_EQ(points, nullptr);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(takeError(), "");
  }
  // A length no one could fill is refused before anything is allocated.
  value("(function() { var a = []; a.length = 4294967295; return a })()", &v);
  // 4294967295 is the largest length a script array can have. Unlike the refusals above, this one
  // leaves an exception, which has to be taken.
  EXPECT_FALSE(jsval_to_Point_array(cx(), v, &points, &count));
  EXPECT_EQ(points, nullptr);
  EXPECT_NE(takeError(), "");
}

TEST_F(Geometry, MadeObjectsArePlainWithFixedKeys) {
  struct Row {
    const char* keys;
    std::function<JS::Value(JSContext*)> make;
  } rows[] = {
      {"x,y", [](JSContext* c) { return Vec2_to_jsval(c, Vec2(1, 2)); }},
      {"x,y", [](JSContext* c) { return Point_to_jsval(c, Vec2(1, 2)); }},
      {"width,height", [](JSContext* c) { return Size_to_jsval(c, Size(1, 2)); }},
      {"x,y,width,height", [](JSContext* c) { return Rect_to_jsval(c, Rect(1, 2, 3, 4)); }},
      {"x,y,z", [](JSContext* c) { return Vec3_to_jsval(c, Vec3(1, 2, 3)); }},
      {"x,y,z,w", [](JSContext* c) { return Quaternion_to_jsval(c, Quaternion(1, 2, 3, 4)); }},
      {"a,b,c,d,tx,ty", [](JSContext* c) { return AffineTransform_to_jsval(c, AffineTransform::IDENTITY); }},
      {"x,y,z,timestamp", [](JSContext* c) { return Acceleration_to_jsval(c, Acceleration{1, 2, 3, 4}); }},
      {"r,g,b", [](JSContext* c) { return Color3B_to_jsval(c, Color3B(1, 2, 3)); }},
      {"r,g,b,a", [](JSContext* c) { return Color4B_to_jsval(c, Color4B(1, 2, 3, 4)); }},
      {"r,g,b,a", [](JSContext* c) { return Color4F_to_jsval(c, Color4F(1, 0, 0, 1)); }},
      {"src,dst", [](JSContext* c) { return BlendFunc_to_jsval(c, BlendFunc::ADDITIVE); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys);
    // The callback returns a bare value, so it is rooted at once, before the evaluations below can
    // trigger a collection.
    JS::RootedValue v(cx(), row.make(cx()));
    ASSERT_TRUE(v.isObject());
    expose("o", v);
    EXPECT_EQ(evalText("Object.getPrototypeOf(o) === Object.prototype"), "true");
    EXPECT_EQ(evalText("Object.keys(o).join()"), row.keys);
    // Permanent but writable.
    EXPECT_EQ(evalText("var k = Object.keys(o)[0]; delete o[k]; k in o"), "true");
    // k is a global var left by the previous evaluation. The delete there failed quietly because
    // the script is sloppy; this shows that the same property can still be written.
    EXPECT_EQ(evalText("o[k] = 99; o[k]"), "99");
  }
  JS::RootedValue v(cx(), Vec2_to_jsval(cx(), Vec2(NAN, 0.5f)));
  expose("o", v);
  EXPECT_EQ(evalText("o.x + ',' + o.y"), "NaN,0.5");
}

}  // namespace
