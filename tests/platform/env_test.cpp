/*
 * Checks how whole numbers are read from text and from environment variables. Table rows go first
 * through the bare parser with explicit limits, then through the readers, which get just a
 * variable name and a fallback, so the limits there belong to the name. The last test sets several
 * variables at once and compares the full list of complaints. The environment is process-wide
 * state, so the tests change it through ScopedEnv objects that live no longer than a row or a
 * test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/mv_env.h"
#include "platform/scoped_env.h"

namespace {

using mvtest::ScopedEnv;

TEST(EnvWholeNumber, TakesDigitsInRangeAndNothingElse) {
  struct Case {
    const char* text;
    long long min, max;
    bool ok;
    long long value;  // 0 when refused
  } cases[] = {
      {"12", 1, 100, true, 12},
      {"1", 1, 100, true, 1},
      {"100", 1, 100, true, 100},
      {"0", 1, 100, false, 0},
      {"101", 1, 100, false, 0},
      {"-1", 1, 100, false, 0},
      {"-7", -10, 10, true, -7},
      {"+5", 1, 100, true, 5},
      {" 5", 1, 100, true, 5},
      {"5 ", 1, 100, false, 0},
      {"12x", 1, 100, false, 0},
      {"abc", 1, 100, false, 0},
      {"", 1, 100, false, 0},
      {" ", 1, 100, false, 0},
      {"-", -10, 10, false, 0},
      {"1.5", 1, 100, false, 0},
      {"0x10", 0, 100, false, 0},
      {"9223372036854775807", LLONG_MIN, LLONG_MAX, true, LLONG_MAX},
      {"9223372036854775808", LLONG_MIN, LLONG_MAX, false, 0},
      {"-9223372036854775808", LLONG_MIN, LLONG_MAX, true, LLONG_MIN},
      {"-9223372036854775809", LLONG_MIN, LLONG_MAX, false, 0},
      {"99999999999999999999999", LLONG_MIN, LLONG_MAX, false, 0},
  };
  for (const Case& c : cases) {
    // Starts at 0 for each row, so a refusal that still stored something is caught: a parser that
    // left a clamped LLONG_MAX behind for "9223372036854775808" would fail the second check.
    long long value = 0;
    EXPECT_EQ(mv::parseWhole(c.text, c.min, c.max, &value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << c.text;  // left alone when refused
  }

  struct UnsignedCase {
    const char* text;
    bool ok;
    unsigned long long value;
  } unsignedCases[] = {
      {"18446744073709551615", true, ULLONG_MAX},
      {"18446744073709551616", false, 0},
      {"0", true, 0},
      {"-0", true, 0},
      {"-1", false, 0},
      {" -1", false, 0},
  };
  // The minus rows matter because C's strtoull wraps "-1" to ULLONG_MAX, which lies inside this
  // range, so a range check alone would let it through. "-0" is still zero and is accepted.
  for (const UnsignedCase& c : unsignedCases) {
    unsigned long long value = 0;
    EXPECT_EQ(mv::parseWhole(c.text, 0ULL, ULLONG_MAX, &value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << c.text;  // left alone when refused
  }
}

TEST(EnvWholeNumber, ReadersGiveTheValueAtTheEdgesOfTheRangeAndTheFallbackOutside) {
  struct Case {
    const char* name;
    const char* value;
    long long expected;  // fallback is 7
  } cases[] = {
      {"MARROWVALE_FRAMES", "9223372036854775807", LLONG_MAX},
      {"MARROWVALE_FRAMES", "0", 7},
      {"MARROWVALE_FRAMES", "", 7},
      {"MARROWVALE_SCREEN_HEIGHT", "1000000", 1000000},
      {"MARROWVALE_SCREEN_HEIGHT", "1000001", 7},
      {"MARROWVALE_STEAM_LOGGED_ON", "0", 0},
      {"MARROWVALE_STEAM_LOGGED_ON", "2", 7},
      {"MARROWVALE_STEAM_STATS_RESULT", "-2147483648", INT_MIN},
      {"MARROWVALE_STEAM_STATS_RESULT", "2147483648", 7},
  };
  for (const Case& c : cases) {
    // Built inside the loop body so that it is destroyed before the next row sets a variable,
    // often the same one.
    ScopedEnv env(c.name, c.value);
    // The fallback is not held to the switch's own range: MARROWVALE_STEAM_LOGGED_ON refuses 2,
    // yet 7 comes back.
    EXPECT_EQ(mv::envInt(c.name, 7), c.expected) << c.name << "=" << c.value;
  }

  struct UnsignedCase {
    const char* name;
    const char* value;
    unsigned long long expected;  // fallback is 7
  } unsignedCases[] = {
      {"MARROWVALE_STEAM_ID", "18446744073709551615", ULLONG_MAX},
      {"MARROWVALE_STEAM_ID", "-1", 7},
      {"MARROWVALE_STEAM_STATS_GAME_ID", "0", 0},
      {"MARROWVALE_STEAM_APP_ID", "4294967295", 4294967295ULL},
      {"MARROWVALE_STEAM_APP_ID", "4294967296", 7},
  };
  for (const UnsignedCase& c : unsignedCases) {
    ScopedEnv env(c.name, c.value);
    EXPECT_EQ(mv::envUnsigned(c.name, 7), c.expected) << c.name << "=" << c.value;
  }
  ScopedEnv unset("MARROWVALE_FRAMES", nullptr);
  EXPECT_EQ(mv::envInt("MARROWVALE_FRAMES", 7), 7);
}

TEST(EnvWholeNumber, EveryBadSwitchIsNamedWithItsValue) {
  ScopedEnv env;
  // Clears every listed switch first, since one inherited from the shell running the tests could
  // add a line to the exact list below.
  for (const mv::NumberSwitch& s : mv::numberSwitches()) env.set(s.name, nullptr);
  EXPECT_TRUE(mv::invalidNumberSwitches().empty());

  env.set("MARROWVALE_FRAMES", "12x").set("MARROWVALE_STEAM_ID", "-1");
  // An empty value is reported, unlike the null ones above.
  env.set("MARROWVALE_SCREEN_HEIGHT", "").set("MARROWVALE_FOREGROUND_AT", "3\n4");
  // raw: the line writer shows it
  env.set("MARROWVALE_BACKGROUND_AT", "5\xe2\x80\xae\xc2\x85\xff");
  env.set("MARROWVALE_STEAM_STATS_RESULT", "-2147483648");  // valid
  // The comparison covers order too: MARROWVALE_STEAM_ID is set second but expected last, so the
  // list does not follow the order of the set calls.
  EXPECT_EQ(mv::invalidNumberSwitches(),
            (std::vector<std::string>{
                "MARROWVALE_FRAMES=\"12x\" is not valid: expected a whole number from 1 to "
                "9223372036854775807",
                "MARROWVALE_SCREEN_HEIGHT=\"\" is not valid: expected a whole number from 1 to 1000000",
                "MARROWVALE_BACKGROUND_AT=\"5\xe2\x80\xae\xc2\x85\xff\" is not valid: expected a whole number "
                "from 1 to 9223372036854775807",
                "MARROWVALE_FOREGROUND_AT=\"3\n4\" is not valid: expected a whole number from 1 to "
                "9223372036854775807",
                "MARROWVALE_STEAM_ID=\"-1\" is not valid: expected a whole number from 0 to "
                "18446744073709551615",
            }));
}

}  // namespace
