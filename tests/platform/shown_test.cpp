#include <gtest/gtest.h>

#include <string>

#include "common/shown.h"

// A name or URL in a log line stays on that line, whole.
TEST(ShownText, ControlBytesAreEscapedAndTheRestStands) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"res/a b.png", "res/a b.png"},
      {std::string("x.js\0.png", 9), "x.js\\u0000.png"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1b[2J\x7f", "\\u001b[2J\\u007f"},
      {"caf\xc3\xa9\\", "caf\xc3\xa9\\"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(mv::shownText(c.in), c.out) << c.out;
}
