// The point functions on cc and the matrix, quaternion and box functions on
// cc.math. Each converts its arguments, does one engine operation in single
// precision and converts the result back; each is one line below.
#include <js/Array.h>
#include <js/PropertyAndElement.h>

#include <tuple>
#include <type_traits>
#include <utility>

#include "convert/conversions.h"
#include "convert/number.h"
#include "convert/traits.h"
#include "core/read_shapes.h"
#include "core/registrar.h"
#include "kit/hand_native.h"
#include "kit/shapes.h"

using cocos2d::Mat4;
using cocos2d::OBB;
using cocos2d::Quaternion;
using cocos2d::Ray;
using cocos2d::Vec2;
using cocos2d::Vec3;

namespace {

// ---- arguments: false when the value does not convert (or a read threw)

bool read(JSContext* cx, JS::HandleValue v, Vec2* out) { return jsval_to_Point(cx, v, out); }
bool read(JSContext* cx, JS::HandleValue v, Vec3* out) { return jsval_to_Vec3(cx, v, out); }
bool read(JSContext* cx, JS::HandleValue v, Quaternion* out) { return jsval_to_Quaternion(cx, v, out); }
bool read(JSContext* cx, JS::HandleValue v, Mat4* out) { return jsval_to_Mat4(cx, v, out); }
bool read(JSContext* cx, JS::HandleValue v, OBB* out) { return jsval_to_OBB(cx, v, out); }
bool read(JSContext* cx, JS::HandleValue v, Ray* out) { return jsval_to_Ray(cx, v, out); }
// Any number, NaN included, narrowed to single precision.
bool read(JSContext* cx, JS::HandleValue v, float* out) {
  double d;
  if (!jsval_to_number(cx, v, &d)) return false;
  *out = jsb_double_to_float(d);
  return true;
}

// ---- results: false when the value could not be made (no result here is
// null otherwise)

template <class T>
bool write(JSContext* cx, const T& v, JS::MutableHandleValue out) {
  out.set(jsb::toScript(cx, v));
  return !out.isNull();
}

// The eight corners of a box, as an array of {x, y, z}.
struct Corners {
  Vec3 v[8];
};
bool write(JSContext* cx, const Corners& corners, JS::MutableHandleValue out) {
  JS::RootedObject array(cx, JS::NewArrayObject(cx, 8));
  if (!array) return false;
  JS::RootedValue corner(cx);
  for (uint32_t i = 0; i < 8; ++i) {
    if (!write(cx, corners.v[i], &corner) || !JS_SetElement(cx, array, i, corner)) return false;
  }
  out.setObject(*array);
  return true;
}

template <class F>
struct Operation;
template <class R, class... A>
struct Operation<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<std::remove_cvref_t<A>...>;
  // What a script passes and gets: the form of the native.
  using Sig = R(std::remove_cvref_t<A>...);
};

// Counts (the plain message), converts every argument (a read that throws
// stops the rest), runs op and writes its result.
template <auto op>
bool mathNative(const jsb::Site& site, JSContext* cx, unsigned argc, JS::Value* vp) {
  using Args = typename Operation<decltype(op)>::Args;
  constexpr unsigned arity = std::tuple_size_v<Args>;
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != arity) return jsb::reportCount(cx, argc, arity);
  Args values;
  bool ok = true;
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((ok = !jsb::conversionEnded(cx) && read(cx, args[I], &std::get<I>(values)) && ok), ...);
  }(std::make_index_sequence<arity>());
  if (!ok) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  JS::RootedValue result(cx);
  if (!write(cx, std::apply(op, values), &result)) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  args.rval().set(result);
  return true;
}

// ---- the operations

Vec2 pAdd(const Vec2& a, const Vec2& b) { return a + b; }
Vec2 pSub(const Vec2& a, const Vec2& b) { return a - b; }
Vec2 pNeg(const Vec2& a) { return -a; }
Vec2 pMult(const Vec2& a, const float& f) { return a * f; }
Vec2 pMidpoint(const Vec2& a, const Vec2& b) { return a.getMidpoint(b); }
float pDot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
float pCross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
Vec2 pPerp(const Vec2& a) { return a.getPerp(); }
Vec2 pRPerp(const Vec2& a) { return a.getRPerp(); }
Vec2 pProject(const Vec2& a, const Vec2& b) { return a.project(b); }
Vec2 pRotate(const Vec2& a, const Vec2& b) { return a.rotate(b); }
Vec2 pNormalize(const Vec2& a) {
  Vec2 n = a;
  n.normalize();
  return n;
}
Vec2 pClamp(const Vec2& a, const Vec2& min, const Vec2& max) { return a.getClampPoint(min, max); }
float pLength(const Vec2& a) { return a.getLength(); }
float pLengthSQ(const Vec2& a) { return a.x * a.x + a.y * a.y; }
float pDistance(const Vec2& a, const Vec2& b) { return a.getDistance(b); }
float pDistanceSQ(const Vec2& a, const Vec2& b) { return a.getDistanceSq(b); }

