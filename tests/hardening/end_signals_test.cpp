// SIGTERM, SIGHUP and SIGINT (a logout, a service stop, Ctrl-C) end the game
// as cc.Director.end() does: the normal end runs, the store closes and the
// self-hosted cache's marker goes, and the exit code is 0. A game asleep
// between frames wakes for them.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/game_run.h"

namespace {

using gametest::GameDir;
using gametest::RunResult;

// Each run counts itself in the store; the second one says when it has run a
// frame, then runs on (for its frame count, or asleep for 1000 s between frames).
const char* kCountingMain =
    "var runs = Number(sys.localStorage.getItem('runs') || 0) + 1;\n"
    "sys.localStorage.setItem('runs', String(runs));\n"
    "log('run ' + runs);\n"
    "if (runs === 2) {\n"
    "  if (sleeping) cc.Director.getInstance().setAnimationInterval(1000);\n"
    "  var said = false;\n"
    "  cc.Director.getInstance().getScheduler().scheduleCallbackForTarget({}, function () {\n"
    "    if (!said) log('running');\n"
    "    said = true;\n"
    "  });\n"
    "}\n";

// True once the file holds needle; false after the time is up.
bool waitForText(const gametest::fs::path& file, const std::string& needle, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (gametest::readFile(file).find(needle) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(EndSignals, EndTheGameAsDirectorEndDoes) {
  struct Case {
    int signal;
    const char* name;
    bool sleeping;
  };
  const Case cases[] = {
      {SIGTERM, "SIGTERM", false}, {SIGHUP, "SIGHUP", false}, {SIGINT, "SIGINT", false},
      {SIGTERM, "SIGTERM", true},  {SIGHUP, "SIGHUP", true},  {SIGINT, "SIGINT", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.sleeping ? ", asleep between frames" : ", frame after frame"));
    GameDir game;
    game.write("main.js", std::string("var sleeping = ") + (c.sleeping ? "true" : "false") + ";\n" +
                              kCountingMain);
    const gametest::fs::path cache = game.path() / "cache";
    const gametest::fs::path marker = cache / "jsb.selfhosted.in-use";
    const gametest::EnvList env = {{"MARROWVALE_CACHE_PATH", cache.string()}};

    // The first run writes the cache, which the second runs from, marked.
    RunResult first = gametest::runGame(game, env);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;

    gametest::EnvList endless = env;
    if (c.sleeping) endless.push_back({"MARROWVALE_FRAMES", std::nullopt});
    pid_t pid = gametest::startGame(game, endless, 1000000000);
    const bool ran = waitForText(game.path() / ".stderr", "script: running", 30);
    const bool marked = gametest::fs::exists(marker);
    kill(pid, c.signal);
    // The guard is far below the 1000 s a sleep between frames lasts.
    RunResult second = gametest::waitProgram(pid, game.path(), 30);
    ASSERT_TRUE(ran) << second.out << second.err;
    EXPECT_TRUE(marked) << "the second run runs from the cache";
    EXPECT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_FALSE(gametest::fs::exists(marker)) << "the marker goes at the end";

    RunResult third = gametest::runGame(game, env);
    EXPECT_EQ(third.exitCode, 0) << third.out << third.err;
    EXPECT_NE(third.err.find("script: run 3"), std::string::npos) << third.err;
    EXPECT_EQ((third.out + third.err).find("jsb.selfhosted"), std::string::npos)
        << "the cache is found whole: " << third.out << third.err;
  }
}

}  // namespace
