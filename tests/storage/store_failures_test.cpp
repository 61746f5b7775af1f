// What the store cannot carry out reaches its caller: a store that could not
// open is opened again at its next use, and a read or write it could not make
// throws in script with the store's reason and changes nothing. The locks are
// held by a second process, as another copy of the game or a backup tool would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "lock_holder.h"
#include "own_store.h"

using cocos2d::LocalStorageRead;
using storagetest::LockHolder;
namespace fs = std::filesystem;

namespace {

TEST(Store, OneThatCouldNotOpenOpensAtItsNextUseUntilFreed) {
  cocos2d::localStorageFree();
  gametest::GameDir folder;
  const fs::path later = folder.path() / "later";
  cocos2d::localStorageInit((later / "jsb.sqlite").string());
  ASSERT_FALSE(cocos2d::localStorageIsOpen());
  std::string error, out = "untouched";
  EXPECT_FALSE(cocos2d::localStorageSetItem("k", "v", &error));
  EXPECT_EQ(error, "unable to open database file");
  error.clear();
  EXPECT_EQ(cocos2d::localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "unable to open database file");
  EXPECT_EQ(out, "untouched");

  fs::create_directory(later);
  EXPECT_EQ(cocos2d::localStorageGetItem("k", &out, &error), LocalStorageRead::Absent)
      << "the failed write left nothing";
  EXPECT_TRUE(cocos2d::localStorageIsOpen());
  EXPECT_TRUE(cocos2d::localStorageSetItem("k", "v", &error));
  EXPECT_TRUE(cocos2d::localStorageRemoveItem("k", &error));
  cocos2d::localStorageFree();

  // Freed at shutdown: nothing opens it again until the next init.
  const fs::path gone = folder.path() / "gone";
  cocos2d::localStorageInit((gone / "jsb.sqlite").string());
  cocos2d::localStorageFree();
  fs::create_directory(gone);
  EXPECT_FALSE(cocos2d::localStorageSetItem("k", "v", &error));
  EXPECT_EQ(error, "the store is closed");
  error.clear();
  EXPECT_EQ(cocos2d::localStorageGetItem("k", &out, &error), LocalStorageRead::Failed);
  EXPECT_EQ(error, "the store is closed");
  EXPECT_FALSE(cocos2d::localStorageIsOpen());
  EXPECT_FALSE(fs::exists(gone / "jsb.sqlite"));
}

class LockedStore : public storagetest::OwnStore {};

TEST_F(LockedStore, WritesLockedOutElsewhereThrowAndChangeNothing) {
  useOwnStore();
  LockHolder writer(path, LockHolder::Kind::Reserved);
  ASSERT_TRUE(writer.holding());

  // One log line per failure, the store's; the script error says why.
  auto [error, log] = errorAndLog("sys.localStorage.setItem('k', 'new')");
  EXPECT_EQ(error, "setItem: could not save: database is locked");
  EXPECT_EQ(log, "localStorage: setItem failed: database is locked\n");
  expectCases({
      {"sys.localStorage.removeItem('k')", "removeItem: could not save: database is locked"},
      {"sys.localStorage.setItem('other', 'x')", "setItem: could not save: database is locked"},
      // Readers are still let in, and find what was there.
      {"sys.localStorage.getItem('k')", "old"},
      {"sys.localStorage.getItem('other')", "null"},
  });

  writer.release();
  expectCases({
      {"sys.localStorage.getItem('k')", "old"},
      {"sys.localStorage.getItem('other')", "null"},
      {"sys.localStorage.setItem('k', 'new'); sys.localStorage.getItem('k')", "new"},
      {"sys.localStorage.removeItem('k'); sys.localStorage.getItem('k')", "null"},
  });
}

// A read that fails is not "no such key": a game that starts anew when its
// save is missing would save over the player's save once the lock is gone.
TEST_F(LockedStore, ReadsLockedOutElsewhereThrowAndTheSaveIsThereAfterwards) {
  useOwnStore();
  LockHolder other(path, LockHolder::Kind::Exclusive);
  ASSERT_TRUE(other.holding());

  auto [error, log] = errorAndLog("sys.localStorage.getItem('k')");
  EXPECT_EQ(error, "getItem: could not read: database is locked");
  EXPECT_EQ(log, "localStorage: getItem failed: database is locked\n");
  expectCases({
      // Locked out, the store cannot tell a missing key from one that is there.
      {"sys.localStorage.getItem('never stored')", "getItem: could not read: database is locked"},
      // A game that starts anew when its save is missing...
      {"var game = sys.localStorage.getItem('k'); if (game === null) game = 'new game'; game",
       "getItem: could not read: database is locked"},
  });

  other.release();
  expectCases({
      // ...and saves what it has once the lock is gone.
      {"if (typeof game === 'string') sys.localStorage.setItem('k', game);"
       "sys.localStorage.getItem('k')",
       "old"},
      {"sys.localStorage.getItem('never stored')", "null"},
  });
}

TEST_F(LockedStore, ReadsOfOneThatCannotOpenThrowUntilItOpens) {
  cocos2d::localStorageFree();
  const fs::path later = folder.path() / "later";
  cocos2d::localStorageInit((later / "jsb.sqlite").string());
  ASSERT_FALSE(cocos2d::localStorageIsOpen());
  EXPECT_EQ(run("sys.localStorage.getItem('k')"), "getItem: could not read: unable to open database file");

  fs::create_directory(later);
  expectCases({
      {"sys.localStorage.getItem('k')", "null"},
      {"sys.localStorage.setItem('k', 'v'); sys.localStorage.getItem('k')", "v"},
  });
}

TEST_F(LockedStore, OneLockedAtStartOpensWhenTheScriptNextUsesIt) {
  useOwnStore();
  LockHolder other(path, LockHolder::Kind::Exclusive);
  ASSERT_TRUE(other.holding());
  // The registrar of the new runtime waits for the file, then gives up.
  cocos2d::FileUtils::getInstance()->setWritablePath(folder.path().string());
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  ASSERT_FALSE(cocos2d::localStorageIsOpen());

  // Later calls try again without waiting again: a long run of them does not
  // hold the game for 2 s each.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(run("var failed = [];"
                "for (var i = 0; i < 10; i++) {"
                "  try { sys.localStorage.setItem('k', 'new'); } catch (e) { failed.push(e.message); }"
                "}"
                "failed.length + ' ' + failed[9]"),
            "10 setItem: could not save: database is locked");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(run("sys.localStorage.removeItem('k')"), "removeItem: could not save: database is locked");
  EXPECT_EQ(run("sys.localStorage.getItem('k')"), "getItem: could not read: database is locked");

  other.release();
  expectCases({
      {"sys.localStorage.getItem('k')", "old"},
      {"sys.localStorage.setItem('k', 'new'); sys.localStorage.getItem('k')", "new"},
  });
  EXPECT_TRUE(cocos2d::localStorageIsOpen());
}

}  // namespace
