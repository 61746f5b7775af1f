// Conversions between script values and native and engine value types.
//
// Script to native: bool jsval_to_<Type>(cx, value, out) leaves *out as it was
// when it fails, unless a function says otherwise; it reports nothing unless
// it says so, and a script exception raised while reading (a getter, valueOf)
// stays pending. Native to script: <Type>_to_jsval(cx, value) returns the new
// value, or null when it cannot be made; the caller roots it at once.
// Everything runs on the main thread, inside a realm the caller entered:
// conversions never enter one.
#pragma once

#include <jsapi.h>

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AffineTransform.h"
#include "host/return_convention.h"
#include "host/text.h"
#include "Color.h"
#include "FontDefinition.h"
#include "Geometry.h"
#include "Plist.h"
#include "Value.h"
#include "math/Acceleration.h"
#include "math/Mat4.h"
#include "math/OBB.h"
#include "math/Quaternion.h"
#include "math/Ray.h"
#include "math/Vec3.h"
#include "math/Vec4.h"

// --- script text as UTF-8 -------------------------------------------------

// Owns a UTF-8 copy of a script string, for a C API that takes C text (a
// text holding a NUL ends there for such an API). Lives on the stack of the
// function that needs the bytes; never copied.
class JSStringUTF8Holder {
 public:
  JSStringUTF8Holder() = default;
  // cx null: the running runtime's context.
  explicit JSStringUTF8Holder(JS::HandleString str, JSContext* cx = nullptr);
  // Holds nothing unless the value is a string.
  explicit JSStringUTF8Holder(JS::HandleValue v, JSContext* cx = nullptr);
  JSStringUTF8Holder(const JSStringUTF8Holder&) = delete;
  JSStringUTF8Holder& operator=(const JSStringUTF8Holder&) = delete;

  // Replaces the held copy; null (with the engine's exception pending) when
  // the string cannot be encoded.
  const char* encodeString(JS::HandleString str, JSContext* cx = nullptr);
  // The held text, "" when nothing is held.
  const char* get() const { return _text.c_str(); }
  bool isNull() const { return !_held; }

 private:
  std::string _text;
  bool _held = false;
};

// --- numbers and strings --------------------------------------------------

// The number read: int32 and double values directly, anything else through
// ToNumber (which may run script). Fails only when ToNumber throws; NaN is a
// result like any other.
JSB_MUST_CHECK bool jsval_to_number(JSContext* cx, JS::HandleValue v, double* out);

// Truncation toward zero; NaN fails; out of range or infinite gives INT32_MIN.
JSB_MUST_CHECK bool jsval_to_int(JSContext* cx, JS::HandleValue v, int32_t* out);
// The value modulo 2^32 (-1 gives 4294967295, 3000000000 stays); NaN fails.
JSB_MUST_CHECK bool jsval_to_uint32_t(JSContext* cx, JS::HandleValue v, uint32_t* out);
// jsval_to_int's result; a failure leaves 0 in *out.
JSB_MUST_CHECK bool jsval_to_ssize_t(JSContext* cx, JS::HandleValue v, ssize_t* out);
// Low 16 bits of jsval_to_int's truncation; NaN fails.
JSB_MUST_CHECK bool jsval_to_uint16_t(JSContext* cx, JS::HandleValue v, uint16_t* out);
JSB_MUST_CHECK inline bool jsval_to_unsigned_short(JSContext* cx, JS::HandleValue v, unsigned short* out) {
  return jsval_to_uint16_t(cx, v, out);
}
// Low 32 bits of the int64 truncation (outside int64 or infinite: INT64_MIN); NaN fails.
JSB_MUST_CHECK bool jsval_to_unsigned_int(JSContext* cx, JS::HandleValue v, unsigned int* out);
// No ToNumber: an integer gives its value (sign-extended), a double its
// truncation (NaN gives 0), booleans 0/1, null and undefined 0. Strings and
// other kinds fail, and so does a null out.
JSB_MUST_CHECK bool jsval_to_size_t(JSContext* cx, JS::HandleValue v, size_t* out);
// As jsval_to_size_t, as a pointer; kinds that jsval_to_size_t refuses give
// null. Never fails (a null out is ignored). No script object's address is
// ever handed out.
JSB_MUST_CHECK bool jsval_to_void_ptr(JSContext* cx, JS::HandleValue v, void** out);
// Through the value's text, read as a base-10 integer (leading blanks, a sign,
// digits; trailing text ignored; no digits give 0; saturates at the limits).
// Logs and reports "Error converting value to string" / "Error encoding string".
JSB_MUST_CHECK bool jsval_to_long_long(JSContext* cx, JS::HandleValue v, long long* out);
// Strings and numbers only, as their whole UTF-8 text, NUL bytes included,
// lone surrogates as `lone` says (host/text.h). Fails, with the engine's
// exception pending, when the text cannot be made.
JSB_MUST_CHECK bool jsval_to_string(JSContext* cx, JS::HandleValue v, std::string* out,
                                    jsb::LoneSurrogates lone = jsb::LoneSurrogates::Replaced);

