// Switches of the stand-ins, read from the environment, and the trace line
// that tests watch on standard error.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// The value of an environment variable, or fallback when it is unset.
std::string env(const char* name, const std::string& fallback = "");

// A whole-number switch and the values it takes.
struct NumberSwitch {
  const char* name;
  long long min;
  unsigned long long max;
};

// Every whole-number switch of the executable and its stand-ins, with its range.
const std::vector<NumberSwitch>& numberSwitches();

// Reads text as a decimal whole number from min to max: optional leading
// white space, an optional sign, then digits and nothing else. False for anything
// else, empty text and overflow included.
bool parseWhole(const std::string& text, long long min, long long max, long long* out);
bool parseWhole(const std::string& text, unsigned long long min, unsigned long long max,
                unsigned long long* out);

// A whole-number switch in its range (numberSwitches(); any long long for a
// name not listed there); fallback when unset or not valid.
long long envInt(const char* name, long long fallback);
unsigned long long envUnsigned(const char* name, unsigned long long fallback);

// One line per listed switch that is set to a value it does not take, e.g.
// MARROWVALE_FRAMES="abc" is not valid: expected a whole number from 1 to ...
std::vector<std::string> invalidNumberSwitches();

// True when MARROWVALE_TRACE=1.
bool tracing();
// How many bytes of a trace line's text are kept; the rest is cut.
constexpr size_t kTraceLength = 4095;
// Writes "trace: <text>" as one line to standard error when tracing, shown
// and cut by the one line writer (shown.h).
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same of a text taken whole, raw (a name that may hold a NUL).
void traceLine(std::string_view text);

}  // namespace mv
