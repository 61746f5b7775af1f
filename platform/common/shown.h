// Outside text (a file name, a URL) as a log line or a message shows it.
#pragma once

#include <string>
#include <string_view>

namespace mv {

// text with every control byte escaped as JSON.stringify writes it (\n,
// \t, \u0000, \u007f, ...): a newline in a name would otherwise start a
// line of its own, forged to look like the host's, and a NUL would end the
// C text the line is made from. A lone surrogate kept as its own 3-byte
// sequence (ED A0..BF xx) shows as JSON.stringify writes it (\ud800).
// Everything else stands as it is.
std::string shownText(std::string_view text);

// Whether a lone surrogate kept as its own 3-byte sequence (ED A0..BF
// 80..BF, which no UTF-8 text holds) starts at text[i].
inline bool keptSurrogateAt(std::string_view text, size_t i) {
  return i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xED &&
         (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0xA0 &&
         (static_cast<unsigned char>(text[i + 2]) & 0xC0) == 0x80;
}

// A URL as every line and message shows it: scheme://host[:port]/path,
// without the user name and password, query and fragment, which carry
// tokens and passwords, and escaped as shownText escapes. A URL whose
// authority does not parse shows its scheme and host alone (the text after
// "://" up to the next '/', '?' or '#', without anything up to an '@'); one
// without "scheme://" (or a leading "//") shows as nothing.
std::string shownUrl(std::string_view url);

}  // namespace mv
