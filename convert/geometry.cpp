// Geometry, colour and maths value types.
#include <js/Array.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <new>
#include <type_traits>
#include <vector>

#include "convert/array_elements.h"
#include "convert/object_fields.h"
#include "convert/conversions.h"
#include "convert/number.h"
#include "convert/value_shapes.h"
#include "host/conversion_end.h"

namespace {

namespace shapes = jsb::shapes;

float f(double d) { return jsb_double_to_float(d); }

JS::Value num(double d) { return jsb_double_value(d); }

// Number members are read as doubles, then stored by the member's type;
// vector members are read whole.
template <class M>
using ReadAs = std::conditional_t<std::is_arithmetic_v<M>, double, M>;

bool readValue(JSContext* cx, JS::HandleValue v, double* out) { return jsval_to_number(cx, v, out); }
bool readValue(JSContext* cx, JS::HandleValue v, cocos2d::Vec3* out) { return jsval_to_Vec3(cx, v, out); }

void store(double d, float* member) { *member = f(d); }
void store(double d, double* member) { *member = d; }
void store(double d, uint8_t* member) { *member = jsb_wrap_uint8(d); }
void store(double d, unsigned int* member) { *member = jsb_wrap_uint32(d); }
void store(const cocos2d::Vec3& v, cocos2d::Vec3* member) { *member = v; }

// A missing property reads as undefined, which is a NaN number.
enum class NaNs { kStored, kRefused };

// The first N fields of value shape `fields` into members, in the table's
// order: gets every property first (getters run in table order), then
// converts each in the same order (valueOf may run script too), and stores
// only when all of it succeeds, so a failure leaves the members unchanged.
// The fields past N are ones the shape lets a script leave out.
template <const auto& fields, class M, size_t N>
bool readFields(JSContext* cx, JS::HandleObject obj, M* const (&members)[N],
                NaNs nans = NaNs::kStored) {
  static_assert(N <= std::size(fields), "members for the first fields of the shape");
  static_assert([] {
    for (size_t i = N; i < std::size(fields); ++i) {
      if (!fields[i].optional) return false;
    }
    return true;
  }(), "a field left unread is one the shape lets a script leave out");
  JS::RootedValueArray<N> values(cx);
  for (size_t i = 0; i < N; ++i) {
    if (!JS_GetProperty(cx, obj, fields[i].name, values[i])) return false;
  }
  ReadAs<M> read[N];
  for (size_t i = 0; i < N; ++i) {
    if (!readValue(cx, values[i], &read[i])) return false;
  }
  if constexpr (std::is_same_v<ReadAs<M>, double>) {
    if (nans == NaNs::kRefused) {
      for (double d : read)
        if (std::isnan(d)) return false;
    }
  }
  for (size_t i = 0; i < N; ++i) store(read[i], members[i]);
  return true;
}

// The object-to-structure read: the value must be of the object kind.
template <const auto& fields, class M, size_t N>
bool readFields(JSContext* cx, JS::HandleValue v, M* const (&members)[N],
                NaNs nans = NaNs::kStored) {
  if (!v.isObject()) return false;
  JS::RootedObject obj(cx, &v.toObject());
  return readFields<fields>(cx, obj, members, nans);
}

// The value as an array object, or null (nothing reported) when it is not one.
bool asArray(JSContext* cx, JS::HandleValue v, JS::MutableHandleObject out) {
  if (!v.isObject()) return false;
  JS::RootedObject obj(cx, &v.toObject());
  bool isArray = false;
  if (!JS::IsArrayObject(cx, obj, &isArray) || !isArray) return false;
  out.set(obj);
  return true;
}

// Longer point arrays than this are refused as an allocation we will not make.
constexpr uint32_t kMaxPointArray = 1u << 24;

}  // namespace

// --- script to native

bool jsval_to_Vec2(JSContext* cx, JS::HandleValue v, cocos2d::Vec2* out) {
  return readFields<shapes::kXY>(cx, v, {&out->x, &out->y});
}

bool jsval_to_Size(JSContext* cx, JS::HandleValue v, cocos2d::Size* out) {
  return readFields<shapes::kSize>(cx, v, {&out->width, &out->height});
}

bool jsval_to_Rect(JSContext* cx, JS::HandleValue v, cocos2d::Rect* out) {
  return readFields<shapes::kRect>(
      cx, v, {&out->origin.x, &out->origin.y, &out->size.width, &out->size.height});
}

