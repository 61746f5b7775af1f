// The one reader of whole files: only regular files are read, nothing blocks
// on a FIFO or a device, a limit is kept, and a refusal says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/end_due.h"
#include "common/regular_file.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, ReadsOnlyRegularFilesWithinTheLimit) {
  gametest::GameDir dir;
  const fs::path root = dir.path();
  dir.write("plain.bin", std::string("ab\0cd", 5));
  dir.write("empty.txt", "");
  dir.write("four.txt", "1234");
  fs::create_directory(root / "folder");
  ASSERT_TRUE(mvtest::makeFifo(root / "fifo"));
  fs::create_symlink(root / "plain.bin", root / "link-to-plain");
  fs::create_symlink(root / "fifo", root / "link-to-fifo");

  struct Case {
    std::string path;
    mv::ReadLimits limits;
    mv::FileRead status;
    std::string content;  // when read
    std::string reason;   // when not
  } cases[] = {
      {"plain.bin", {}, mv::FileRead::Read, std::string("ab\0cd", 5), ""},
      {"empty.txt", {}, mv::FileRead::Read, "", ""},
      {"link-to-plain", {}, mv::FileRead::Read, std::string("ab\0cd", 5), ""},
      {"four.txt", {4, false}, mv::FileRead::Read, "1234", ""},
      {"four.txt", {3, false}, mv::FileRead::TooLarge, "", "larger than 3 bytes"},
      {"missing.txt", {}, mv::FileRead::Missing, "", std::strerror(ENOENT)},
      {"four.txt/below-a-file", {}, mv::FileRead::Missing, "", std::strerror(ENOTDIR)},
      {"", {}, mv::FileRead::Missing, "", std::strerror(ENOENT)},
      // The system would read it up to the NUL, as plain.bin.
      {std::string("plain.bin\0.png", 14), {}, mv::FileRead::Missing, "", std::strerror(ENOENT)},
      {"folder", {}, mv::FileRead::NotRegular, "", "not a regular file"},
      {"fifo", {}, mv::FileRead::NotRegular, "", "not a regular file"},
      {"link-to-fifo", {}, mv::FileRead::NotRegular, "", "not a regular file"},
      {"/dev/null", {}, mv::FileRead::NotRegular, "", "not a regular file"},
      {"/dev/zero", {1, false}, mv::FileRead::NotRegular, "", "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = c.path.empty() || c.path[0] == '/' ? c.path : (root / c.path).string();
    std::string text = "kept";
    std::vector<uint8_t> bytes{7};
    mv::FileReadResult asText, asBytes;
    ASSERT_TRUE(mvtest::returnsWithoutAWriter(root / "fifo", [&] {
      asText = mv::readRegularFile(path, &text, c.limits);
      asBytes = mv::readRegularFile(path, &bytes, c.limits);
    })) << "blocked";
    EXPECT_EQ(asText.status, c.status);
    EXPECT_EQ(asBytes.status, c.status);
    if (c.status == mv::FileRead::Read) {
      EXPECT_EQ(text, c.content);
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.content);
    } else {
      EXPECT_EQ(text, "kept") << "left as it was";
      EXPECT_EQ(bytes, std::vector<uint8_t>{7});
      EXPECT_EQ(asText.reason(), c.reason);
      // Readers that name a folder as the system does find it marked.
      EXPECT_EQ(asText.error == EISDIR, c.path == "folder");
    }
  }
}

// Where a reader asks for the player's own file, another user's is refused.
// Once the end's stop is due, a read gives up before its bytes (a big file
// takes seconds): nothing is read, and what the reader held stays.
TEST(RegularFile, AReadTheStopFellDueInReadsNothing) {
  gametest::GameDir dir;
  dir.write("level.plist", std::string(3 * 1024 * 1024 + 5, 'l'));
  std::string text = "held";
  std::vector<uint8_t> bytes = {1, 2};
  mv::gEndDue = true;
  const mv::FileReadResult asText = mv::readRegularFile((dir.path() / "level.plist").string(), &text);
  const mv::FileReadResult asBytes = mv::readRegularFile((dir.path() / "level.plist").string(), &bytes);
  mv::gEndDue = false;
  EXPECT_EQ(asText.error, ECANCELED);
  EXPECT_EQ(asBytes.error, ECANCELED);
  EXPECT_EQ(text, "held");
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2}));
}

TEST(RegularFile, AFileOfAnotherUserIsRefusedWhenAsked) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  gametest::GameDir dir;
  dir.write("theirs.txt", "x");
  const std::string path = (dir.path() / "theirs.txt").string();
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0) << std::strerror(errno);
  std::string text;
  mv::FileReadResult owned = mv::readRegularFile(path, &text, {UINT64_MAX, true});
  EXPECT_EQ(owned.status, mv::FileRead::NotOwned);
  EXPECT_EQ(owned.reason(), "not owned by this user");
  EXPECT_EQ(mv::readRegularFile(path, &text).status, mv::FileRead::Read) << "no owner asked for";
  EXPECT_EQ(text, "x");
}

TEST(RegularFile, AnUnreadableFileFailsWithItsError) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads the file whatever its mode";
  gametest::GameDir dir;
  dir.write("locked.txt", "x");
  fs::permissions(dir.path() / "locked.txt", fs::perms::none);
  std::string text;
  mv::FileReadResult result = mv::readRegularFile((dir.path() / "locked.txt").string(), &text);
  EXPECT_EQ(result.status, mv::FileRead::Failed);
  EXPECT_EQ(result.error, EACCES);
  EXPECT_EQ(result.reason(), std::strerror(EACCES));
}

TEST(RegularFile, IsRegularFileFollowsLinksAndRefusesTheRest) {
  gametest::GameDir dir;
  const fs::path root = dir.path();
  dir.write("file.txt", "x");
  fs::create_directory(root / "folder");
  ASSERT_TRUE(mvtest::makeFifo(root / "fifo"));
  fs::create_symlink(root / "file.txt", root / "link");
  struct Case {
    std::string path;
    bool regular;
  } cases[] = {
      {(root / "file.txt").string(), true}, {(root / "link").string(), true},
      {(root / "folder").string(), false},  {(root / "fifo").string(), false},
      {(root / "none").string(), false},    {"/dev/null", false},
      {"", false},
      {(root / "file.txt").string() + std::string("\0.png", 5), false},
  };
  for (const Case& c : cases) EXPECT_EQ(mv::isRegularFile(c.path), c.regular) << c.path;
  uint64_t size = 0;
  EXPECT_TRUE(mv::checkRegularFile((root / "file.txt").string(), &size).ok());
  EXPECT_EQ(size, 1u);
  EXPECT_EQ(mv::checkRegularFile((root / "fifo").string(), &size).status, mv::FileRead::NotRegular);
}

}  // namespace
