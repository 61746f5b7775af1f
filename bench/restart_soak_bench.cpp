// The game restarting its script runtime 300 times, each run leaving behind
// what a restart must let go of (tests/support/left_at_restart.h): the time a
// restart takes, and the resident memory after the 5th, 50th and 300th.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/process.h"
#include "tests/support/left_at_restart.h"

namespace {

const std::string kGame = std::string(MV_BINARY_DIR) + "/marrowvale";
constexpr int kRestarts = 300;

const char* kMain = R"JS(
var director = cc.Director.getInstance();
var scene = new cc.Scene();
director.runWithScene(scene);
leaveHoldsBehind(scene);
scene.scheduleOnce(function () { __restartVM(); }, 0);
)JS";

void BM_RestartSoak300(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::path(MV_BINARY_DIR) / "bench-restart-soak";
  std::filesystem::create_directories(dir / "script");
  std::ofstream(dir / "script" / "jsb_boot.js") << "";
  std::ofstream(dir / "main.js") << gametest::kLeaveHoldsBehind << kMain;
  // A cycle takes three frames; the bound leaves room for every restart.
  const std::vector<std::string> env = bench::environment(
      {"MARROWVALE_FRAMES=" + std::to_string(kRestarts * 4), "MARROWVALE_TRACE_RSS=1",
       "MARROWVALE_WRITABLE_PATH=" + (dir / "writable").string() + "/", "MARROWVALE_STEAM=off"},
      true);
  for (auto _ : state) {
    bench::Launched game = bench::launch({kGame}, env, dir.string(), 2);
    std::vector<long> kb;
    const std::string marker = "trace: rss-kb ";
    for (size_t at = game.output.find(marker); at != std::string::npos; at = game.output.find(marker, at + 1)) {
      kb.push_back(std::atol(game.output.c_str() + at + marker.size()));
    }
    if (!game.ok || kb.size() <= kRestarts) {
      state.SkipWithError("the game did not restart 300 times");
      return;
    }
    bench::publish(state, "", {game.exited / kRestarts}, {});
    char figures[128];
    std::snprintf(figures, sizeof figures, "per restart; rss-kb after restart 5: %ld, 50: %ld, 300: %ld", kb[5],
                  kb[50], kb[kRestarts]);
    bench::note("BM_RestartSoak300", figures);
  }
}
BENCHMARK(BM_RestartSoak300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
