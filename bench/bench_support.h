// A running script host for benchmarks, rows timed in rounds that alternate
// with a baseline, and a reporter that prints every row per operation and as
// the median of its rounds' ratios to that baseline.
#pragma once

#include <benchmark/benchmark.h>
#include <js/CallArgs.h>
#include <js/PropertyAndElement.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/registrars.h"
#include "host/scripting_core.h"

namespace bench {

inline bool emptyNative(JSContext*, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}

// benchHolder.nop(): the baseline of every per-call row.
inline void registerBaseline(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject holder(cx, JS_NewPlainObject(cx));
  JS_DefineFunction(cx, holder, "nop", emptyNative, 0, 0);
  JS::RootedValue v(cx, JS::ObjectValue(*holder));
  JS_SetProperty(cx, global, "benchHolder", v);
}

// The game's registrars plus the baseline, started once for the whole run.
// benchLoopFor(body) makes `function (n) { for (...) body }` once per body
// and keeps it, so its compiled code stays warm from one row to the next.
inline ScriptingCore* host() {
  ScriptingCore* core = ScriptingCore::getInstance();
  if (!core->isRunning()) {
    for (sc_register_sth registrar : mv_app_registrars()) core->addRegistrar(registrar);
    core->addRegistrar(registerBaseline);
    core->startRuntime();
    JS::RootedValue ignored(core->getGlobalContext());
    core->evalString(
        "var benchLoops = {};"
        "function benchLoopFor(body) {"
        "  return benchLoops[body] || (benchLoops[body] = new Function('n', 'for (var i = 0; i < n; i++) ' + body));"
        "}",
        &ignored);
  }
  return core;
}

// The host with a file's own setup script run on it; a file keeps the result
// in a function-local static, so the script runs once.
inline ScriptingCore* hostWith(const char* setup) {
  ScriptingCore* core = host();
  JS::RootedValue ignored(core->getGlobalContext());
  core->evalString(setup, &ignored);
  return core;
}

constexpr int kCalls = 1000;
constexpr const char* kBaselineBody = "benchHolder.nop();";

// The loop of `body` (no single quotes), in the host's realm.
inline bool scriptLoop(const char* body, JS::MutableHandleValue fn) {
  std::string src = std::string("benchLoopFor('") + body + "')";
  return host()->evalString(src.c_str(), fn);
}

inline bool callLoop(JSContext* cx, JS::HandleValue fn, int n) {
  JS::RootedObject global(cx, host()->getGlobalObject());
  JS::RootedValueArray<1> args(cx);
  args[0].setInt32(n);
  JS::RootedValue rval(cx);
  return JS_CallFunctionValue(cx, global, fn, args, &rval);
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of a sample and its spread: half the interquartile range as a
// fraction of the median.
struct Summary {
  double median = 0;
  double spread = 0;
  size_t count = 0;
};

inline Summary summarize(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  auto quantile = [&](double q) {
    double at = q * double(v.size() - 1);
    size_t below = size_t(at);
    if (below + 1 >= v.size()) return v.back();
    return v[below] + (v[below + 1] - v[below]) * (at - double(below));
  };
  Summary s;
  s.median = quantile(0.5);
  s.count = v.size();
  if (s.median > 0) s.spread = (quantile(0.75) - quantile(0.25)) / 2 / s.median;
  return s;
}

// The rows runs added beside their own, in the order they were added.
inline std::vector<std::string>& addedRows() {
  static std::vector<std::string> inOrder;
  return inOrder;
}

// One row of the table as counters of a run: the median time per operation
// and of the ratios with their spread. The run's own row's counters are
// "seconds", "ratio", "spread" and "rounds"; a row it adds beside its own
// has its name and a dot before each (e.g. "BM_StartupExit.seconds").
inline void publish(benchmark::State& state, const std::string& row, const std::vector<double>& seconds,
                    const std::vector<double>& ratios) {
  if (!row.empty() && std::find(addedRows().begin(), addedRows().end(), row) == addedRows().end()) {
    addedRows().push_back(row);
  }
  const std::string prefix = row.empty() ? "" : row + ".";
  Summary time = summarize(seconds);
  state.counters[prefix + "seconds"] = time.median;
  state.counters[prefix + "rounds"] = double(std::max(time.count, ratios.size()));
  if (ratios.empty()) return;
  Summary ratio = summarize(ratios);
  state.counters[prefix + "ratio"] = ratio.median;
  state.counters[prefix + "spread"] = ratio.spread;
}

// What a row's ratio is taken against, when not the empty native, or why it
// has none.
inline std::map<std::string, std::string>& notes() {
  static std::map<std::string, std::string> byRow;
  return byRow;
}
inline void note(const std::string& row, const std::string& against) { notes()[row] = against; }

// Times a row in rounds: each round calls the empty native from a script
// loop and runs `round`, which does `ops` operations. The row's ratio is the
// median of its rounds' ratios, per operation, so load that comes and goes on
// a shared machine weighs on both halves of a round alike. The empty native's
// half is made about as long as the row's, so both are as likely to be
// interrupted.
template <class Round>
void alternate(benchmark::State& state, int64_t ops, Round&& round) {
  ScriptingCore* core = host();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  JS::RootedValue baseline(cx);
  if (!scriptLoop(kBaselineBody, &baseline)) {
    state.SkipWithError("the empty native's loop did not compile");
    return;
  }
  int calls = kCalls;
  auto base = [&] { return callLoop(cx, baseline, calls); };
  auto timed = [](auto&& half, double* spent) {
    auto start = std::chrono::steady_clock::now();
    bool ok = half();
    *spent = secondsSince(start);
    return ok;
  };
  // Warm (the loops' first calls run before their compiled code is ready),
  // then size the empty native's half.
  std::vector<double> baseWarm, rowWarm;
  auto warm = std::chrono::steady_clock::now();
  for (int i = 0; i < 3 || secondsSince(warm) < 0.005; ++i) {
    double b = 0, r = 0;
    if (!timed(base, &b) || !timed(round, &r)) {
      state.SkipWithError("a round failed");
      return;
    }
    baseWarm.push_back(b);
    rowWarm.push_back(r);
  }
  double longer = summarize(rowWarm).median / summarize(baseWarm).median;
  calls = int(kCalls * std::clamp(longer, 1.0, 10000.0));

  std::vector<double> seconds, ratios;
  seconds.reserve(size_t(state.max_iterations));
  ratios.reserve(size_t(state.max_iterations));
  bool baseFirst = true;
  for (auto _ : state) {
    // The halves take turns going first: neither gains from the other's
    // warming of caches and branch predictors.
    double baseSeconds = 0, rowSeconds = 0;
    bool ok = baseFirst ? timed(base, &baseSeconds) && timed(round, &rowSeconds)
                        : timed(round, &rowSeconds) && timed(base, &baseSeconds);
    baseFirst = !baseFirst;
    if (!ok) {
      state.SkipWithError("a round failed");
      return;
    }
    double perBase = baseSeconds / calls, perRow = rowSeconds / double(ops);
    seconds.push_back(perRow);
    ratios.push_back(perBase > 0 ? perRow / perBase : 0);
  }
  publish(state, "", seconds, ratios);
}

// Set in the environment of the processes the bench starts for a measure of
// its own: memory per bound node, and the game's restarts (the count).
constexpr const char* kMemoryChild = "MV_BENCH_MEMORY_CHILD";
constexpr const char* kRestartChild = "MV_BENCH_RESTART_CHILD";
void measureMemoryPerBoundNode(FILE* out);
// Writes the nanoseconds of each restart, a line each, to fd; the exit code.
int measureRestarts(int count, int fd);

// Prints one table: every row per operation and as the median of its
// rounds' ratios, with their spread; memory rows in bytes.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context& context) override {
    bool ok = ConsoleReporter::ReportContext(context);
    std::printf(
        "\nEach row is timed in rounds alternating with its baseline (the empty native\n"
        "unless noted); ratio: the median of the rounds' ratios; spread: half their\n"
        "interquartile range.\n\n");
    std::printf("%-50s %12s %10s %8s %8s\n", "row", "per op", "ratio", "spread", "rounds");
    std::fflush(stdout);
    return ok;
  }

