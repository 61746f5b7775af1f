/*
 * Converts text between UTF-8 and UTF-16, and checks or measures UTF-8, one code point at a time.
 * The functions that read UTF-8 share decodeUtf8, which advances the index and reports malformed
 * input, while output in UTF-8 goes through appendUtf8. One malformed sequence fails a whole
 * conversion to UTF-16, whereas the other direction accepts any units.
 */
#include "Utf8.h"

#include <cstring>
#include <new>
#include <vector>

#include "utf8_decode.h"

namespace cocos2d {

namespace {

using mv::decodeUtf8;

// Writes the lead byte, then six bits per continuation byte: U+20AC becomes E2 82 AC. Nothing is
// checked here, so a surrogate the caller kept simply takes the three-byte branch.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

size_t cc_utf8_prefix(const char* str, size_t length, size_t maxChars) {
  const auto* s = reinterpret_cast<const unsigned char*>(str);
  size_t i = 0;
  char32_t c;
  for (size_t n = 0; n < maxChars && i < length; ++n) {
    // Saved so that a failed decode returns the end of the last whole character, wherever i was
    // left.
    const size_t at = i;
    if (!decodeUtf8(s, length, i, c)) return at;
  }
  return i;
}

bool cc_utf8_is_valid(const char* str, size_t length) {
  auto* s = reinterpret_cast<const unsigned char*>(str);
  char32_t ignored;
  for (size_t i = 0; i < length;) {
    if (!decodeUtf8(s, length, i, ignored)) return false;
  }
  return true;
}

char16_t* cc_utf8_to_utf16(const char* str, int length, int* outLength, LoneSurrogates lone) {
  if (outLength) *outLength = 0;
  if (!str) return nullptr;
  size_t n = length < 0 ? std::strlen(str) : static_cast<size_t>(length);
  const auto* s = reinterpret_cast<const unsigned char*>(str);

  std::vector<char16_t> units;
  // No UTF-8 sequence yields more units than it has bytes, so this avoids regrowth.
  units.reserve(n + 1);
  for (size_t i = 0; i < n;) {
    char32_t c;
    if (!decodeUtf8(s, n, i, c, lone == LoneSurrogates::Kept)) return nullptr;
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200, give
      // DE00.
      c -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  auto* result = new (std::nothrow) char16_t[units.size() + 1];
  if (!result) return nullptr;
  std::memcpy(result, units.data(), units.size() * sizeof(char16_t));
  result[units.size()] = 0;
  // The count leaves out the terminating zero.
  if (outLength) *outLength = static_cast<int>(units.size());
  return result;
}

std::string cc_utf16_to_utf8(const char16_t* str, size_t length, LoneSurrogates lone) {
  std::string out;
  if (!str) return out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    char32_t c = str[i];
    // The bounds test must precede the reads of str[i + 1]. D83D DE00 joins as 0x10000 + 0xF400 +
    // 0x200 = U+1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && str[i + 1] >= 0xDC00 &&
        str[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (str[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF && lone != LoneSurrogates::Kept) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

}  // namespace cocos2d
