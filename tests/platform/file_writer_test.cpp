// The one writer of whole files: whatever stands under the name is replaced
// unopened, a folder there is refused, nothing of a failed write is left, and
// a start removes only the new files no running writer holds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "common/file_writer.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

mode_t modeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(FileWriter, ReplacesWhatStandsUnderTheNameAndRefusesAFolder) {
  gametest::GameDir dir;
  const fs::path root = dir.path();
  enum class Kind { Nothing, Stale, Fifo, Link, DanglingLink, LinkToFolder, Folder };
  struct Case {
    const char* what;
    Kind kind;
    int error;
  } cases[] = {
      {"nothing", Kind::Nothing, 0},
      {"a stale file", Kind::Stale, 0},
      {"a FIFO", Kind::Fifo, 0},
      {"a relative link to a file", Kind::Link, 0},
      {"a link to nothing", Kind::DanglingLink, 0},
      {"a link to a folder", Kind::LinkToFolder, 0},
      {"a folder", Kind::Folder, EISDIR},
  };
  dir.write("other.txt", "the player's other file");
  fs::create_directory(root / "other-folder");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = root / "target.txt";
    fs::remove_all(path);
    switch (c.kind) {
      case Kind::Nothing: break;
      case Kind::Stale: dir.write("target.txt", "old and longer than the new"); break;
      case Kind::Fifo: ASSERT_TRUE(mvtest::makeFifo(path)); break;
      case Kind::Link: fs::create_symlink("other.txt", path); break;
      case Kind::DanglingLink: fs::create_symlink("none.txt", path); break;
      case Kind::LinkToFolder: fs::create_symlink("other-folder", path); break;
      case Kind::Folder: fs::create_directory(path); break;
    }
    mv::FileWriteResult written;
    {
      mvtest::FifoReaderGuard guard({path});
      written = mv::writeWholeFile(path.string(), std::string("new"));
      EXPECT_FALSE(guard.letGo()) << "waited for a reader";
    }
    EXPECT_EQ(written.error, c.error) << written.reason();
    if (c.error) {
      EXPECT_EQ(written.reason(), std::strerror(c.error));
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(path))) << "left as it was";
    } else {
      // Read only once it is a file: a FIFO left there would hold the read.
      ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
      EXPECT_EQ(gametest::readFile(path), "new");
    }
    EXPECT_EQ(gametest::readFile(root / "other.txt"), "the player's other file");
    EXPECT_TRUE(fs::is_empty(root / "other-folder"));
    EXPECT_EQ(namesIn(root), (std::set<std::string>{"other.txt", "other-folder", "target.txt"}))
        << "no new file left beside it";
  }
}

TEST(FileWriter, ModesFoldersAndNamesThatNameNoFile) {
  gametest::GameDir dir;
  const fs::path root = dir.path();
  const mode_t mask = ::umask(022);
  struct Case {
    const char* what;
    std::string path;  // relative to the folder
    mv::WriteOptions options;
    int error;
    mode_t mode;  // of the file written
  } cases[] = {
      {"the game's file", "game.txt", {}, 0, 0644},
      {"the player's alone", "own.txt", {.mode = 0600, .durable = false}, 0, 0600},
      {"a missing folder", "missing/a.txt", {}, ENOENT, 0},
      {"a missing folder made", "made/deeper/a.txt", {.folderMode = 0700}, 0, 0644},
      {"below a file", "game.txt/a.txt", {.folderMode = 0700}, ENOTDIR, 0},
      {"a NUL byte", std::string("game.txt\0.png", 13), {}, ENOENT, 0},
      {"a name ending with a slash", "slash/", {.folderMode = 0700}, EISDIR, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const mv::FileWriteResult written =
        mv::writeWholeFile((root / "").string() + c.path, std::string("bytes"), c.options);
    EXPECT_EQ(written.error, c.error) << written.reason();
    if (c.error == 0) {
      EXPECT_EQ(gametest::readFile(root / c.path), "bytes");
      EXPECT_EQ(modeOf(root / c.path), c.mode);
    }
  }
  ::umask(mask);
  EXPECT_EQ(modeOf(root / "made"), 0700u);
  EXPECT_EQ(modeOf(root / "made/deeper"), 0700u);
  EXPECT_EQ(gametest::readFile(root / "game.txt"), "bytes") << "the NUL name wrote nothing here";
  EXPECT_EQ(namesIn(root), (std::set<std::string>{"game.txt", "own.txt", "made"}));
}

// A new file of the writer's that no process holds was left by one that died
// before its rename; one a running writer holds, and every other name, stay.
TEST(FileWriter, AbandonedNewFilesAreRemovedAndHeldOnesKept) {
  gametest::GameDir dir;
  const fs::path root = dir.path();
  const std::set<std::string> kept = {"cache.bin",     "cache.bin.in-use", "cache.bin.tmp",
                                      "cache.bin.ab",  "cache.bin.abc-de", "other.bin.Ab12Cd",
                                      "cache.bin.Held01", "cache.bin.Fifo01"};
  for (const std::string& name : kept) {
    if (name != "cache.bin.Fifo01") dir.write(name, "x");
  }
  ASSERT_TRUE(mvtest::makeFifo(root / "cache.bin.Fifo01"));
  dir.write("cache.bin.Ab12Cd", "left by a start killed before its rename");
  dir.write("cache.bin.zzzzzz", "another");
  int held = ::open((root / "cache.bin.Held01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0) << "a running writer's lock";

  mv::removeAbandonedWrites((root / "cache.bin").string());
  EXPECT_EQ(namesIn(root), kept);
  ::close(held);
  mv::removeAbandonedWrites((root / "cache.bin").string());
  std::set<std::string> after = kept;
  after.erase("cache.bin.Held01");
  EXPECT_EQ(namesIn(root), after) << "its writer is gone";
}

}  // namespace
