// The one writer of whole files: whatever stands under the name is replaced
// unopened, a folder there is refused, nothing of a failed write is left, and
// a write removes only the new files of its name that no running writer holds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "common/end_due.h"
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
      {"a name as long as names go", std::string(255, 'n'), {}, 0, 0644},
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
  EXPECT_EQ(namesIn(root), (std::set<std::string>{"game.txt", "own.txt", "made", std::string(255, 'n')}));
}

// The process dies at its first rename, as a player's kill lands between the
// writer's new file and its rename. For a forked child only.
bool dieAtRename() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_rename
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 2, 0),
#else
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 2, 0),
#endif
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 1, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Runs body in a child process; its wait status.
template <typename Body>
int inChild(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    struct rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// A write of path killed at its rename; its new file is left, unheld.
void killAtRename(const fs::path& path, const std::string& bytes) {
  const int status = inChild([&] {
    if (!dieAtRename()) return 2;
    (void)mv::writeWholeFile(path.string(), bytes);
    return 3;
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not killed: exit " << WEXITSTATUS(status);
}

// Where file times are coarse, a change in the same tick as the last one
// leaves a folder's change time as it was: wait for the next tick.
void nextTick() {
  timespec first {}, now {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &first);
  do {
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  } while (now.tv_sec == first.tv_sec && now.tv_nsec == first.tv_nsec);
}

std::set<std::string> leftoversOf(const fs::path& folder, const std::string& name) {
  const std::string prefix = mv::newFileNameOf(name, "");
  std::set<std::string> found;
  for (const std::string& entry : namesIn(folder)) {
    if (entry.size() == prefix.size() + 6 && entry.rfind(prefix, 0) == 0) found.insert(entry);
  }
  return found;
}

// A game killed between its new file and the rename left its new file for
// good; the next write of the name takes it away, also when that writer had
// written in the folder before the kill.
TEST(FileWriter, AWriteKilledAtItsRenameIsClearedByTheNextWriteOfItsName) {
  gametest::GameDir dir;
  const fs::path save = dir.path() / "save.plist";
  dir.write("save.plist", "old");
  const std::string big(100 * 1024, 's');
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "a folder this process never wrote in" : "after its own write there");
    if (round > 0) nextTick();
    killAtRename(save, big);
    const std::set<std::string> left = leftoversOf(dir.path(), "save.plist");
    ASSERT_EQ(left.size(), 1u) << "the killed write's new file";
    EXPECT_EQ(fs::file_size(dir.path() / *left.begin()), big.size());
    EXPECT_EQ(gametest::readFile(save), round == 0 ? "old" : "new 0") << "the old file stays whole";

    const std::string bytes = "new " + std::to_string(round);
    ASSERT_TRUE(mv::writeWholeFile(save.string(), bytes).ok());
    EXPECT_EQ(gametest::readFile(save), bytes);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"save.plist"});
  }
}

// Once the end's stop is due, a write gives up before its bytes or its sync
// (a big file takes seconds of either): the name keeps what it had, and no
// new file is left beside it.
TEST(FileWriter, AWriteTheStopFellDueInLeavesTheOldFile) {
  struct Case {
    const char* what;
    size_t size;
    bool durable;
  } cases[] = {
      {"a small save", 10, true},
      {"a save of several chunks", 3 * 1024 * 1024 + 5, true},
      {"a cache of several chunks", 3 * 1024 * 1024 + 5, false},
  };
  gametest::GameDir dir;
  const fs::path save = dir.path() / "save.plist";
  dir.write("save.plist", "old");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mv::gEndDue = true;
    mv::WriteOptions options;
    options.durable = c.durable;
    const mv::FileWriteResult written = mv::writeWholeFile(save.string(), std::string(c.size, 'n'), options);
    mv::gEndDue = false;
    EXPECT_EQ(written.error, ECANCELED);
    EXPECT_TRUE(gametest::readFile(save) == "old");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"save.plist"});
  }
}

