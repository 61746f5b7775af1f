// One conversion trait per C++ type, both directions, found by
// specialisation. The kit picks a native's argument and result conversions
// from the engine method's types through these; the named functions
// (jsval_to_Vec2, Vec2_to_jsval, ...) stay the public vocabulary.
//
// A specialisation Convert<T> has
//   script                        what a script passes or gets, as the
//                                 reference names it (host/forms.h)
//   Storage                       what a native keeps for the call
//   load(in, value, storage)      script to native: Ok, Fail, Unbound (an
//                                 object not bound to the right engine
//                                 object; the caller reports it), Malformed
//                                 (below) or Abort (an exception is
//                                 pending: stop at once)
//   get(storage)                  what is passed to the engine method
//   toScript(cx, value)           native to script (null when it cannot be
//                                 made; the engine's exception is pending)
// A type with no specialisation does not compile. A type that a binding
// must accept and can never convert says so with NoConversion.
#pragma once

#include <js/CallArgs.h>
#include <js/Conversions.h>
#include <jsapi.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "convert/conversions.h"
#include "convert/number.h"
#include "convert/value_shapes.h"
#include "host/forms.h"
#include "shown.h"

struct _ccArray;

namespace cocos2d {
struct GLContextAttrs;
struct MipmapInfo;
struct Uniform;
struct VertexAttrib;
struct sParticle;
struct Tile;
enum TMXTileFlags_ : uint32_t;
struct sImageTGA;
}  // namespace cocos2d