  // Repeated runs of a row (--benchmark_repetitions) print their medians.
  void ReportRuns(const std::vector<Run>& runs) override {
    std::map<std::string, std::vector<const Run*>> byName;
    std::vector<std::string> order;
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.run_name.str();
      if (r.error_occurred) {
        std::printf("%-50s error: %s\n", name.c_str(), r.error_message.c_str());
        continue;
      }
      if (!byName.count(name)) order.push_back(name);
      byName[name].push_back(&r);
    }
    for (const std::string& name : order) {
      const std::vector<const Run*>& reps = byName[name];
      printRow(name, reps, "", reps.front()->run_name.function_name);
      for (const std::string& row : extraRows(*reps.front())) printRow(row, reps, row + ".", row);
    }
    std::fflush(stdout);
  }

  // The ratios of pairs of rows each file asked for.
  void printPairs(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    if (!pairs.empty()) std::printf("\nother ratios (same run):\n");
    for (const auto& [name, other] : pairs) {
      auto a = seconds_.find(name), b = seconds_.find(other);
      if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) continue;
      std::printf("  %-44s / %-36s = %.2f\n", name.c_str(), other.c_str(), a->second / b->second);
    }
  }

 private:
  // The rows a run added beside its own, in the order it added them.
  static std::vector<std::string> extraRows(const Run& run) {
    std::vector<std::string> rows;
    for (const std::string& row : addedRows()) {
      if (run.counters.count(row + ".seconds")) rows.push_back(row);
    }
    return rows;
  }

  static double counter(const Run& run, const std::string& key, double fallback = -1) {
    auto c = run.counters.find(key);
    return c == run.counters.end() ? fallback : double(c->second.value);
  }

  static double median(const std::vector<const Run*>& reps, const std::string& key) {
    std::vector<double> values;
    for (const Run* r : reps) {
      double v = counter(*r, key);
      if (v >= 0) values.push_back(v);
    }
    return values.empty() ? -1 : summarize(values).median;
  }

  void printRow(const std::string& name, const std::vector<const Run*>& reps, const std::string& prefix,
                const std::string& noteKey) {
    double bytes = median(reps, prefix + "bytes_per_object");
    if (bytes >= 0) {
      std::printf("%-50s %12.0f bytes per object\n", name.c_str(), bytes);
      return;
    }
    double seconds = median(reps, prefix + "seconds");
    if (seconds < 0) {
      // A row that publishes nothing: Google Benchmark's own time per iteration.
      const Run& r = *reps.front();
      seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    seconds_[name] = seconds;
    std::printf("%-50s %s", name.c_str(), duration(seconds).c_str());
    double ratio = median(reps, prefix + "ratio");
    if (ratio >= 0) {
      std::printf(" %8.2f x %7.1f%%", ratio, 100 * median(reps, prefix + "spread"));
    } else {
      std::printf(" %10s %8s", "", "");
    }
    double rounds = median(reps, prefix + "rounds");
    if (rounds >= 0) std::printf(" %8.0f", rounds);
    auto against = notes().find(noteKey);
    if (against != notes().end()) std::printf("  (%s)", against->second.c_str());
    std::printf("\n");
  }

  static std::string duration(double seconds) {
    char text[32];
    if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%9.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6) std::snprintf(text, sizeof text, "%9.2f us", seconds * 1e6);
    else std::snprintf(text, sizeof text, "%9.1f ns", seconds * 1e9);
    return text;
  }

  std::map<std::string, double> seconds_;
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
