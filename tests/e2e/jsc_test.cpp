// Precompiled scripts: preferred when their header checks out, else the text.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/game_run.h"

using namespace gametest;

namespace {

// Compiles text into dir/relative with the project's writer.
void writeJsc(const GameDir& game, const std::string& relative, const std::string& source) {
  // The source goes through a scratch file in the game's folder, overwritten by each call; both
  // names given to the writer are relative to that folder.
  game.write(".src.js", source);
  RunResult r = runProgram(jscWriter(), {".src.js", relative}, game.path(), {});
  ASSERT_EQ(r.exitCode, 0) << r.err;
}

TEST(Bytecode, JscIsPreferredOverTheText) {
  GameDir game;
  game.write("main.js", "log('from text');\n");
  // The two files log different texts, so the output tells which one ran.
  writeJsc(game, "main.jsc", "log('from bytecode');\n");
  RunResult r = runGame(game);
  EXPECT_NE(r.err.find("script: from bytecode"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("script: from text"), std::string::npos);
}

TEST(Bytecode, DamagedOrForeignJscFallsBackToTheText) {
  GameDir game;
  // Compiled under a name the game does not load, so its bytes can be damaged and placed as
  // main.jsc.
  writeJsc(game, "good.jsc", "log('from bytecode');\n");
  std::string good = readFile(game.path() / "good.jsc");
  std::string flipped = good;
  // One flipped bit keeps the length, so a size check alone would not notice it.
  flipped[flipped.size() / 2] ^= 0x10;
  const std::string cases[] = {
      "junk bytes that are no bytecode",
      "",
      good.substr(0, good.size() - 3),
      flipped,
  };
  for (const std::string& jsc : cases) {
    game.write("main.js", "log('from text');\n");
    game.write("main.jsc", jsc);
    RunResult r = runGame(game);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("script: from text"), std::string::npos) << r.err;
  }
}

// The only dot in "lib.x/app" is in the folder's name. Cutting at it would give "lib" and load
// lib.jsc, which logs "wrong file".
TEST(Bytecode, StemIsCutInTheLastPathComponentOnly) {
  GameDir game;
  game.write("lib.x/app", "log('app text');\n");
  writeJsc(game, "lib.x/app.jsc", "log('app bytecode');\n");
  writeJsc(game, "lib.jsc", "log('wrong file');\n");
  game.write("main.js", "require('lib.x/app');\n");
  RunResult r = runGame(game);
  EXPECT_NE(r.err.find("script: app bytecode"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("wrong file"), std::string::npos);
}

}  // namespace
