// The engine's self-hosted code cache: a file in the platform's cache folder,
// written by a first start, read by the next, never trusted, and healed when
// it fails, whether the engine refuses it or dies of it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/file_writer.h"
#include "host/jsc_file.h"
#include "support/game_run.h"

using namespace gametest;

namespace {

ino_t inodeOf(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Each part runs self-hosted code (sort, map, Array.from, padStart).
const char* kMain =
    "log('sh: ' + ['b', 'a', 'c'].sort().map(function (s) { return s.toUpperCase(); }).join('') +"
    " ' ' + Array.from(new Set([1, 1, 2])).length + ' ' + 'x'.padStart(3, '-') + ' ' +"
    " [5, 1, 4].sort(function (a, b) { return a - b; }).join());\n";
const char* kExpected = "script: sh: ABC 2 --x 1,4,5";

// A game whose cache folder is its own "cache/".
class CachedGame {
 public:
  explicit CachedGame(const char* main = kMain) { game_.write("main.js", main); }
  const GameDir& game() const { return game_; }
  fs::path folder() const { return game_.path() / "cache"; }
  fs::path file() const { return folder() / "jsb.selfhosted"; }
  fs::path marker() const { return folder() / "jsb.selfhosted.in-use"; }

  // A run is killed after runGame's guard: a start that hangs fails.
  RunResult start(const EnvList& env = {}) const {
    EnvList all = {{"MARROWVALE_CACHE_PATH", folder().string()}};
    all.insert(all.end(), env.begin(), env.end());
    return runGame(game_, all, 1);
  }
  // The file's inode, kept from reuse by a second link: a file removed and
  // made again then always has another.
  ino_t pin() const {
    const fs::path pinned = game_.path() / ".pinned";
    fs::remove(pinned);
    fs::create_hard_link(file(), pinned);
    return inodeOf(file());
  }
  // The bytes of a good file, made by a first start.
  std::string makeGood() const {
    RunResult r = start();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return readFile(file());
  }

 private:
  GameDir game_;
};

void expectRuns(const RunResult& r, const std::string& label) {
  EXPECT_EQ(r.exitCode, 0) << label << "\n" << r.out << r.err;
  EXPECT_NE(r.err.find(kExpected), std::string::npos) << label << "\n" << r.err;
}

// magic(8) | id length(4) | id | pad to 8 | payload length(8) | checksum(8) | payload
size_t payloadStart(const std::string& image) {
  uint32_t idLength = 0;
  std::memcpy(&idLength, image.data() + 8, 4);
  return ((12 + size_t(idLength) + 7) & ~size_t(7)) + 16;
}

// A file someone made: five bits of the payload flipped, behind a header
// and checksum that check out.
std::string forged(const std::string& good, unsigned seed) {
  std::string bytes = good;
  const size_t start = payloadStart(good);
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> bit(0, (good.size() - start) * 8 - 1);
  for (int i = 0; i < 5; ++i) {
    size_t at = bit(random);
    bytes[start + at / 8] = char(bytes[start + at / 8] ^ (1 << (at % 8)));
  }
  const auto* payload = reinterpret_cast<const uint8_t*>(bytes.data() + start);
  uint64_t sum = jsb_jsc_checksum(payload, bytes.size() - start);
  std::memcpy(bytes.data() + start - 8, &sum, 8);
  return bytes;
}

TEST(SelfHostedCache, FirstStartWritesItForThePlayerAloneAndTheNextStartUsesIt) {
  CachedGame g;
  expectRuns(g.start(), "first start");
  struct stat folder {}, first {};
  ASSERT_EQ(::stat(g.folder().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(g.file().c_str(), &first), 0);
  EXPECT_EQ(first.st_mode & 0777, 0600u);
  EXPECT_EQ(readFile(g.file()).compare(0, 5, "MVJSH"), 0);

  const ino_t written = g.pin();
  expectRuns(g.start(), "second start");
  EXPECT_EQ(inodeOf(g.file()), written) << "a good file is not rewritten";
  for (const auto& entry : fs::directory_iterator(g.folder())) {
    EXPECT_EQ(entry.path().filename(), "jsb.selfhosted") << "left behind: " << entry.path();
  }
  for (const auto& entry : fs::recursive_directory_iterator(g.game().path() / "writable")) {
    EXPECT_EQ(entry.path().filename().string().find("jsb.selfhosted"), std::string::npos)
        << "among the saves: " << entry.path();
  }
}

TEST(SelfHostedCache, FolderIsTheSwitchElseTheUsersCacheHome) {
  struct Case {
    const char* what;
    // MARROWVALE_CACHE_PATH and XDG_CACHE_HOME: null unsets it; one that
    // starts with "/" is taken inside the game folder.
    const char* cachePath;
    const char* xdg;
    const char* expected;  // the file, relative to the game folder
  } cases[] = {
      {"switch", "/switched", "/xdg", "switched/jsb.selfhosted"},
      {"XDG_CACHE_HOME", nullptr, "/xdg", "xdg/marrowvale/jsb.selfhosted"},
      {"HOME", nullptr, nullptr, "home/.cache/marrowvale/jsb.selfhosted"},
      {"a relative XDG_CACHE_HOME is ignored", nullptr, "xdg",
       "home/.cache/marrowvale/jsb.selfhosted"},
  };
  for (const Case& c : cases) {
    GameDir game;
    game.write("main.js", kMain);
    const std::string root = game.path().string();
    auto value = [&](const char* v) -> std::optional<std::string> {
      if (!v) return std::nullopt;
      return v[0] == '/' ? root + v : std::string(v);
    };
    EnvList env = {{"HOME", root + "/home"},
                   {"MARROWVALE_CACHE_PATH", value(c.cachePath)},
                   {"XDG_CACHE_HOME", value(c.xdg)}};
    expectRuns(runGame(game, env, 1), c.what);
    const fs::path file = game.path() / c.expected;
    EXPECT_TRUE(fs::is_regular_file(file)) << c.what << ": no " << file;
    struct stat folder {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &folder), 0) << c.what;
    EXPECT_EQ(folder.st_mode & 0777, 0700u) << c.what;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game.path())) {
      if (entry.path().filename() == "jsb.selfhosted") ++files;
    }
    EXPECT_EQ(files, 1u) << c.what;
  }
}

