#include "mv_env.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shown.h"

namespace mv {

namespace {

// A value outside its switch's range is refused at start, never read as the
// default, so every range here is what its reader can use.
const std::vector<NumberSwitch> kNumberSwitches = {
    {"MARROWVALE_FRAMES", 1, LLONG_MAX},
    // The window side is 0.9 x height; beyond a million pixels is no screen.
    {"MARROWVALE_SCREEN_HEIGHT", 1, 1'000'000},
    {"MARROWVALE_BACKGROUND_AT", 1, LLONG_MAX},
    {"MARROWVALE_FOREGROUND_AT", 1, LLONG_MAX},
    {"MARROWVALE_STEAM_LOGGED_ON", 0, 1},
    {"MARROWVALE_STEAM_APP_ID", 0, UINT32_MAX},
    {"MARROWVALE_STEAM_ID", 0, UINT64_MAX},
    {"MARROWVALE_STEAM_STATS_RESULT", INT_MIN, INT_MAX},
    {"MARROWVALE_STEAM_STATS_GAME_ID", 0, UINT64_MAX},
};

const NumberSwitch* findSwitch(const char* name) {
  for (const NumberSwitch& s : kNumberSwitches) {
    if (std::string(s.name) == name) return &s;
  }
  return nullptr;
}

// Sign and magnitude, so both the signed and the unsigned ranges are read by
// the same code. Leading white space and a '+' stay accepted, as they always
// were.
bool parseDecimal(const std::string& text, bool* negative, unsigned long long* magnitude) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  *negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) *negative = text[at++] == '-';
  if (at == text.size()) return false;
  unsigned long long n = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c < '0' || c > '9') return false;
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (n > (ULLONG_MAX - digit) / 10) return false;
    n = n * 10 + digit;
  }
  *magnitude = n;
  return true;
}

// The switch's range as a signed one; no listed signed range reaches past
// LLONG_MAX.
long long signedMax(const NumberSwitch& s) {
  return s.max > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(s.max);
}

unsigned long long unsignedMin(const NumberSwitch& s) {
  return s.min > 0 ? static_cast<unsigned long long>(s.min) : 0;
}

NumberSwitch rangeOf(const char* name) {
  const NumberSwitch* known = findSwitch(name);
  return known ? *known : NumberSwitch{name, LLONG_MIN, static_cast<unsigned long long>(LLONG_MAX)};
}

// Whether the switch takes text: the one check behind every reader.
bool takes(const NumberSwitch& s, const std::string& text) {
  long long n = 0;
  unsigned long long u = 0;
  return s.min < 0 ? parseWhole(text, s.min, signedMax(s), &n) : parseWhole(text, unsignedMin(s), s.max, &u);
}

}  // namespace

std::string env(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : fallback;
}

const std::vector<NumberSwitch>& numberSwitches() { return kNumberSwitches; }

bool parseWhole(const std::string& text, long long min, long long max, long long* out) {
  bool negative = false;
  unsigned long long magnitude = 0;
  if (!parseDecimal(text, &negative, &magnitude)) return false;
  const unsigned long long limit = static_cast<unsigned long long>(LLONG_MAX) + (negative ? 1 : 0);
  if (magnitude > limit) return false;
  // -(m - 1) - 1 reaches LLONG_MIN without overflowing.
  const long long value =
      !negative || magnitude == 0 ? static_cast<long long>(magnitude) : -static_cast<long long>(magnitude - 1) - 1;
  if (value < min || value > max) return false;
  *out = value;
  return true;
}

bool parseWhole(const std::string& text, unsigned long long min, unsigned long long max,
                unsigned long long* out) {
  bool negative = false;
  unsigned long long magnitude = 0;
  if (!parseDecimal(text, &negative, &magnitude)) return false;
  if (negative && magnitude != 0) return false;
  if (magnitude < min || magnitude > max) return false;
  *out = magnitude;
  return true;
}

long long envInt(const char* name, long long fallback) {
  const char* value = std::getenv(name);
  if (!value) return fallback;
  const NumberSwitch s = rangeOf(name);
  long long n = 0;
  return parseWhole(value, s.min, signedMax(s), &n) ? n : fallback;
}

unsigned long long envUnsigned(const char* name, unsigned long long fallback) {
  const char* value = std::getenv(name);
  if (!value) return fallback;
  const NumberSwitch s = rangeOf(name);
  unsigned long long n = 0;
  return parseWhole(value, unsignedMin(s), s.max, &n) ? n : fallback;
}

std::vector<std::string> invalidNumberSwitches() {
  std::vector<std::string> lines;
  for (const NumberSwitch& s : kNumberSwitches) {
    const char* value = std::getenv(s.name);
    if (!value || takes(s, value)) continue;
    lines.push_back(std::string(s.name) + "=\"" + value + "\"" +
                    " is not valid: expected a whole number from " + std::to_string(s.min) +
                    " to " + std::to_string(s.max));
  }
  return lines;
}

bool tracing() {
  static const bool on = env("MARROWVALE_TRACE") == "1";
  return on;
}

void trace(const char* format, ...) {
  if (!tracing()) return;
  va_list args;
  va_start(args, format);
  writeFormattedLine(stderr, "trace: ", kTraceLength, format, args);
  va_end(args);
}

void traceLine(std::string_view text) {
  if (tracing()) writeShownLine(stderr, "trace: ", text, kTraceLength);
}

}  // namespace mv
