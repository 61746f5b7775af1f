#include "Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace cocos2d {

void log(const char* format, ...) {
  char line[kMaxLogLength + 1];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (n < 0) return;
  size_t length = static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : kMaxLogLength;
  // Worker threads log too; keep each line whole.
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  std::fwrite(line, 1, length, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace cocos2d
