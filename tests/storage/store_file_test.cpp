// The store's file as its name leads to it. A file put under the name while
// the game runs (a backup restored, a sync) is the store from the next use
// on, with one line: saves used to fail as "readonly" until a restart, and
// reads kept finding the replaced file. One removed gives a new store at the
// name, so later saves are kept rather than written to a file nobody can
// reach. Emptied where it is, or its table dropped, it is the same file
// without its table: the table is made again. A store file the game makes is
// the player's alone, also through a link to a file not made yet.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "lock_holder.h"
#include "own_store.h"

namespace fs = std::filesystem;

namespace {

mode_t fileMode(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// SQL run by another program open on the file (the sqlite3 tool, another copy
// of the game).
void runSql(sqlite3* db, const char* sql) {
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}
void runSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  runSql(db, sql);
  sqlite3_close(db);
}

class StoreFile : public storagetest::OwnStore {
 protected:
  std::string takenUpLine(const std::string& name) const {
    return "localStorage: " + name + " is another file now; the store opens it\n";
  }
  std::string removedLine(const std::string& name) const {
    return "localStorage: " + name + " was removed; the store starts anew there\n";
  }
  std::string emptiedLine(const std::string& name) const {
    return "localStorage: " + name + " was emptied; the store starts anew there\n";
  }

  // Saves land, and the store opened anew at the name reads them back.
  void expectSavesKept() {
    expectCases({
        {"for (var i = 0; i < 40; i++) sys.localStorage.setItem('save' + i, 'x' + i);"
         "sys.localStorage.getItem('save39')",
         "x39"},
    });
    cocos2d::localStorageFree();
    cocos2d::localStorageInit(path);
    EXPECT_EQ(run("sys.localStorage.getItem('save39')"), "x39");
  }
};

TEST_F(StoreFile, ABackupRenamedOverItIsReadAndSavedToFromTheNextUse) {
  useOwnStore();
  const fs::path first = path + ".first", second = path + ".second";
  fs::copy_file(path, first);
  ASSERT_EQ(run("sys.localStorage.setItem('k', 'two'); sys.localStorage.getItem('k')"), "two");
  fs::copy_file(path, second);
  ASSERT_EQ(run("sys.localStorage.setItem('k', 'three'); sys.localStorage.getItem('k')"), "three");

  // Restored twice: each is taken up in turn, with its one line.
  struct Restore {
    fs::path backup;
    const char* holds;
  } restores[] = {{second, "two"}, {first, "old"}};
  for (const Restore& r : restores) {
    SCOPED_TRACE(r.backup.filename());
    fs::rename(r.backup, path);
    testing::internal::CaptureStdout();
    expectCases({
        {"sys.localStorage.getItem('k')", r.holds},
        {"sys.localStorage.setItem('k', 'saved'); sys.localStorage.getItem('k')", "saved"},
        {"sys.localStorage.removeItem('k'); sys.localStorage.getItem('k')", "null"},
    });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), takenUpLine(path));
  }
  expectSavesKept();
}

TEST_F(StoreFile, OneRemovedStartsANewStoreAtTheNameThatKeepsLaterSaves) {
  useOwnStore();
  fs::remove(path);
  testing::internal::CaptureStdout();
  expectCases({
      {"sys.localStorage.getItem('k')", "null"},
      {"sys.localStorage.setItem('k', 'after'); sys.localStorage.getItem('k')", "after"},
  });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), removedLine(path));
  EXPECT_EQ(fileMode(path), 0600u);
  expectSavesKept();
  EXPECT_EQ(run("sys.localStorage.getItem('k')"), "after");
}

// The same file, emptied (an empty backup copied over it, a sync tool that
// truncates first) or without its table: every use used to fail with "no
// such table", a line per call, until a restart.
TEST_F(StoreFile, OneEmptiedWhereItIsHasItsTableMadeAgainAndTheUseInHandLands) {
  struct Emptying {
    const char* what;
    std::function<void()> empty;
  } emptyings[] = {
      // The store has just read and written it: its pages are cached.
      {"truncated", [&] { fs::resize_file(path, 0); }},
      {"an empty file copied over it, a journal left behind",
       [&] {
         std::ofstream(path + "-journal") << std::string(600, 'j');
         std::ofstream(path, std::ios::trunc).close();
       }},
      {"truncated, a WAL left behind",
       [&] {
         std::ofstream(path + "-wal") << std::string(600, 'w');
         fs::resize_file(path, 0);
       }},
      {"its table dropped by another program", [&] { runSql(path, "DROP TABLE data"); }},
  };
  const Case firstUses[] = {
      {"sys.localStorage.setItem('k', 'new'); sys.localStorage.getItem('k')", "new"},
      {"sys.localStorage.getItem('k')", "null"},
      {"sys.localStorage.removeItem('k'); sys.localStorage.getItem('k')", "null"},
  };
  for (const Emptying& e : emptyings) {
    for (const Case& first : firstUses) {
      SCOPED_TRACE(std::string(e.what) + ": " + first.src);
      useOwnStore();
      e.empty();
      testing::internal::CaptureStdout();
      expectCases({first});
      expectSavesKept();
      EXPECT_EQ(testing::internal::GetCapturedStdout(), emptiedLine(path));
    }
  }
}

