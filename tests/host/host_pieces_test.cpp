// Host pieces that need no running script: stems, the log buffer, .jsc headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scripting_core.h"
#include "host/jsc_file.h"
#include "host/report.h"

namespace {

// A dot counts only after the last slash, and not as the first character of the file name. So
// "lib.x/app" and "dir/.profile" stay whole, while "a.b.c" loses just ".c".
TEST(PathStem, CutsAtTheLastDotOfTheFileNameOnly) {
  struct Case {
    const char* path;
    const char* stem;
  } cases[] = {
      {"script/jsb_boot.js", "script/jsb_boot"},
      {"main.js", "main"},
      {"src/app", "src/app"},
      {".hidden", ".hidden"},
      {"lib.x/app", "lib.x/app"},
      {"lib.x/app.js", "lib.x/app"},
      {"dir/.profile", "dir/.profile"},
      {"a.b.c", "a.b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(jsb_path_stem(c.path), c.stem) << c.path;
}

// Of 20000 characters 16384 are kept, with the terminator beyond them. The short text that follows
// must leave nothing of the long one.
TEST(LogFormat, LongTextIsCutAndTerminated) {
  std::string text(20000, 'x');
  jsb_log_format("%s", text.c_str());
  EXPECT_EQ(std::string(jsb_log_text()), std::string(16384, 'x'));
  jsb_log_format("%s-%d", "short", 7);
  EXPECT_STREQ(jsb_log_text(), "short-7");
}

TEST(LogFormat, ReportWithoutFileNameUsesThePlaceholder) {
  jsb_report_script_error(nullptr, "boom", nullptr);
  EXPECT_STREQ(jsb_log_text(), "<no filename=\"filename\">:0:boom\n");
}

TEST(JscHeader, RoundTripAndRefusals) {
  std::vector<uint8_t> stencil = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<uint8_t> image = jsb_jsc_wrap(stencil.data(), stencil.size());
  const uint8_t* body = nullptr;
  size_t length = 0;
  ASSERT_TRUE(jsb_jsc_unwrap(image.data(), image.size(), &body, &length));
  EXPECT_EQ(std::vector<uint8_t>(body, body + length), stencil);
  EXPECT_EQ(size_t(body - image.data()) % 8, 0u) << "payload stays aligned";

  // Takes its own copy of the bytes and uses its own outputs, so a refused image cannot disturb
  // body and length.
  auto refused = [&](std::vector<uint8_t> bytes) {
    const uint8_t* b = nullptr;
    size_t n = 0;
    return !jsb_jsc_unwrap(bytes.data(), bytes.size(), &b, &n);
  };
  std::vector<uint8_t> flippedBody = image;
  // The last byte belongs to the payload, so the header stays intact and only the checksum can
  // tell.
  flippedBody.back() ^= 1;
  std::vector<uint8_t> flippedId = image;
  // The engine's id starts at byte 12, after an eight-byte magic and a four-byte length, so this
  // changes its third byte.
  flippedId[14] ^= 1;
  // One byte less, or below one more, no longer matches the payload length in the header.
  std::vector<uint8_t> truncated(image.begin(), image.end() - 1);
  std::vector<uint8_t> longer = image;
  longer.push_back(0);
  EXPECT_TRUE(refused(flippedBody));
  EXPECT_TRUE(refused(flippedId));
  EXPECT_TRUE(refused(truncated));
  EXPECT_TRUE(refused(longer));
  EXPECT_TRUE(refused({}));
  EXPECT_TRUE(refused({'M', 'V'}));

  // A script image is no self-hosted cache, nor the other way round.
  std::vector<uint8_t> selfHosted =
      jsb_jsc_wrap(stencil.data(), stencil.size(), JscKind::SelfHosted);
  // Without a kind argument both wrapping and unwrapping mean a script image.
  EXPECT_TRUE(refused(selfHosted));
  EXPECT_FALSE(jsb_jsc_unwrap(image.data(), image.size(), &body, &length, JscKind::SelfHosted));
  ASSERT_TRUE(jsb_jsc_unwrap(selfHosted.data(), selfHosted.size(), &body, &length,
                             JscKind::SelfHosted));
  EXPECT_EQ(std::vector<uint8_t>(body, body + length), stencil);
}

}  // namespace
