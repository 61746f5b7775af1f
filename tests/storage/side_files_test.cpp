// SQLite's side files of the store (jsb.sqlite-journal, -wal, -shm): one
// that is there and is no regular file keeps the store from opening, with
// the reason, as any store that cannot open; nothing is removed, and the
// store opens at the next use once it is gone. A FIFO named as the journal
// beside an existing store used to hold the game for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileUtils.h"
#include "LocalStorage.h"
#include "storage/system_functions.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"
#include "support/js_fixture.h"

namespace fs = std::filesystem;

namespace {

class SideFiles : public jstest::HostTest<js_system_register> {
 protected:
  void TearDown() override {
    cocos2d::localStorageFree();
    cocos2d::localStorageInit(cocos2d::FileUtils::getInstance()->getWritablePath() + "jsb.sqlite");
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }

  gametest::GameDir folder;
  const std::string path = (folder.path() / "jsb.sqlite").string();
};

TEST_F(SideFiles, OneThatIsNoRegularFileKeepsTheStoreShutWithTheReason) {
  // An existing store with a save in it.
  cocos2d::localStorageFree();
  cocos2d::localStorageInit(path);
  ASSERT_EQ(run("sys.localStorage.setItem('k', 'old'); sys.localStorage.getItem('k')"), "old");
  cocos2d::localStorageFree();

  enum class Kind { Fifo, Folder, Link };
  struct Case {
    const char* suffix;
    Kind kind;
  } cases[] = {
      {"-journal", Kind::Fifo},
      {"-wal", Kind::Folder},
      {"-shm", Kind::Link},
  };
  for (const Case& c : cases) {
    const fs::path side = path + c.suffix;
    SCOPED_TRACE(side.filename());
    switch (c.kind) {
      case Kind::Fifo: ASSERT_TRUE(mvtest::makeFifo(side)); break;
      case Kind::Folder: fs::create_directory(side); break;
      case Kind::Link: fs::create_symlink("elsewhere", side); break;
    }
    const std::string reason = side.filename().string() + " is not a regular file";

    testing::internal::CaptureStdout();
    EXPECT_TRUE(mvtest::returnsWithoutAWriter(side, [&] { cocos2d::localStorageInit(path); }))
        << "the open waited on it";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "localStorage: cannot open " + path + ": " + reason + "\n");
    EXPECT_FALSE(cocos2d::localStorageIsOpen());

    // Tried again at each use, each failing with the reason.
    expectCases({
        {"sys.localStorage.getItem('k')", ("getItem: could not read: " + reason).c_str()},
        {"sys.localStorage.setItem('k', 'new')", ("setItem: could not save: " + reason).c_str()},
        {"sys.localStorage.removeItem('k')", ("removeItem: could not save: " + reason).c_str()},
    });
    EXPECT_TRUE(fs::exists(fs::symlink_status(side))) << "nothing is removed";

    fs::remove(side);
    EXPECT_EQ(run("sys.localStorage.getItem('k')"), "old") << "opens once it is gone";
    cocos2d::localStorageFree();
  }
}

}  // namespace