// Another copy of the game open on the store when it is emptied: whichever
// saves first makes the table, and neither loses the other's save.
TEST_F(StoreFile, TwoCopiesOnOneStoreEmptiedWhereItIsKeepEachOthersSaves) {
  for (bool oursFirst : {true, false}) {
    SCOPED_TRACE(oursFirst ? "ours first" : "theirs first");
    useOwnStore();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    runSql(other, "SELECT count(*) FROM data");
    fs::resize_file(path, 0);
    auto theirs = [&] {
      runSql(other,
             "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value TEXT);"
             "REPLACE INTO data VALUES ('theirs', 'b')");
    };
    if (!oursFirst) theirs();
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("sys.localStorage.setItem('mine', 'a'); sys.localStorage.getItem('mine')"), "a");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), oursFirst ? emptiedLine(path) : "");
    if (oursFirst) theirs();
    EXPECT_EQ(run("sys.localStorage.getItem('theirs') + sys.localStorage.getItem('k')"), "bnull");
    runSql(other, "REPLACE INTO data SELECT 'checked', value FROM data WHERE key = 'mine'");
    EXPECT_EQ(run("sys.localStorage.getItem('checked')"), "a");
    sqlite3_close(other);
  }
}

// Another copy writing to the emptied store past the wait: the table cannot
// be made yet, and the use fails as any other locked out (a read too: the
// other copy may be saving); the next one after makes it.
TEST_F(StoreFile, OneEmptiedWhileAnotherCopyWritesToItHasItsTableMadeOnceTheLockIsGone) {
  useOwnStore();
  fs::resize_file(path, 0);
  {
    storagetest::LockHolder writer(path, storagetest::LockHolder::Kind::Reserved);
    ASSERT_TRUE(writer.holding());
    auto [error, log] = errorAndLog("sys.localStorage.getItem('k')");
    EXPECT_EQ(error, "getItem: could not read: database is locked");
    EXPECT_EQ(log, "localStorage: getItem failed: database is locked\n");
    EXPECT_EQ(run("sys.localStorage.setItem('k', 'new')"), "setItem: could not save: database is locked");
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(run("sys.localStorage.setItem('k', 'new'); sys.localStorage.getItem('k')"), "new");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), emptiedLine(path));
  expectSavesKept();
}

// A name that is a link: the file it leads to now is the store, whether the
// file was replaced or the link made to lead elsewhere.
TEST_F(StoreFile, ThroughALinkTheFileItLeadsToNowIsTheStore) {
  const fs::path synced = folder.path() / "synced.sqlite", other = folder.path() / "other.sqlite";
  fs::create_symlink(synced, path);
  useOwnStore();
  fs::copy_file(synced, other);
  ASSERT_EQ(run("sys.localStorage.setItem('k', 'new'); sys.localStorage.getItem('k')"), "new");

  fs::copy_file(synced, synced.string() + ".copy");
  fs::rename(other, synced);
  testing::internal::CaptureStdout();
  EXPECT_EQ(run("sys.localStorage.getItem('k')"), "old");
  fs::remove(path);
  fs::create_symlink(synced.string() + ".copy", path);
  EXPECT_EQ(run("sys.localStorage.getItem('k')"), "new");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), takenUpLine(path) + takenUpLine(path));
  EXPECT_TRUE(fs::is_symlink(path));
}

TEST_F(StoreFile, ANewStoreFileIsThePlayersAloneWhereverItsNameLeads) {
  cocos2d::localStorageFree();
  const fs::path dir = folder.path();
  fs::create_directory(dir / "synced");
  struct Case {
    const char* what;
    fs::path name;
    fs::path file;  // where the name leads
    std::optional<mode_t> there;  // the mode of a file already there
    mode_t mode;
  } cases[] = {
      {"a plain name", dir / "plain.sqlite", dir / "plain.sqlite", std::nullopt, 0600},
      {"a link to a file not made yet", dir / "link.sqlite", dir / "synced/save.sqlite", std::nullopt,
       0600},
      {"a file already there", dir / "kept.sqlite", dir / "kept.sqlite", 0644, 0644},
      {"a link to a file already there", dir / "kept-link.sqlite", dir / "synced/kept.sqlite", 0640,
       0640},
  };
  const mode_t mask = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.there) {
      std::ofstream(c.file).close();
      fs::permissions(c.file, static_cast<fs::perms>(*c.there));
    }
    if (c.name != c.file) fs::create_symlink(c.file, c.name);
    cocos2d::localStorageInit(c.name.string());
    EXPECT_EQ(run("sys.localStorage.setItem('k', 'v'); sys.localStorage.getItem('k')"), "v");
    cocos2d::localStorageFree();
    EXPECT_EQ(fileMode(c.file), c.mode);
    EXPECT_EQ(fs::is_symlink(c.name), c.name != c.file);
  }
  ::umask(mask);
}

}  // namespace
