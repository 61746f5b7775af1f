// A frame of the scheduler beside paused targets (a pushed scene's nodes,
// each with a timer and an update): it costs what it runs.
#include <vector>

#include "Scheduler.h"
#include "bench/bench_support.h"

namespace {

// One tick with 100 running targets, each with a timer and an update, and n
// paused ones beside them.
void BM_SchedulerFrameBesidePaused(benchmark::State& state) {
  auto* scheduler = new cocos2d::Scheduler();
  const int64_t paused = state.range(0), running = 100;
  std::vector<char> targets(size_t(running + paused));
  int64_t calls = 0;
  auto count = [&calls](float) { ++calls; };
  for (int64_t i = 0; i < running + paused; ++i) {
    // The running ones spread among the paused, as scenes come and go.
    const bool isPaused = i % (paused / running + 1) != 0 || i / (paused / running + 1) >= running;
    void* target = &targets[size_t(i)];
    scheduler->schedule(count, target, 0.0f, isPaused, "tick");
    scheduler->scheduleUpdateFunction(count, target, 0, isPaused);
  }
  for (auto _ : state) scheduler->update(1.0f / 60);
  if (calls != 2 * running * int64_t(state.iterations())) state.SkipWithError("a paused target ran");
  scheduler->release();
}
BENCHMARK(BM_SchedulerFrameBesidePaused)->Arg(0)->Arg(10000);

bench::RatioPair r1("BM_SchedulerFrameBesidePaused/10000", "BM_SchedulerFrameBesidePaused/0");

}  // namespace