// An integer up to 2147483647, a double above.
JS::Value unsigned_int_to_jsval(JSContext* cx, unsigned int number);
JS::Value unsigned_short_to_jsval(JSContext* cx, unsigned short number);
// An integer when the value fits in int32, otherwise a double.
JS::Value ssize_t_to_jsval(JSContext* cx, ssize_t number);
JS::Value long_to_jsval(JSContext* cx, long number);
// The decimal text of the value, as a string (not a number).
JS::Value long_long_to_jsval(JSContext* cx, long long number);
// UTF-8 text of `length` bytes (-1: up to the first NUL) to a string; null
// for a null text and whenever jsb_utf8_to_string makes none (host/text.h):
// a caller that tells text that is not UTF-8 from a conversion the end's
// stop gave up asks jsb_utf8_to_string itself.
JS::Value charptr_to_jsval(JSContext* cx, const char* text, int length = -1);
// All the bytes, embedded NULs included, as above; with Kept, lone
// surrogates written as jsval_to_string keeps them read back as such.
JS::Value string_to_jsval(JSContext* cx, const std::string& text,
                          jsb::LoneSurrogates lone = jsb::LoneSurrogates::Replaced);

// --- geometry, colour and maths -------------------------------------------

// Plain objects with number properties; a missing property reads as NaN,
// which Vec2, Size, Rect, Acceleration, AffineTransform and Color4F store and
// Vec3, Vec4, Quaternion, OBB and Ray refuse. Colour bytes are the low 8 bits
// of the int32 truncation (256 gives 0, -1 gives 255, NaN gives 0).
JSB_MUST_CHECK bool jsval_to_Vec2(JSContext* cx, JS::HandleValue v, cocos2d::Vec2* out);
JSB_MUST_CHECK inline bool jsval_to_Point(JSContext* cx, JS::HandleValue v, cocos2d::Point* out) {
  return jsval_to_Vec2(cx, v, out);
}
JSB_MUST_CHECK bool jsval_to_Size(JSContext* cx, JS::HandleValue v, cocos2d::Size* out);
JSB_MUST_CHECK bool jsval_to_Rect(JSContext* cx, JS::HandleValue v, cocos2d::Rect* out);
JSB_MUST_CHECK bool jsval_to_Vec3(JSContext* cx, JS::HandleValue v, cocos2d::Vec3* out);
JSB_MUST_CHECK bool jsval_to_Vec4(JSContext* cx, JS::HandleValue v, cocos2d::Vec4* out);
JSB_MUST_CHECK bool jsval_to_Quaternion(JSContext* cx, JS::HandleValue v, cocos2d::Quaternion* out);
JSB_MUST_CHECK bool jsval_to_Acceleration(JSContext* cx, JS::HandleValue v, cocos2d::Acceleration* out);
// Any value but undefined and null (a number becomes its wrapper object).
JSB_MUST_CHECK bool jsval_to_AffineTransform(JSContext* cx, JS::HandleValue v, cocos2d::AffineTransform* out);
JSB_MUST_CHECK bool jsval_to_Color3B(JSContext* cx, JS::HandleValue v, cocos2d::Color3B* out);
JSB_MUST_CHECK bool jsval_to_Color4B(JSContext* cx, JS::HandleValue v, cocos2d::Color4B* out);
// Channels on the 0..255 scale, divided by 255; nothing clamped.
JSB_MUST_CHECK bool jsval_to_Color4F(JSContext* cx, JS::HandleValue v, cocos2d::Color4F* out);
// Factors modulo 2^32 (as jsval_to_unsigned_int); NaN gives 0.
JSB_MUST_CHECK bool jsval_to_BlendFunc(JSContext* cx, JS::HandleValue v, cocos2d::BlendFunc* out);
JSB_MUST_CHECK bool jsval_to_OBB(JSContext* cx, JS::HandleValue v, cocos2d::OBB* out);
JSB_MUST_CHECK bool jsval_to_Ray(JSContext* cx, JS::HandleValue v, cocos2d::Ray* out);
// An array of exactly 16 numbers (no ToNumber). Reports "array length error:
// %d, was expecting 16" or "not supported type in matrix". *out is written
// only on success.
JSB_MUST_CHECK bool jsval_to_Mat4(JSContext* cx, JS::HandleValue v, cocos2d::Mat4* out);
// An array of point objects to a new[] array the caller delete[]s (also when
// empty). On failure nothing is handed out.
JSB_MUST_CHECK bool jsval_to_Point_array(JSContext* cx, JS::HandleValue v, cocos2d::Vec2** points, int* numPoints);

