#include "shown.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "utf8_decode.h"

namespace mv {

namespace {

// Characters past ASCII that end a line, or act on a terminal or on the
// order a line shows in; and a kept lone surrogate, which UTF-8 has no
// character for.
bool escapedPoint(char32_t c) {
  return (c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2066 && c <= 0x2069) || (c >= 0xd800 && c <= 0xdfff);
}

// Hands put each character of text as shown, whole (its own bytes or its
// escape), in order, until put refuses one.
template <class Put>
void show(std::string_view text, Put&& put) {
  char escaped[16];
  auto escape = [&](const char* format, unsigned value) {
    return put(escaped, static_cast<size_t>(std::snprintf(escaped, sizeof escaped, format, value)));
  };
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t start = i;
    bool going = true;
    if (c >= 0x80) {
      char32_t point = 0;
      if (!decodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size(), i, point,
                      /*surrogatesKept*/ true)) {
        going = escape("\\x%02x", c);
        ++i;
      } else if (escapedPoint(point)) {
        going = escape("\\u%04x", static_cast<unsigned>(point));
      } else {
        going = put(text.data() + start, i - start);
      }
      if (!going) return;
      continue;
    }
    ++i;
    switch (c) {
      case '\b': going = put("\\b", 2); break;
      case '\f': going = put("\\f", 2); break;
      case '\n': going = put("\\n", 2); break;
      case '\r': going = put("\\r", 2); break;
      case '\t': going = put("\\t", 2); break;
      default:
        if (c < 0x20 || c == 0x7f) going = escape("\\u%04x", c);
        else going = put(text.data() + start, 1);
    }
    if (!going) return;
  }
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  show(text, [&](const char* bytes, size_t n) {
    out.append(bytes, n);
    return true;
  });
  return out;
}

size_t shownTextInto(std::string_view text, char* out, size_t limit) {
  size_t length = 0;
  show(text, [&](const char* bytes, size_t n) {
    if (n > limit - length) return false;
    std::memcpy(out + length, bytes, n);
    length += n;
    return true;
  });
  return length;
}

void writeShownLine(std::FILE* out, std::string_view prefix, std::string_view text, size_t limit) {
  std::string shown(limit, '\0');
  shown.resize(shownTextInto(text, shown.data(), limit));
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  std::fwrite(prefix.data(), 1, prefix.size(), out);
  std::fwrite(shown.data(), 1, shown.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

void writeFormattedLine(std::FILE* out, std::string_view prefix, size_t limit, const char* format,
                        va_list args) {
  // Shown text is never shorter than the text, so no more than the limit is
  // needed, and the 3 bytes past it keep a character across the limit whole:
  // the line then ends before it.
  std::string line(limit + 3, '\0');
  const int n = std::vsnprintf(line.data(), line.size() + 1, format, args);
  if (n < 0) return;
  line.resize(std::min(static_cast<size_t>(n), line.size()));
  writeShownLine(out, prefix, line, limit);
}

}  // namespace mv