Mat4 mat4CreateRotation(const Quaternion& q) {
  Mat4 m;
  Mat4::createRotation(q, &m);
  return m;
}
Mat4 mat4CreateTranslation(const Vec3& v) {
  Mat4 m;
  Mat4::createTranslation(v, &m);
  return m;
}
Mat4 mat4Multiply(const Mat4& a, const Mat4& b) { return a * b; }
Vec3 mat4MultiplyVec3(const Mat4& m, const Vec3& v) {
  Vec3 out;
  m.transformVector(v, &out);
  return out;
}
Quaternion quatMultiply(const Quaternion& a, const Quaternion& b) { return a * b; }
Corners obbGetCorners(const OBB& o) {
  Corners corners;
  o.getCorners(corners.v);
  return corners;
}
bool obbIntersects(const OBB& a, const OBB& b) { return a.intersects(b); }
bool rayIntersectsObb(const Ray& r, const OBB& o) { return r.intersects(o); }

}  // namespace

// The corners reach script as a list of eight points.
template <>
struct jsb::ScriptTypeOf<Corners> : jsb::ScriptTypeOf<jsb::form::ListOf<Vec3, 8>> {};

// Each native's form is its operation's signature, with its parameters' names.
#define JSB_MATH(fn, op, ...)                                 \
  bool fn(JSContext* cx, unsigned argc, JS::Value* vp) {      \
    JSB_SITE(#fn);                                            \
    return mathNative<op>(site, cx, argc, vp);                \
  }                                                           \
  JSB_FORMS(fn, jsb::form::Named<Operation<decltype(&op)>::Sig, __VA_ARGS__>);

// cc
JSB_MATH(js_cocos2dx_ccpAdd, pAdd, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpSub, pSub, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpNeg, pNeg, "point")
JSB_MATH(js_cocos2dx_ccpMult, pMult, "point", "factor")
JSB_MATH(js_cocos2dx_ccpMidpoint, pMidpoint, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpDot, pDot, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpCross, pCross, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpPerp, pPerp, "point")
JSB_MATH(js_cocos2dx_ccpRPerp, pRPerp, "point")
JSB_MATH(js_cocos2dx_ccpProject, pProject, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpRotate, pRotate, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpNormalize, pNormalize, "point")
JSB_MATH(js_cocos2dx_ccpClamp, pClamp, "point", "min", "max")
JSB_MATH(js_cocos2dx_ccpLength, pLength, "point")
JSB_MATH(js_cocos2dx_ccpLengthSQ, pLengthSQ, "point")
JSB_MATH(js_cocos2dx_ccpDistance, pDistance, "v1", "v2")
JSB_MATH(js_cocos2dx_ccpDistanceSQ, pDistanceSQ, "v1", "v2")

// cc.math
JSB_MATH(js_cocos2dx_ccmat4CreateRotation, mat4CreateRotation, "q")
JSB_MATH(js_cocos2dx_ccmat4CreateTranslation, mat4CreateTranslation, "translation")
JSB_MATH(js_cocos2dx_ccmat4Multiply, mat4Multiply, "m1", "m2")
JSB_MATH(js_cocos2dx_ccmat4MultiplyVec3, mat4MultiplyVec3, "m", "v")
JSB_MATH(js_cocos2dx_ccquatMultiply, quatMultiply, "q1", "q2")
JSB_MATH(js_cocos2dx_ccobbGetCorners, obbGetCorners, "obb")
JSB_MATH(js_cocos2dx_ccobbIntersects, obbIntersects, "obb1", "obb2")
JSB_MATH(js_cocos2dx_ccrayIntersectsObb, rayIntersectsObb, "ray", "obb")