bool jsval_to_Vec3(JSContext* cx, JS::HandleValue v, cocos2d::Vec3* out) {
  return readFields<shapes::kXYZ>(cx, v, {&out->x, &out->y, &out->z}, NaNs::kRefused);
}

bool jsval_to_Vec4(JSContext* cx, JS::HandleValue v, cocos2d::Vec4* out) {
  return readFields<shapes::kXYZW>(cx, v, {&out->x, &out->y, &out->z, &out->w}, NaNs::kRefused);
}

bool jsval_to_Quaternion(JSContext* cx, JS::HandleValue v, cocos2d::Quaternion* out) {
  return readFields<shapes::kXYZW>(cx, v, {&out->x, &out->y, &out->z, &out->w}, NaNs::kRefused);
}

bool jsval_to_Acceleration(JSContext* cx, JS::HandleValue v, cocos2d::Acceleration* out) {
  return readFields<shapes::kAcceleration>(cx, v, {&out->x, &out->y, &out->z, &out->timestamp});
}

bool jsval_to_AffineTransform(JSContext* cx, JS::HandleValue v, cocos2d::AffineTransform* out) {
  // Unlike the other structures, a primitive is read through its wrapper.
  if (v.isNullOrUndefined()) return false;
  JS::RootedObject obj(cx);
  if (!JS_ValueToObject(cx, v, &obj) || !obj) return false;
  return readFields<shapes::kAffine>(cx, obj,
                                     {&out->a, &out->b, &out->c, &out->d, &out->tx, &out->ty});
}

bool jsval_to_Color3B(JSContext* cx, JS::HandleValue v, cocos2d::Color3B* out) {
  return readFields<shapes::kRGB>(cx, v, {&out->r, &out->g, &out->b});
}

bool jsval_to_Color4B(JSContext* cx, JS::HandleValue v, cocos2d::Color4B* out) {
  return readFields<shapes::kRGBA>(cx, v, {&out->r, &out->g, &out->b, &out->a});
}

bool jsval_to_Color4F(JSContext* cx, JS::HandleValue v, cocos2d::Color4F* out) {
  // Script gives channels in 0..255.
  if (!readFields<shapes::kRGBA>(cx, v, {&out->r, &out->g, &out->b, &out->a})) {
    return false;
  }
  for (float* channel : {&out->r, &out->g, &out->b, &out->a}) *channel /= 255.0f;
  return true;
}

bool jsval_to_BlendFunc(JSContext* cx, JS::HandleValue v, cocos2d::BlendFunc* out) {
  return readFields<shapes::kBlend>(cx, v, {&out->src, &out->dst});
}

bool jsval_to_OBB(JSContext* cx, JS::HandleValue v, cocos2d::OBB* out) {
  return readFields<shapes::kOBB>(cx, v, {&out->_center, &out->_xAxis, &out->_yAxis, &out->_zAxis,
                                          &out->_extents, &out->_extentX, &out->_extentY,
                                          &out->_extentZ});
}

bool jsval_to_Ray(JSContext* cx, JS::HandleValue v, cocos2d::Ray* out) {
  // Through set(), which normalises the direction.
  cocos2d::Vec3 origin, direction;
  if (!readFields<shapes::kRay>(cx, v, {&origin, &direction})) return false;
  out->set(origin, direction);
  return true;
}

bool jsval_to_Mat4(JSContext* cx, JS::HandleValue v, cocos2d::Mat4* out) {
  JS::RootedObject arr(cx);
  if (!asArray(cx, v, &arr)) return false;
  uint32_t length = 0;
  if (!JS::GetArrayLength(cx, arr, &length)) return false;
  if (length != 16) {
    jsb::raiseRefusal(cx, "array length error: %d, was expecting 16", static_cast<int>(length));
    return false;
  }
  float m[16];
  const bool read = jsb::forEachElement(cx, arr, length, [&](uint32_t i, JS::HandleValue element) {
    if (!element.isNumber()) {
      jsb::raiseRefusal(cx, "not supported type in matrix");
      return false;
    }
    m[i] = f(element.toNumber());
    return true;
  });
  if (!read) return false;
  out->set(m);
  return true;
}

