// The kit's conversions: one trait per C++ type, chosen from the engine
// method's parameter and result types.
//
// Arg<T> turns a script argument into what the engine method takes:
//   Storage   what the native keeps for the call (destroyed when it returns)
//   convert   Ok, Fail (the block fails) or Abort (already reported: the
//             native returns false at once)
//   get       what is passed to the engine method
// toScript(cx, value) turns a result into a script value.
#pragma once

#include <js/CallArgs.h>
#include <js/Conversions.h>
#include <jsapi.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Vector.h"
#include "manual/JSFunctionWrapper.h"
#include "manual/ScriptingCore.h"
#include "manual/js_conversions_vector.h"
#include "manual/js_manual_conversions.h"
#include "manual/js_number.h"
#include "manual/js_proxy.h"
#include "manual/js_proxy_templates.h"
#include "manual/jsb_report.h"

namespace jsb {

// Where a generated native stands, for its messages and log lines.
struct Site {
  const char* name;
  const char* file;
  int line;
};

enum class Conv { Ok, Fail, Abort };

// What a conversion may need besides the value: the context, the call (for
// `this` of callbacks) and the native's site (for its reports).
struct CallInfo {
  JSContext* cx;
  const JS::CallArgs& args;
  const Site& site;
};

// Reports of the generated shapes; each returns false.
bool reportInvalidThis(JSContext* cx, const Site& site);      // "<name> : Invalid Native Object"
bool reportInvalidArgument(JSContext* cx, const Site& site);  // bare "Invalid Native Object"
bool reportBadArguments(JSContext* cx, const Site& site);     // "<name> : Error processing arguments"
bool reportArgCount(JSContext* cx, const Site& site, unsigned given, unsigned expected);
bool reportArgCount(JSContext* cx, const Site& site);         // "<name> : wrong number of arguments"

template <class T>
using Plain = std::remove_cv_t<std::remove_reference_t<T>>;

template <class T>
inline constexpr bool is_engine_pointer_v =
    std::is_pointer_v<T> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>> &&
    std::is_base_of_v<cocos2d::Ref, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T>
struct is_engine_vector : std::false_type {};
template <class T>
struct is_engine_vector<cocos2d::Vector<T*>> : std::true_type {
  using element = T;
};

template <class T>
struct is_function : std::false_type {};
template <class R, class... A>
struct is_function<std::function<R(A...)>> : std::true_type {};

// ---- script to native ------------------------------------------------------

// A type without a conversion: the block always fails.
template <class T, class = void>
struct Arg {
  using Storage = T;
  static Conv convert(const CallInfo&, JS::HandleValue, Storage&) { return Conv::Fail; }
  static Storage& get(Storage& s) { return s; }
};

// The number read of the generated natives: the payload directly, else ToNumber.
inline Conv readNumber(const CallInfo& ci, JS::HandleValue v, double* out) {
  if (v.isInt32()) {
    *out = v.toInt32();
  } else if (v.isDouble()) {
    *out = v.toDouble();
  } else if (!JS::ToNumber(ci.cx, v, out)) {
    return Conv::Fail;
  }
  return std::isnan(*out) ? Conv::Fail : Conv::Ok;
}

// Conversions that are one named function with the (cx, value, out) shape.
template <class T, bool (*fn)(JSContext*, JS::HandleValue, T*)>
struct NamedArg {
  using Storage = T;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    return fn(ci.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static Storage& get(Storage& s) { return s; }
};

template <>
struct Arg<bool> {
  using Storage = bool;
  static Conv convert(const CallInfo&, JS::HandleValue v, Storage& out) {
    out = JS::ToBoolean(v);
    return Conv::Ok;
  }
  static Storage get(Storage s) { return s; }
};

template <class T>
struct Arg<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  using Storage = T;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    double d;
    Conv c = readNumber(ci, v, &d);
    if (c == Conv::Ok) {
      if constexpr (std::is_same_v<T, float>) out = jsb_double_to_float(d);
      else out = static_cast<T>(d);
    }
    return c;
  }
  static Storage get(Storage s) { return s; }
};

// int, int32_t and enumerations: truncation toward zero, NaN refused.
template <class T>
struct Arg<T, std::enable_if_t<std::is_enum_v<T> || std::is_same_v<T, int>>> {
  using Storage = T;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    int32_t n;
    if (v.isInt32()) n = v.toInt32();  // the common case, inline
    else if (!jsval_to_int(ci.cx, v, &n)) return Conv::Fail;
    out = static_cast<T>(n);
    return Conv::Ok;
  }
  static Storage get(Storage s) { return s; }
};

template <>
struct Arg<unsigned int> : NamedArg<unsigned int, jsval_to_unsigned_int> {};
template <>
struct Arg<unsigned short> : NamedArg<unsigned short, jsval_to_unsigned_short> {};
template <>
struct Arg<long> : NamedArg<long, jsval_to_ssize_t> {};  // ssize_t
template <>
struct Arg<long long> : NamedArg<long long, jsval_to_long_long> {};

