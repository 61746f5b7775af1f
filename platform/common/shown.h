// Outside text (a file name, a URL, a library's message, a script's own log
// text) as a log line or a message shows it.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace mv {

// text with everything that could end, start or reorder a line escaped, so a
// name never forges a line of its own, clears a terminal or ends the C text
// the line is made from at a NUL:
//   - ASCII controls as JSON.stringify writes them (\n, \t, \u0000, \u007f);
//   - the C1 controls U+0080..U+009F (NEXT LINE, the one-character CSI), the
//     line and paragraph separators U+2028 and U+2029, and the bidirectional
//     embeddings, overrides and isolates U+202A..U+202E and U+2066..U+2069,
//     as \uXXXX;
//   - a lone surrogate kept as its own 3-byte sequence (ED A0..BF xx) as
//     JSON.stringify writes it (\ud800);
//   - each other byte that is not part of valid UTF-8 (a lone 0x9b is a CSI
//     to a terminal reading 8-bit controls) as \xNN.
// Everything else stands as it is, other UTF-8 (é, emoji) and '\' included.
// URLs are shown by cocos2d::network::shownUrl, which reads them as libcurl does.
std::string shownText(std::string_view text);

// shownText(text) written to out[0, limit) as far as it fits, ending before
// the first character or escape that does not fit, never inside one: a line
// cut there is still UTF-8 and shows no half escape. Not terminated; returns
// its length.
size_t shownTextInto(std::string_view text, char* out, size_t limit);

// The one writer of a line of outside text (the log, the trace, the script
// log's mirror, the host's own lines): on out, prefix, then text as
// shownTextInto cuts it to limit bytes, then a newline; written whole
// (threads log too) and flushed. It alone shows text: a caller hands it
// the raw text, never text shown already, whose escapes a cut could split.
void writeShownLine(std::FILE* out, std::string_view prefix, std::string_view text, size_t limit);

// How much of its text a line of the host's own keeps (a switch refused,
// a path that cannot be used).
constexpr size_t kHostLineLength = 4095;

// writeShownLine of a printf format and its arguments. A "%s" argument ends
// at its first NUL: text that may hold one goes to writeShownLine whole.
void writeFormattedLine(std::FILE* out, std::string_view prefix, size_t limit, const char* format,
                        va_list args) __attribute__((format(printf, 4, 0)));

// The system reads a name only up to its first NUL byte, so "x.js\0.png"
// would open x.js: a name that holds one names no file, for every reader and
// writer (ENOENT).
inline bool hasNulByte(const std::string& path) { return path.find('\0') != std::string::npos; }

}  // namespace mv
