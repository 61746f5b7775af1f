// The character-boundary cut that text fields and edit boxes apply to typed
// text: whole, well-formed characters only.
#include <gtest/gtest.h>

#include <string>

#include "Utf8.h"

namespace {

TEST(Utf8Prefix, KeepsWholeCharactersAndStopsAtBadInput) {
  struct Row {
    std::string text;
    size_t maxChars;
    size_t bytes;
  };
  const Row rows[] = {
      {"abc", 2, 2},
      {"abc", 10, 3},
      {"", 3, 0},
      {"\u00e9t\u00e9", 2, 3},                  // two- then one-byte
      {"\U0001F600x", 1, 4},                    // four bytes, one character
      {std::string("a\xE6\x97", 3), 5, 1},      // cut off at the end
      {std::string("a\x80z", 3), 5, 1},         // stray continuation byte
      {std::string("a\xC0\xAF", 3), 5, 1},      // overlong
      {std::string("a\xED\xA0\x80", 4), 5, 1},  // encoded surrogate
      {std::string("a\0b", 3), 5, 3},          // NUL is a character
      {"abc", 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(cocos2d::cc_utf8_prefix(r.text.data(), r.text.size(), r.maxChars), r.bytes)
        << testing::PrintToString(r.text) << " max " << r.maxChars;
  }
}

}  // namespace