TEST(SelfHostedCache, DamagedForeignOrSpecialFileIsIgnoredAndReplaced) {
  CachedGame g;
  const std::string good = g.makeGood();
  ASSERT_GT(good.size(), 64u);
  uint32_t idLength = 0;
  std::memcpy(&idLength, good.data() + 8, 4);

  auto with = [&](size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  auto flipped = [&](size_t at) { return with(at, char(good[at] ^ 0x20)); };
  std::string scriptJsc;
  {
    g.game().write(".src.js", "log('a script');\n");
    RunResult r = runProgram(jscWriter(), {".src.js", ".src.jsc"}, g.game().path(), {});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    scriptJsc = readFile(g.game().path() / ".src.jsc");
  }
  enum class Kind { Bytes, Fifo, Link, NotOwned };
  struct Case {
    const char* what;
    std::string bytes;
    Kind kind = Kind::Bytes;
  } cases[] = {
      {"a byte of the payload", flipped(good.size() / 2)},
      {"the last byte", flipped(good.size() - 1)},
      {"another engine build", flipped(12 + idLength - 1)},
      {"a script's magic", with(4, 'C')},
      {"truncated", good.substr(0, good.size() - 100)},
      {"header only", good.substr(0, 64)},
      {"one byte longer", good + '\0'},
      {"empty", ""},
      {"junk", "this is no cache at all"},
      {"a compiled script", scriptJsc},
      {"a FIFO", "", Kind::Fifo},
      {"a relative link to another file", "", Kind::Link},
      {"a good file of another user", good, Kind::NotOwned},
  };
  for (const Case& c : cases) {
    fs::remove(g.file());
    const std::string outside = "the player's other file";
    g.game().write("outside.txt", outside);
    if (c.kind == Kind::Fifo) {
      ASSERT_EQ(::mkfifo(g.file().c_str(), 0600), 0);
    } else if (c.kind == Kind::Link) {
      fs::create_symlink("../outside.txt", g.file());
    } else {
      g.game().write("cache/jsb.selfhosted", c.bytes);
    }
    if (c.kind == Kind::NotOwned) {
      // Only root can give a file away.
      if (::geteuid() != 0) continue;
      ASSERT_EQ(::chown(g.file().c_str(), 4242, 4242), 0);
    }
    const ino_t before = g.pin();
    RunResult r = g.start();
    expectRuns(r, c.what);
    EXPECT_TRUE(readFile(g.file()) == good) << c.what << ": not replaced";
    EXPECT_NE(inodeOf(g.file()), before) << c.what << ": not replaced";
    struct stat now {};
    ASSERT_EQ(::stat(g.file().c_str(), &now), 0);
    EXPECT_TRUE(S_ISREG(now.st_mode)) << c.what;
    EXPECT_EQ(now.st_uid, ::geteuid()) << c.what;
    EXPECT_TRUE(linesWith(r.err, "Marrowvale: the cache path").empty()) << c.what << r.err;
    EXPECT_EQ(readFile(g.game().path() / "outside.txt"), outside) << c.what;
  }
}

TEST(SelfHostedCache, UnusableFolderIsReportedOnceAndTheCodeIsParsedInMemory) {
  CachedGame g("log('main ran');\n__restartVM();\n");
  const fs::path root = g.game().path();
  g.game().write("a-file", "not a folder");
  struct Case {
    const char* what;
    std::string cachePath;
    std::string reported;  // the path the line names
    const char* reason;    // null: any
    const char* inPlace;   // made inside the cache folder first: a folder of that name
  } cases[] = {
      {"a file in place of the folder", (root / "a-file").string(), (root / "a-file/").string(),
       "Not a directory", nullptr},
      {"a path below a file", (root / "a-file/below").string(),
       (root / "a-file/below/").string(), "Not a directory", nullptr},
      // Not even root may make a folder here.
      {"a folder no one may make", "/sys/marrowvale-cache", "/sys/marrowvale-cache/", nullptr,
       nullptr},
      {"a folder in place of the file", (root / "c1").string(),
       (root / "c1/jsb.selfhosted").string(), "Is a directory", "jsb.selfhosted"},
      {"a folder in place of the marker", (root / "c2").string(),
       (root / "c2/jsb.selfhosted.in-use").string(), "Is a directory",
       "jsb.selfhosted.in-use"},
  };
  for (const Case& c : cases) {
    if (c.cachePath.rfind("/sys/", 0) == 0 && !fs::is_directory("/sys")) continue;
    if (c.inPlace) fs::create_directories(fs::path(c.cachePath) / c.inPlace);
    RunResult r = runGame(g.game(), {{"MARROWVALE_CACHE_PATH", c.cachePath}}, 3);
    EXPECT_EQ(r.exitCode, 0) << c.what << "\n" << r.err;
    EXPECT_GE(linesWith(r.err, "script: main ran").size(), 2u) << "restarts ran too\n" << r.err;
    auto reports = linesWith(r.err, "Marrowvale: the cache path ");
    ASSERT_EQ(reports.size(), 1u) << c.what << "\n" << r.err;
    EXPECT_TRUE(linesWith(r.out, "jsb: ").empty()) << c.what << ": the one line is the report\n"
                                                   << r.out;
    const std::string expected = "Marrowvale: the cache path " + c.reported + " cannot be used (" +
                                 (c.reason ? c.reason : "");
    EXPECT_EQ(reports[0].rfind(expected, 0), 0u) << reports[0];
    EXPECT_NE(reports[0].find("); the script engine's own code is parsed at every start"),
              std::string::npos)
        << reports[0];
    if (c.inPlace) {
      EXPECT_TRUE(fs::is_directory(fs::path(c.cachePath) / c.inPlace)) << c.what;
    }
  }
}

// A start killed between a write and its rename leaves the writer's new file
// behind ("jsb.selfhosted.marrowvale-tmp.<six letters>"); the next start
// removes it, unless a running start holds it, and leaves every other name
// alone.
TEST(SelfHostedCache, WritesOfStartsThatDiedAreRemovedAndThoseOfRunningOnesKept) {
  CachedGame g;
  const std::string good = g.makeGood();
  const auto newFile = [&](const char* random) { return fs::path(mv::newFileNameOf(g.file().string(), random)); };
  const fs::path half = newFile("Xy12ab"), whole = newFile("zzzzzz"), held = newFile("Hel0ab");
  const fs::path notOurs = g.folder() / "jsb.selfhosted.backup";
  g.game().write("cache/" + half.filename().string(), good.substr(0, good.size() / 2));
  g.game().write("cache/" + whole.filename().string(), good);
  g.game().write("cache/" + held.filename().string(), good.substr(0, 10));
  g.game().write("cache/" + notOurs.filename().string(), "x");
  int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0) << "as a running start holds its new file";

  expectRuns(g.start(), "after the deaths");
  EXPECT_FALSE(fs::exists(half));
  EXPECT_FALSE(fs::exists(whole));
  EXPECT_TRUE(fs::exists(held)) << "held by a running start";
  EXPECT_TRUE(fs::exists(notOurs)) << "the player's, named alike";
  EXPECT_TRUE(readFile(g.file()) == good);
  ::close(fd);

  expectRuns(g.start(), "once the holder is gone");
  EXPECT_FALSE(fs::exists(held));
}

