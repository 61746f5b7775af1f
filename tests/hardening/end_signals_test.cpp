// SIGTERM, SIGHUP and SIGINT (a logout, a service stop, Ctrl-C) end the game
// as cc.Director.end() does: the normal end runs, the store closes and the
// self-hosted cache's marker goes, and the exit code is 0. A game asleep
// between frames wakes for them; one stuck in a frame has its script stopped
// after a short grace (at once on a second signal), and one that still does
// not end is ended by the signal.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Application.h"
#include "support/game_run.h"

namespace {

using gametest::GameDir;
using gametest::RunResult;
using SteadyClock = std::chrono::steady_clock;

const char kStoppedLine[] = "the running script was stopped";
// Says "running" at the first frame.
const std::string kSayRunning =
    "var said = false;\n"
    "cc.Director.getInstance().getScheduler().scheduleCallbackForTarget({}, function () {\n"
    "  if (!said) log('running');\n"
    "  said = true;\n"
    "});";

// Each run counts itself in the store and logs its number; the second one
// runs `second`, which says "running" once the game is under way.
std::string countingMain(const std::string& second) {
  return "var runs = Number(sys.localStorage.getItem('runs') || 0) + 1;\n"
         "sys.localStorage.setItem('runs', String(runs));\n"
         "log('run ' + runs);\n"
         "if (runs === 2) {\n" +
         second + "\n}\n";
}

// True once the file holds needle; false after the time is up.
bool waitForText(const gametest::fs::path& file, const std::string& needle, int seconds) {
  auto deadline = SteadyClock::now() + std::chrono::seconds(seconds);
  while (gametest::readFile(file).find(needle) == std::string::npos) {
    if (SteadyClock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

struct SignalledRuns {
  bool ran = false;     // the second run said "running"
  bool marked = false;  // ... and ran from the cache, marked
  RunResult second;
  RunResult third;
};

// Three starts of the game in `game`: the first writes the self-hosted cache;
// the second (with `env`) gets `signal` once it says "running", and has
// guardSeconds to end; the third starts after it.
SignalledRuns runSignalled(const GameDir& game, const gametest::EnvList& env, int signal,
                           int guardSeconds) {
  SignalledRuns runs;
  const gametest::fs::path cache = game.path() / "cache";
  const gametest::fs::path marker = cache / "jsb.selfhosted.in-use";
  gametest::EnvList withCache = {{"MARROWVALE_CACHE_PATH", cache.string()}};

  RunResult first = gametest::runGame(game, withCache);
  EXPECT_EQ(first.exitCode, 0) << first.out << first.err;

  gametest::EnvList secondEnv = withCache;
  secondEnv.insert(secondEnv.end(), env.begin(), env.end());
  pid_t pid = gametest::startGame(game, secondEnv, 1000000000);
  runs.ran = waitForText(game.path() / ".stderr", "script: running", 30);
  runs.marked = gametest::fs::exists(marker);
  kill(pid, signal);
  runs.second = gametest::waitProgram(pid, game.path(), guardSeconds);
  EXPECT_FALSE(gametest::fs::exists(marker)) << "the marker goes at the end";

  runs.third = gametest::runGame(game, withCache);
  EXPECT_EQ(runs.third.exitCode, 0) << runs.third.out << runs.third.err;
  EXPECT_EQ((runs.third.out + runs.third.err).find("jsb.selfhosted"), std::string::npos)
      << "the cache is found whole: " << runs.third.out << runs.third.err;
  return runs;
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
    game.write("main.js",
               countingMain(std::string(c.sleeping ? "cc.Director.getInstance().setAnimationInterval(1000);\n" : "") +
                            kSayRunning));
    gametest::EnvList endless;
    if (c.sleeping) endless.push_back({"MARROWVALE_FRAMES", std::nullopt});
    // The guard is far below the 1000 s a sleep between frames lasts.
    SignalledRuns runs = runSignalled(game, endless, c.signal, 30);
    ASSERT_TRUE(runs.ran) << runs.second.out << runs.second.err;
    EXPECT_TRUE(runs.marked) << "the second run runs from the cache";
    EXPECT_EQ(runs.second.exitCode, 0) << runs.second.out << runs.second.err;
    EXPECT_TRUE(gametest::linesWith(runs.second.out, kStoppedLine).empty()) << runs.second.out;
    EXPECT_NE(runs.third.err.find("script: run 3"), std::string::npos) << runs.third.err;
  }
}

TEST(EndSignals, AGameStuckInAFrameHasItsScriptStoppedAndEndsAsDirectorEndDoes) {
  const std::string spin = "log('running'); for (;;) {}";
  struct Case {
    const char* where;
    std::string second;  // what the second run does
    int signal;
    std::string boot = "";  // script/jsb_boot.js
  };
  // The boot file's run, once: it counts itself as main.js would.
  const std::string stuckBoot =
      "if (sys.localStorage.getItem('runs') === '1' && !sys.localStorage.getItem('booted')) {\n"
      "  sys.localStorage.setItem('booted', 'yes');\n"
      "  sys.localStorage.setItem('runs', '2');\n" +
      spin + "\n}\n";
  const Case cases[] = {
      {"in a scheduled callback",
       "cc.Director.getInstance().getScheduler().scheduleCallbackForTarget({}, function () {" +
           spin + "});",
       SIGTERM},
      {"at the top of main.js", spin, SIGINT},
      {"in a required file", "require('src/stuck.js');", SIGTERM},
      {"in a file executeScript ran", "executeScript('src/stuck.js');", SIGHUP},
      {"in a file __jsc__.executeScript ran", "__jsc__.executeScript('src/stuck.js');", SIGTERM},
      {"at the top of the boot file", "", SIGINT, stuckBoot},
      // The frame ends; the script the end runs is what loops.
      {"in an onExit the end calls",
       "var scene = new cc.Scene();\n"
       "scene.onExit = function () { for (;;) {} };\n"
       "cc.Director.getInstance().runWithScene(scene);\n" +
           kSayRunning,
       SIGHUP},
      // The runtime that loops is not the first one of the process.
      {"after a restart",
       "if (sys.localStorage.getItem('restarted')) {\n" + spin +
           "\n} else {\n"
           "  sys.localStorage.setItem('restarted', 'yes');\n"
           "  sys.localStorage.setItem('runs', '1');\n"
           "  __restartVM();\n"
           "}",
       SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + ", signal " + std::to_string(c.signal));
    GameDir game;
    game.write("main.js", countingMain(c.second));
    game.write("script/jsb_boot.js", c.boot);
    game.write("src/stuck.js", spin);
    // Stuck for good, it would be killed by the guard, with another code.
    SignalledRuns runs = runSignalled(game, {{"MARROWVALE_FRAMES", std::nullopt}}, c.signal, 15);
    ASSERT_TRUE(runs.ran) << runs.second.out << runs.second.err;
    EXPECT_EQ(runs.second.exitCode, 0) << runs.second.out << runs.second.err;
    EXPECT_EQ(gametest::linesWith(runs.second.out, kStoppedLine).size(), 1u) << runs.second.out;
    // That line says why, and no other line blames a native, a file the
    // stop ended or a timeout.
    EXPECT_EQ(runs.second.out.find("fails without a message"), std::string::npos) << runs.second.out;
    EXPECT_EQ(runs.second.out.find("evaluatedOK"), std::string::npos) << runs.second.out;
    EXPECT_EQ(runs.second.err.find("terminated"), std::string::npos) << runs.second.err;
    // What the stuck run saved before it looped was kept.
    EXPECT_NE(runs.third.err.find("script: run 3"), std::string::npos) << runs.third.err;
  }
}

// Once the end has stopped a script, nothing of that script's frame goes
// on: neither the script whose native's engine call reached the stopped one
// (nor its catch block), nor the frame's other calls into script. Each case
// runs in a frame, with a scene running; `stuck` says "running" and loops,
// and the store's "state" is written where script would go on after the
// stop (by the native itself: a script call could meet the stop's next
// check). A second start reads what the first one kept.
TEST(EndSignals, AStoppedScriptStaysStoppedWhereverTheEngineCalledIt) {
  const std::string setUp =
      "var director = cc.Director.getInstance();\n"
      "director.runWithScene(new cc.Scene());\n"
      "var stuck = function () { log('running'); for (;;) {} };\n"
      "var store = sys.localStorage;\n"
      "var inFrame = function (fn) {\n"
      "  director.getScheduler().scheduleCallbackForTarget({}, function () {\n"
      "    if (director.getRunningScene()) fn();\n"
      "  });\n"
      "};\n"
      "var node = new cc.Node(); node.retain();\n";
  struct Case {
    const char* where;
    std::string code;
    const char* unwritten = nullptr;  // a file of the writable folder the stop keeps unmade
  };
  const Case cases[] = {
      {"a listener dispatchEvent ran",
       "director.getEventDispatcher().addCustomListener('stuck', stuck);\n"
       "inFrame(function () {\n"
       "  director.getEventDispatcher().dispatchEvent(new cc.EventCustom('stuck'));\n"
       "  store.setItem('state', 'half-done after the listener');\n"
       "});"},
      {"enumerateChildren's callback",
       "var kid = new cc.Node(); kid.setName('kid'); node.addChild(kid);\n"
       "inFrame(function () {\n"
       "  node.enumerateChildren('kid', stuck);\n"
       "  store.setItem('state', 'half-done after enumerateChildren');\n"
       "});"},
      {"a scheduler callback its update ran",
       "var scheduler = new cc.Scheduler(); scheduler.retain();\n"
       "scheduler.scheduleCallbackForTarget({}, stuck);\n"
       "inFrame(function () {\n"
       "  scheduler.update(0.25);\n"
       "  store.setItem('state', 'half-done after the scheduler');\n"
       "});"},
      {"an action's callback",
       "inFrame(function () {\n"
       "  cc.CallFunc.create(stuck).execute();\n"
       "  store.setItem('state', 'half-done after the action');\n"
       "});"},
      {"a second timer of the frame",
       "inFrame(stuck);\n"
       "inFrame(function () { store.setItem('state', 'half-done in the second timer'); });"},
      {"a second action of the frame",
       "inFrame(function () {\n"
       "  var scene = director.getRunningScene(), a = new cc.Node(), b = new cc.Node();\n"
       "  scene.addChild(a); scene.addChild(b);\n"
       "  a.runAction(cc.CallFunc.create(stuck));\n"
       "  b.runAction(cc.CallFunc.create(function () {\n"
       "    store.setItem('state', 'half-done in the second action');\n"
       "  }));\n"
       "});"},
      {"a second promise job",
       "Promise.resolve().then(stuck);\n"
       "Promise.resolve().then(function () {\n"
       "  store.setItem('state', 'half-done in the second job');\n"
       "});"},
      {"an onEnter addChild ran",
       "var entering = new cc.Node(); entering.retain(); entering.onEnter = stuck;\n"
       "inFrame(function () {\n"
       "  director.getRunningScene().addChild(entering);\n"
       "  store.setItem('state', 'half-done after addChild');\n"
       "});"},
      {"an onabort abort ran",
       "inFrame(function () {\n"
       "  var xhr = new XMLHttpRequest(); xhr.onabort = stuck;\n"
       "  xhr.abort();\n"
       "  store.setItem('state', 'half-done after abort');\n"
       "});"},
      {"the parseKeyCode a constructor ran",
       "this.parseKeyCode = stuck;\n"
       "inFrame(function () {\n"
       "  try { new cc.EventKeyboard(1, true); }\n"
       "  catch (e) { store.setItem('state', 'half-done in the catch'); }\n"
       "  store.setItem('state', 'half-done after the event');\n"
       "});"},
      {"the _ctor a constructor ran",
       "inFrame(function () {\n"
       "  cc.Node.prototype._ctor = stuck;\n"
       "  new cc.Node();\n"
       "  store.setItem('state', 'half-done after new');\n"
       "});"},
      {"a data source a hand-written create ran",
       "inFrame(function () {\n"
       "  cc.TableView.create({numberOfCellsInTableView: stuck}, {width: 50, height: 60});\n"
       "  store.setItem('state', 'half-done after the table');\n"
       "});"},
      // A getter or valueOf stopped while a native converted its argument:
      // the native reports nothing (the stop is no failure of its own) and
      // no catch block goes on.
      {"a getter a hand-written native converted",
       "inFrame(function () {\n"
       "  try { node.setPosition({get x() { stuck(); }, y: 0}); }\n"
       "  catch (e) { store.setItem('state', 'half-done in the catch'); }\n"
       "});"},
      {"a valueOf a generated native converted",
       "inFrame(function () {\n"
       "  try { node.setTag({valueOf: stuck}); }\n"
       "  catch (e) { store.setItem('state', 'half-done in the catch'); }\n"
       "});"},
      // Natives that take an argument they could not convert as a missing
      // one: the stop is no such value.
      {"the toString log converted",
       "inFrame(function () {\n"
       "  log({toString: stuck});\n"
       "  store.setItem('state', 'half-done after log');\n"
       "});"},
      {"the point's getter getTileFlagsAt converted",
       "var layer = new cc.TMXLayer(); layer.retain();\n"
       "inFrame(function () {\n"
       "  layer.getTileFlagsAt({get x() { stuck(); }, y: 0});\n"
       "  store.setItem('state', 'half-done after getTileFlagsAt');\n"
       "});"},
      {"the format's valueOf saveToFile converted",
       "var texture = cc.RenderTexture.create(4, 2); texture.retain();\n"
       "inFrame(function () {\n"
       "  texture.saveToFile('shot.png', {valueOf: stuck});\n"
       "  store.setItem('state', 'half-done after saveToFile');\n"
       "});",
       "shot.png"},
      {"an element's getter setSearchPaths converted",
       "var paths = ['a']; Object.defineProperty(paths, 1, {get: stuck});\n"
       "inFrame(function () {\n"
       "  cc.FileUtils.getInstance().setSearchPaths(paths);\n"
       "  store.setItem('state', 'half-done after setSearchPaths');\n"
       "});"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    GameDir game;
    game.write("main.js",
               "if (sys.localStorage.getItem('ran')) {\n"
               "  log('kept ' + sys.localStorage.getItem('state'));\n"
               "} else {\n"
               "  sys.localStorage.setItem('ran', 'yes');\n" +
                   setUp + c.code + "\n}\n");
    pid_t pid = gametest::startGame(game, {{"MARROWVALE_FRAMES", std::nullopt}});
    const bool ran = waitForText(game.path() / ".stderr", "script: running", 30);
    kill(pid, SIGTERM);
    RunResult stopped = gametest::waitProgram(pid, game.path(), 15);
    EXPECT_TRUE(ran) << stopped.out << stopped.err;
    if (!ran) continue;
    EXPECT_EQ(stopped.exitCode, 0) << stopped.out << stopped.err;
    EXPECT_EQ(gametest::linesWith(stopped.out, kStoppedLine).size(), 1u) << stopped.out;
    EXPECT_EQ(gametest::linesWith(stopped.out, "ERROR").size(), 0u) << stopped.out;

    RunResult next = gametest::runGame(game);
    EXPECT_NE(next.err.find("script: kept null"), std::string::npos) << next.err;
    if (c.unwritten) {
      EXPECT_FALSE(gametest::fs::exists(game.path() / "writable" / c.unwritten));
    }
  }
}

// The quit lands as the game opens a file it reads or writes (the helper
// preloaded): what the stop gave up is no failure of the file or its folder,
// so the stop's line is the one line about it, what stood under the name is
// kept, and the next start finds the cache folder usable.
TEST(EndSignals, AFileTheStopGaveUpIsNoFailedFileOrPath) {
  struct Case {
    const char* what;
    const char* opened;  // the helper's MV_END_AT_OPEN
    std::string main;
    const char* kept = nullptr;  // kept as it was, or still missing, from the game's folder
    bool steam = false;
  };
  const std::string saveMap =
      "var fu = cc.FileUtils.getInstance();\n"
      "fu.writeToFile({best: 2}, fu.getWritablePath() + 'save.plist');\n";
  const Case cases[] = {
      {"the self-hosted cache a first start writes", "jsb.selfhosted.marrowvale-tmp.*", "",
       "cache/jsb.selfhosted"},
      {"the self-hosted cache as it is read", "jsb.selfhosted", "", "cache/jsb.selfhosted"},
      {"main.js as it is read", "main.js", ""},
      {"main.jsc as it is read", "main.jsc", ""},
      {"a file require reads", "part.js", "require('src/part.js');"},
      {"the Steam stand-in's file as it is read", "steam_stats.txt", "cu.getSteamUserID();",
       "writable/steam_stats.txt", true},
      {"the Steam stand-in's file as it is written", "steam_stats.txt.marrowvale-tmp.*",
       "cu.resetAllStats();", "writable/steam_stats.txt", true},
      {"a save writeToFile writes", "save.plist.marrowvale-tmp.*", saveMap,
       "writable/save.plist"},
      {"a file getStringFromFile reads", "level.txt",
       "cc.FileUtils.getInstance().getStringFromFile('level.txt');"},
      {"an image saveToFile writes", "shot.png.marrowvale-tmp.*",
       "cc.RenderTexture.create(4, 2).saveToFile('shot.png');", "writable/shot.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDir game;
    const gametest::fs::path cache = game.path() / "cache";
    const gametest::EnvList env = {{"MARROWVALE_CACHE_PATH", cache.string()},
                                   {"MARROWVALE_STEAM", c.steam ? "on" : "off"}};
    game.write("main.js", "log('main ran');\n" + c.main);
    game.write("src/part.js", "log('part ran');\n");
    game.write("level.txt", "level 1\n");
    game.write("writable/steam_stats.txt",
               "# Marrowvale Steam stand-in: achievement <name> <0|1>\nachievement WON 1\n");
    game.write("writable/save.plist", "the save the player had");
    // Every other row's first start: the cache is there to read.
    if (std::string(c.opened).rfind("jsb.selfhosted.", 0) != 0) {
      ASSERT_EQ(gametest::runGame(game, env).exitCode, 0);
    }
    if (std::string(c.opened) == "main.jsc") {
      RunResult made = gametest::runProgram(gametest::jscWriter(), {"main.js", "main.jsc"},
                                            game.path(), {});
      ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    const gametest::fs::path kept = c.kept ? game.path() / c.kept : gametest::fs::path();
    const bool existed = c.kept && gametest::fs::exists(kept);
    const std::string before = existed ? gametest::readFile(kept) : "";

    gametest::EnvList ending = env;
    ending.push_back({"LD_PRELOAD", MV_END_AT_OPEN});
    ending.push_back({"MV_END_AT_OPEN", c.opened});
    RunResult stopped = gametest::runGame(game, ending);
    const std::string all = stopped.out + stopped.err;
    ASSERT_NE(stopped.err.find("end at open of "), std::string::npos) << all;
    EXPECT_EQ(stopped.err.find("the stop never fell due"), std::string::npos) << all;
    EXPECT_EQ(stopped.exitCode, 0) << all;
    // Its line comes where a script meets the stop; work given up outside
    // any (a file the launch reads) ends with none.
    EXPECT_LE(gametest::linesWith(stopped.out, kStoppedLine).size(), 1u) << all;
    for (const char* said :
         {"Operation canceled", "cannot", "evaluatedOK", "ERROR", "was in use"}) {
      EXPECT_TRUE(gametest::linesWith(all, said).empty()) << said << "\n" << all;
    }
    if (c.kept) {
      EXPECT_EQ(gametest::fs::exists(kept), existed) << c.kept;
      EXPECT_TRUE(gametest::readFile(kept) == before) << c.kept;
    }
    for (const auto& folder : {cache, game.path() / "writable"}) {
      for (const auto& entry : gametest::fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".marrowvale-tmp."), std::string::npos) << name;
        EXPECT_NE(name, "jsb.selfhosted.in-use");
      }
    }

    RunResult next = gametest::runGame(game, env);
    EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_NE(next.err.find("script: main ran"), std::string::npos) << next.err;
    EXPECT_TRUE(gametest::linesWith(next.out + next.err, "cannot").empty()) << next.out << next.err;
    EXPECT_TRUE(gametest::fs::is_regular_file(cache / "jsb.selfhosted")) << "written by the next";
  }
}

// A getter the end stopped while writeToFile converted its map fails the
// conversion: nothing is written, so the save that stood under the name is
// kept whole, not rewritten without what the getter held.
TEST(EndSignals, AMapWhoseGetterTheEndStoppedIsNotWritten) {
  GameDir game;
  game.write("main.js",
             "var fu = cc.FileUtils.getInstance(), path = fu.getWritablePath() + 'save.plist';\n"
             "fu.writeToFile({best: 1, inventory: ['sword']}, path);\n"
             "var director = cc.Director.getInstance();\n"
             "director.runWithScene(new cc.Scene());\n"
             "var stuck = function () { log('running'); for (;;) {} };\n"
             "director.getScheduler().scheduleCallbackForTarget({}, function () {\n"
             "  try { fu.writeToFile({best: 2, get inventory() { return stuck(); }}, path); }\n"
             "  catch (e) { fu.writeToFile({best: 3}, path); }\n"
             "});\n");
  pid_t pid = gametest::startGame(game, {{"MARROWVALE_FRAMES", std::nullopt}});
  const bool ran = waitForText(game.path() / ".stderr", "script: running", 30);
  kill(pid, SIGTERM);
  RunResult stopped = gametest::waitProgram(pid, game.path(), 15);
  ASSERT_TRUE(ran) << stopped.out << stopped.err;
  EXPECT_EQ(stopped.exitCode, 0) << stopped.out << stopped.err;
  EXPECT_EQ(gametest::linesWith(stopped.out, kStoppedLine).size(), 1u) << stopped.out;
  EXPECT_EQ(gametest::linesWith(stopped.out, "ERROR").size(), 0u) << stopped.out;
  const std::string save = gametest::readFile(game.path() / "writable" / "save.plist");
  EXPECT_NE(save.find("<string>sword</string>"), std::string::npos) << save;
  EXPECT_NE(save.find("<real>1</real>"), std::string::npos) << save;
}

// The watcher on its own, in a child process whose main thread never returns
// to a frame, as a native that blocks for good: the script stopper is called
// after the grace (or at once on a second signal), then the signal ends the
// process as its default action does.
int g_stopperPipe = -1;
void reportStop() {
  const char byte = 's';
  [[maybe_unused]] ssize_t n = write(g_stopperPipe, &byte, 1);
}

TEST(EndSignals, AGameThatNeverReturnsToItsFrameIsEndedByTheSignal) {
  struct Case {
    int signal;
    int count;
  };
  const Case cases[] = {{SIGTERM, 1}, {SIGINT, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("signal " + std::to_string(c.signal) + " x" + std::to_string(c.count));
    int ready[2], stopped[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(stopped), 0);
    pid_t pid = fork();
    if (pid == 0) {
      for (int s : {SIGTERM, SIGHUP, SIGINT}) signal(s, SIG_DFL);
      g_stopperPipe = stopped[1];
      cocos2d::Application::setScriptStopper(reportStop);
      cocos2d::Application::endOnSignals();
      const char byte = 'r';
      [[maybe_unused]] ssize_t n = write(ready[1], &byte, 1);
      for (;;) pause();
    }
    close(ready[1]);
    close(stopped[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const auto signalled = SteadyClock::now();
    gametest::sendSignals(pid, c.signal, c.count);
    pollfd stop = {stopped[0], POLLIN, 0};
    const bool stopperCalled = poll(&stop, 1, 20000) == 1 && read(stopped[0], &byte, 1) == 1;
    const auto untilStopper = SteadyClock::now() - signalled;

    // Guard: far beyond the grace and the bound after it.
    int status = 0;
    const auto deadline = SteadyClock::now() + std::chrono::seconds(20);
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (SteadyClock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(ready[0]);
    close(stopped[0]);
    EXPECT_TRUE(stopperCalled);
    if (c.count == 1) {
      EXPECT_GE(untilStopper, cocos2d::Application::kEndSignalGrace);
    } else {
      EXPECT_LT(untilStopper, cocos2d::Application::kEndSignalGrace);
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal);
  }
}

}  // namespace
