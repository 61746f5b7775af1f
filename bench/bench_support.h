// A running script host for benchmarks, and a reporter that prints every
// result per operation and as a ratio to the empty native measured in the
// same run.
#pragma once

#include <benchmark/benchmark.h>
#include <js/CallArgs.h>
#include <js/PropertyAndElement.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/registrars.h"
#include "host/scripting_core.h"

namespace bench {

inline bool emptyNative(JSContext*, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}

// benchHolder.nop(): the baseline every ratio is taken against.
inline void registerBaseline(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject holder(cx, JS_NewPlainObject(cx));
  JS_DefineFunction(cx, holder, "nop", emptyNative, 0, 0);
  JS::RootedValue v(cx, JS::ObjectValue(*holder));
  JS_SetProperty(cx, global, "benchHolder", v);
}

// The game's registrars plus the baseline, started once for the whole run.
inline ScriptingCore* host() {
  ScriptingCore* core = ScriptingCore::getInstance();
  if (!core->isRunning()) {
    for (sc_register_sth registrar : mv_app_registrars()) core->addRegistrar(registrar);
    core->addRegistrar(registerBaseline);
    core->startRuntime();
  }
  return core;
}

// An iteration that does n operations: results are then per operation.
inline void perOperation(benchmark::State& state, int64_t n) {
  state.SetItemsProcessed(state.iterations() * n);
}

constexpr const char* kBaseline = "BM_EmptyNative";

// Set in the environment of the process that measures memory per bound node.
constexpr const char* kMemoryChild = "MV_BENCH_MEMORY_CHILD";
void measureMemoryPerBoundNode(FILE* out);

// Collects each benchmark's time per operation, then prints the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.iterations <= 0 || r.error_occurred) continue;
      // The machine's clock and load drift: of repeated runs the best one
      // counts, for every row and for the baseline alike.
      const std::string name = r.run_name.str();
      bool seen = results_.count(name) != 0;
      Result& out = results_[name];
      double seconds;
      auto items = r.counters.find("items_per_second");
      if (items != r.counters.end() && items->second.value > 0) {
        seconds = 1.0 / items->second.value;
      } else {
        seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      }
      if (!seen || seconds < out.seconds) out.seconds = seconds;
      auto bytes = r.counters.find("bytes_per_object");
      out.memory = bytes != r.counters.end();
      if (out.memory && (!seen || bytes->second.value < out.bytes)) out.bytes = bytes->second.value;
      if (!seen) order_.push_back(name);
    }
  }

  // Every timing per operation and as a ratio to the baseline; memory
  // results as bytes; then the extra pairs each file asked for.
  void printRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    auto base = results_.find(kBaseline);
    std::printf("\nper operation, and as a ratio to %s (same run):\n", kBaseline);
    for (const std::string& name : order_) {
      const Result& r = results_.at(name);
      if (r.memory) {
        std::printf("  %-52s %9.0f bytes per object\n", name.c_str(), r.bytes);
      } else if (base != results_.end() && base->second.seconds > 0) {
        std::printf("  %-52s %s %14.1f x\n", name.c_str(), duration(r.seconds).c_str(),
                    r.seconds / base->second.seconds);
      } else {
        std::printf("  %-52s %s\n", name.c_str(), duration(r.seconds).c_str());
      }
    }
    if (!pairs.empty()) std::printf("\nother ratios (same run):\n");
    for (const auto& [name, other] : pairs) {
      auto a = results_.find(name), b = results_.find(other);
      if (a == results_.end() || b == results_.end() || b->second.seconds <= 0) continue;
      std::printf("  %-44s / %-36s = %.2f\n", name.c_str(), other.c_str(),
                  a->second.seconds / b->second.seconds);
    }
  }

 private:
  static std::string duration(double seconds) {
    char text[32];
    if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%9.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6) std::snprintf(text, sizeof text, "%9.2f us", seconds * 1e6);
    else std::snprintf(text, sizeof text, "%9.1f ns", seconds * 1e9);
    return text;
  }

  struct Result {
    double seconds = 0;
    bool memory = false;
    double bytes = 0;
  };
  std::map<std::string, Result> results_;
  std::vector<std::string> order_;
};

// Ratio pairs each benchmark file adds at static-initialisation time.
inline std::vector<std::pair<std::string, std::string>>& ratioPairs() {
  static std::vector<std::pair<std::string, std::string>> pairs;
  return pairs;
}
struct RatioPair {
  RatioPair(std::string name, std::string other) {
    ratioPairs().emplace_back(std::move(name), std::move(other));
  }
};

}  // namespace bench