bool jsval_to_Point_array(JSContext* cx, JS::HandleValue v, cocos2d::Vec2** points, int* numPoints) {
  JS::RootedObject arr(cx);
  if (!asArray(cx, v, &arr)) return false;
  uint32_t length = 0;
  if (!JS::GetArrayLength(cx, arr, &length)) return false;
  if (length > kMaxPointArray) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  // Grown as elements convert; a hole is no point and fails the array at the
  // first one, whatever the length.
  std::vector<cocos2d::Vec2> read;
  try {
    const bool all = jsb::forEachElement(cx, arr, length, [&](uint32_t, JS::HandleValue element) {
      cocos2d::Vec2 p;
      if (!jsval_to_Point(cx, element, &p)) return false;
      read.push_back(p);
      return true;
    });
    if (!all) return false;
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  auto* result = new (std::nothrow) cocos2d::Vec2[read.size()];
  if (!result) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  for (size_t i = 0; i < read.size(); ++i) result[i] = read[i];
  *points = result;
  *numPoints = static_cast<int>(read.size());
  return true;
}

// --- native to script

namespace {

// The value objects' layouts, in the order scripts enumerate them.
const jsb::ObjectLayout<2> kXY{shapes::kXY};
const jsb::ObjectLayout<2> kSize{shapes::kSize};
const jsb::ObjectLayout<4> kRect{shapes::kRect};
const jsb::ObjectLayout<3> kXYZ{shapes::kXYZ};
const jsb::ObjectLayout<4> kXYZW{shapes::kXYZW};
const jsb::ObjectLayout<6> kAffine{shapes::kAffine};
const jsb::ObjectLayout<4> kAcceleration{shapes::kAcceleration};
const jsb::ObjectLayout<3> kRGB{shapes::kRGB};
const jsb::ObjectLayout<4> kRGBA{shapes::kRGBA};
const jsb::ObjectLayout<2> kBlend{shapes::kBlend};

}  // namespace

JS::Value Vec2_to_jsval(JSContext* cx, const cocos2d::Vec2& v) {
  return kXY.make(cx, {num(v.x), num(v.y)});
}

JS::Value Size_to_jsval(JSContext* cx, const cocos2d::Size& v) {
  return kSize.make(cx, {num(v.width), num(v.height)});
}

JS::Value Rect_to_jsval(JSContext* cx, const cocos2d::Rect& v) {
  return kRect.make(cx, {num(v.origin.x), num(v.origin.y), num(v.size.width), num(v.size.height)});
}

JS::Value Vec3_to_jsval(JSContext* cx, const cocos2d::Vec3& v) {
  return kXYZ.make(cx, {num(v.x), num(v.y), num(v.z)});
}

JS::Value Quaternion_to_jsval(JSContext* cx, const cocos2d::Quaternion& v) {
  return kXYZW.make(cx, {num(v.x), num(v.y), num(v.z), num(v.w)});
}

JS::Value AffineTransform_to_jsval(JSContext* cx, const cocos2d::AffineTransform& v) {
  return kAffine.make(cx, {num(v.a), num(v.b), num(v.c), num(v.d), num(v.tx), num(v.ty)});
}

JS::Value Acceleration_to_jsval(JSContext* cx, const cocos2d::Acceleration& v) {
  return kAcceleration.make(cx, {num(v.x), num(v.y), num(v.z), num(v.timestamp)});
}

JS::Value Color3B_to_jsval(JSContext* cx, const cocos2d::Color3B& v) {
  return kRGB.make(cx, {JS::Int32Value(v.r), JS::Int32Value(v.g), JS::Int32Value(v.b)});
}

JS::Value Color4B_to_jsval(JSContext* cx, const cocos2d::Color4B& v) {
  return kRGBA.make(cx,
                    {JS::Int32Value(v.r), JS::Int32Value(v.g), JS::Int32Value(v.b), JS::Int32Value(v.a)});
}

JS::Value Color4F_to_jsval(JSContext* cx, const cocos2d::Color4F& v) {
  auto channel = [](float c) { return JS::Int32Value(jsb_truncate_int32(c * 255.0f)); };
  return kRGBA.make(cx, {channel(v.r), channel(v.g), channel(v.b), channel(v.a)});
}

JS::Value BlendFunc_to_jsval(JSContext* cx, const cocos2d::BlendFunc& v) {
  return kBlend.make(cx, {JS::NumberValue(v.src), JS::NumberValue(v.dst)});
}

JS::Value Mat4_to_jsval(JSContext* cx, const cocos2d::Mat4& v) {
  // Numbers only: nothing in the array needs rooting.
  JS::Value elements[16];
  for (size_t i = 0; i < 16; ++i) elements[i] = num(v.m[i]);
  JSObject* arr = JS::NewArrayObject(cx, JS::HandleValueArray::fromMarkedLocation(16, elements));
  return arr ? JS::ObjectValue(*arr) : JS::NullValue();
}