// Starts the game, waits until its log has the line `until` and kills it:
// a start that never ends. False when the line never came within the guard.
bool killedOnceItSays(const CachedGame& g, const std::string& until, const EnvList& env = {}) {
  const fs::path errFile = g.game().path() / ".stderr-killed";
  pid_t pid = fork();
  if (pid == 0) {
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (chdir(g.game().path().c_str()) != 0) _exit(127);
    setenv("MARROWVALE_CACHE_PATH", g.folder().c_str(), 1);
    setenv("MARROWVALE_WRITABLE_PATH", (g.game().path() / "writable").c_str(), 1);
    setenv("MARROWVALE_SCRIPT_LOG", "1", 1);
    setenv("MARROWVALE_FRAMES", "1", 1);
    for (const auto& [name, value] : env) setenv(name.c_str(), value->c_str(), 1);
    if (!freopen(errFile.c_str(), "w", stderr)) _exit(127);
    const std::string binary = gameBinary();
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool said = false;
  while (!said && std::chrono::steady_clock::now() < guard && waitpid(pid, nullptr, WNOHANG) == 0) {
    said = readFile(errFile).find(until) != std::string::npos;
    if (!said) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return said;
}

// A start killed while it runs the file's code leaves the marker; the next
// start removes the file unread, parses, and writes it again: also where the
// marker was made, then locked (no unnamed files, keeping moves or links).
TEST(SelfHostedCache, StartKilledWhileUsingTheFileMakesTheNextStartRemakeIt) {
  struct Case {
    const char* label;
    EnvList env;
    const char* said = "";  // by the preloaded helper
  };
  const Case cases[] = {
      {"a marker locked before it had its name", {}},
      {"a marker made, then locked",
       {{"LD_PRELOAD", MV_SLOW_MARKER_LOCK},
        {"MV_NO_UNNAMED_FILES", "1"},
        {"MV_NO_KEEPING_MOVES", "1"},
        {"MV_NO_LINKS", "1"}},
       "no links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CachedGame g;
    const std::string good = g.makeGood();
    g.game().write("main.js", "log('spinning'); for (;;) {}\n");
    ASSERT_TRUE(killedOnceItSays(g, "script: spinning", c.env));
    EXPECT_TRUE(fs::exists(g.marker())) << "the killed start's marker";
    EXPECT_NE(readFile(g.game().path() / ".stderr-killed").find(c.said), std::string::npos);

    g.game().write("main.js", kMain);
    const ino_t before = g.pin();
    RunResult r = g.start();
    expectRuns(r, "after the kill");
    EXPECT_NE(r.out.find("jsb: " + g.file().string() +
                         " was in use by a start that did not end; it is made again"),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(fs::exists(g.marker()));
    EXPECT_NE(inodeOf(g.file()), before) << "removed and written anew";
    EXPECT_TRUE(readFile(g.file()) == good);

    const ino_t remade = g.pin();
    expectRuns(g.start(), "the start after");
    EXPECT_EQ(inodeOf(g.file()), remade) << "the new file is used";
    EXPECT_FALSE(fs::exists(g.marker())) << "a start that ends takes its marker away";
  }
}

// A marker no start holds is a dead start's, unless it is empty and young:
// where a marker is made, then locked, that is one whose start is about to
// lock it, which only a long time tells from one that died in between.
TEST(SelfHostedCache, AnUnheldMarkerIsADeadStartsUnlessItIsEmptyAndYoung) {
  struct Case {
    const char* what;
    const char* content;
    int ageSeconds;
    bool dead;
  };
  const Case cases[] = {
      {"a start's marker, just left", "4242\n", 0, true},
      {"an empty marker, just made", "", 0, false},
      {"an empty marker made a day ago", "", 86400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CachedGame g;
    const std::string good = g.makeGood();
    const std::string damaged = good.substr(0, good.size() - 1);
    g.game().write("cache/jsb.selfhosted", damaged);
    g.game().write("cache/jsb.selfhosted.in-use", c.content);
    struct timespec times[2] {};
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &times[0]), 0);
    times[0].tv_sec -= c.ageSeconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, g.marker().c_str(), times, 0), 0);

    RunResult r = g.start();
    expectRuns(r, c.what);
    EXPECT_EQ(r.out.find("was in use by a start that did not end") != std::string::npos, c.dead)
        << r.out;
    EXPECT_EQ(readFile(g.file()) == good, c.dead) << "made again only after a dead start";
    EXPECT_EQ(fs::exists(g.marker()), !c.dead);
  }
}

// A marker whose lock a running start holds is no dead start's: the file is
// that start's to use and heal, and this one parses without touching it.
TEST(SelfHostedCache, MarkerOfARunningStartLeavesTheFileToIt) {
  CachedGame g;
  const std::string good = g.makeGood();
  const std::string damaged = good.substr(0, good.size() - 1);
  g.game().write("cache/jsb.selfhosted", damaged);
  int held = ::open(g.marker().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_EQ(::write(held, "4242\n", 5), 5) << "a start's marker names it";
  RunResult busy = g.start();
  expectRuns(busy, "while another start runs");
  EXPECT_TRUE(readFile(g.file()) == damaged) << "left to the start that uses it";
  EXPECT_TRUE(fs::exists(g.marker()));
  EXPECT_EQ(busy.out.find("was in use"), std::string::npos) << busy.out;
  ::close(held);

  // That start died without removing its marker.
  RunResult after = g.start();
  expectRuns(after, "after it died");
  EXPECT_NE(after.out.find("was in use by a start that did not end"), std::string::npos);
  EXPECT_TRUE(readFile(g.file()) == good);
  EXPECT_FALSE(fs::exists(g.marker()));
}

// Two starts that overlap: the first claims the marker and runs for a while;
// the second looks at the marker meanwhile. It never takes a running start's
// marker for a dead one's (which would remove the file), whichever of the two
// is slow between its open of the marker and its lock: the first as it
// claims it, or the second as it looks while the first ends; also where
// the first cannot make its marker as an unnamed file, nor move it under
// its name without replacing, nor link it there.
TEST(SelfHostedCache, AStartThatOverlapsAnotherNeverTakesItsMarkerForADeadOnes) {
  struct Case {
    const char* label;
    bool firstSlow;  // else the second
    int busyMs;      // how long the first start's script runs
    bool noUnnamedFiles = false;
    bool noKeepingMoves = false;
    bool noLinks = false;  // the marker is made, then locked
  };
  const Case cases[] = {
      {"the first start slow to lock the marker it made", true, 1500},
      {"the second start slow to lock the marker it found", false, 300},
      {"the first start slow to lock, without unnamed files", true, 1500, true},
      {"the first start slow to lock, without unnamed files or keeping moves", true, 1500, true,
       true},
      {"the first start slow to lock, without unnamed files, keeping moves or links", true, 1500,
       true, true, true},
  };
  for (const Case& c : cases) {
    GameDir a, b;
    const fs::path cache = a.path() / "shared-cache";
    const fs::path file = cache / "jsb.selfhosted", marker = cache / "jsb.selfhosted.in-use";
    const std::string busy = "var until = Date.now() + " + std::to_string(c.busyMs) +
                             "; while (Date.now() < until) {}\n";
    a.write("main.js", busy);
    b.write("main.js", "log('second ran');\n");
    const EnvList shared = {{"MARROWVALE_CACHE_PATH", cache.string()}};
    EnvList slow = shared;
    slow.push_back({"LD_PRELOAD", MV_SLOW_MARKER_LOCK});
    slow.push_back({"MV_SLOW_MARKER_LOCK_MS", "1000"});
    if (c.noUnnamedFiles) slow.push_back({"MV_NO_UNNAMED_FILES", "1"});
    if (c.noKeepingMoves) slow.push_back({"MV_NO_KEEPING_MOVES", "1"});
    if (c.noLinks) slow.push_back({"MV_NO_LINKS", "1"});
    ASSERT_EQ(runGame(b, shared, 1).exitCode, 0) << c.label << ": the start that makes the file";
    ASSERT_TRUE(fs::exists(file)) << c.label;

    const pid_t firstPid = startGame(a, c.firstSlow ? slow : shared, 1);
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < guard) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    RunResult second = runGame(b, c.firstSlow ? shared : slow, 1);
    RunResult firstEnd = waitProgram(firstPid, a.path(), 30);
    EXPECT_EQ(firstEnd.exitCode, 0) << c.label << "\n" << firstEnd.out << firstEnd.err;
    EXPECT_EQ(second.exitCode, 0) << c.label << "\n" << second.out << second.err;
    EXPECT_NE(second.err.find("script: second ran"), std::string::npos) << c.label;
    if (c.noUnnamedFiles) {
      EXPECT_NE(firstEnd.err.find("no unnamed files"), std::string::npos) << c.label;
    }
    if (c.noKeepingMoves) {
      EXPECT_NE(firstEnd.err.find("no keeping moves"), std::string::npos) << c.label;
    }
    if (c.noLinks) {
      EXPECT_NE(firstEnd.err.find("no links"), std::string::npos) << c.label;
    }
    for (const RunResult* r : {&firstEnd, &second}) {
      EXPECT_EQ(r->out.find("was in use"), std::string::npos) << c.label << ":\n" << r->out;
    }
    EXPECT_TRUE(fs::exists(file)) << c.label << ": the good file was removed";
    for (const auto& entry : fs::directory_iterator(cache)) {
      EXPECT_EQ(entry.path().filename(), "jsb.selfhosted") << c.label << ": left behind";
    }
  }
}

// Files someone made: a valid header and checksum over a damaged payload.
// Each is refused by the engine (then rewritten by that start), kills the
// start in the decoder or in the damaged code (then the next start rewrites
// it), or decodes into code that runs, which no check can tell from a good
// file. After a refusal or a death, the next start runs and the file is
// good again. Seeds are tried until both a refusal and a death were seen.
TEST(SelfHostedCache, ForgedFileIsRewrittenWhetherTheEngineRefusesItOrDiesOfIt) {
  CachedGame g;
  const std::string good = g.makeGood();
  ASSERT_GT(good.size(), 64u);
  std::vector<unsigned> refused, died, decoded;
  for (unsigned seed = 1; seed <= 200 && (seed <= 40 || refused.empty() || died.empty()); ++seed) {
    const std::string label = "seed " + std::to_string(seed);
    const std::string bytes = forged(good, seed);
    g.game().write("cache/jsb.selfhosted", bytes);
    RunResult first = g.start();
    if (fs::exists(g.marker())) {
      died.push_back(seed);
      EXPECT_NE(first.exitCode, 0) << label << ": a marker left by a start that ended well";
      RunResult next = g.start();
      expectRuns(next, label + ": the start after a death");
      EXPECT_TRUE(readFile(g.file()) == good) << label << ": not rewritten";
      EXPECT_FALSE(fs::exists(g.marker())) << label;
    } else if (readFile(g.file()) == good) {
      refused.push_back(seed);
      expectRuns(first, label + ": refused, parsed and rewritten at once");
    } else {
      EXPECT_TRUE(readFile(g.file()) == bytes) << label;
      EXPECT_EQ(first.exitCode, 0) << label << ": died of the file and left no marker\n"
                                   << first.err;
      decoded.push_back(seed);
    }
  }
  auto list = [](const std::vector<unsigned>& seeds) {
    std::string text;
    for (unsigned s : seeds) text += " " + std::to_string(s);
    return text;
  };
  const std::string outcomes =
      "refused" + list(refused) + "; died" + list(died) + "; decoded" + list(decoded);
  EXPECT_FALSE(refused.empty()) << outcomes;
  EXPECT_FALSE(died.empty()) << "no forged file killed a start: " << outcomes;
}

}  // namespace
