// The engine's log: one line on standard output per call.
#pragma once

namespace cocos2d {

// Longer messages are cut to this many bytes.
constexpr int kMaxLogLength = 16 * 1024;

// printf-style; appends the newline and flushes.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace cocos2d
