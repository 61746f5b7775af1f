// A native that runs for seconds on its own (a wait for a store another
// program holds, a big save or level, a long list, a big image) as the player
// quits: once the stop is due, the native gives up as it goes, ends whole or
// not at all, and returns the stop, so the statement after it never runs, and
// the game ends soon after with the stop's one line. The stop falls due at
// a second signal as it does when the grace is over, so each native needs to
// outlast only the moment between the two, and the table stays fast.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Application.h"
#include "storage/lock_holder.h"
#include "support/game_run.h"

namespace {

using gametest::GameDir;
using gametest::RunResult;
using SteadyClock = std::chrono::steady_clock;

const char kStopLine[] = "the running script was stopped";

// Scripts the rows share: the store, the files, the writable folder.
const char kPrelude[] =
    "var store = sys.localStorage, fu = cc.FileUtils.getInstance();\n"
    "var w = fu.getWritablePath();\n"
    "var director = cc.Director.getInstance();\n";

// A property list of a map of n keys, as a level the game ships.
std::string bigLevel(int keys) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (int i = 0; i < keys; ++i) {
    xml += "<key>tile" + std::to_string(i) + "</key><string>grass " + std::to_string(i) +
           "</string>\n";
  }
  return xml + "</dict>\n</plist>\n";
}

struct LongNative {
  const char* what;
  std::string prepare{};  // the first run: the files the native reads or writes over
  std::string setUp{};    // the second run, before the signal: the native's input
  std::string native{};   // the second run, once the signal was sent
  // A file of the writable folder the native writes: afterwards the one the
  // first run left, or the native's whole, ending in `wholeEnd`.
  const char* file = nullptr;
  const char* wholeEnd = nullptr;
  bool heldStore = false;  // another process holds the store while the native waits
  // From the first signal to the second, when the stop falls due: a native
  // that takes seconds is well inside its work by then.
  std::chrono::milliseconds stopAfter{0};
  // The store's save under "big" afterwards, as its length: the one the
  // first run left or the native's whole (null: none).
  const char* bigBefore = "null";
  const char* bigWhole = "null";
  // A file of the writable folder the first run reads: its size, its text a
  // byte repeated (made here, not by the game, to keep the game's memory
  // for the native).
  const char* madeFile = nullptr;
  size_t madeSize = 0;
};

struct LongRun {
  explicit LongRun(const LongNative* native) : row(native) {}
  const LongNative* row;
  std::unique_ptr<GameDir> game = std::make_unique<GameDir>();
  pid_t pid = -1;
  // signalled: when the stop fell due (the second signal).
  std::optional<SteadyClock::time_point> firstSignal, signalled, ended;
  int status = 0;
  std::string before;  // the file as the first run left it
};

bool saidIn(const LongRun& run, const char* text) {
  return gametest::readFile(run.game->path() / ".stderr").find(text) != std::string::npos;
}

// Runs every game in runs with its main.js to its end, side by side.
void runToTheirEnd(std::vector<LongRun>& runs) {
  for (LongRun& run : runs) run.pid = gametest::startGame(*run.game);
  for (LongRun& run : runs) {
    RunResult done = gametest::waitProgram(run.pid, run.game->path(), 120);
    EXPECT_EQ(done.exitCode, 0) << run.row->what << "\n" << done.out << done.err;
  }
}

void writeRepeated(const gametest::fs::path& file, char byte, size_t size) {
  std::ofstream out(file, std::ios::binary);
  const std::string chunk(1 << 20, byte);
  for (size_t left = size; left > 0; left -= std::min(left, chunk.size())) {
    out.write(chunk.data(), static_cast<std::streamsize>(std::min(left, chunk.size())));
  }
}

