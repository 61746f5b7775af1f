#include "host/text.h"

#include <js/CharacterEncoding.h>
#include <js/Conversions.h>
#include <js/String.h>

#include <climits>
#include <memory>
#include <new>

namespace {

bool hasLoneSurrogate(const char16_t* chars, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    const bool high = chars[i] >= 0xD800 && chars[i] <= 0xDBFF;
    const bool low = chars[i] >= 0xDC00 && chars[i] <= 0xDFFF;
    if (high && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool jsb_string_to_utf8(JSContext* cx, JS::HandleString str, std::string* out, jsb::LoneSurrogates lone) {
  JSLinearString* linear = JS_EnsureLinearString(cx, str);
  if (!linear) return false;
  try {
    // Only text that holds one takes the slower way.
    if (lone == jsb::LoneSurrogates::Kept && !JS::LinearStringHasLatin1Chars(linear)) {
      JS::AutoCheckCannotGC nogc;
      const char16_t* chars = JS::GetTwoByteLinearStringChars(nogc, linear);
      const size_t length = JS::GetLinearStringLength(linear);
      if (hasLoneSurrogate(chars, length)) {
        *out = cocos2d::cc_utf16_to_utf8(chars, length, lone);
        return true;
      }
    }
    const size_t length = JS::GetDeflatedUTF8StringLength(linear);
    out->resize(length);
    JS::DeflateStringToUTF8Buffer(linear, mozilla::Span<char>(out->data(), length));
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  return true;
}

bool jsb_value_to_utf8(JSContext* cx, JS::HandleValue v, std::string* out, jsb::LoneSurrogates lone) {
  JS::RootedString str(cx, v.isString() ? v.toString() : JS::ToString(cx, v));
  return str && jsb_string_to_utf8(cx, str, out, lone);
}

JSString* jsb_utf8_to_string(JSContext* cx, std::string_view text) {
  if (text.empty()) return JS_GetEmptyString(cx);
  if (text.size() > static_cast<size_t>(INT_MAX)) {
    JS_ReportOutOfMemory(cx);
    return nullptr;
  }
  int length = 0;
  std::unique_ptr<char16_t[]> units;
  try {
    units.reset(cocos2d::cc_utf8_to_utf16(text.data(), static_cast<int>(text.size()), &length,
                                          jsb::LoneSurrogates::Kept));
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return nullptr;
  }
  if (!units) return nullptr;
  return JS_NewUCStringCopyN(cx, units.get(), static_cast<size_t>(length));
}
