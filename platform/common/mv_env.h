// Switches of the stand-ins, read from the environment, and the trace line
// that tests watch on standard error.
#pragma once

#include <cstdarg>
#include <string>

namespace mv {

// The value of an environment variable, or fallback when it is unset.
std::string env(const char* name, const std::string& fallback = "");
// An integer switch; fallback when unset or not a whole number.
long long envInt(const char* name, long long fallback);
// True when MARROWVALE_TRACE=1.
bool tracing();
// Writes "trace: <text>" as one line to standard error when tracing.
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace mv