// Only the writer's own new files are taken: the name, the game's mark and
// six letters or digits, a regular file of this user's that no process holds.
// A player's files under "<name>." and six letters or digits stay whatever
// they are, as do names that only come near the mark. Both a write and the
// clean-up a start asks for remove the same.
TEST(FileWriter, OnlyTheWritersOwnAbandonedNewFilesAreRemoved) {
  enum Kind { File, Held, OpenUnlocked, ReadOnly, OtherUser, Fifo, Folder, Link };
  struct Entry {
    const char* name;  // with ours, the six random letters of a new file of save.plist
    bool ours;
    Kind kind;
    bool removed;
  } entries[] = {
      {"Ab12Cd", true, File, true},
      {"zzzzzz", true, File, true},
      {"Hel0ab", true, Held, false},
      {"Usr0ab", true, OtherUser, false},
      {"Fif0ab", true, Fifo, false},
      {"Dir0ab", true, Folder, false},
      {"Lnk0ab", true, Link, false},
      // A player's backups, as a write once took them.
      {"save.plist.bak022", false, File, false},
      {"save.plist.bak862", false, File, false},
      {"save.plist.slot67", false, File, false},
      {"save.plist.310423", false, File, false},
      {"save.plist.lockFa", false, ReadOnly, false},
      {"save.plist.editEP", false, OpenUnlocked, false},
      {"save.plist.usertg", false, OtherUser, false},
      {"save.plist.linkwp", false, Link, false},
      {"save.plist.dirsgt", false, Folder, false},
      {"save.plist.backup", false, File, false},
      {"save.plist.tmp", false, File, false},
      {"save.plist.marrowvale-tmp", false, File, false},
      {"save.plist.marrowvale-tmp.Ab12C", false, File, false},
      {"save.plist.marrowvale-tmp.Ab12Cd7", false, File, false},
      {"save.plist.marrowvale-tmp.Ab-2Cd", false, File, false},
      {"save.plist.mv-tmp.Ab12Cd", false, File, false},
      {"save.plist.Marrowvale-tmp.Ab12Cd", false, File, false},
      {"other.plist.marrowvale-tmp.Ab12Cd", false, File, false},
  };
  const std::function<void(const fs::path&)> ways[] = {
      [](const fs::path& path) { mv::removeAbandonedWrites(path.string()); },
      [](const fs::path& path) { ASSERT_TRUE(mv::writeWholeFile(path.string(), std::string("new")).ok()); },
  };
  for (size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way == 0 ? "the clean-up alone" : "a write");
    gametest::GameDir dir;
    const fs::path root = dir.path();
    dir.write("save.plist", "old");
    dir.write("target.txt", "a link's target");
    int held = -1, open = -1;
    std::string heldName;
    std::set<std::string> kept = {"save.plist", "target.txt"};
    for (const Entry& e : entries) {
      // Only root gives a file away.
      if (e.kind == OtherUser && ::geteuid() != 0) continue;
      const fs::path path = e.ours ? fs::path(mv::newFileNameOf((root / "save.plist").string(), e.name))
                                   : root / e.name;
      const std::string name = path.filename().string();
      switch (e.kind) {
        case File: dir.write(name, "left"); break;
        case Held:
          heldName = name;
          dir.write(name, "being written");
          // flock locks belong to the open file: this one is another writer's.
          held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
          ASSERT_EQ(::flock(held, LOCK_EX), 0);
          break;
        case OpenUnlocked:
          dir.write(name, "being edited");
          open = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
          ASSERT_GE(open, 0);
          break;
        case ReadOnly:
          dir.write(name, "kept");
          fs::permissions(path, fs::perms::owner_read);
          break;
        case OtherUser:
          dir.write(name, "nobody's");
          ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0) << std::strerror(errno);
          break;
        case Fifo: ASSERT_TRUE(mvtest::makeFifo(path)); break;
        case Folder: fs::create_directory(path); break;
        case Link: fs::create_symlink("target.txt", path); break;
      }
      if (!e.removed) kept.insert(name);
    }
    ways[way](root / "save.plist");
    EXPECT_EQ(namesIn(root), kept);
    EXPECT_EQ(gametest::readFile(root / "target.txt"), "a link's target");
    EXPECT_EQ(gametest::readFile(root / "save.plist"), way == 0 ? "old" : "new");

    ::close(held);
    ::close(open);
    ways[way](root / "save.plist");
    kept.erase(heldName);
    EXPECT_EQ(namesIn(root), kept) << "its writer is gone";
  }
}

// Each game's write removes what no one holds: another game's new file, held
// until its rename, is never taken, so both keep writing whole files.
TEST(FileWriter, TwoProcessesWritingOneNameEachWriteWholeFiles) {
  gametest::GameDir dir;
  const fs::path path = dir.path() / "save.plist";
  const std::string contents[] = {std::string(8192, 'a'), std::string(4096, 'b')};
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    if (writers[w] == 0) {
      int failed = 0;
      for (int i = 0; i < 300; ++i) {
        failed += !mv::writeWholeFile(path.string(), contents[w], {.durable = false}).ok();
      }
      ::_exit(failed > 0);
    }
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
  }
  const std::string last = gametest::readFile(path);
  EXPECT_TRUE(last == contents[0] || last == contents[1]) << last.size() << " bytes";
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"save.plist"});
}

// A file made locked: whoever finds it under its name finds it held, and
// nothing that stands under the name (a file, a link, a FIFO) is replaced
// or opened.
TEST(FileWriter, ALockedFileIsHeldFromItsFirstMomentAndNeverReplacesWhatStandsThere) {
  gametest::GameDir dir;
  const fs::path made = dir.path() / "marker";
  const int fd = mv::createLockedFile(made.string(), 0600, "4242\n");
  ASSERT_GE(fd, 0) << std::strerror(errno);
  const int other = ::open(made.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_EQ(mv::lockIfUnheld(other), mv::FileLock::Held);
  ::close(other);
  EXPECT_EQ(modeOf(made), 0600u);
  EXPECT_EQ(gametest::readFile(made), "4242\n");
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"marker"}));

  dir.write("file", "kept");
  ASSERT_EQ(::symlink("file", (dir.path() / "link").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  for (const char* taken : {"marker", "file", "link", "fifo"}) {
    errno = 0;
    EXPECT_EQ(mv::createLockedFile((dir.path() / taken).string(), 0600, ""), -1) << taken;
    EXPECT_EQ(errno, EEXIST) << taken;
  }
  EXPECT_EQ(gametest::readFile(dir.path() / "file"), "kept");
  ::close(fd);
}

}  // namespace
