// Numbers, strings and the UTF-8 holder.
#include "convert/conversions.h"

#include <js/CharacterEncoding.h>
#include <js/Conversions.h>
#include <js/String.h>

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "convert/object_fields.h"
#include "convert/number.h"
#include "host/report.h"
#include "host/running.h"
#include "host/text.h"

namespace {

// Lets callers pass a null context and work in the running one.
JSContext* hostContext(JSContext* cx) { return cx ? cx : jsb::runningContext(); }


// The payload of the kinds that carry a plain number; false for the others.
bool payloadWord(JS::HandleValue v, uint64_t* out) {
  if (v.isInt32()) {
    *out = static_cast<uint64_t>(static_cast<int64_t>(v.toInt32()));
  } else if (v.isDouble()) {
    // Truncates toward zero, so -1.5 becomes -1 and the word has all bits set. NaN is taken out
    // first because the truncation would give INT64_MIN for it, not 0.
    double d = v.toDouble();
    *out = std::isnan(d) ? 0 : static_cast<uint64_t>(jsb_truncate_int64(d));
  } else if (v.isBoolean()) {
    *out = v.toBoolean() ? 1 : 0;
  } else if (v.isNullOrUndefined()) {
    *out = 0;
  } else {
    // Strings, objects and the rest are not converted, so no script runs; *out is left unwritten.
    return false;
  }
  return true;
}

}  // namespace

// --- JSStringUTF8Holder

JSStringUTF8Holder::JSStringUTF8Holder(JS::HandleString str, JSContext* cx) { encodeString(str, cx); }

JSStringUTF8Holder::JSStringUTF8Holder(JS::HandleValue v, JSContext* cx) {
  // Any other kind is not converted and leaves the holder as constructed.
  if (!v.isString()) return;
  JSContext* c = hostContext(cx);
  JS::RootedString str(c, v.toString());
  encodeString(str, c);
}

// The returned pointer is into _text: it holds until the next encodeString or the end of the
// holder. A null string or a failed conversion gives nullptr.
const char* JSStringUTF8Holder::encodeString(JS::HandleString str, JSContext* cx) {
  _text.clear();
  _held = str && jsb_string_to_utf8(hostContext(cx), str, &_text);
  // Drops whatever a failed conversion may have written.
  if (!_held) _text.clear();
  return _held ? _text.c_str() : nullptr;
}

// --- script to native

bool jsval_to_number(JSContext* cx, JS::HandleValue v, double* out) {
  if (v.isInt32()) {
    *out = v.toInt32();
    return true;
  }
  if (v.isDouble()) {
    *out = v.toDouble();
    return true;
  }
  // Can run script through valueOf and can throw, leaving the exception pending. Undefined
  // succeeds with NaN, so callers that need a real number must test for it.
  return JS::ToNumber(cx, v, out);
}

// NaN returns false with no exception raised and *out untouched; 3.9 gives 3.
bool jsval_to_int(JSContext* cx, JS::HandleValue v, int32_t* out) {
  double d;
  if (!jsval_to_number(cx, v, &d)) return false;
  return jsb_double_to_int32(d, out);
}

bool jsval_to_uint32_t(JSContext* cx, JS::HandleValue v, uint32_t* out) {
  double d;
  // NaN is refused here because the wrap would quietly turn it into 0; -1 still passes and gives
  // 4294967295.
  if (!jsval_to_number(cx, v, &d) || std::isnan(d)) return false;
  *out = jsb_wrap_uint32(d);
  return true;
}

bool jsval_to_ssize_t(JSContext* cx, JS::HandleValue v, ssize_t* out) {
  int32_t n = 0;
  // A failure leaves n at 0, so *out is written either way.
  bool ok = jsval_to_int(cx, v, &n);
  *out = n;
  return ok;
}

bool jsval_to_uint16_t(JSContext* cx, JS::HandleValue v, uint16_t* out) {
  double d;
  // Values past 16 bits wrap: 70000 gives 4464.
  if (!jsval_to_number(cx, v, &d) || std::isnan(d)) return false;
  *out = jsb_wrap_uint16(d);
  return true;
}

