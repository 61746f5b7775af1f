// The quit lands while a native hands script what the game read (a level's
// map, a list, texts): the preloaded helper makes the stop fall due as the
// conversion makes one of its strings. The conversion ends there with no
// line of its own, the script stops at the native, and the game ends with
// the stop's one line and exit code 0.
#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"

namespace {

using gametest::GameDir;
using gametest::RunResult;

// A property list of `body` as its root.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
         "</plist>\n";
}

std::string levelOf(int keys) {
  std::string dict = "<dict>\n";
  for (int i = 0; i < keys; ++i) {
    dict += "<key>k" + std::to_string(i) + "</key><string>grass " + std::to_string(i) + "</string>\n";
  }
  return plist(dict + "</dict>\n");
}

std::string tilesOf(int count) {
  std::string list = "<array>\n";
  for (int i = 0; i < count; ++i) {
    list += "<dict><key>name</key><string>tile " + std::to_string(i) + "</string></dict>\n";
  }
  return plist(list + "</array>\n");
}

TEST(GivenUpText, AConversionToScriptTheStopFellDueInEndsWithTheStopsLineAlone) {
  struct Case {
    const char* what;
    const char* file;  // of the writable folder: the helper counts strings from its open
    std::string content;
    std::string native;
  };
  const Case cases[] = {
      {"a level's keys and texts", "level.plist", levelOf(20000),
       "fu.getValueMapFromFile(w + 'level.plist');"},
      {"a list's elements, maps of a text each", "tiles.plist", tilesOf(5000),
       "fu.getValueVectorFromFile(w + 'tiles.plist');"},
      {"a list of texts", "arm.txt", "arm",
       "var paths = []; for (var i = 0; i < 5000; ++i) paths.push('p' + i + '/');\n"
       "fu.setSearchPaths(paths); fu.getStringFromFile(w + 'arm.txt'); fu.getSearchPaths();"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDir game;
    game.write(std::string("writable/") + c.file, c.content);
    game.write("main.js",
               "var fu = cc.FileUtils.getInstance(), w = fu.getWritablePath();\n"
               "log('running');\n" + c.native + "\nlog('after');\n");
    RunResult run = gametest::runGame(
        game, {{"LD_PRELOAD", MV_END_AT_OPEN}, {"MV_END_AT_OPEN", c.file}, {"MV_END_AT_TEXT", "1001"}});
    const std::string all = run.out + run.err;
    EXPECT_NE(run.err.find("end at text"), std::string::npos) << all;
    EXPECT_EQ(run.err.find("the stop never fell due"), std::string::npos) << all;
    EXPECT_EQ(run.exitCode, 0) << all;
    EXPECT_NE(run.err.find("script: running"), std::string::npos) << all;
    EXPECT_EQ(run.err.find("script: after"), std::string::npos) << all;
    // The stop's line, and no other.
    EXPECT_EQ(gametest::linesWith(run.out, "the running script was stopped").size(), 1u) << run.out;
    EXPECT_EQ(gametest::linesWith(run.out, "").size(), 1u) << run.out;
  }
}

}  // namespace