namespace jsb {

// Malformed: a value of the kind the parameter takes that cannot be taken
// as it stands (a map or list that holds itself, or nests deeper than
// kJsbMaxValueDepth), nothing pending. A native of several signatures
// reports it as one of a single signature does, not as a count no signature
// takes. Of two outcomes one native meets, the later in the list outweighs.
enum class Conv { Ok, Fail, Malformed, Unbound, Abort };

// What a conversion from script may need besides the value: the context and
// the `this` of the call (the this-object of a callback made from it).
struct Load {
  JSContext* cx;
  JS::HandleValue thisv;
};

template <class T>
using Plain = std::remove_cv_t<std::remove_reference_t<T>>;

template <class T>
inline constexpr bool dependent_false = false;

template <class T, class Enable = void>
struct Convert {
  static_assert(dependent_false<T>,
                "no conversion for this C++ type: add a jsb::Convert specialisation beside "
                "its other conversions, or mark it jsb::NoConversion");
};

// The marker of a type that is bound but never converts: a native taking
// it always fails its block, a native returning it gives null. Its type
// still names the engine's, so the reference can name such an argument.
template <class T>
struct NoConversion {
  static constexpr ScriptType script{.kind = ScriptType::Kind::Never, .engine = &typeid(T)};
  using Storage = T;
  static Conv load(const Load&, JS::HandleValue, Storage&) { return Conv::Fail; }
  static Storage& get(Storage& s) { return s; }
  static JS::Value toScript(JSContext*, const T&) { return JS::NullValue(); }
};

// The number read of the generated natives: the payload directly, else
// ToNumber; NaN fails.
inline Conv readNumber(JSContext* cx, JS::HandleValue v, double* out) {
  if (v.isInt32()) {
    *out = v.toInt32();
  } else if (v.isDouble()) {
    *out = v.toDouble();
  } else if (!JS::ToNumber(cx, v, out)) {
    return Conv::Fail;
  }
  return std::isnan(*out) ? Conv::Fail : Conv::Ok;
}

// A type whose two directions are one named function each; from gives
// whether the value converted, or how it did not (a Conv).
template <class T, auto from, JS::Value (*to)(JSContext*, const T&), const ScriptType& type>
struct Named {
  static constexpr const ScriptType& script = type;
  using Storage = T;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    if constexpr (std::is_same_v<decltype(from(in.cx, v, &out)), Conv>) {
      return from(in.cx, v, &out);
    } else {
      return from(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
    }
  }
  static Storage& get(Storage& s) { return s; }
  static JS::Value toScript(JSContext* cx, const T& value) { return to(cx, value); }
};

// A type read by value: get hands the engine a copy.
template <class T>
struct ByValue {
  static constexpr const ScriptType& script = types::number;
  using Storage = T;
  static Storage get(Storage s) { return s; }
};

// ---- numbers and booleans ----------------------------------------------------

template <>
struct Convert<bool> : ByValue<bool> {
  static constexpr const ScriptType& script = types::boolean;
  static Conv load(const Load&, JS::HandleValue v, bool& out) {
    out = JS::ToBoolean(v);
    return Conv::Ok;
  }
  static JS::Value toScript(JSContext*, bool value) { return JS::BooleanValue(value); }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> : ByValue<T> {
  static Conv load(const Load& in, JS::HandleValue v, T& out) {
    double d;
    Conv c = readNumber(in.cx, v, &d);
    if (c == Conv::Ok) {
      if constexpr (std::is_same_v<T, float>) out = jsb_double_to_float(d);
      else out = static_cast<T>(d);
    }
    return c;
  }
  // A NaN may carry any payload (a negative one would read as a tagged
  // value): only the canonical NaN reaches script.
  static JS::Value toScript(JSContext*, T value) {
    return JS::NumberValue(JS::CanonicalizeNaN(static_cast<double>(value)));
  }
};

// An enumeration with a fixed underlying type holds every value of that type;
// one without holds only the range of its enumerators, and a cast from any
// other number is undefined.
template <class T>
concept FixedEnum = std::is_enum_v<T> && requires(std::underlying_type_t<T> n) { T{n}; };

// int and enumerations: truncation toward zero, NaN refused. Scripts pass
// any int32 as an enumeration, so the engine's enumerations that cross here
// must have a fixed underlying type.
template <class T>
struct Convert<T, std::enable_if_t<std::is_enum_v<T> || std::is_same_v<T, int>>> : ByValue<T> {
  static_assert(!std::is_enum_v<T> || FixedEnum<T>,
                "an enumeration that scripts pass needs a fixed underlying type (enum class, or enum E : int)");
  static Conv load(const Load& in, JS::HandleValue v, T& out) {
    int32_t n;
    if (v.isInt32()) n = v.toInt32();  // the common case, inline
    else if (!jsval_to_int(in.cx, v, &n)) return Conv::Fail;
    out = static_cast<T>(n);
    return Conv::Ok;
  }
  static JS::Value toScript(JSContext*, T value) { return JS::Int32Value(static_cast<int32_t>(value)); }
};

template <>
struct Convert<unsigned int> : ByValue<unsigned int> {
  static Conv load(const Load& in, JS::HandleValue v, unsigned int& out) {
    return jsval_to_unsigned_int(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static JS::Value toScript(JSContext* cx, unsigned int value) { return unsigned_int_to_jsval(cx, value); }
};

template <>
struct Convert<unsigned short> : ByValue<unsigned short> {
  static Conv load(const Load& in, JS::HandleValue v, unsigned short& out) {
    return jsval_to_unsigned_short(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static JS::Value toScript(JSContext* cx, unsigned short value) {
    return unsigned_short_to_jsval(cx, value);
  }
};

// The int read, of which the low bits that fit T are kept: short (GLshort)
// as a signed value (70000 gives 4464, 32768 gives -32768), char (a
// character code) as 0..255. Shown is the type the value goes back to
// script as.
template <typename T, typename Shown>
struct NarrowInteger : ByValue<T> {
  static Conv load(const Load& in, JS::HandleValue v, T& out) {
    int32_t n;
    if (v.isInt32()) n = v.toInt32();
    else if (!jsval_to_int(in.cx, v, &n)) return Conv::Fail;
    out = static_cast<T>(static_cast<std::make_unsigned_t<T>>(static_cast<uint32_t>(n)));
    return Conv::Ok;
  }
  static JS::Value toScript(JSContext*, T value) { return JS::Int32Value(static_cast<Shown>(value)); }
};

template <>
struct Convert<char> : NarrowInteger<char, unsigned char> {};

template <>
struct Convert<short> : NarrowInteger<short, short> {};

// ssize_t
template <>
struct Convert<long> : ByValue<long> {
  static Conv load(const Load& in, JS::HandleValue v, long& out) {
    return jsval_to_ssize_t(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static JS::Value toScript(JSContext* cx, long value) { return ssize_t_to_jsval(cx, value); }
};

template <>
struct Convert<long long> : ByValue<long long> {
  static Conv load(const Load& in, JS::HandleValue v, long long& out) {
    return jsval_to_long_long(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static JS::Value toScript(JSContext* cx, long long value) { return long_long_to_jsval(cx, value); }
};

// size_t: truncation of the number read, NaN refused.
template <>
struct Convert<unsigned long> : ByValue<unsigned long> {
  static Conv load(const Load& in, JS::HandleValue v, unsigned long& out) {
    double d;
    Conv c = readNumber(in.cx, v, &d);
    if (c == Conv::Ok) out = static_cast<unsigned long>(jsb_truncate_int64(d));
    return c;
  }
  static JS::Value toScript(JSContext*, unsigned long value) {
    return JS::NumberValue(static_cast<double>(value));
  }
};

// 8-bit types (GLubyte and friends): the low 8 bits of the 16-bit read in,
// zero-extended out.
template <class T>
struct Convert<T, std::enable_if_t<std::is_integral_v<T> && sizeof(T) == 1 &&
                                   !std::is_same_v<T, bool>>> : ByValue<T> {
  static Conv load(const Load& in, JS::HandleValue v, T& out) {
    uint16_t n;
    if (!jsval_to_uint16_t(in.cx, v, &n)) return Conv::Fail;
    out = static_cast<T>(n & 0xff);
    return Conv::Ok;
  }
  static JS::Value toScript(JSContext*, T value) {
    return JS::Int32Value(static_cast<unsigned char>(value));
  }
};

// ---- strings -------------------------------------------------------------------

template <>
struct Convert<std::string> {
  static constexpr const ScriptType& script = types::string;
  using Storage = std::string;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    return jsval_to_string(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static Storage& get(Storage& s) { return s; }
  static JS::Value toScript(JSContext* cx, const std::string& value) { return string_to_jsval(cx, value); }
};

// const char*: the text lives in the native's storage until it returns. C
// text ends at a NUL, so a text holding one cannot reach the engine whole:
// refused rather than cut ("x.ogg\0.png" would play x.ogg).
template <>
struct Convert<const char*> {
  static constexpr const ScriptType& script = types::string;
  using Storage = std::string;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    return jsval_to_string(in.cx, v, &out) && !mv::hasNulByte(out) ? Conv::Ok : Conv::Fail;
  }
  static const char* get(const Storage& s) { return s.c_str(); }
  static JS::Value toScript(JSContext* cx, const char* value) { return charptr_to_jsval(cx, value); }
};

// ---- value types (their shapes: convert/value_shapes.h) ----------------------------

template <> struct Convert<cocos2d::Vec2> : Named<cocos2d::Vec2, jsval_to_Vec2, Vec2_to_jsval, shapes::point> {};
template <> struct Convert<cocos2d::Vec3> : Named<cocos2d::Vec3, jsval_to_Vec3, Vec3_to_jsval, shapes::vec3> {};
template <> struct Convert<cocos2d::Size> : Named<cocos2d::Size, jsval_to_Size, Size_to_jsval, shapes::size> {};
template <> struct Convert<cocos2d::Rect> : Named<cocos2d::Rect, jsval_to_Rect, Rect_to_jsval, shapes::rect> {};
template <> struct Convert<cocos2d::Quaternion>
    : Named<cocos2d::Quaternion, jsval_to_Quaternion, Quaternion_to_jsval, shapes::quaternion> {};
template <> struct Convert<cocos2d::Color3B>
    : Named<cocos2d::Color3B, jsval_to_Color3B, Color3B_to_jsval, shapes::color> {};
template <> struct Convert<cocos2d::Color4B>
    : Named<cocos2d::Color4B, jsval_to_Color4B, Color4B_to_jsval, shapes::color4B> {};
template <> struct Convert<cocos2d::Color4F>
    : Named<cocos2d::Color4F, jsval_to_Color4F, Color4F_to_jsval, shapes::color4F> {};
template <> struct Convert<cocos2d::Mat4> : Named<cocos2d::Mat4, jsval_to_Mat4, Mat4_to_jsval, shapes::mat4> {};
template <> struct Convert<cocos2d::BlendFunc>
    : Named<cocos2d::BlendFunc, jsval_to_BlendFunc, BlendFunc_to_jsval, shapes::blendFunc> {};
template <> struct Convert<cocos2d::Acceleration>
    : Named<cocos2d::Acceleration, jsval_to_Acceleration, Acceleration_to_jsval, shapes::acceleration> {};
template <> struct Convert<cocos2d::AffineTransform>
    : Named<cocos2d::AffineTransform, jsval_to_AffineTransform, AffineTransform_to_jsval,
            shapes::affineTransform> {};
template <> struct Convert<cocos2d::FontDefinition>
    : Named<cocos2d::FontDefinition, jsval_to_FontDefinition, FontDefinition_to_jsval,
            shapes::fontDefinition> {};
template <> struct Convert<std::vector<std::string>>
    : Named<std::vector<std::string>, jsval_to_vector_of_string, vector_of_string_to_jsval,
            shapes::strings> {};

// ---- values, maps and lists of them (containers.cpp) ------------------------------

// As jsval_to_Value, jsval_to_ValueMap, ... (conversions.h), with the reason
// a value was not taken: Fail for another kind of value, or one that could
// not be read or that a property list cannot hold (its error pending);
// Malformed for a structure that holds itself or nests too deep.
Conv loadValue(JSContext* cx, JS::HandleValue v, cocos2d::Value* out);
Conv loadValueMap(JSContext* cx, JS::HandleValue v, cocos2d::ValueMap* out);
// Lone surrogates in keys and texts kept (host/text.h).
Conv loadKeptValueMap(JSContext* cx, JS::HandleValue v, cocos2d::ValueMap* out);
Conv loadValueMapIntKey(JSContext* cx, JS::HandleValue v, cocos2d::ValueMapIntKey* out);
Conv loadValueVector(JSContext* cx, JS::HandleValue v, cocos2d::ValueVector* out);

template <> struct Convert<cocos2d::Value> : Named<cocos2d::Value, loadValue, Value_to_jsval, types::any> {};
template <> struct Convert<cocos2d::ValueMap>
    : Named<cocos2d::ValueMap, loadValueMap, ValueMap_to_jsval, shapes::valueMap> {};
template <> struct Convert<cocos2d::ValueMapIntKey>
    : Named<cocos2d::ValueMapIntKey, loadValueMapIntKey, ValueMapIntKey_to_jsval, shapes::intKeyMap> {};
template <> struct Convert<cocos2d::ValueVector>
    : Named<cocos2d::ValueVector, loadValueVector, ValueVector_to_jsval, shapes::values> {};

// A map whose keys and texts keep lone surrogates whole, for an engine call
// that refuses text it cannot store: replaced by U+FFFD, they would be
// stored changed without a word.
struct KeptTextMap {
  cocos2d::ValueMap map;
};
template <>
struct Convert<KeptTextMap> {
  static constexpr const ScriptType& script = shapes::valueMap;
  using Storage = KeptTextMap;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    return loadKeptValueMap(in.cx, v, &out.map);
  }
  static Storage& get(Storage& s) { return s; }
};

// A name the engine finds things by and gives back (a node's, a custom
// event's, a timer's key): lone surrogates kept both ways, so the halves of
// two emoji stay two names and a name comes back unit for unit. In, the text
// the engine takes; out, an engine name wrapped as KeptText{name}.
struct KeptText {
  std::string text;
};
template <>
struct Convert<KeptText> {
  static constexpr const ScriptType& script = types::string;
  using Storage = std::string;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    return jsval_to_string(in.cx, v, &out, LoneSurrogates::Kept) ? Conv::Ok : Conv::Fail;
  }
  static const std::string& get(const Storage& s) { return s; }
  static JS::Value toScript(JSContext* cx, const KeptText& name) {
    return string_to_jsval(cx, name.text, LoneSurrogates::Kept);
  }
};

// Script to native only: no engine method here returns these.
template <>
struct Convert<cocos2d::Vec4> {
  static constexpr const ScriptType& script = shapes::vec4;
  using Storage = cocos2d::Vec4;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    return jsval_to_Vec4(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static Storage& get(Storage& s) { return s; }
};

// An acceleration handed out by pointer: a fresh plain object each time.
template <>
struct Convert<cocos2d::Acceleration*> {
  static constexpr const ScriptType& script = shapes::acceleration;
  static JS::Value toScript(JSContext* cx, const cocos2d::Acceleration* value) {
    return value ? Acceleration_to_jsval(cx, *value) : JS::NullValue();
  }
};
template <>
struct Convert<const cocos2d::Acceleration*> : Convert<cocos2d::Acceleration*> {};

// ---- no conversion, on purpose -----------------------------------------------------

// Out-parameters (Node::getPosition(float*, float*)): a script passes no
// place to write to, so the signature that takes them never matches.
template <> struct Convert<float*> : NoConversion<float*> {};

// Raw pixel and mipmap memory (Image::getData, Image::initWithRawData) and
// the GL context attributes have no script form: natives taking them always
// fail, natives returning them give null.
template <> struct Convert<unsigned char*> : NoConversion<unsigned char*> {};
template <> struct Convert<const unsigned char*> : NoConversion<const unsigned char*> {};
template <> struct Convert<cocos2d::MipmapInfo*> : NoConversion<cocos2d::MipmapInfo*> {};
template <> struct Convert<cocos2d::GLContextAttrs> : NoConversion<cocos2d::GLContextAttrs> {};

// A program's uniform and vertex-attribute records are plain records with no
// script class: a getter or callback argument of one gives null.
template <> struct Convert<cocos2d::Uniform*> : NoConversion<cocos2d::Uniform*> {};
template <> struct Convert<cocos2d::VertexAttrib*> : NoConversion<cocos2d::VertexAttrib*> {};

// A shuffled tile and an array of tile indices (ShuffleTiles::placeTile, the
// shuffles of the tile effects, a tile layer's raw GID array) have no script
// form.
template <> struct Convert<cocos2d::Tile*> : NoConversion<cocos2d::Tile*> {};
template <> struct Convert<unsigned int*> : NoConversion<unsigned int*> {};

// A parallax node's array of child records (the engine's untyped array).
template <> struct Convert<_ccArray*> : NoConversion<_ccArray*> {};

// One particle of a particle system (initParticle, updateQuadWithParticle).
template <> struct Convert<cocos2d::sParticle*> : NoConversion<cocos2d::sParticle*> {};

// The flags out-place of a tile layer's getTileGIDAt, and a tile map atlas's
// TGA record.
template <> struct Convert<cocos2d::TMXTileFlags_*> : NoConversion<cocos2d::TMXTileFlags_*> {};
template <> struct Convert<cocos2d::sImageTGA*> : NoConversion<cocos2d::sImageTGA*> {};

// A label's TTF configuration is read from script only (by a hand-written
// native): a native returning one gives null.
template <> struct Convert<cocos2d::TTFConfig> : NoConversion<cocos2d::TTFConfig> {};

// ---- the two directions, as the kit and the calls into script use them -----------

// Script to native for a parameter of type P.
template <class P>
using ConvertArg = Convert<Plain<P>>;

// The script type of T, as its conversion names it (host/forms.h declares
// the template and the markers' types).
template <class T>
struct ScriptTypeOf {
  static constexpr const ScriptType* value = &Convert<Plain<T>>::script;
};

template <class T>
JS::Value toScript(JSContext* cx, const T& value) {
  return Convert<Plain<T>>::toScript(cx, value);
}

}  // namespace jsb
