// The example game, examples/harvest, as README runs it (headless and
// bounded), from a data folder of each test's making. Its autopilot plays one
// round a run; a later run's title shows the best score an earlier one kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "docs/reports.h"
#include "storage/lock_holder.h"
#include "support/game_run.h"

using namespace gametest;

namespace {

constexpr const char* kGame = MV_SOURCE_DIR "/examples/harvest";

struct Round {
  int caught = -1, missed = -1, score = -1, best = -1;
};

// The game's checkpoint lines, as standard output has them.
struct Checkpoints {
  std::vector<int> titleBests;   // "title: best so far B, rounds played R", each time
  std::vector<int> titleRounds;  // R of the same lines
  int roundsStarted = 0;
  std::vector<Round> rounds;
  // Lines that say why, each counted by its prefix (kWhy).
  int unreadSaves = 0;
  int keptInMemory = 0;
  int damagedSaves = 0;
  int unsavedRounds = 0;
  std::string out, err;
};

const struct {
  const char* prefix;  // followed by the reason
  int Checkpoints::*count;
} kWhy[] = {
    {"[harvest] save not read, playing on and reading it again before saving: ", &Checkpoints::unreadSaves},
    {"[harvest] rounds kept in memory, the save is not written over: ", &Checkpoints::keptInMemory},
    {"[harvest] save damaged, kept under harvest.damaged, starting from a fresh one: ",
     &Checkpoints::damagedSaves},
    {"[harvest] round not saved: ", &Checkpoints::unsavedRounds},
};

Checkpoints checkpointsOf(const std::string& out) {
  static const std::regex title(R"(\[harvest\] title: best so far (\d+), rounds played (\d+))");
  static const std::regex over(
      R"(\[harvest\] round over: caught (\d+), missed (\d+), score (\d+), best (\d+))");
  Checkpoints found;
  std::smatch m;
  for (const std::string& line : linesWith(out, "[harvest] ")) {
    if (std::regex_match(line, m, title)) {
      found.titleBests.push_back(std::stoi(m[1]));
      found.titleRounds.push_back(std::stoi(m[2]));
    } else if (line == "[harvest] round started") {
      ++found.roundsStarted;
    } else if (std::regex_match(line, m, over)) {
      found.rounds.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
    } else {
      const auto why = std::find_if(std::begin(kWhy), std::end(kWhy),
                                    [&](const auto& w) { return line.rfind(w.prefix, 0) == 0; });
      if (why != std::end(kWhy)) {
        ++(found.*why->count);
      } else {
        ADD_FAILURE() << "a checkpoint line of no known form: " << line;
      }
    }
  }
  return found;
}

// A copy of the game (a run leaves its output files in its folder) and its
// writable path, empty until a test or a run puts something there.
struct Harvest {
  GameDir game, data;
  Harvest() { fs::copy(kGame, game.path(), fs::copy_options::recursive); }

  // README's command (600 frames, ten seconds of game), started.
  pid_t start() const {
    return startProgram(gameBinary(), {}, game.path(),
                        {{"MARROWVALE_FRAMES", "600"},
                         {"MARROWVALE_SCRIPT_LOG", "1"},
                         {"MARROWVALE_WRITABLE_PATH", data.path().string()},
                         {"MARROWVALE_STEAM", "off"}});
  }

  // A started run to its end, and what every run must do whatever its data:
  // end with 0, report no script error, play one round, and show the title
  // before and after it.
  void finish(pid_t pid, const std::string& run, Checkpoints* found) const {
    RunResult r = waitProgram(pid, game.path());
    *found = checkpointsOf(r.out);
    found->out = r.out;
    found->err = r.err;
    ASSERT_EQ(r.exitCode, 0) << run << "\n" << r.out << r.err;
    EXPECT_EQ(docstest::joined(docstest::scriptFailures(r)), "")
        << run << " reported script errors\n" << r.out << r.err;
    ASSERT_EQ(found->roundsStarted, 1) << run << "\n" << r.out;
    ASSERT_EQ(found->rounds.size(), 1u) << run << "\n" << r.out;
    ASSERT_EQ(found->titleBests.size(), 2u) << run << "\n" << r.out;
    const Round& round = found->rounds[0];
    EXPECT_EQ(found->titleBests[1], round.best) << run << ": the title after the round shows its best";
    // A save read only at the round's end may hold a better best.
    if (found->unreadSaves == 0) {
      EXPECT_EQ(round.best, std::max(found->titleBests[0], round.score)) << run;
    }
    EXPECT_GE(round.best, round.score) << run;
  }

