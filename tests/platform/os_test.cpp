#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/shown.h"
#include "os/mv_os.h"
#include "platform/scoped_env.h"
#include "support/fifo_guard.h"

namespace {

using mvtest::ScopedEnv;

TEST(OsScreen, HeightComesFromTheSwitchWhenItIsAPositiveNumber) {
  struct Case {
    const char* value;
    int height;
  } cases[] = {{nullptr, 1080}, {"768", 768}, {"1440", 1440}, {"0", 1080}, {"-5", 1080}, {"abc", 1080}, {"", 1080}};
  for (const Case& c : cases) {
    ScopedEnv env("MARROWVALE_SCREEN_HEIGHT", c.value);
    EXPECT_EQ(mv::os::screenHeight(), c.height) << (c.value ? c.value : "(unset)");
  }
}

TEST(OsMac, SwitchGivesTheBytesOrNoAdapter) {
  struct Case {
    const char* value;
    bool found;
    std::array<unsigned char, 6> bytes;
  } cases[] = {
      {"001a2b3c4d5e", true, {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}},
      {"00:1A:2B:3C:4D:FF", true, {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xff}},
      {"none", false, {}},
      {"001a2b3c4d", false, {}},
      {"001a2b3c4d5e6f", false, {}},
      {"00zz2b3c4d5e", false, {}},
  };
  for (const Case& c : cases) {
    ScopedEnv env("MARROWVALE_MAC", c.value);
    std::array<unsigned char, 6> out{};
    ASSERT_EQ(mv::os::firstAdapterMac(out.data()), c.found) << c.value;
    if (c.found) {
      EXPECT_EQ(out, c.bytes) << c.value;
    }
  }
}

TEST(OsMac, SystemAdapterIsStableAndNeverAllZero) {
  ScopedEnv env("MARROWVALE_MAC", nullptr);
  std::array<unsigned char, 6> first{}, second{};
  bool found = mv::os::firstAdapterMac(first.data());
  ASSERT_EQ(mv::os::firstAdapterMac(second.data()), found);
  if (!found) GTEST_SKIP() << "this machine has no adapter with an address";
  EXPECT_EQ(first, second);
  EXPECT_NE(first, (std::array<unsigned char, 6>{}));
}

TEST(OsLocale, PosixNamesBecomeTags) {
  struct Case {
    const char* posix;
    const char* tag;
  } cases[] = {{"en_GB.UTF-8", "en-GB"}, {"de_DE@euro", "de-DE"}, {"fr_CA", "fr-CA"}, {"pt", "pt"},
               {"C", ""},                 {"C.UTF-8", ""},       {"POSIX", ""},    {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(mv::os::localeTagFromPosix(c.posix), c.tag) << c.posix;
}

TEST(OsLocale, SwitchThenLcAllThenLcMessagesThenLang) {
  struct Case {
    const char* forced;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* name;
  } cases[] = {
      {"en-GB", "de_DE.UTF-8", nullptr, nullptr, "en-GB"},
      // The switch takes a POSIX name too, and wins even naming no locale.
      {"fr_FR.UTF-8", "de_DE.UTF-8", nullptr, nullptr, "fr-FR"},
      {"C", "de_DE.UTF-8", nullptr, nullptr, ""},
      {"", "de_DE.UTF-8", nullptr, nullptr, "de-DE"},
      {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT", "de-DE"},
      {nullptr, "", "fr_FR.UTF-8", "it_IT", "fr-FR"},
      {nullptr, nullptr, nullptr, "it_IT.UTF-8", "it-IT"},
      {nullptr, nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    ScopedEnv env;
    env.set("MARROWVALE_LOCALE", c.forced).set("LC_ALL", c.lcAll).set("LC_MESSAGES", c.lcMessages).set("LANG", c.lang);
    EXPECT_EQ(mv::os::userLocaleName(), c.name);
  }
}

// The language and the region come from one reading of the name, a tag or
// a POSIX name: a damaged one, wherever the damage is, gives neither, so they
// never disagree and never carry its bytes.
TEST(OsLocale, LanguageAndRegionAreReadAsATagLaysThemOut) {
  struct Case {
    std::string name;
    const char* language;
    const char* region;
  } cases[] = {
      {"fr-FR", "fr", "FR"},
      {"PT-br", "pt", "BR"},
      {"en-gb", "en", "GB"},
      {"de", "de", ""},
      {"zh-Hant-TW", "zh", "TW"},
      {"zh-Hans-CN", "zh", "CN"},
      {"sr-Latn-RS", "sr", "RS"},
      {"zh-yue-HK", "zh", "HK"},
      {"haw-US", "haw", "US"},
      {"en-US-POSIX", "en", "US"},
      {"de-DE-u-co-phonebk", "de", "DE"},
      {"en-Latn", "en", ""},
      // Three digits are an area ("419", Latin America), not a country.
      {"es-419", "es", ""},
      {"en-oxendict", "en", ""},
      {"x-private", "", ""},
      {"i-klingon", "", ""},
      // Damaged: nothing is read.
      {"", "", ""},
      {"-x", "", ""},
      {"12", "", ""},
      {"abcd", "abcd", ""},
      {" fr-FR", "", ""},
      {"fr-FR ", "", ""},
      {"fr--FR", "", ""},
      {"fr-FR-", "", ""},
      {"en-\x01\x1b", "", ""},
      {"fr\x01-FR", "", ""},
      {"en-\xff\xfe", "", ""},
      {"de-\xc3\x9c", "", ""},
      {"en-GB-toolongsubtag", "", ""},
      // POSIX names, with a codeset and a modifier.
      {"en_US.UTF-8", "en", "US"},
      {"sr_RS.UTF-8@latin", "sr", "RS"},
      {"de_DE@euro", "de", "DE"},
      {"en_IE.ISO-8859-15", "en", "IE"},
      {"C", "", ""},
      {"POSIX", "", ""},
      // Damaged after the region: nothing is read either.
      {"fr_FR.UTF-8 ", "", ""},
      {"fr_FR.UTF-8\t", "", ""},
      {"fr_FR.UTF-8\x01", "", ""},
      {"fr_FR.\xff", "", ""},
      {"fr_FR@\xff", "", ""},
      {"fr_FR@a b", "", ""},
      {"de_DE.\x1b[31m", "", ""},
      {"fr_FR.", "", ""},
      {"fr_FR.@euro", "", ""},
      {"fr_FR@euro@x", "", ""},
  };
  for (const Case& c : cases) {
    const std::string tag = mv::os::localeTagFromPosix(c.name);
    EXPECT_EQ(mv::os::localeLanguage(tag), c.language) << mv::shownText(c.name);
    EXPECT_EQ(mv::os::localeRegion(tag), c.region) << mv::shownText(c.name);
  }
}

TEST(OsUrl, TracedRunOnlyTracesTheUrl) {
  testing::internal::CaptureStderr();
  EXPECT_TRUE(mv::os::openUrl("https://example.org/a b?c=\"d\";rm -rf"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "trace: open-url https://example.org/a b?c=\"d\";rm -rf\n");
}

TEST(OsUrl, TextTheHandlerWouldReadAsAnOptionIsRefused) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(mv::os::openUrl("--help"));
  EXPECT_FALSE(mv::os::openUrl(""));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class OsCursor : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("mv_cursor_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "cursor.cur") << "cursor bytes";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(OsCursor, LoadsOnlyAnExistingReadableFile) {
  ASSERT_TRUE(mvtest::makeFifo(folder_ / "fifo.cur"));
  testing::internal::CaptureStderr();
  void* loaded = mv::os::loadCursorFromFile((folder_ / "cursor.cur").string());
  void* missing = mv::os::loadCursorFromFile((folder_ / "nothing.cur").string());
  void* folder = mv::os::loadCursorFromFile(folder_.string());
  void* fifo = &fifo;
  bool returned = mvtest::returnsWithoutAWriter(
      folder_ / "fifo.cur", [&] { fifo = mv::os::loadCursorFromFile((folder_ / "fifo.cur").string()); });
  std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_NE(loaded, nullptr);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(folder, nullptr);
  EXPECT_TRUE(returned) << "blocked on a FIFO";
  EXPECT_EQ(fifo, nullptr);
  EXPECT_NE(trace.find("trace: cursor-load " + (folder_ / "cursor.cur").string() + " ok\n"), std::string::npos);
  EXPECT_NE(trace.find("trace: cursor-load " + (folder_ / "nothing.cur").string() + " missing\n"), std::string::npos);
}

TEST_F(OsCursor, RelativeNameResolvesAgainstTheWorkingDirectory) {
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
  void* loaded = mv::os::loadCursorFromFile("cursor.cur");
  std::filesystem::current_path(previous);
  EXPECT_NE(loaded, nullptr);
}

TEST_F(OsCursor, ClassCursorIsKeptPerWindowAndHandlesStayValid) {
  void* cursor = mv::os::loadCursorFromFile((folder_ / "cursor.cur").string());
  int windowA = 0, windowB = 0;
  testing::internal::CaptureStderr();
  mv::os::setWindowClassCursor(&windowA, cursor);
  mv::os::setWindowClassCursor(&windowB, nullptr);
  mv::os::showCursor(true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "trace: cursor-set ok\ntrace: cursor-set none\ntrace: cursor-show 1\n");
  EXPECT_TRUE(mv::os::cursorShown());

  // Later loads must not move the earlier handle.
  for (int i = 0; i < 100; ++i) mv::os::loadCursorFromFile((folder_ / "cursor.cur").string());
  EXPECT_EQ(mv::os::windowClassCursor(&windowA), cursor);
  EXPECT_EQ(mv::os::windowClassCursor(&windowB), nullptr);
  int unknown = 0;
  EXPECT_EQ(mv::os::windowClassCursor(&unknown), nullptr);
}

}  // namespace
