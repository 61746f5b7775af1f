// What a game saves lasts through its restarts: in the store's file for good,
// and in memory, with no writable path, until the game ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/game_run.h"

namespace {

using namespace gametest;

// Counts its starts in the store, and restarts three times in each run.
constexpr const char* kCountsStarts =
    "var starts = Number(sys.localStorage.getItem('starts')) + 1;\n"
    "sys.localStorage.setItem('starts', String(starts));\n"
    "log('start ' + starts);\n"
    "if (starts % 4 !== 0) __restartVM();\n";

std::vector<std::string> startsOf(const RunResult& r) { return linesWith(r.err, "script: start "); }

std::vector<std::string> startLines(int from, int to) {
  std::vector<std::string> lines;
  for (int n = from; n <= to; ++n) lines.push_back("script: start " + std::to_string(n));
  return lines;
}

TEST(StoreOverRestarts, EachStartFindsWhatTheOneBeforeSaved) {
  struct Case {
    const char* what;
    EnvList env;
    int secondRunFrom;  // the first start the game's next run counts
  } cases[] = {
      {"no writable path",
       {{"HOME", std::nullopt}, {"MARROWVALE_WRITABLE_PATH", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}},
       1},
      {"a writable path", {}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDir game;
    game.write("main.js", kCountsStarts);
    RunResult first = runGame(game, c.env, 12);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(startsOf(first), startLines(1, 4)) << first.out << first.err;
    RunResult second = runGame(game, c.env, 12);
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(startsOf(second), startLines(c.secondRunFrom, c.secondRunFrom + 3)) << second.err;
    EXPECT_EQ(std::filesystem::exists(game.path() / "writable" / "jsb.sqlite"), c.secondRunFrom > 1);
  }
}

}  // namespace