  void play(const std::string& run, Checkpoints* found) const { finish(start(), run, found); }
};

TEST(Harvest, TwoRunsFromACleanFolderEachPlayARoundAndTheSecondStartsFromTheFirstsBest) {
  Harvest harvest;
  Checkpoints runs[2];
  ASSERT_NO_FATAL_FAILURE(harvest.play("run 1", &runs[0]));
  ASSERT_NO_FATAL_FAILURE(harvest.play("run 2", &runs[1]));

  const Round& first = runs[0].rounds[0];
  EXPECT_EQ(runs[0].titleBests[0], 0) << "the data folder starts empty";
  EXPECT_EQ(runs[0].unreadSaves, 0) << "no save is not a damaged save\n" << runs[0].out;
  // A basket left where it starts catches fewer marrows than it misses.
  EXPECT_GT(first.caught, first.missed) << "the autopilot's keys moved the basket";
  EXPECT_GT(first.score, 0);
  EXPECT_EQ(runs[1].titleBests[0], first.best) << "the second run starts from the first's best";
  for (const Checkpoints& run : runs) EXPECT_EQ(run.unsavedRounds, 0) << run.out;
}

// Runs script as a game of its own, for one frame, on the data folder.
RunResult runOnData(const fs::path& data, const std::string& script) {
  GameDir game;
  game.write("script/jsb_boot.js", "");
  game.write("main.js", script);
  return runProgram(gameBinary(), {}, game.path(),
                    {{"MARROWVALE_FRAMES", "1"}, {"MARROWVALE_WRITABLE_PATH", data.string()}});
}

// Puts "text" under the game's key, as an older or broken build might have.
void storeSave(const fs::path& data, const std::string& text) {
  RunResult r = runOnData(data, "sys.localStorage.setItem(\"harvest\", " + text + ");\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
}

// What the store holds under key, "null" for nothing.
std::string storedItem(const fs::path& data, const std::string& key) {
  RunResult r = runOnData(data, "console.log(String(sys.localStorage.getItem(\"" + key + "\")));\n");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  return r.out.empty() ? r.out : r.out.substr(0, r.out.size() - 1);
}

// A save the game cannot use costs the player neither the game nor the
// save: the first run plays from a fresh record, saying why; a store that
// cannot be read is never written over, and a damaged save's text is kept
// aside before a fresh save takes its place, which the next run reads.
TEST(Harvest, ASaveThatCannotBeUsedGivesAFreshOneAndTheRoundIsPlayed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& data)> breakIt;
    bool unread;      // the store cannot be read: a line at the start and one at the save
    bool damaged;     // the text is kept under harvest.damaged, with a line
    bool storeWorks;  // the round's save is kept, and the next run reads it
  };
  const std::string cutShort = R"({"best": 40, "rou)";
  const Case cases[] = {
      // SQLite's side file is not a regular file: every read and write throws.
      {"a store that cannot open",
       [](const fs::path& data) { fs::create_directories(data / "jsb.sqlite-journal"); }, true, false, false},
      {"a save that is not JSON",
       [](const fs::path& data) { storeSave(data, R"("{\"best\": 40, \"rou")"); }, false, true, true},
      {"a save of JSON null", [](const fs::path& data) { storeSave(data, R"("null")"); }, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harvest harvest;
    ASSERT_NO_FATAL_FAILURE(c.breakIt(harvest.data.path()));
    Checkpoints runs[2];
    ASSERT_NO_FATAL_FAILURE(harvest.play("run 1", &runs[0]));
    ASSERT_NO_FATAL_FAILURE(harvest.play("run 2", &runs[1]));

    EXPECT_EQ(runs[0].unreadSaves, c.unread ? 1 : 0) << runs[0].out;
    EXPECT_EQ(runs[0].keptInMemory, c.unread ? 1 : 0) << runs[0].out;
    EXPECT_EQ(runs[0].damagedSaves, c.damaged ? 1 : 0) << runs[0].out;
    EXPECT_EQ(runs[0].titleBests[0], 0) << "a save of no use counts as none";
    EXPECT_EQ(runs[0].unsavedRounds, 0) << runs[0].out;
    EXPECT_EQ(runs[1].unreadSaves, c.storeWorks ? 0 : 1) << runs[1].out;
    EXPECT_EQ(runs[1].damagedSaves, 0) << "the fresh save replaced the damaged one\n" << runs[1].out;
    EXPECT_EQ(runs[1].titleBests[0], c.storeWorks ? runs[0].rounds[0].best : 0) << runs[1].out;
    if (c.damaged) {
      EXPECT_EQ(storedItem(harvest.data.path(), "harvest.damaged"), cutShort);
    }
  }
}

// The store held by another process (a second copy of the game, a backup
// tool) past its wait as the game starts: the save is whole, so the game
// plays on and never writes over it unread. Released before the round's
// save, the save keeps its record with the round added; held past it, the
// save stays as it was, and the round is said to be kept in memory.
TEST(Harvest, ASaveHeldByAnotherProcessAtTheStartKeepsItsRecord) {
  struct Case {
    const char* name;
    bool releasedBeforeTheSave;
  };
  for (const Case c : {Case{"released before the round's save", true}, Case{"held past the round", false}}) {
    SCOPED_TRACE(c.name);
    Harvest harvest;
    const fs::path& data = harvest.data.path();
    ASSERT_NO_FATAL_FAILURE(storeSave(data, R"('{"best":9999,"rounds":77}')"));
    // The round's save waits for this file: the holder lets go in between,
    // whatever the pace of the frames.
    const fs::path gate = data / "released";
    std::ofstream(harvest.game.path() / "src/store.js", std::ios::app)
        << "var saveOnceReleased = store.save;\n"
        << "store.save = function () {\n"
        << "  var until = Date.now() + 30000;\n"
        << "  var files = cc.FileUtils.getInstance();\n"
        << "  while (!files.isFileExist(\"" << gate.string() << "\") && Date.now() < until) {}\n"
        << "  saveOnceReleased.call(this);\n"
        << "};\n";
    storagetest::LockHolder holder((data / "jsb.sqlite").string(), storagetest::LockHolder::Kind::Exclusive);
    ASSERT_TRUE(holder.holding());

    const pid_t pid = harvest.start();
    // Its first read has waited out the lock once it says so.
    const std::string marker = "[harvest] save not read, ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (readFile(harvest.game.path() / ".stdout").find(marker) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (c.releasedBeforeTheSave) holder.release();
    std::ofstream(gate) << "";
    Checkpoints run;
    ASSERT_NO_FATAL_FAILURE(harvest.finish(pid, "the run", &run));
    holder.release();

    const Round& round = run.rounds[0];
    EXPECT_EQ(run.unreadSaves, 1) << run.out;
    EXPECT_EQ(run.titleBests[0], 0) << "the record is not known yet";
    if (c.releasedBeforeTheSave) {
      EXPECT_EQ(run.keptInMemory, 0) << run.out;
      EXPECT_EQ(round.best, 9999) << run.out;
      EXPECT_EQ(run.titleRounds[1], 78) << run.out;
      EXPECT_EQ(storedItem(data, "harvest"), R"({"best":9999,"rounds":78})");
    } else {
      EXPECT_EQ(run.keptInMemory, 1) << run.out;
      EXPECT_EQ(round.best, round.score) << "this run's record, in memory";
      EXPECT_EQ(run.titleRounds[1], 1) << run.out;
      EXPECT_EQ(storedItem(data, "harvest"), R"({"best":9999,"rounds":77})");
    }
    EXPECT_EQ(run.unsavedRounds, 0) << run.out;
  }
}

TEST(Harvest, WithoutItsFontPackageTheGameLabelsInASystemFontAndPlays) {
  Harvest harvest;
  const fs::path boot = harvest.game.path() / "script/jsb_boot.js";
  std::string text = readFile(boot);
  const std::string fonts = "/usr/share/fonts/truetype/dejavu/";
  const size_t at = text.find(fonts);
  ASSERT_NE(at, std::string::npos) << "the boot file names no font folder";
  text.replace(at, fonts.size(), (harvest.data.path() / "no-fonts/").string());
  std::ofstream(boot, std::ios::binary | std::ios::trunc) << text;

  Checkpoints run;
  ASSERT_NO_FATAL_FAILURE(harvest.play("run", &run));
  EXPECT_FALSE(linesWith(run.out, "Label: cannot read ").empty()) << run.out;
}

}  // namespace
