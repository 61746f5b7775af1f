#include "mv_env.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace mv {

std::string env(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : fallback;
}

long long envInt(const char* name, long long fallback) {
  const char* value = std::getenv(name);
  if (!value || !*value) return fallback;
  char* end = nullptr;
  errno = 0;
  long long n = std::strtoll(value, &end, 10);
  if (errno != 0 || *end != '\0') return fallback;
  return n;
}

bool tracing() {
  static const bool on = env("MARROWVALE_TRACE") == "1";
  return on;
}

void trace(const char* format, ...) {
  if (!tracing()) return;
  char line[4096];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // Worker threads may trace too; keep each line whole.
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  std::fprintf(stderr, "trace: %s\n", line);
  std::fflush(stderr);
}

}  // namespace mv
