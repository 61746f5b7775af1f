// The example game, examples/harvest, as README runs it (headless and
// bounded), twice from a clean data folder. Its autopilot plays one round a run; the
// second run's title shows the best score the first one kept.
#include <gtest/gtest.h>

#include <algorithm>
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
    } else {
      ADD_FAILURE() << "a checkpoint line of no known form: " << line;
    }
  }
  return found;
}

TEST(Harvest, TwoRunsFromACleanFolderEachPlayARoundAndTheSecondStartsFromTheFirstsBest) {
  GameDir game;  // a copy: a run leaves its output files in its folder
  fs::copy(kGame, game.path(), fs::copy_options::recursive);
  GameDir data;  // the writable path, empty at the first run
  // README's command: 600 frames, ten seconds of game.
  const EnvList env = {{"MARROWVALE_FRAMES", "600"},
                       {"MARROWVALE_SCRIPT_LOG", "1"},
                       {"MARROWVALE_WRITABLE_PATH", data.path().string()},
                       {"MARROWVALE_STEAM", "off"}};
  Checkpoints runs[2];
  for (int i = 0; i < 2; ++i) {
    RunResult run = runProgram(gameBinary(), {}, game.path(), env);
    ASSERT_EQ(run.exitCode, 0) << "run " << i + 1 << "\n" << run.out << run.err;
    EXPECT_EQ(docstest::joined(docstest::scriptFailures(run)), "")
        << "run " << i + 1 << " reported script errors\n" << run.out << run.err;
    runs[i] = checkpointsOf(run.out);
    ASSERT_EQ(runs[i].roundsStarted, 1) << "run " << i + 1 << "\n" << run.out;
    ASSERT_EQ(runs[i].rounds.size(), 1u) << "run " << i + 1 << "\n" << run.out;
    // The title at the start, and again after the round.
    ASSERT_EQ(runs[i].titleBests.size(), 2u) << "run " << i + 1 << "\n" << run.out;
  }

  const Round& first = runs[0].rounds[0];
  EXPECT_EQ(runs[0].titleBests[0], 0) << "the data folder starts empty";
  // A basket left where it starts catches fewer marrows than it misses.
  EXPECT_GT(first.caught, first.missed) << "the autopilot's keys moved the basket";
  EXPECT_GT(first.score, 0);
  EXPECT_EQ(first.best, first.score);
  EXPECT_EQ(runs[0].titleBests[1], first.best);

  const Round& second = runs[1].rounds[0];
  EXPECT_EQ(runs[1].titleBests[0], first.best) << "the second run starts from the first's best";
  EXPECT_EQ(second.best, std::max(first.best, second.score));
  EXPECT_EQ(runs[1].titleBests[1], second.best);
}

}  // namespace
