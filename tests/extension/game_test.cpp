// The real executable: what one run stores in sys.localStorage, the next run
// of the game finds, in "jsb.sqlite" under the writable path.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/game_run.h"

namespace {

TEST(StorageGame, ASecondRunFindsWhatTheFirstStored) {
  gametest::GameDir game;
  game.write("main.js",
             "var seen = sys.localStorage.getItem('runs');\n"
             "log('seen ' + seen);\n"
             "sys.localStorage.setItem('runs', seen === null ? 1 : Number(seen) + 1);\n");
  gametest::RunResult first = gametest::runGame(game, {}, 1);
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  EXPECT_NE(first.err.find("script: seen null"), std::string::npos) << first.err;
  EXPECT_TRUE(std::filesystem::exists(game.path() / "writable" / "jsb.sqlite"));

  gametest::RunResult second = gametest::runGame(game, {}, 1);
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  EXPECT_NE(second.err.find("script: seen 1"), std::string::npos) << second.err;
}

}  // namespace