// 8-bit types (GLubyte and friends) take the low 8 bits of the 16-bit read.
template <class T>
struct Arg<T, std::enable_if_t<std::is_integral_v<T> && sizeof(T) == 1 && !std::is_same_v<T, bool>>> {
  using Storage = T;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    uint16_t n;
    if (!jsval_to_uint16_t(ci.cx, v, &n)) return Conv::Fail;
    out = static_cast<T>(n & 0xff);
    return Conv::Ok;
  }
  static Storage get(Storage s) { return s; }
};

// size_t: truncation of the number read, NaN refused.
template <>
struct Arg<unsigned long> {
  using Storage = unsigned long;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    double d;
    Conv c = readNumber(ci, v, &d);
    if (c == Conv::Ok) out = static_cast<unsigned long>(jsb_truncate_int64(d));
    return c;
  }
  static Storage get(Storage s) { return s; }
};

template <>
struct Arg<std::string> : NamedArg<std::string, jsval_to_string> {};

// const char*: the text lives in the native's storage until it returns.
template <>
struct Arg<const char*> {
  using Storage = std::string;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    return jsval_to_string(ci.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static const char* get(const Storage& s) { return s.c_str(); }
};

template <> struct Arg<cocos2d::Vec2> : NamedArg<cocos2d::Vec2, jsval_to_Vec2> {};
template <> struct Arg<cocos2d::Vec3> : NamedArg<cocos2d::Vec3, jsval_to_Vec3> {};
template <> struct Arg<cocos2d::Vec4> : NamedArg<cocos2d::Vec4, jsval_to_Vec4> {};
template <> struct Arg<cocos2d::Size> : NamedArg<cocos2d::Size, jsval_to_Size> {};
template <> struct Arg<cocos2d::Rect> : NamedArg<cocos2d::Rect, jsval_to_Rect> {};
template <> struct Arg<cocos2d::Quaternion> : NamedArg<cocos2d::Quaternion, jsval_to_Quaternion> {};
template <> struct Arg<cocos2d::Color3B> : NamedArg<cocos2d::Color3B, jsval_to_Color3B> {};
template <> struct Arg<cocos2d::Color4B> : NamedArg<cocos2d::Color4B, jsval_to_Color4B> {};
template <> struct Arg<cocos2d::Color4F> : NamedArg<cocos2d::Color4F, jsval_to_Color4F> {};
template <> struct Arg<cocos2d::Mat4> : NamedArg<cocos2d::Mat4, jsval_to_Mat4> {};
template <> struct Arg<cocos2d::BlendFunc> : NamedArg<cocos2d::BlendFunc, jsval_to_BlendFunc> {};
template <> struct Arg<cocos2d::Acceleration> : NamedArg<cocos2d::Acceleration, jsval_to_Acceleration> {};
template <> struct Arg<cocos2d::AffineTransform> : NamedArg<cocos2d::AffineTransform, jsval_to_AffineTransform> {};
template <> struct Arg<cocos2d::FontDefinition> : NamedArg<cocos2d::FontDefinition, jsval_to_FontDefinition> {};
template <> struct Arg<cocos2d::Value> : NamedArg<cocos2d::Value, jsval_to_Value> {};
template <> struct Arg<cocos2d::ValueMap> : NamedArg<cocos2d::ValueMap, jsval_to_ValueMap> {};
template <> struct Arg<cocos2d::ValueMapIntKey> : NamedArg<cocos2d::ValueMapIntKey, jsval_to_ValueMapIntKey> {};
template <> struct Arg<cocos2d::ValueVector> : NamedArg<cocos2d::ValueVector, jsval_to_ValueVector> {};
template <> struct Arg<std::vector<std::string>> : NamedArg<std::vector<std::string>, jsval_to_vector_of_string> {};

template <class T>
struct Arg<cocos2d::Vector<T*>> {
  using Storage = cocos2d::Vector<T*>;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    return jsval_to_Vector<T>(ci.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static Storage& get(Storage& s) { return s; }
};

// An engine object: an object bound to a native of the parameter's class. A
// non-object fails the block; an unbound object, or one bound to a native of
// another class, ends the native.
template <class P>
struct Arg<P, std::enable_if_t<is_engine_pointer_v<P>>> {
  using T = std::remove_cv_t<std::remove_pointer_t<P>>;
  using Storage = T*;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    if (!v.isObject()) return Conv::Fail;
    JSProxyEntry* entry = jsb_find_proxy_by_object(&v.toObject());
    T* native = entry ? jsb_native_as<T>(entry) : nullptr;
    if (!native) {
      reportInvalidArgument(ci.cx, ci.site);
      return Conv::Abort;
    }
    out = native;
    return Conv::Ok;
  }
  static Storage get(Storage s) { return s; }
};

template <class T>
JS::Value toScript(JSContext* cx, const T& value);

// A script function becomes a closure over a rooted wrapper; anything else
// an empty callable. The closure does nothing once its runtime has ended.
template <class R, class... A>
struct Arg<std::function<R(A...)>> {
  using Storage = std::function<R(A...)>;
  static Conv convert(const CallInfo& ci, JS::HandleValue v, Storage& out) {
    if (!v.isObject() || !JS::IsCallable(&v.toObject())) {
      out = nullptr;
      return Conv::Ok;
    }
    JSObject* self = ci.args.thisv().isObject() ? &ci.args.thisv().toObject() : nullptr;
    std::shared_ptr<JSFunctionWrapper> wrapper;
    try {
      wrapper = std::make_shared<JSFunctionWrapper>(ci.cx, self, v);
    } catch (const std::bad_alloc&) {
      JS_ReportOutOfMemory(ci.cx);
      return Conv::Abort;
    }
    JSContext* cx = ci.cx;
    out = [cx, wrapper](A... params) -> R {
      bool ok = false, result = false;
      ScriptingCore* core = ScriptingCore::getInstance();
      // After a restart cx is gone: nothing may root on it.
      if (wrapper->isLive() && core->getGlobalObject()) {
        JSAutoRealm realm(cx, core->getGlobalObject());
        JS::RootedValue rval(cx);
        JS::RootedValueArray<sizeof...(A) ? sizeof...(A) : 1> argv(cx);
        size_t i = 0;
        ((argv[i++].set(toScript(cx, params))), ...);
        ok = wrapper->callWithThis(JS::HandleValueArray::subarray(argv, 0, sizeof...(A)), &rval);
        if (!ok) jsb_report_pending_exception(cx);
        result = ok && JS::ToBoolean(rval);
      }
      if constexpr (std::is_same_v<R, bool>) return result;
      else if constexpr (!std::is_void_v<R>) return R{};
    };
    return Conv::Ok;
  }
  static Storage& get(Storage& s) { return s; }
};

// ---- native to script ------------------------------------------------------

template <class T>
JS::Value toScript(JSContext* cx, const T& value) {
  using D = Plain<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return JS::BooleanValue(value);
  } else if constexpr (std::is_enum_v<D> || std::is_same_v<D, int>) {
    return JS::Int32Value(static_cast<int32_t>(value));
  } else if constexpr (std::is_same_v<D, unsigned int>) {
    return unsigned_int_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, unsigned char> || std::is_same_v<D, signed char> ||
                       std::is_same_v<D, char>) {
    return JS::Int32Value(static_cast<unsigned char>(value));  // zero-extended
  } else if constexpr (std::is_same_v<D, unsigned short> || std::is_same_v<D, short>) {
    return unsigned_short_to_jsval(cx, static_cast<unsigned short>(value));
  } else if constexpr (std::is_same_v<D, long>) {
    return ssize_t_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, unsigned long>) {
    return JS::NumberValue(static_cast<double>(value));
  } else if constexpr (std::is_same_v<D, long long>) {
    return long_long_to_jsval(cx, value);
  } else if constexpr (std::is_floating_point_v<D>) {
    return JS::NumberValue(static_cast<double>(value));  // NaN comes out canonical
  } else if constexpr (std::is_same_v<D, std::string>) {
    return string_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return charptr_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Acceleration*> ||
                       std::is_same_v<D, const cocos2d::Acceleration*>) {
    return value ? Acceleration_to_jsval(cx, *value) : JS::NullValue();  // a fresh object
  } else if constexpr (is_engine_pointer_v<D>) {
    return jsb_script_value_for(cx, const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(value));
  } else if constexpr (is_engine_vector<D>::value) {
    return Vector_to_jsval<typename is_engine_vector<D>::element>(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Vec2>) {
    return Vec2_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Vec3>) {
    return Vec3_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Size>) {
    return Size_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Rect>) {
    return Rect_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Color3B>) {
    return Color3B_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Color4B>) {
    return Color4B_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Color4F>) {
    return Color4F_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Mat4>) {
    return Mat4_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Quaternion>) {
    return Quaternion_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::AffineTransform>) {
    return AffineTransform_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Acceleration>) {
    return Acceleration_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::BlendFunc>) {
    return BlendFunc_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::FontDefinition>) {
    return FontDefinition_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::Value>) {
    return Value_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::ValueMap>) {
    return ValueMap_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::ValueMapIntKey>) {
    return ValueMapIntKey_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, cocos2d::ValueVector>) {
    return ValueVector_to_jsval(cx, value);
  } else if constexpr (std::is_same_v<D, std::vector<std::string>>) {
    return vector_of_string_to_jsval(cx, value);
  } else {
    return JS::NullValue();  // a type without a conversion
  }
}

}  // namespace jsb
