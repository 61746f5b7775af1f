#include "Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "shown.h"

namespace cocos2d {

void logLine(std::string_view text) { mv::writeShownLine(stdout, "", text, kMaxLogLength); }

void log(const char* format, ...) {
  // Shown text is never shorter than the text, so no more than the limit is
  // needed, and the 3 bytes past it keep a character across the limit whole:
  // the line then ends before it.
  char line[kMaxLogLength + 4];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (n < 0) return;
  logLine(std::string_view(line, std::min(static_cast<size_t>(n), sizeof line - 1)));
}

}  // namespace cocos2d
