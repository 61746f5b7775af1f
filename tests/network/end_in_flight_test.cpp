// The real executable asked to end a few milliseconds after its first
// network use: whatever load a network worker (a remote image's, the assets
// manager's, XMLHttpRequest's) has under way, in its set-up, its transfer or
// a name lookup that never ends, every start ends with code 0 and soon.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "network_fixture.h"
#include "support/game_run.h"

namespace {

// Starts per case: a crash hit one start in ten or so before the workers
// were stopped and joined.
constexpr int kStarts = 10;
// Games running at once.
constexpr size_t kAtOnce = 6;

struct EndCase {
  std::string label;
  std::string load;  // the script that starts it
  int endAfterMs;
  int starts;
};

// A game of its own for each start: the cases run side by side.
struct GameStart {
  const EndCase* c;
  std::unique_ptr<gametest::GameDir> game;
  pid_t pid;
};

// A manifest whose remote manifest is at url.
std::string manifestFetching(const nettest::LocalServer& server, const std::string& url) {
  return "{\"packageUrl\": \"" + server.url("/files/") + "\", \"remoteManifestUrl\": \"" + url +
         "\", \"version\": \"1.0\", \"assets\": {}}";
}

// The assets manager of the game's manifest file, checking for an update.
std::string checkingForUpdate(const char* manifest) {
  return std::string("var am = new cc.AssetsManager('") + manifest +
         "', 'updates'); am.retain(); am.checkUpdate();";
}

TEST(EndInFlight, EveryStartEndsWithCodeZeroWhateverLoadIsUnderWay) {
  nettest::LocalServer server;
  std::vector<EndCase> cases;
  for (int ms : {0, 2, 4}) {
    const std::string after = " ended after " + std::to_string(ms) + " ms";
    cases.push_back({"a remote image" + after,
                     "jsb.loadRemoteImg('" + server.url("/png") + "', function () {});", ms, kStarts});
    cases.push_back(
        {"the assets manager's check" + after, checkingForUpdate("project.manifest"), ms, kStarts});
  }
  // Transfers the end cuts short: the game is not held for them.
  cases.push_back({"a remote image whose server does not answer",
                   "jsb.loadRemoteImg('" + server.url("/delay?ms=30000") + "', function () {});", 20, 2});
  cases.push_back(
      {"an assets manager whose server does not answer", checkingForUpdate("late.manifest"), 20, 2});

  std::vector<std::string> failures;
  std::deque<GameStart> running;
  auto finishOldest = [&] {
    GameStart s = std::move(running.front());
    running.pop_front();
    // The guard is far below the unanswered requests' 30 s.
    gametest::RunResult r = gametest::waitProgram(s.pid, s.game->path(), 20);
    if (r.exitCode != 0) {
      failures.push_back(s.c->label + ": exit code " + std::to_string(r.exitCode) + "\n" + r.out +
                         r.err);
    }
    // A load the end cut short is no failure of the load.
    for (const std::string& line : gametest::linesWith(r.out, "cannot load")) {
      failures.push_back(s.c->label + ": " + line);
    }
  };
  for (const EndCase& c : cases) {
    for (int i = 0; i < c.starts; ++i) {
      if (running.size() == kAtOnce) finishOldest();
      auto game = std::make_unique<gametest::GameDir>();
      game->write("project.manifest", manifestFetching(server, server.url("/json")));
      game->write("late.manifest", manifestFetching(server, server.url("/delay?ms=30000")));
      game->write("main.js", c.load + "\nvar until = Date.now() + " + std::to_string(c.endAfterMs) +
                                 "; while (Date.now() < until) {}\ncc.Director.getInstance().end();\n");
      pid_t pid = gametest::startGame(*game, {}, 100);
      running.push_back({&c, std::move(game), pid});
    }
  }
  while (!running.empty()) finishOldest();
  EXPECT_TRUE(failures.empty()) << failures.size() << " failed; the first: " << failures.front();
}

// A request whose host name is still being looked up holds neither a
// Director.end() nor the frame limit: the game ends about half a second after
// the ask, silently, with code 0.
TEST(EndInFlight, ANameLookupThatNeverEndsDoesNotHoldTheEnd) {
  struct Case {
    const char* label;
    const char* ending;  // run once the lookup is under way
    int frames;
  } cases[] = {
      {"Director.end()",
       "cc.Director.getInstance().getScheduler().scheduleCallbackForTarget({}, function () {\n"
       "  log('asked'); cc.Director.getInstance().end();\n"
       "});\n",
       1000},
      {"the frame limit", "log('asked');\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    gametest::GameDir game;
    game.write("main.js",
               "var x = new XMLHttpRequest();\n"
               "x.onloadend = function () { log('loadend'); };\n"
               "x.open('GET', 'http://never.example/'); x.send();\n"
               "var until = Date.now() + 300; while (Date.now() < until) {}\n" +
                   std::string(c.ending));
    const pid_t pid = gametest::startGame(game, {{"LD_PRELOAD", MV_NEVER_RESOLVING_LOOKUP}}, c.frames);
    // Timed from when the ask shows in the game's log, however slow its start.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (gametest::readFile(game.path() / ".stderr").find("script: asked") == std::string::npos &&
           std::chrono::steady_clock::now() < guard) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto asked = std::chrono::steady_clock::now();
    gametest::RunResult r = gametest::waitProgram(pid, game.path(), 30);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(gametest::linesWith(r.err, "never-resolving lookup of never.example").size(), 1u) << r.err;
    // Half a second is the end's bound; the rest is room for a loaded machine.
    EXPECT_LT(took, 5) << r.err;
    EXPECT_EQ(gametest::linesWith(r.err, "loadend").size(), 0u) << r.err;
    EXPECT_EQ(gametest::linesWith(r.out, "failed").size(), 0u) << "a dropped request says nothing\n" << r.out;
  }
}

}  // namespace
