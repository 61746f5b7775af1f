// The SQLite key/value store.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LocalStorage.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"

using namespace cocos2d;
namespace fs = std::filesystem;

namespace {

// Works on one store for the whole process, reached through free functions, so the tests would see
// each other's data if one left it open. The fixture opens nothing itself: each test calls
// localStorageInit with the path it needs, and only the folder and file names are ready
// beforehand.
class LocalStorageTest : public ::testing::Test {
 protected:
  // Ends the store instead of only freeing it, because a free keeps the in-memory contents for the
  // next in-memory init. It runs before the fixture's members are destroyed, so the store is
  // closed while the folder object still exists.
  void TearDown() override { localStorageEnd(); }

  // Must stay declared before dir and path: members are initialised in declaration order, and both
  // strings are built from it.
  gametest::GameDir folder;
  const std::string dir = folder.path().string();
  const std::string path = dir + "/jsb.sqlite";
};

TEST_F(LocalStorageTest, RoundTripSurvivesReopening) {
  localStorageInit(path);
  ASSERT_TRUE(localStorageIsOpen());
  // The explicit length keeps all three bytes. Built from the bare literal, the string would stop
  // at the NUL and be just "a", the key that must read as Absent below.
  const std::string withNul("a\0b", 3);
  localStorageSetItem("plain", "value");
  localStorageSetItem("plain", "replaced");
  localStorageSetItem("ключ ✓", "значение 😀");
  localStorageSetItem(withNul, std::string("x\0y\0", 4));
  // An empty value is still a stored one: after reopening it has to read as Found with "", not as
  // Absent.
  localStorageSetItem("empty", "");
  localStorageFree();
  EXPECT_FALSE(localStorageIsOpen());

  localStorageInit(path);
  std::string out;
  EXPECT_EQ(localStorageGetItem("plain", &out), LocalStorageRead::Found);
  EXPECT_EQ(out, "replaced");
  EXPECT_EQ(localStorageGetItem("ключ ✓", &out), LocalStorageRead::Found);
  EXPECT_EQ(out, "значение 😀");
  EXPECT_EQ(localStorageGetItem(withNul, &out), LocalStorageRead::Found);
  EXPECT_EQ(out, std::string("x\0y\0", 4));
  EXPECT_EQ(localStorageGetItem("a", &out), LocalStorageRead::Absent) << "the key's NUL is part of it";
  EXPECT_EQ(localStorageGetItem("empty", &out), LocalStorageRead::Found);
  EXPECT_EQ(out, "");

  // Sentinels show that an Absent read writes to neither output, so a caller may preset a default
  // and keep it when the key is missing.
  out = "untouched";
  std::string error = "untouched";
  EXPECT_EQ(localStorageGetItem("absent", &out, &error), LocalStorageRead::Absent);
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(error, "untouched");

  localStorageRemoveItem("plain");
  EXPECT_EQ(localStorageGetItem("plain", &out), LocalStorageRead::Absent);
  // "empty" was still Found above and is not removed by name, so its absence afterwards is the
  // clear's doing.
  localStorageClear();
  EXPECT_EQ(localStorageGetItem("empty", &out), LocalStorageRead::Absent);
}

TEST_F(LocalStorageTest, InitTwiceKeepsTheOpenDatabaseAndFreeIsIdempotent) {
  localStorageInit(path);
  localStorageSetItem("k", "v");
  // An init while a store is open is ignored, path and all: "k" stays readable and the second file
  // is never created. Switching files takes a free first.
  localStorageInit(dir + "/other.sqlite");
  std::string out;
  EXPECT_EQ(localStorageGetItem("k", &out), LocalStorageRead::Found);
  EXPECT_FALSE(fs::exists(dir + "/other.sqlite"));
  localStorageFree();
  localStorageFree();
  EXPECT_FALSE(localStorageIsOpen());
}

// The in-memory store is one from each free to the next in-memory init, with
// what it holds, until its end; a file opened between is a store of its own.
TEST_F(LocalStorageTest, TheInMemoryStoreLastsUntilItsEnd) {
  localStorageInit("");
  ASSERT_TRUE(localStorageSetItem("k", "kept"));
  localStorageFree();
  std::string out, error;
  EXPECT_EQ(localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "the store is closed");

  // The file store sees nothing of the in-memory one: "k" is absent here, and "file", written
  // here, is absent once the in-memory store is back.
  localStorageInit(path);
  EXPECT_EQ(localStorageGetItem("k", &out), LocalStorageRead::Absent);
  ASSERT_TRUE(localStorageSetItem("file", "own"));
  localStorageFree();

  localStorageInit("");
  EXPECT_EQ(localStorageGetItem("k", &out), LocalStorageRead::Found);
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(localStorageGetItem("file", &out), LocalStorageRead::Absent);
  localStorageEnd();
  EXPECT_FALSE(localStorageIsOpen());

  localStorageInit("");
  EXPECT_EQ(localStorageGetItem("k", &out), LocalStorageRead::Absent) << "the end let it go";
}

// A read that cannot be made fails with SQLite's reason: it is not a
// missing key.
TEST_F(LocalStorageTest, ClosedOrUnopenableStoreDoesNothingAndReadsFailWithTheReason) {
  // The same out goes through all three failing reads and is compared once at the end, so a write
  // by any of them would show.
  std::string out = "untouched", error;
  EXPECT_FALSE(localStorageSetItem("k", "v"));
  EXPECT_EQ(localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "the store is closed");
  EXPECT_FALSE(localStorageRemoveItem("k"));
  EXPECT_FALSE(localStorageClear());

  // SQLite creates a missing database file but not the folders above it, so the open itself fails
  // and the store stays closed.
  localStorageInit(dir + "/no/such/folder/jsb.sqlite");
  EXPECT_FALSE(localStorageIsOpen());
  EXPECT_EQ(localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "unable to open database file");
  localStorageFree();

  // The temporary stream is closed at the end of this statement, so all 4096 bytes are in the file
  // before the init. They lack SQLite's header, which makes the read fail with a reason instead of
  // reporting a missing key.
  std::ofstream(path) << std::string(4096, 'x');
  localStorageInit(path);
  EXPECT_EQ(localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "file is not a database");
  EXPECT_EQ(out, "untouched");
}

// The store replaces SQLite's open for the whole process: any other SQLite
// user gets open(2) itself, but for files that are no regular file, which
// fail at once. SQLite's own devices (its placeholder and its randomness)
// still open.
TEST_F(LocalStorageTest, SqliteOpensRegularFilesAndFoldersAsOpenDoesAndNothingElse) {
  localStorageInit(path);
  ASSERT_TRUE(localStorageIsOpen());
  // A null name asks for the default VFS. Its system call table hands out a generic function
  // pointer, which has to be cast back to open's path, flags and mode before it is called.
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  auto sqliteOpen = reinterpret_cast<int (*)(const char*, int, int)>(vfs->xGetSystemCall(vfs, "open"));

  const std::string file = dir + "/file", fifo = dir + "/fifo", link = dir + "/link";
  std::ofstream(file) << "x";
  ASSERT_TRUE(mvtest::makeFifo(fifo));
  // The relative target is resolved from the link's own folder, so the link leads to the regular
  // file made above.
  fs::create_symlink("file", link);
  struct Case {
    std::string name;
    int flags;
    int error;  // 0: opens
  } cases[] = {
      {file, O_RDWR, 0},
      {file, O_RDONLY | O_NONBLOCK, 0},
      {dir + "/new", O_RDWR | O_CREAT | O_EXCL, 0},
      {dir + "/missing", O_RDONLY, ENOENT},
      {dir, O_RDONLY, 0},
      {link, O_RDONLY, 0},
      {link, O_RDONLY | O_NOFOLLOW, ELOOP},
      {fifo, O_RDONLY, ENXIO},
      {fifo, O_RDWR, ENXIO},
      {"/dev/zero", O_RDONLY, ENXIO},
      {"/dev/null", O_RDONLY, 0},
      {"/dev/urandom", O_RDONLY, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " flags " + std::to_string(c.flags));
    int fd = -1, error = 0;
    // Opening a FIFO for reading normally waits for a writer, which would hang the test. The guard
    // turns such a wait into a failure.
    EXPECT_TRUE(mvtest::returnsWithoutAWriter(fifo, [&] {
      errno = 0;
      fd = sqliteOpen(c.name.c_str(), c.flags | O_CLOEXEC, 0600);
      // Copied at once, since later calls may overwrite errno. It was cleared before the open so
      // that no older error is taken for this one.
      error = errno;
    })) << "the open waited";
    if (c.error != 0) {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(error, c.error);
    } else if (fd >= 0) {
      // The descriptor must carry O_NONBLOCK exactly when the caller asked for it: the O_RDWR case
      // comes back without it, the O_RDONLY | O_NONBLOCK case with it.
      EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, c.flags & O_NONBLOCK) << "as asked";
      EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    } else {
      ADD_FAILURE() << strerror(error);
    }
    if (fd >= 0) close(fd);
  }
  // The mode argument must reach the file as well: 0600 is read and write for the owner and
  // nothing for others.
  EXPECT_EQ(fs::status(dir + "/new").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