// Plain objects whose properties are enumerable, permanent and writable.
JS::Value Vec2_to_jsval(JSContext* cx, const cocos2d::Vec2& v);
inline JS::Value Point_to_jsval(JSContext* cx, const cocos2d::Point& v) { return Vec2_to_jsval(cx, v); }
JS::Value Size_to_jsval(JSContext* cx, const cocos2d::Size& v);
JS::Value Rect_to_jsval(JSContext* cx, const cocos2d::Rect& v);
JS::Value Vec3_to_jsval(JSContext* cx, const cocos2d::Vec3& v);
JS::Value Quaternion_to_jsval(JSContext* cx, const cocos2d::Quaternion& v);
JS::Value AffineTransform_to_jsval(JSContext* cx, const cocos2d::AffineTransform& v);
JS::Value Acceleration_to_jsval(JSContext* cx, const cocos2d::Acceleration& v);
JS::Value Color3B_to_jsval(JSContext* cx, const cocos2d::Color3B& v);
JS::Value Color4B_to_jsval(JSContext* cx, const cocos2d::Color4B& v);
// Each channel times 255, truncated (out of range or NaN: INT32_MIN).
JS::Value Color4F_to_jsval(JSContext* cx, const cocos2d::Color4F& v);
JS::Value BlendFunc_to_jsval(JSContext* cx, const cocos2d::BlendFunc& v);
// An array of the 16 numbers in the matrix's element order.
JS::Value Mat4_to_jsval(JSContext* cx, const cocos2d::Mat4& v);

// --- engine value containers ----------------------------------------------
//
// Script to native: arrays become vectors (but for an array a map came to
// script as, which becomes a map again), plain objects and class instances
// maps, strings strings, numbers doubles, booleans booleans; null and
// undefined add nothing. Entries are added to what the output holds. The
// whole conversion fails for a structure that contains itself or nests
// deeper than kJsbMaxValueDepth (reporting nothing of its own; the traits'
// jsb::loadValueMap... tell it apart as Malformed), for a value a property
// list cannot hold as itself (a BigInt, a Symbol, a function, a Map, a Set,
// a Date or any other object that is no plain one: raised as "key 'a.b'
// holds a Map object, which a property list cannot hold", and as a refusal,
// "the value given is ...", when it is the value given), and for anything
// that cannot be read (a getter or a proxy's trap that throws: its
// exception stays pending; nothing is pending once the end's stop is due):
// a value dropped, or stored as something else, would be kept as if the
// script had never had it. Lists cost what they hold, not their length
// (convert/array_elements.h), and every long loop, both ways, ends with
// nothing pending when the end's stop falls due.

// The deepest nesting of maps and lists, the root counted: as deep as a
// property list the engine reads may be, so every map a script gives is
// written and read back whole, and every property list read converts whole.
constexpr int kJsbMaxValueDepth = cocos2d::kPlistMaxDepth;

