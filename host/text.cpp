#include "host/text.h"

#include <js/CharacterEncoding.h>
#include <js/Conversions.h>
#include <js/String.h>

#include <new>
#include <vector>

namespace {

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool hasLoneSurrogate(const char16_t* chars, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (isHigh(chars[i]) && i + 1 < length && isLow(chars[i + 1])) {
      ++i;
    } else if (isHigh(chars[i]) || isLow(chars[i])) {
      return true;
    }
  }
  return false;
}

void appendCodePoint(std::string* out, char32_t c) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
  } else if (c < 0x800) {
    *out += static_cast<char>(0xC0 | (c >> 6));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += static_cast<char>(0xE0 | (c >> 12));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (c >> 18));
    *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Pairs as their code point, lone surrogates as their own unit.
void keptUtf8(const char16_t* chars, size_t length, std::string* out) {
  out->clear();
  out->reserve(length);
  for (size_t i = 0; i < length; ++i) {
    char32_t c = chars[i];
    if (isHigh(chars[i]) && i + 1 < length && isLow(chars[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
      ++i;
    }
    appendCodePoint(out, c);
  }
}

// The UTF-16 units of text, surrogate sequences read as their unit; false
// for anything else that is not UTF-8 (overlong forms, code points past
// U+10FFFF, cut or stray continuation bytes).
bool keptUnits(std::string_view text, std::vector<char16_t>* out) {
  out->reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out->push_back(lead);
      ++i;
      continue;
    }
    size_t n;
    char32_t c, least;
    if (lead >= 0xC2 && lead <= 0xDF) {
      n = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      n = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      n = 4, c = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (text.size() - i < n) return false;
    for (size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    if (c < least || c > 0x10FFFF) return false;
    if (c >= 0x10000) {
      out->push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out->push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out->push_back(static_cast<char16_t>(c));
    }
    i += n;
  }
  return true;
}

}  // namespace

bool jsb_string_to_utf8(JSContext* cx, JS::HandleString str, std::string* out, jsb::LoneSurrogates lone) {
  JSLinearString* linear = JS_EnsureLinearString(cx, str);
  if (!linear) return false;
  try {
    if (lone == jsb::LoneSurrogates::Kept && !JS::LinearStringHasLatin1Chars(linear)) {
      JS::AutoCheckCannotGC nogc;
      const char16_t* chars = JS::GetTwoByteLinearStringChars(nogc, linear);
      const size_t length = JS::GetLinearStringLength(linear);
      if (hasLoneSurrogate(chars, length)) {
        keptUtf8(chars, length, out);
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
  std::vector<char16_t> units;
  try {
    if (!keptUnits(text, &units)) return nullptr;
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return nullptr;
  }
  if (units.empty()) return JS_GetEmptyString(cx);
  return JS_NewUCStringCopyN(cx, units.data(), units.size());
}
