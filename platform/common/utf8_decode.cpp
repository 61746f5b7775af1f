/*
 * Turns one UTF-8 sequence into a code point: the lead byte sets the length and the smallest value
 * allowed, then each continuation byte adds six bits.
 */
#include "utf8_decode.h"

namespace mv {

bool decodeUtf8(const unsigned char* s, size_t n, size_t& i, char32_t& out, bool surrogatesKept) {
  // The caller keeps i below n; this read comes before any length check.
  unsigned char b = s[i];
  size_t extra;
  char32_t min;
  if (b < 0x80) {
    out = b;
    ++i;
    return true;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1, min = 0x80, out = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2, min = 0x800, out = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3, min = 0x10000, out = b & 0x07;
  } else {
    return false;  // stray continuation byte or 0xF8..0xFF
  }
  if (n - i <= extra) return false;
  for (size_t k = 1; k <= extra; ++k) {
    unsigned char c = s[i + k];
    if ((c & 0xC0) != 0x80) return false;
    out = (out << 6) | (c & 0x3F);
  }
  // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused.
  if (out < min || out > 0x10FFFF) return false;
  if (out >= 0xD800 && out <= 0xDFFF && !surrogatesKept) return false;
  i += extra + 1;
  return true;
}

}  // namespace mv
