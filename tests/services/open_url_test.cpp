// The game's application delegate opens URLs through the OS layer: the URL
// arrives whole, as one argument, never through a shell.
#include <gtest/gtest.h>

#include "support/game_run.h"

using namespace gametest;

namespace {

TEST(OpenUrl, ScriptUrlReachesTheOsLayerUnchanged) {
  GameDir game;
  game.write("main.js",
             "var app = cc.Application.getInstance();\n"
             "log('same ' + (app === cc.Application.getInstance()));\n"
             "log('opened ' + app.openURL('https://example.invalid/a b?x=1&y=$(touch pwned);`touch pwned2`'));\n");
  RunResult r = runGame(game);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(linesWith(r.err, "trace: open-url"),
            std::vector<std::string>{"trace: open-url https://example.invalid/a b?x=1&y=$(touch pwned);`touch pwned2`"})
      << r.err;
  EXPECT_NE(r.err.find("script: same true"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("script: opened true"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(game.path() / "pwned"));
  EXPECT_FALSE(fs::exists(game.path() / "pwned2"));
}

}  // namespace