bool jsval_to_unsigned_int(JSContext* cx, JS::HandleValue v, unsigned int* out) {
  double d;
  if (!jsval_to_number(cx, v, &d) || std::isnan(d)) return false;
  *out = jsb_wrap_uint32(d);
  return true;
}

bool jsval_to_size_t(JSContext* cx, JS::HandleValue v, size_t* out) {
  uint64_t word;
  // A null out is a failure here, whereas jsval_to_void_ptr accepts it. Null, undefined and NaN
  // succeed with 0.
  if (!out || !payloadWord(v, &word)) return false;
  *out = static_cast<size_t>(word);
  return true;
}

// Never fails: a value without a number payload gives a null pointer.
bool jsval_to_void_ptr(JSContext* cx, JS::HandleValue v, void** out) {
  if (!out) return true;
  uint64_t word;
  *out = payloadWord(v, &word) ? reinterpret_cast<void*>(static_cast<uintptr_t>(word)) : nullptr;
  return true;
}

bool jsval_to_long_long(JSContext* cx, JS::HandleValue v, long long* out) {
  // Goes through text so that a string of digits keeps all 64 bits, which a double could not. A
  // number is printed first: 12.7 becomes "12.7" and parses to 12.
  JS::RootedString str(cx, v.isString() ? v.toString() : JS::ToString(cx, v));
  if (!str) {
    JSB_REPORT_LOGGED(cx, "jsval_to_long_long", "%s", "Error converting value to string");
    return false;
  }
  JS::UniqueChars bytes = JS_EncodeStringToLatin1(cx, str);
  if (!bytes) {
    JSB_REPORT_LOGGED(cx, "jsval_to_long_long", "%s", "Error encoding string");
    return false;
  }
  // strtoll: leading blanks, a sign, base-10 digits, saturating; no digits give 0.
  *out = std::strtoll(bytes.get(), nullptr, 10);
  return true;
}

bool jsval_to_string(JSContext* cx, JS::HandleValue v, std::string* out, jsb::LoneSurrogates lone) {
  // The kind is tested first, so undefined, null, booleans and objects are refused instead of
  // becoming text such as "undefined".
  return (v.isString() || v.isNumber()) && jsb_value_to_utf8(cx, v, out, lone);
}

// --- native to script

JS::Value unsigned_int_to_jsval(JSContext* cx, unsigned int number) {
  // Larger values don't fit the int32 kind; a double holds every 32-bit value exactly.
  if (number <= INT32_MAX) return JS::Int32Value(static_cast<int32_t>(number));
  return JS::DoubleValue(static_cast<double>(number));
}

JS::Value unsigned_short_to_jsval(JSContext* cx, unsigned short number) {
  return JS::Int32Value(number);
}

JS::Value ssize_t_to_jsval(JSContext* cx, ssize_t number) {
  if (number >= INT32_MIN && number <= INT32_MAX) return JS::Int32Value(static_cast<int32_t>(number));
  // Exact up to 2^53; beyond that the nearest double is given.
  return JS::DoubleValue(static_cast<double>(number));
}

JS::Value long_to_jsval(JSContext* cx, long number) {
  return ssize_t_to_jsval(cx, static_cast<ssize_t>(number));
}

// Gives a decimal string, not a number, so no digit is lost past 2^53; jsval_to_long_long reads it
// back.
JS::Value long_long_to_jsval(JSContext* cx, long long number) {
  char text[128];
  std::snprintf(text, sizeof text, "%lld", number);
  return charptr_to_jsval(cx, text);
}

JS::Value charptr_to_jsval(JSContext* cx, const char* text, int length) {
  if (!text) return JS::NullValue();
  // A negative length means the text ends at its NUL; otherwise exactly that many bytes are taken,
  // NULs included.
  const size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  return jsb_utf8_to_string(cx, std::string_view(text, n)).value();
}

JS::Value string_to_jsval(JSContext* cx, const std::string& text, jsb::LoneSurrogates lone) {
  return jsb_utf8_to_string(cx, text, lone).value();
}