// Runs each row's native in a game of its own, side by side, and checks how
// each ended.
void quitInTheirNatives(const std::vector<LongNative>& rows) {
  std::vector<LongRun> runs;
  for (const LongNative& row : rows) runs.emplace_back(&row);

  const std::string level = bigLevel(50000);
  for (LongRun& run : runs) {
    if ((run.row->setUp + run.row->native).find("level.plist") != std::string::npos) {
      run.game->write("writable/level.plist", level);
    }
    if (run.row->madeFile) {
      gametest::fs::create_directories(run.game->path() / "writable");
      writeRepeated(run.game->path() / "writable" / run.row->madeFile, 'z', run.row->madeSize);
    }
    run.game->write("main.js", std::string(kPrelude) + run.row->prepare);
  }
  runToTheirEnd(runs);
  for (LongRun& run : runs) {
    if (run.row->file) run.before = gametest::readFile(run.game->path() / "writable" / run.row->file);
    run.game->write("main.js", std::string(kPrelude) + run.row->setUp +
                                   "\nlog('running');\n" + run.row->native +
                                   "\nstore.setItem('state', 'half-done');\n");
  }

  // The store row's store is held from before its start until a moment
  // after the stop fell due, when a wait that went on would get it.
  const LongRun* held = nullptr;
  std::optional<storagetest::LockHolder> holder;
  for (LongRun& run : runs) {
    if (!run.row->heldStore) continue;
    held = &run;
    holder.emplace((run.game->path() / "writable" / "jsb.sqlite").string(),
                   storagetest::LockHolder::Kind::Reserved);
    ASSERT_TRUE(holder->holding());
  }
  const auto letGoAfter = std::chrono::milliseconds(300);

  for (LongRun& run : runs) run.pid = gametest::startGame(*run.game, {{"MARROWVALE_FRAMES", std::nullopt}});
  // Each game gets the signal once it says it is in its native; none lives
  // past the guard.
  const auto guard = SteadyClock::now() + std::chrono::seconds(120);
  for (size_t left = runs.size(); left > 0 && SteadyClock::now() < guard;) {
    for (LongRun& run : runs) {
      if (run.ended) continue;
      if (!run.firstSignal && saidIn(run, "script: running")) {
        gametest::sendSignals(run.pid, SIGTERM, 1);
        run.firstSignal = SteadyClock::now();
      }
      if (run.firstSignal && !run.signalled &&
          SteadyClock::now() >= *run.firstSignal + run.row->stopAfter) {
        gametest::sendSignals(run.pid, SIGTERM, 1);
        run.signalled = SteadyClock::now();
      }
      if (waitpid(run.pid, &run.status, WNOHANG) == run.pid) {
        run.ended = SteadyClock::now();
        --left;
      }
      if (&run == held && holder && run.signalled && SteadyClock::now() > *run.signalled + letGoAfter) {
        holder.reset();
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  holder.reset();

  for (LongRun& run : runs) {
    SCOPED_TRACE(run.row->what);
    if (!run.ended) {
      kill(run.pid, SIGKILL);
      waitpid(run.pid, &run.status, 0);
    }
    const std::string out = gametest::readFile(run.game->path() / ".stdout");
    const std::string err = gametest::readFile(run.game->path() / ".stderr");
    ASSERT_TRUE(run.signalled) << out << err;
    ASSERT_TRUE(run.ended) << out << err;
    // Exit status 0 is the game's own end: one the end signals had to force,
    // past their bound, dies of the signal. How soon is the benchmarks' to say.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(*run.ended - *run.signalled);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
        << "status " << run.status << " after " << took.count() << " ms\n" << out << err;
    EXPECT_EQ(gametest::linesWith(out, kStopLine).size(), 1u) << out;
    EXPECT_EQ(gametest::linesWith(out, "ERROR").size(), 0u) << out;

    if (run.row->file) {
      const gametest::fs::path file = run.game->path() / "writable" / run.row->file;
      const std::string now = gametest::readFile(file);
      const std::string end = run.row->wholeEnd;
      const bool whole = now.size() > end.size() && now.compare(now.size() - end.size(), end.size(), end) == 0;
      EXPECT_TRUE(now == run.before || whole) << now.size() << " bytes";
    }
    // No temporary left, and no journal of a store write the stop gave up.
    for (const auto& entry : gametest::fs::directory_iterator(run.game->path() / "writable")) {
      EXPECT_EQ(entry.path().filename().string().find(".marrowvale-tmp."), std::string::npos)
          << entry.path();
      EXPECT_NE(entry.path().filename(), "jsb.sqlite-journal");
    }
  }

  // What the second runs kept, read by a third.
  for (LongRun& run : runs) {
    run.game->write("main.js", std::string(kPrelude) +
                                   "var big = store.getItem('big');\n"
                                   "log('kept ' + store.getItem('state') + ' ' +\n"
                                   "    store.getItem('wanted') + ' ' + (big === null ? null : big.length));");
  }
  for (LongRun& run : runs) run.pid = gametest::startGame(*run.game);
  for (LongRun& run : runs) {
    SCOPED_TRACE(run.row->what);
    RunResult next = gametest::waitProgram(run.pid, run.game->path(), 60);
    const std::string kept = "script: kept null null ";
    EXPECT_TRUE(next.err.find(kept + run.row->bigBefore + "\n") != std::string::npos ||
                next.err.find(kept + run.row->bigWhole + "\n") != std::string::npos)
        << next.err;
  }
}

TEST(EndSignals, ALongNativeTheStopFellDueInEndsWholeAndNothingAfterItRuns) {
  quitInTheirNatives({
      {"setItem waiting for the store another process holds", "", "",
       "store.setItem('wanted', 'yes');", nullptr, nullptr, true},
      {"writeToFile of a big map",
       "fu.writeToFile({best: 1}, w + 'save.plist');",
       "var save = {}; for (var i = 0; i < 50000; ++i) save['k' + i] = 'value ' + i;",
       "fu.writeToFile(save, w + 'save.plist');", "save.plist", "</plist>\n"},
      {"getValueMapFromFile of a big level", "", "", "fu.getValueMapFromFile(w + 'level.plist');"},
      {"a 1,000,000-key save",
       "fu.writeToFile({best: 1}, w + 'save.plist');",
       "var save = {}; for (var i = 0; i < 1000000; ++i) save['k' + i] = i;",
       "fu.writeToFile(save, w + 'save.plist');", "save.plist", "</plist>\n"},
      {"setSearchPaths of a very long list", "",
       "var paths = []; for (var i = 0; i < 1000000; ++i) paths.push('p' + i);",
       "fu.setSearchPaths(paths);"},
      {"cc.PlistParser's parse of a big level", "",
       "var text = fu.getStringFromFile(w + 'level.plist');",
       "cc.PlistParser.getInstance().parse(text);"},
      {"saveToFile of a big image",
       "cc.RenderTexture.create(4, 2).saveToFile('shot.png');",
       "var texture = cc.RenderTexture.create(2048, 2048); texture.retain();\n"
       "texture.clear(0.3, 0.5, 0.7, 1);",
       "texture.saveToFile('shot.png');", "shot.png", "IEND\xae\x42\x60\x82"},
      {"a big image loaded",
       "var texture = cc.RenderTexture.create(2048, 2048);\n"
       "texture.clear(0.3, 0.5, 0.7, 1);\n"
       "texture.saveToFile('big.png');",
       "", "director.getTextureCache().addImage(w + 'big.png');"},
  });
}

// One call busy with one big value: the store's statement, a big text's
// conversion either way, its escaping into a property list. Three at a
// time: each game holds a GB or two. (log reads only what its line keeps,
// so no big value keeps it busy.)
TEST(EndSignals, ANativeBusyWithOneBigValueEndsWholeAndNothingAfterItRuns) {
  // Flat, as a save JSON.stringify made is: the engine takes seconds to
  // flatten what repeat makes, in one call that cannot ask.
  const char kBigText[] = "var big = 'x'.repeat(400e6); big.indexOf('y');";
  constexpr std::chrono::milliseconds kInside{300};
  const std::vector<LongNative> rows = {
      {.what = "setItem of a 400 MB text",
       .prepare = "store.setItem('big', 'old');",
       .setUp = kBigText,
       .native = "store.setItem('big', big);",
       .stopAfter = kInside,
       .bigBefore = "3",
       .bigWhole = "400000000"},
      {.what = "getItem of a 300 MB text",
       .prepare = "store.setItem('big', 'y'.repeat(300e6));",
       .native = "store.getItem('big');",
       .stopAfter = kInside,
       .bigBefore = "300000000",
       .bigWhole = "300000000"},
      {.what = "writeToFile of a map holding one 400 MB text",
       .prepare = "fu.writeToFile({best: 1}, w + 'save.plist');",
       .setUp = kBigText,
       .native = "fu.writeToFile({big: big}, w + 'save.plist');",
       .file = "save.plist",
       .wholeEnd = "</plist>\n",
       .stopAfter = kInside},
      {.what = "getStringFromFile of a 300 MB text",
       .native = "fu.getStringFromFile(w + 'big.txt');",
       .stopAfter = kInside,
       .madeFile = "big.txt",
       .madeSize = 300000000},
  };
  for (size_t from = 0; from < rows.size(); from += 3) {
    quitInTheirNatives({rows.begin() + from, rows.begin() + std::min(rows.size(), from + 3)});
  }
}
}  // namespace
