#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"

int main(int argc, char** argv) {
  if (std::getenv(bench::kMemoryChild)) {
    bench::measureMemoryPerBoundNode(stdout);
    delete ScriptingCore::peekInstance();
    return 0;
  }
  // Five runs of every row unless told otherwise; the table keeps the best.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  bool told = false;
  for (int i = 1; i < argc; ++i) told |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  if (!told) args.push_back(repetitions.data());
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios(bench::ratioPairs());
  benchmark::Shutdown();
  delete ScriptingCore::peekInstance();
  return 0;
}
