// The store's file as its name leads to it. A file put under the name while
// the game runs (a backup restored, a sync) is the store from the next use
// on, with one line: saves used to fail as "readonly" until a restart, and
// reads kept finding the replaced file. One removed gives a new store at the
// name, so later saves are kept rather than written to a file nobody can
// reach. A store file the game makes is the player's alone, also through a
// link to a file not made yet.
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "own_store.h"

namespace fs = std::filesystem;

namespace {

mode_t fileMode(const fs::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class StoreFile : public storagetest::OwnStore {
 protected:
  std::string takenUpLine(const std::string& name) const {
    return "localStorage: " + name + " is another file now; the store opens it\n";
  }
  std::string removedLine(const std::string& name) const {
    return "localStorage: " + name + " was removed; the store starts anew there\n";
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
