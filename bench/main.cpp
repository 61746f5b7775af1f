/*
 * Runs the registered benchmarks, unless an environment variable makes this process a child that
 * takes one measurement and exits.
 */
#include <cstdlib>

#include "bench/bench_support.h"

int main(int argc, char** argv) {
  if (std::getenv(bench::kMemoryChild)) {
    bench::measureMemoryPerBoundNode(stdout);
    delete ScriptingCore::peekInstance();
    return 0;
  }
  if (const char* restarts = std::getenv(bench::kRestartChild)) {
    // Text that is not a number counts as 0 restarts.
    return bench::measureRestarts(std::atoi(restarts), 3);
  }
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so anything left is a mistyped argument.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printPairs(bench::ratioPairs());
  benchmark::Shutdown();
  delete ScriptingCore::peekInstance();
  return 0;
}
