/*
 * Both log calls hand their text to the shared line writers with standard output and the same byte
 * limit.
 */
#include "Log.h"

#include <cstdarg>
#include <cstdio>

#include "shown.h"

namespace cocos2d {

void logLine(std::string_view text) { mv::writeShownLine(stdout, "", text, kMaxLogLength); }

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  mv::writeFormattedLine(stdout, "", kMaxLogLength, format, args);
  va_end(args);
}

}  // namespace cocos2d