// Assigns the converted value when there is one (null and undefined leave
// *out as it was).
JSB_MUST_CHECK bool jsval_to_Value(JSContext* cx, JS::HandleValue v, cocos2d::Value* out);
// Every own enumerable property, one named by an index under its decimal
// text; null and undefined succeed with nothing added; other non-objects
// fail.
JSB_MUST_CHECK bool jsval_to_ValueMap(JSContext* cx, JS::HandleValue v, cocos2d::ValueMap* out);
// Properties named by the decimal text of an int (no sign "+", no leading
// zeros); other names are skipped unread.
JSB_MUST_CHECK bool jsval_to_ValueMapIntKey(JSContext* cx, JS::HandleValue v, cocos2d::ValueMapIntKey* out);
// Arrays only; null and undefined elements leave no gap.
JSB_MUST_CHECK bool jsval_to_ValueVector(JSContext* cx, JS::HandleValue v, cocos2d::ValueVector* out);
// Each argument by the same rule, as one conversion.
JSB_MUST_CHECK bool jsval_args_to_ValueVector(JSContext* cx, const JS::Value* argv, unsigned argc,
                                              cocos2d::ValueVector* out);
// Arrays of strings; another element reports "not supported type in array"
// and fails, keeping the strings before it.
JSB_MUST_CHECK bool jsval_to_vector_of_string(JSContext* cx, JS::HandleValue v, std::vector<std::string>* out);
// Search paths and resolution orders: the value made an object (else the
// logged refusal "Error converting value to object") that must be an array
// (else "Object must be an array"), both from "jsval_to_string_vector"; then
// every element, in order, which must be a string: another refuses the list
// with raiseUnlisted (host/conversion_end.h), for the native to name.
JSB_MUST_CHECK bool jsval_to_string_vector(JSContext* cx, JS::HandleValue v, std::vector<std::string>* out);

// Maps become array objects carrying each key as an own enumerable data
// property (int keys in decimal), defined, never assigned; a key named by an
// index is an element. The two keys such an array cannot carry, "length" and
// a key that is not UTF-8 text, are left out with a line naming them
// ("map given to script: key 'length' left out: ..."). The
// array is marked as a map (a permanent, read-only, non-enumerable property
// under Symbol.for("marrowvale.map")), so it converts back as one. Values
// without content give null here and undefined inside containers; a text
// that is not UTF-8, null. A conversion the end's stop falls due in gives
// null, with nothing pending and no line: no key is taken for one not UTF-8.
JS::Value Value_to_jsval(JSContext* cx, const cocos2d::Value& v);
JS::Value ValueMap_to_jsval(JSContext* cx, const cocos2d::ValueMap& v);
JS::Value ValueMapIntKey_to_jsval(JSContext* cx, const cocos2d::ValueMapIntKey& v);
JS::Value ValueVector_to_jsval(JSContext* cx, const cocos2d::ValueVector& v);
JS::Value vector_of_string_to_jsval(JSContext* cx, const std::vector<std::string>& v);
// The same conversion, under the name the file natives know it by.
inline JS::Value string_vector_to_jsval(JSContext* cx, const std::vector<std::string>& v) {
  return vector_of_string_to_jsval(cx, v);
}

// --- font definition ------------------------------------------------------

// Fields the object does not set keep their values; null or undefined logs
// and reports "Not a valid JS object".
JSB_MUST_CHECK bool jsval_to_FontDefinition(JSContext* cx, JS::HandleValue v, cocos2d::FontDefinition* out);
JS::Value FontDefinition_to_jsval(JSContext* cx, const cocos2d::FontDefinition& v);
// An object whose "fontFilePath" and "customGlyphs" are strings or numbers
// (both required), "fontSize", "outlineSize" and "glyphs" numbers truncated
// toward zero, "distanceFieldEnable" by truthiness. The custom glyphs are
// kept only for the custom glyph collection. Silent; a getter's exception
// stays pending.
JSB_MUST_CHECK bool jsval_to_TTFConfig(JSContext* cx, JS::HandleValue v, cocos2d::TTFConfig* out);
