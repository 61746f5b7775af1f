#include "shown.h"

#include <cstdio>

namespace mv {

namespace {

void appendEscape(std::string* out, const char* format, unsigned value) {
  char escaped[16];
  std::snprintf(escaped, sizeof escaped, format, value);
  *out += escaped;
}

// The length of the valid UTF-8 sequence at text[i] (overlong forms,
// surrogates and code points past U+10FFFF are not), with its code point in
// *point; 0 when there is none.
size_t utf8Sequence(std::string_view text, size_t i, char32_t* point) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length;
  char32_t least;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, least = 0x80, *point = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, least = 0x800, *point = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, least = 0x10000, *point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xc0) != 0x80) return 0;
    *point = (*point << 6) | (next & 0x3f);
  }
  if (*point < least || *point > 0x10ffff || (*point >= 0xd800 && *point <= 0xdfff)) return 0;
  return length;
}

// Characters past ASCII that end a line, or act on a terminal or on the
// order a line shows in.
bool escapedPoint(char32_t c) {
  return (c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char ch = text[i];
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      char32_t point = 0;
      const size_t length = utf8Sequence(text, i, &point);
      if (length == 0) appendEscape(&out, "\\x%02x", c);
      else if (escapedPoint(point)) appendEscape(&out, "\\u%04x", static_cast<unsigned>(point));
      else out.append(text.substr(i, length));
      i += length == 0 ? 1 : length;
      continue;
    }
    ++i;
    switch (c) {
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) appendEscape(&out, "\\u%04x", c);
        else out += ch;
    }
  }
  return out;
}

std::string nulEscaped(const std::string& text) {
  std::string out;
  size_t from = 0;
  for (size_t nul = text.find('\0'); nul != std::string::npos; nul = text.find('\0', from)) {
    out.append(text, from, nul - from).append("\\u0000");
    from = nul + 1;
  }
  return out.append(text, from, std::string::npos);
}

}  // namespace mv
