// The store's files (jsb.sqlite and SQLite's side files beside it,
// -journal, -wal, -shm): one that is there and is no regular file keeps the
// store shut, with the reason, as any store that cannot open, whether it was
// there at the start or made while the game runs; nothing is removed, and the
// store opens at the next use once it is gone. A FIFO named as the journal
// used to hold the game for ever, at the start or at the next use.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "own_store.h"
#include "support/fifo_guard.h"

namespace fs = std::filesystem;

namespace {

class SideFiles : public storagetest::OwnStore {
 protected:
  std::string cannotOpenLine(const std::string& reason) const {
    return "localStorage: cannot open " + path + ": " + reason + "\n";
  }

  // Each use of the shut store fails with reason, and writes no line of its own.
  void expectUsesFailWith(const std::string& reason) {
    testing::internal::CaptureStdout();
    expectCases({
        {"sys.localStorage.getItem('k')", ("getItem: could not read: " + reason).c_str()},
        {"sys.localStorage.setItem('k', 'new')", ("setItem: could not save: " + reason).c_str()},
        {"sys.localStorage.removeItem('k')", ("removeItem: could not save: " + reason).c_str()},
    });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the cause was logged already";
  }
};

enum class SideKind { Fifo, Folder, Link };

void makeUnder(SideKind kind, const fs::path& at) {
  switch (kind) {
    case SideKind::Fifo: ASSERT_TRUE(mvtest::makeFifo(at)); break;
    case SideKind::Folder: fs::create_directory(at); break;
    case SideKind::Link: fs::create_symlink("elsewhere", at); break;
  }
}

struct SideFile {
  const char* suffix;
  SideKind kind;
};

TEST_F(SideFiles, OneThereAtTheStartKeepsTheStoreShutWithTheReasonLoggedOnce) {
  useOwnStore();
  cocos2d::localStorageFree();

  for (const SideFile& c : {SideFile{"-journal", SideKind::Fifo}, SideFile{"-wal", SideKind::Folder},
                            SideFile{"-shm", SideKind::Link}}) {
    const fs::path side = path + c.suffix;
    SCOPED_TRACE(side.filename());
    makeUnder(c.kind, side);
    const std::string reason = side.filename().string() + " is not a regular file";

    testing::internal::CaptureStdout();
    EXPECT_TRUE(mvtest::returnsWithoutAWriter(side, [&] { cocos2d::localStorageInit(path); }))
        << "the open waited on it";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), cannotOpenLine(reason));
    EXPECT_FALSE(cocos2d::localStorageIsOpen());

    expectUsesFailWith(reason);
    EXPECT_TRUE(fs::exists(fs::symlink_status(side))) << "nothing is removed";

    fs::remove(side);
    EXPECT_EQ(run("sys.localStorage.getItem('k')"), "old") << "opens once it is gone";
    cocos2d::localStorageFree();
  }
}

TEST_F(SideFiles, OneMadeWhileTheStoreIsOpenFailsTheNextUseAtOnceUntilItIsGone) {
  for (const SideFile& c : {SideFile{"-journal", SideKind::Fifo}, SideFile{"-wal", SideKind::Fifo},
                            SideFile{"-journal", SideKind::Folder}}) {
    const fs::path side = path + c.suffix;
    SCOPED_TRACE(side.filename());
    useOwnStore();
    makeUnder(c.kind, side);
    const std::string reason = side.filename().string() + " is not a regular file";

    testing::internal::CaptureStdout();
    cocos2d::LocalStorageRead read{};
    std::string error;
    bool returned = mvtest::returnsWithoutAWriter(side, [&] {
      std::string value;
      read = cocos2d::localStorageGetItem("k", &value, &error);
    });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), cannotOpenLine(reason));
    ASSERT_TRUE(returned) << "the read waited on it";
    EXPECT_EQ(read, cocos2d::LocalStorageRead::Failed);
    EXPECT_EQ(error, reason);

    expectUsesFailWith(reason);
    EXPECT_TRUE(fs::exists(fs::symlink_status(side))) << "nothing is removed";

    fs::remove(side);
    expectCases({
        {"sys.localStorage.getItem('k')", "old"},
        {"sys.localStorage.setItem('k', 'new'); sys.localStorage.getItem('k')", "new"},
    });
  }
}

// Open, the store follows its name: one made there while the game runs shuts
// it at its next use, as at an open.
TEST_F(SideFiles, OneMadeUnderTheStoresOwnNameShutsTheStoreAtItsNextUse) {
  useOwnStore();
  const fs::path moved = path + ".moved";
  fs::rename(path, moved);
  ASSERT_TRUE(mvtest::makeFifo(path));
  const std::string reason = "jsb.sqlite is not a regular file";

  testing::internal::CaptureStdout();
  cocos2d::LocalStorageRead read{};
  std::string error;
  EXPECT_TRUE(mvtest::returnsWithoutAWriter(path, [&] {
    std::string value;
    read = cocos2d::localStorageGetItem("k", &value, &error);
  })) << "the use waited on it";
  EXPECT_EQ(read, cocos2d::LocalStorageRead::Failed);
  EXPECT_EQ(error, reason);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "localStorage: " + path + " is another file now; the store opens it\n" + cannotOpenLine(reason));

  expectUsesFailWith(reason);
  fs::remove(path);
  fs::rename(moved, path);
  EXPECT_EQ(run("sys.localStorage.getItem('k')"), "old");
}

}  // namespace
