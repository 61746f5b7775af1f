// The engine's log: one line on standard output per call.
#pragma once

#include <string_view>

namespace cocos2d {

// Longer lines are cut to this many bytes.
constexpr int kMaxLogLength = 16 * 1024;

// printf-style; appends the newline and flushes. The line is written as
// mv::shownText shows text, so no argument (a name, a script's text) can
// start a line of its own or leave a half character; it ends before the
// first character or escape past kMaxLogLength bytes.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text as one line of the log, shown and cut as log writes a line; for
// text that may hold a NUL, which "%s" would end at.
void logLine(std::string_view text);

}  // namespace cocos2d
