#include "host/text.h"

#include <js/CharacterEncoding.h>
#include <js/Conversions.h>
#include <js/String.h>
#include <js/Utility.h>

#include <algorithm>
#include <new>

#include "end_due.h"
#include "utf8_decode.h"

namespace {

// Text is converted a chunk at a time (mv::kEndChunk), with a look at the
// end's stop between chunks: a save of hundreds of MB takes seconds to
// convert, which a quit cannot wait for.

void appendLatin1(std::string* out, const JS::Latin1Char* chars, size_t length) {
  for (size_t i = 0; i < length;) {
    size_t ascii = i;
    while (ascii < length && chars[ascii] < 0x80) ++ascii;
    out->append(reinterpret_cast<const char*>(chars + i), ascii - i);
    if (ascii == length) break;
    *out += static_cast<char>(0xC0 | (chars[ascii] >> 6));
    *out += static_cast<char>(0x80 | (chars[ascii] & 0x3F));
    i = ascii + 1;
  }
}

// The end of the chunk of units that starts at from: a surrogate pair is
// never cut in two.
size_t unitChunkEnd(const char16_t* units, size_t from, size_t length) {
  size_t end = std::min(length, from + mv::kEndChunk);
  if (end < length && units[end - 1] >= 0xD800 && units[end - 1] <= 0xDBFF) ++end;
  return end;
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// What UTF-8 text makes as a script string.
struct Utf8Measure {
  size_t units = 0;     // UTF-16 units
  bool latin1 = true;   // every character below U+0100
};

// Whether text is UTF-8 (lone surrogates' sequences taken only when kept),
// measured into *measure: Made, NotUtf8, or GivenUp when the stop fell due
// while it was read.
jsb::TextEnd measureUtf8(std::string_view text, bool surrogatesKept, Utf8Measure* measure) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    if (mv::endDue()) return jsb::TextEnd::GivenUp;
    for (const size_t stop = std::min(n, i + mv::kEndChunk); i < stop;) {
      if (bytes[i] < 0x80) {
        ++i;
        ++measure->units;
        continue;
      }
      char32_t c;
      if (!mv::decodeUtf8(bytes, n, i, c, surrogatesKept)) return jsb::TextEnd::NotUtf8;
      measure->units += c >= 0x10000 ? 2 : 1;
      if (c > 0xFF) measure->latin1 = false;
    }
  }
  return jsb::TextEnd::Made;
}

// The Latin-1 characters of UTF-8 text measured as latin1 into out: ASCII
// bytes as they are, each two-byte sequence as its character. The end of
// what it wrote.
JS::Latin1Char* fillLatin1(std::string_view text, JS::Latin1Char* out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size(); ++i) {
    if (bytes[i] < 0x80) {
      *out++ = bytes[i];
    } else {
      *out++ = static_cast<JS::Latin1Char>(((bytes[i] & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
      ++i;
    }
  }
  return out;
}

// The UTF-16 units of UTF-8 text measured above into out (every sequence
// decodes: it was measured so). The end of what it wrote.
char16_t* fillTwoByte(std::string_view text, bool surrogatesKept, char16_t* out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size();) {
    if (bytes[i] < 0x80) {
      *out++ = bytes[i++];
      continue;
    }
    char32_t c = 0;
    if (!mv::decodeUtf8(bytes, text.size(), i, c, surrogatesKept)) ++i;
    if (c >= 0x10000) {
      c -= 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      *out++ = static_cast<char16_t>(c);
    }
  }
  return out;
}

// Chunks of UTF-8 text measured above, each cut at a character's start;
// false when the stop fell due.
template <class Fill>
bool forEachUtf8Chunk(std::string_view text, Fill fill) {
  for (size_t from = 0; from < text.size();) {
    if (mv::endDue()) return false;
    size_t end = std::min(text.size(), from + mv::kEndChunk);
    while (end < text.size() && isContinuation(text[end])) --end;
    if (!fill(text.substr(from, end - from))) return false;
    from = end;
  }
  return true;
}

template <class Char>
Char* allocateChars(size_t length) {
  return js_pod_arena_malloc<Char>(js::StringBufferArena, length);
}

}  // namespace

bool jsb_string_to_utf8(JSContext* cx, JS::HandleString str, std::string* out, jsb::LoneSurrogates lone) {
  JSLinearString* linear = JS_EnsureLinearString(cx, str);
  if (!linear) return false;
  const size_t length = JS::GetLinearStringLength(linear);
  try {
    out->clear();
    out->reserve(length);
    JS::AutoCheckCannotGC nogc;
    if (JS::LinearStringHasLatin1Chars(linear)) {
      const JS::Latin1Char* chars = JS::GetLatin1LinearStringChars(nogc, linear);
      for (size_t from = 0; from < length; from += mv::kEndChunk) {
        if (mv::endDue()) return false;
        appendLatin1(out, chars + from, std::min(mv::kEndChunk, length - from));
      }
    } else {
      const char16_t* units = JS::GetTwoByteLinearStringChars(nogc, linear);
      for (size_t from = 0, end = 0; from < length; from = end) {
        if (mv::endDue()) return false;
        end = unitChunkEnd(units, from, length);
        *out += cocos2d::cc_utf16_to_utf8(units + from, end - from, lone);
      }
    }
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

jsb::MadeString jsb_utf8_to_string(JSContext* cx, std::string_view text, jsb::LoneSurrogates lone) {
  using jsb::MadeString;
  using jsb::TextEnd;
  if (text.empty()) return MadeString(JS_GetEmptyString(cx));
  // Longer than any script string: measuring it first would take seconds.
  if (text.size() > static_cast<size_t>(INT32_MAX)) {
    JS_ReportOutOfMemory(cx);
    return MadeString(TextEnd::Failed);
  }
  const bool kept = lone == jsb::LoneSurrogates::Kept;
  Utf8Measure measure;
  if (const TextEnd measured = measureUtf8(text, kept, &measure); measured != TextEnd::Made) {
    return MadeString(measured);
  }
  const auto made = [&](JSString* str) { return str ? MadeString(str) : MadeString(TextEnd::Failed); };

  if (measure.latin1) {
    JS::UniqueLatin1Chars chars(allocateChars<JS::Latin1Char>(measure.units));
    if (!chars) {
      JS_ReportOutOfMemory(cx);
      return MadeString(TextEnd::Failed);
    }
    JS::Latin1Char* next = chars.get();
    const bool filled = forEachUtf8Chunk(text, [&](std::string_view chunk) {
      next = fillLatin1(chunk, next);
      return true;
    });
    if (!filled) return MadeString(TextEnd::GivenUp);
    return made(JS_NewLatin1String(cx, std::move(chars), measure.units));
  }

  JS::UniqueTwoByteChars units(allocateChars<char16_t>(measure.units));
  if (!units) {
    JS_ReportOutOfMemory(cx);
    return MadeString(TextEnd::Failed);
  }
  char16_t* next = units.get();
  const bool filled = forEachUtf8Chunk(text, [&](std::string_view chunk) {
    next = fillTwoByte(chunk, kept, next);
    return true;
  });
  if (!filled) return MadeString(TextEnd::GivenUp);
  return made(JS_NewUCStringDontDeflate(cx, std::move(units), measure.units));
}
