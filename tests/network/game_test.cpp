// The real executable with requests in flight: restarts of the script
// runtime while responses are on their way, and the end of the game with
// one still under way.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "network_fixture.h"
#include "support/game_run.h"

namespace {

TEST(XhrGame, ResponsesOfEndedRuntimesCallNothingAndTheGameEndsWithOneUnderWay) {
  nettest::LocalServer server;
  gametest::GameDir game;
  // Every runtime sends and waits until the response must have come (it is
  // delivered by its first frame), then on that frame's tick sends again
  // and restarts: that response reaches the next runtime.
  game.write("main.js",
             "var id = String(Math.random()).slice(2, 10);\n"
             "log('start ' + id);\n"
             "var x = new XMLHttpRequest();\n"
             "x.onload = function () { log('loaded ' + id); };\n"
             "x.open('GET', '" + server.url("/delay?ms=100") + "'); x.send();\n"
             "var until = Date.now() + 300; while (Date.now() < until) {}\n"
             "cc.Director.getInstance().getScheduler().scheduleCallbackForTarget({}, function () {\n"
             "  var y = new XMLHttpRequest();\n"
             "  y.onload = x.onload;\n"
             "  y.open('GET', '" + server.url("/text") + "'); y.send();\n"
             "  __restartVM();\n"
             "});\n"
             "var last = new XMLHttpRequest();\n"
             "last.onloadend = function () { log('slow ended ' + id); };\n"
             "last.open('GET', '" + server.url("/delay?ms=30000") + "'); last.send();\n");
  auto start = std::chrono::steady_clock::now();
  gametest::RunResult r = gametest::runGame(game, {}, 7);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  // Far below the slow response's 30 s, whatever a loaded or sanitized run costs.
  EXPECT_LT(took, 20) << "the end does not wait for a response";

  std::istringstream lines(r.err);
  std::string current;
  int starts = 0, loaded = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("script: start ", 0) == 0) {
      current = line.substr(14);
      ++starts;
    } else if (line.rfind("script: loaded ", 0) == 0) {
      ++loaded;
      EXPECT_EQ(line.substr(15), current) << "a handler of an ended runtime ran";
    } else if (line.rfind("script: slow ", 0) == 0) {
      ADD_FAILURE() << line;
    }
  }
  EXPECT_GE(starts, 3) << r.err;
  EXPECT_GE(loaded, 1) << r.err;
  EXPECT_GE(gametest::linesWith(r.out, "[XMLHttpRequest] GET http://127.0.0.1:").size(),
            3u * starts - 1)
      << r.out;
}

}  // namespace
