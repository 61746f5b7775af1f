// Geometry, colour and maths value types.
#include <js/Array.h>

#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "convert/object_fields.h"
#include "convert/conversions.h"
#include "convert/number.h"

namespace {

// Reads every named property first, then converts each by the number read,
// in order. The caller stores the numbers only when this succeeds, so a
// failure leaves its output unchanged.
template <size_t N>
bool readNumbers(JSContext* cx, JS::HandleObject obj, const char* const (&names)[N], double (&out)[N]) {
  JS::RootedValueArray<N> values(cx);
  for (size_t i = 0; i < N; ++i) {
    if (!JS_GetProperty(cx, obj, names[i], values[i])) return false;
  }
  for (size_t i = 0; i < N; ++i) {
    if (!jsval_to_number(cx, values[i], &out[i])) return false;
  }
  return true;
}

// The object-to-structure read: the value must be of the object kind.
template <size_t N>
bool readObjectNumbers(JSContext* cx, JS::HandleValue v, const char* const (&names)[N], double (&out)[N]) {
  if (!v.isObject()) return false;
  JS::RootedObject obj(cx, &v.toObject());
  return readNumbers(cx, obj, names, out);
}

template <size_t N>
bool anyNaN(const double (&d)[N]) {
  for (double x : d)
    if (std::isnan(x)) return true;
  return false;
}

float f(double d) { return jsb_double_to_float(d); }

JS::Value num(double d) { return jsb_double_value(d); }

// Reads the named properties of an object as vectors (each through jsval_to_Vec3).
template <size_t N>
bool readVectors(JSContext* cx, JS::HandleValue v, const char* const (&names)[N], cocos2d::Vec3 (&out)[N]) {
  if (!v.isObject()) return false;
  JS::RootedObject obj(cx, &v.toObject());
  JS::RootedValueArray<N> values(cx);
  for (size_t i = 0; i < N; ++i) {
    if (!JS_GetProperty(cx, obj, names[i], values[i])) return false;
  }
  for (size_t i = 0; i < N; ++i) {
    if (!jsval_to_Vec3(cx, values[i], &out[i])) return false;
  }
  return true;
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
  static const char* const names[] = {"x", "y"};
  double d[2];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  out->set(f(d[0]), f(d[1]));
  return true;
}

bool jsval_to_Size(JSContext* cx, JS::HandleValue v, cocos2d::Size* out) {
  static const char* const names[] = {"width", "height"};
  double d[2];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  out->setSize(f(d[0]), f(d[1]));
  return true;
}

bool jsval_to_Rect(JSContext* cx, JS::HandleValue v, cocos2d::Rect* out) {
  static const char* const names[] = {"x", "y", "width", "height"};
  double d[4];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  out->setRect(f(d[0]), f(d[1]), f(d[2]), f(d[3]));
  return true;
}

bool jsval_to_Vec3(JSContext* cx, JS::HandleValue v, cocos2d::Vec3* out) {
  static const char* const names[] = {"x", "y", "z"};
  double d[3];
  if (!readObjectNumbers(cx, v, names, d) || anyNaN(d)) return false;
  out->set(f(d[0]), f(d[1]), f(d[2]));
  return true;
}

bool jsval_to_Vec4(JSContext* cx, JS::HandleValue v, cocos2d::Vec4* out) {
  static const char* const names[] = {"x", "y", "z", "w"};
  double d[4];
  if (!readObjectNumbers(cx, v, names, d) || anyNaN(d)) return false;
  out->set(f(d[0]), f(d[1]), f(d[2]), f(d[3]));
  return true;
}

bool jsval_to_Quaternion(JSContext* cx, JS::HandleValue v, cocos2d::Quaternion* out) {
  static const char* const names[] = {"x", "y", "z", "w"};
  double d[4];
  if (!readObjectNumbers(cx, v, names, d) || anyNaN(d)) return false;
  out->set(f(d[0]), f(d[1]), f(d[2]), f(d[3]));
  return true;
}

bool jsval_to_Acceleration(JSContext* cx, JS::HandleValue v, cocos2d::Acceleration* out) {
  static const char* const names[] = {"x", "y", "z", "timestamp"};
  double d[4];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  out->x = d[0];
  out->y = d[1];
  out->z = d[2];
  out->timestamp = d[3];
  return true;
}

bool jsval_to_AffineTransform(JSContext* cx, JS::HandleValue v, cocos2d::AffineTransform* out) {
  static const char* const names[] = {"a", "b", "c", "d", "tx", "ty"};
  if (v.isNullOrUndefined()) return false;
  JS::RootedObject obj(cx);
  if (!JS_ValueToObject(cx, v, &obj) || !obj) return false;
  double d[6];
  if (!readNumbers(cx, obj, names, d)) return false;
  *out = cocos2d::__CCAffineTransformMake(f(d[0]), f(d[1]), f(d[2]), f(d[3]), f(d[4]), f(d[5]));
  return true;
}

bool jsval_to_Color3B(JSContext* cx, JS::HandleValue v, cocos2d::Color3B* out) {
  static const char* const names[] = {"r", "g", "b"};
  double d[3];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  *out = cocos2d::Color3B(jsb_wrap_uint8(d[0]), jsb_wrap_uint8(d[1]), jsb_wrap_uint8(d[2]));
  return true;
}

bool jsval_to_Color4B(JSContext* cx, JS::HandleValue v, cocos2d::Color4B* out) {
  static const char* const names[] = {"r", "g", "b", "a"};
  double d[4];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  *out = cocos2d::Color4B(jsb_wrap_uint8(d[0]), jsb_wrap_uint8(d[1]), jsb_wrap_uint8(d[2]),
                          jsb_wrap_uint8(d[3]));
  return true;
}

bool jsval_to_Color4F(JSContext* cx, JS::HandleValue v, cocos2d::Color4F* out) {
  static const char* const names[] = {"r", "g", "b", "a"};
  double d[4];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  *out = cocos2d::Color4F(f(d[0]) / 255.0f, f(d[1]) / 255.0f, f(d[2]) / 255.0f, f(d[3]) / 255.0f);
  return true;
}

bool jsval_to_BlendFunc(JSContext* cx, JS::HandleValue v, cocos2d::BlendFunc* out) {
  static const char* const names[] = {"src", "dst"};
  double d[2];
  if (!readObjectNumbers(cx, v, names, d)) return false;
  out->src = jsb_wrap_uint32(d[0]);
  out->dst = jsb_wrap_uint32(d[1]);
  return true;
}

bool jsval_to_OBB(JSContext* cx, JS::HandleValue v, cocos2d::OBB* out) {
  static const char* const names[] = {"center", "xAxis", "yAxis", "zAxis",
                                      "extents", "extentX", "extentY", "extentZ"};
  cocos2d::Vec3 vec[8];
  if (!readVectors(cx, v, names, vec)) return false;
  out->_center = vec[0];
  out->_xAxis = vec[1];
  out->_yAxis = vec[2];
  out->_zAxis = vec[3];
  out->_extents = vec[4];
  out->_extentX = vec[5];
  out->_extentY = vec[6];
  out->_extentZ = vec[7];
  return true;
}

bool jsval_to_Ray(JSContext* cx, JS::HandleValue v, cocos2d::Ray* out) {
  static const char* const names[] = {"origin", "direction"};
  cocos2d::Vec3 vec[2];
  if (!readVectors(cx, v, names, vec)) return false;
  out->set(vec[0], vec[1]);
  return true;
}

bool jsval_to_Mat4(JSContext* cx, JS::HandleValue v, cocos2d::Mat4* out) {
  JS::RootedObject arr(cx);
  if (!asArray(cx, v, &arr)) return false;
  uint32_t length = 0;
  if (!JS::GetArrayLength(cx, arr, &length)) return false;
  if (length != 16) {
    JS_ReportErrorUTF8(cx, "array length error: %d, was expecting 16", static_cast<int>(length));
    return false;
  }
  float m[16];
  JS::RootedValue element(cx);
  for (uint32_t i = 0; i < 16; ++i) {
    if (!JS_GetElement(cx, arr, i, &element)) return false;
    if (!element.isNumber()) {
      JS_ReportErrorUTF8(cx, "not supported type in matrix");
      return false;
    }
    m[i] = f(element.toNumber());
  }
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
  // Grown as elements convert, so a long array of holes costs nothing.
  std::vector<cocos2d::Vec2> read;
  JS::RootedValue element(cx);
  try {
    for (uint32_t i = 0; i < length; ++i) {
      cocos2d::Vec2 p;
      if (!JS_GetElement(cx, arr, i, &element) || !jsval_to_Point(cx, element, &p)) return false;
      read.push_back(p);
    }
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

JS::Value Vec2_to_jsval(JSContext* cx, const cocos2d::Vec2& v) {
  return jsb_make_plain_object(cx, {{"x", num(v.x)}, {"y", num(v.y)}});
}

JS::Value Size_to_jsval(JSContext* cx, const cocos2d::Size& v) {
  return jsb_make_plain_object(cx, {{"width", num(v.width)}, {"height", num(v.height)}});
}

JS::Value Rect_to_jsval(JSContext* cx, const cocos2d::Rect& v) {
  return jsb_make_plain_object(cx, {{"x", num(v.origin.x)},
                                    {"y", num(v.origin.y)},
                                    {"width", num(v.size.width)},
                                    {"height", num(v.size.height)}});
}

JS::Value Vec3_to_jsval(JSContext* cx, const cocos2d::Vec3& v) {
  return jsb_make_plain_object(cx, {{"x", num(v.x)}, {"y", num(v.y)}, {"z", num(v.z)}});
}

JS::Value Quaternion_to_jsval(JSContext* cx, const cocos2d::Quaternion& v) {
  return jsb_make_plain_object(cx, {{"x", num(v.x)}, {"y", num(v.y)}, {"z", num(v.z)}, {"w", num(v.w)}});
}

JS::Value AffineTransform_to_jsval(JSContext* cx, const cocos2d::AffineTransform& v) {
  return jsb_make_plain_object(cx, {{"a", num(v.a)},
                                    {"b", num(v.b)},
                                    {"c", num(v.c)},
                                    {"d", num(v.d)},
                                    {"tx", num(v.tx)},
                                    {"ty", num(v.ty)}});
}

JS::Value Acceleration_to_jsval(JSContext* cx, const cocos2d::Acceleration& v) {
  return jsb_make_plain_object(cx, {{"x", num(v.x)},
                                    {"y", num(v.y)},
                                    {"z", num(v.z)},
                                    {"timestamp", num(v.timestamp)}});
}

JS::Value Color3B_to_jsval(JSContext* cx, const cocos2d::Color3B& v) {
  return jsb_make_plain_object(cx, {{"r", JS::Int32Value(v.r)}, {"g", JS::Int32Value(v.g)}, {"b", JS::Int32Value(v.b)}});
}

JS::Value Color4B_to_jsval(JSContext* cx, const cocos2d::Color4B& v) {
  return jsb_make_plain_object(cx, {{"r", JS::Int32Value(v.r)},
                                    {"g", JS::Int32Value(v.g)},
                                    {"b", JS::Int32Value(v.b)},
                                    {"a", JS::Int32Value(v.a)}});
}

JS::Value Color4F_to_jsval(JSContext* cx, const cocos2d::Color4F& v) {
  auto channel = [](float c) { return JS::Int32Value(jsb_truncate_int32(c * 255.0f)); };
  return jsb_make_plain_object(cx, {{"r", channel(v.r)}, {"g", channel(v.g)}, {"b", channel(v.b)}, {"a", channel(v.a)}});
}

JS::Value BlendFunc_to_jsval(JSContext* cx, const cocos2d::BlendFunc& v) {
  return jsb_make_plain_object(cx, {{"src", JS::NumberValue(v.src)}, {"dst", JS::NumberValue(v.dst)}});
}

JS::Value Mat4_to_jsval(JSContext* cx, const cocos2d::Mat4& v) {
  JS::RootedObject arr(cx, JS::NewArrayObject(cx, 16));
  if (!arr) return JS::NullValue();
  JS::RootedValue element(cx);
  for (uint32_t i = 0; i < 16; ++i) {
    element = num(v.m[i]);
    if (!JS_SetElement(cx, arr, i, element)) break;
  }
  return JS::ObjectValue(*arr);
}
