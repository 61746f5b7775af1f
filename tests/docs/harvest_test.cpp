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
#include "support/game_run.h"

using namespace gametest;

namespace {

constexpr const char* kGame = MV_SOURCE_DIR "/examples/harvest";

struct Round {
  int caught = -1, missed = -1, score = -1, best = -1;
};

// The game's checkpoint lines, as standard output has them.
struct Checkpoints {
  std::vector<int> titleBests;  // "title: best so far B, rounds played R", each time
  int roundsStarted = 0;
  std::vector<Round> rounds;
  int unreadSaves = 0;    // "save not read, starting from a fresh one: <why>"
  int unsavedRounds = 0;  // "round not saved: <why>"
  std::string out, err;
};

Checkpoints checkpointsOf(const std::string& out) {
  static const std::regex title(R"(\[harvest\] title: best so far (\d+), rounds played \d+)");
  static const std::regex over(
      R"(\[harvest\] round over: caught (\d+), missed (\d+), score (\d+), best (\d+))");
  Checkpoints found;
  std::smatch m;
  for (const std::string& line : linesWith(out, "[harvest] ")) {
    if (std::regex_match(line, m, title)) {
      found.titleBests.push_back(std::stoi(m[1]));
    } else if (line == "[harvest] round started") {
      ++found.roundsStarted;
    } else if (std::regex_match(line, m, over)) {
      found.rounds.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
    } else if (line.rfind("[harvest] save not read, starting from a fresh one: ", 0) == 0) {
      ++found.unreadSaves;
    } else if (line.rfind("[harvest] round not saved: ", 0) == 0) {
      ++found.unsavedRounds;
    } else {
      ADD_FAILURE() << "a checkpoint line of no known form: " << line;
    }
  }
  return found;
}

// A copy of the game (a run leaves its output files in its folder) and its
// writable path, empty until a test or a run puts something there.
struct Harvest {
  GameDir game, data;
  Harvest() { fs::copy(kGame, game.path(), fs::copy_options::recursive); }

  // One run of README's command (600 frames, ten seconds of game), and what
  // every run must do whatever its data: end with 0, report no script error,
  // play one round, and show the title before and after it.
  void play(const std::string& run, Checkpoints* found) const {
    RunResult r = runProgram(gameBinary(), {}, game.path(),
                             {{"MARROWVALE_FRAMES", "600"},
                              {"MARROWVALE_SCRIPT_LOG", "1"},
                              {"MARROWVALE_WRITABLE_PATH", data.path().string()},
                              {"MARROWVALE_STEAM", "off"}});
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
    EXPECT_EQ(round.best, std::max(found->titleBests[0], round.score)) << run;
  }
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

// Puts "text" under the game's key, as an older or broken build might have.
void storeSave(const fs::path& data, const std::string& text) {
  GameDir writer;
  writer.write("script/jsb_boot.js", "");
  writer.write("main.js", "sys.localStorage.setItem(\"harvest\", " + text + ");\n");
  RunResult r = runProgram(gameBinary(), {}, writer.path(),
                           {{"MARROWVALE_FRAMES", "1"}, {"MARROWVALE_WRITABLE_PATH", data.string()}});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
}

// A save the game cannot use costs the player the old record, never the
// game: the first run plays from a fresh save, saying so once, and a
// store that works again keeps the round it played.
TEST(Harvest, ASaveThatCannotBeReadGivesAFreshOneAndTheRoundIsPlayed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& data)> breakIt;
    bool unread;      // the read fails, with its line
    bool storeWorks;  // the round's save is kept, and the next run reads it
  };
  const Case cases[] = {
      // SQLite's side file is not a regular file: every read and write throws.
      {"a store that cannot open",
       [](const fs::path& data) { fs::create_directories(data / "jsb.sqlite-journal"); }, true, false},
      {"a save that is not JSON",
       [](const fs::path& data) { storeSave(data, R"("{\"best\": 40, \"rou")"); }, true, true},
      {"a save of JSON null", [](const fs::path& data) { storeSave(data, R"("null")"); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harvest harvest;
    ASSERT_NO_FATAL_FAILURE(c.breakIt(harvest.data.path()));
    Checkpoints runs[2];
    ASSERT_NO_FATAL_FAILURE(harvest.play("run 1", &runs[0]));
    ASSERT_NO_FATAL_FAILURE(harvest.play("run 2", &runs[1]));

    EXPECT_EQ(runs[0].unreadSaves, c.unread ? 1 : 0) << runs[0].out;
    EXPECT_EQ(runs[0].titleBests[0], 0) << "a save of no use counts as none";
    EXPECT_EQ(runs[0].unsavedRounds, c.storeWorks ? 0 : 1) << runs[0].out;
    EXPECT_EQ(runs[1].unreadSaves, c.storeWorks ? 0 : 1) << runs[1].out;
    EXPECT_EQ(runs[1].titleBests[0], c.storeWorks ? runs[0].rounds[0].best : 0) << runs[1].out;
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
