#include "shown.h"

#include <cstdio>

#include "utf8_decode.h"

namespace mv {

namespace {

void appendEscape(std::string* out, const char* format, unsigned value) {
  char escaped[16];
  std::snprintf(escaped, sizeof escaped, format, value);
  *out += escaped;
}

// Characters past ASCII that end a line, or act on a terminal or on the
// order a line shows in; and a kept lone surrogate, which UTF-8 has no
// character for.
bool escapedPoint(char32_t c) {
  return (c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2066 && c <= 0x2069) || (c >= 0xd800 && c <= 0xdfff);
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char ch = text[i];
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      const size_t start = i;
      char32_t point = 0;
      if (!decodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size(), i, point,
                      /*surrogatesKept*/ true)) {
        appendEscape(&out, "\\x%02x", c);
        ++i;
      } else if (escapedPoint(point)) {
        appendEscape(&out, "\\u%04x", static_cast<unsigned>(point));
      } else {
        out.append(text.substr(start, i - start));
      }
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
