// The demo's start-up to the end of its first frame, its exit, and the
// restart of its script runtime, each in rounds alternating with a bare
// SpiderMonkey embedder (bare/embedder.cpp) doing the same in its own way.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Director.h"
#include "app/AppDelegate.h"
#include "app/launch_checks.h"
#include "bench/bench_support.h"
#include "bench/process.h"

namespace {

const std::string kGame = std::string(MV_BINARY_DIR) + "/marrowvale";
const std::string kBare = std::string(MV_BINARY_DIR) + "/marrowvale-bench-bare";
const std::string kDemo = std::string(MV_SOURCE_DIR) + "/examples";

std::vector<std::string> demoEnvironment(std::vector<std::string> set) {
  set.push_back("MARROWVALE_WRITABLE_PATH=" + std::string(MV_BINARY_DIR) + "/bench-demo-data/");
  set.push_back("MARROWVALE_CACHE_PATH=" + std::string(MV_BINARY_DIR) + "/bench-demo-data/cache/");
  return bench::environment(set, true);
}

// The demo from its spawn to the end of its first frame, then to its exit;
// the bare embedder from its spawn to its empty script's end, then to its
// exit. The end of the first frame shows as the trace of entering the
// background before the second frame, which only ends the game.
void BM_StartupToFirstFrame(benchmark::State& state) {
  const std::vector<std::string> env = demoEnvironment(
      {"MARROWVALE_FRAMES=2", "MARROWVALE_BACKGROUND_AT=2", "MARROWVALE_TRACE=1"});
  const std::vector<std::string> bareEnv = bench::environment({}, false);
  std::vector<double> starts, exits, bareStarts, bareExits, startRatios, exitRatios;
  bool bareFirst = true;
  for (auto _ : state) {
    bench::Launched bare, game;
    bench::inTurn(bareFirst, [&] { bare = bench::launch({kBare}, bareEnv, "", 1, "ready\n"); },
                  [&] { game = bench::launch({kGame}, env, kDemo, 2, "trace: animation-stop\n"); });
    if (!bare.ok || bare.ready < 0) {
      state.SkipWithError("the bare embedder did not run");
      return;
    }
    if (!game.ok || game.ready < 0) {
      state.SkipWithError("the demo did not run");
      return;
    }
    starts.push_back(game.ready);
    exits.push_back(game.exited - game.ready);
    bareStarts.push_back(bare.ready);
    bareExits.push_back(bare.exited - bare.ready);
    startRatios.push_back(starts.back() / bareStarts.back());
    exitRatios.push_back(exits.back() / bareExits.back());
  }
  bench::publish(state, "", starts, startRatios);
  bench::publish(state, "BM_StartupExit", exits, exitRatios);
  bench::publish(state, "BM_BareEmbedderStart", bareStarts, {});
  bench::publish(state, "BM_BareEmbedderExit", bareExits, {});
  bench::note("BM_StartupToFirstFrame", "to the bare embedder's start");
  bench::note("BM_StartupExit", "to the bare embedder's exit");
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

constexpr int kRestarts = 5;

std::vector<double> numbers(const std::string& text, size_t skipWords, size_t column, size_t columns) {
  std::istringstream in(text);
  std::string word;
  for (size_t i = 0; i < skipWords; ++i) in >> word;
  std::vector<double> out;
  for (size_t i = 0; in >> word; ++i) {
    if (i % columns == column) out.push_back(std::stod(word) * 1e-9);
  }
  return out;
}

// The game's restart, from the end of a frame in which script asked for it
// (__restartVM) to the end of the new runtime's first frame, against the
// bare embedder's new context; both kRestarts times in a process of its own.
void BM_RestartToFirstFrame(benchmark::State& state) {
  const std::vector<std::string> env =
      demoEnvironment({"MARROWVALE_FRAMES=1", std::string(bench::kRestartChild) + "=" + std::to_string(kRestarts)});
  const std::vector<std::string> bareEnv = bench::environment({}, false);
  std::vector<double> restarts, bareNew, bareEnd, ratios;
  bool bareFirst = true;
  for (auto _ : state) {
    bench::Launched bare, game;
    bench::inTurn(bareFirst, [&] { bare = bench::launch({kBare, std::to_string(kRestarts)}, bareEnv, "", 1); },
                  [&] { game = bench::launch({"/proc/self/exe"}, env, kDemo, 3); });
    std::vector<double> made = numbers(bare.output, 1, 1, 2), ended = numbers(bare.output, 1, 0, 2);
    std::vector<double> restarted = numbers(game.output, 0, 0, 1);
    if (!bare.ok || made.size() != kRestarts) {
      state.SkipWithError("the bare embedder did not run");
      return;
    }
    if (!game.ok || restarted.size() != kRestarts) {
      state.SkipWithError("the demo did not restart");
      return;
    }
    restarts.insert(restarts.end(), restarted.begin(), restarted.end());
    bareNew.insert(bareNew.end(), made.begin(), made.end());
    bareEnd.insert(bareEnd.end(), ended.begin(), ended.end());
    ratios.push_back(bench::summarize(restarted).median / bench::summarize(made).median);
  }
  bench::publish(state, "", restarts, ratios);
  bench::publish(state, "BM_BareEmbedderNewContext", bareNew, {});
  bench::publish(state, "BM_BareEmbedderEndContext", bareEnd, {});
  bench::note("BM_RestartToFirstFrame", "to the bare embedder's new context");
}
BENCHMARK(BM_RestartToFirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

namespace bench {

namespace {

// As a script would; the restart itself comes with the next main loop.
bool askRestart() {
  ScriptingCore* core = ScriptingCore::getInstance();
  JS::RootedValue ignored(core->getGlobalContext());
  return core->evalString("__restartVM();", &ignored);
}

}  // namespace

// The game's launch and frames as its run loop makes them, driven from here
// so each restart can be timed in the process.
int measureRestarts(int count, int fd) {
  AppDelegate app;
  mv_app_check_writable_path();
  app.configureGLContext();
  if (!app.finishLaunching()) return 1;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->mainLoop();
  for (int i = 0; i < count; ++i) {
    if (!askRestart()) return 1;
    auto start = std::chrono::steady_clock::now();
    director->mainLoop();  // the restart: the old runtime ends, the new one runs its scripts
    director->mainLoop();  // the new runtime's first frame
    double seconds = secondsSince(start);
    if (!ScriptingCore::getInstance()->isRunning()) return 1;
    dprintf(fd, "%.0f\n", seconds * 1e9);
  }
  director->end();
  director->mainLoop();
  return 0;
}

}  // namespace bench
