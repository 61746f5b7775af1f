// A running script host for benchmarks, and a reporter that prints each
// result as a ratio to a baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "manual/ScriptingCore.h"

namespace bench {

inline ScriptingCore* host() {
  ScriptingCore* core = ScriptingCore::getInstance();
  if (!core->isRunning()) core->startRuntime();
  return core;
}

// Collects per-iteration times by benchmark name, then prints ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
        times_[r.benchmark_name()] = r.GetAdjustedRealTime();
      }
    }
  }
  // Prints "name / baseline = ratio" for every pair that was measured.
  void printRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    std::printf("\nratios (same run):\n");
    for (const auto& [name, base] : pairs) {
      auto a = times_.find(name), b = times_.find(base);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("  %-44s / %-36s = %.2f\n", name.c_str(), base.c_str(), a->second / b->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

// Ratio pairs each benchmark file adds at static-initialisation time.
inline std::vector<std::pair<std::string, std::string>>& ratioPairs() {
  static std::vector<std::pair<std::string, std::string>> pairs;
  return pairs;
}
struct RatioPair {
  RatioPair(std::string name, std::string base) {
    ratioPairs().emplace_back(std::move(name), std::move(base));
  }
};

}  // namespace bench
