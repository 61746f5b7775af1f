// Costs beyond single calls: value-map conversions, full collections with
// many bound objects and memory per bound object.
#include <js/GCAPI.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "Value.h"
#include "bench/bench_support.h"
#include "bench/process.h"
#include "convert/conversions.h"

namespace {

cocos2d::ValueMap hundredKeys() {
  cocos2d::ValueMap map;
  for (int i = 0; i < 100; ++i) {
    std::string key = "key" + std::to_string(i);
    switch (i % 4) {
      case 0: map[key] = cocos2d::Value(i); break;
      case 1: map[key] = cocos2d::Value(i * 0.5); break;
      case 2: map[key] = cocos2d::Value("text " + std::to_string(i)); break;
      default: map[key] = cocos2d::Value(i % 2 == 0); break;
    }
  }
  return map;
}

void BM_ValueMap100_ToScript(benchmark::State& state) {
  ScriptingCore* core = bench::host();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  cocos2d::ValueMap map = hundredKeys();
  JS::RootedValue v(cx);
  bench::alternate(state, 1, [&] {
    v = ValueMap_to_jsval(cx, map);
    return v.isObject();
  });
}
BENCHMARK(BM_ValueMap100_ToScript);

void BM_ValueMap100_FromScript(benchmark::State& state) {
  ScriptingCore* core = bench::host();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  JS::RootedValue v(cx, ValueMap_to_jsval(cx, hundredKeys()));
  bench::alternate(state, 1, [&] {
    cocos2d::ValueMap out;
    bool ok = jsval_to_ValueMap(cx, v, &out) && out.size() == 100;
    benchmark::DoNotOptimize(out);
    return ok;
  });
}
BENCHMARK(BM_ValueMap100_FromScript);

// n bound nodes, kept by a script array for the benchmark's length.
class BoundNodes {
 public:
  explicit BoundNodes(int n) {
    ScriptingCore* core = bench::host();
    std::string src = "var benchPopulation = []; for (var i = 0; i < " + std::to_string(n) +
                      "; i++) benchPopulation.push(new cc.Node()); benchPopulation.length";
    JS::RootedValue made(core->getGlobalContext());
    ok_ = core->evalString(src.c_str(), &made) && made.isInt32() && made.toInt32() == n;
  }
  ~BoundNodes() {
    ScriptingCore* core = bench::host();
    JS::RootedValue ignored(core->getGlobalContext());
    core->evalString("benchPopulation = null;", &ignored);
    // The engine objects die with the pool's drain and take their bindings along.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    JS_GC(core->getGlobalContext());
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

void BM_FullGC(benchmark::State& state) {
  BoundNodes nodes(int(state.range(0)));
  if (!nodes.ok()) {
    state.SkipWithError("population not made");
    return;
  }
  // No rounds with the empty native here: a full collection drops compiled
  // code, the empty native's loop's too, which would then run cold.
  JSContext* cx = bench::host()->getGlobalContext();
  std::vector<double> seconds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    JS_GC(cx);
    seconds.push_back(bench::secondsSince(start));
  }
  bench::publish(state, "", seconds, {});
  bench::note("BM_FullGC", "no ratio: a collection drops the empty native's compiled code");
}
BENCHMARK(BM_FullGC)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

// Bytes the allocator has handed out and not taken back.
double mallocBytes() {
  struct mallinfo2 info = mallinfo2();
  return double(info.uordblks) + double(info.hblkhd);
}

}  // namespace

namespace bench {

// Memory 100,000 bound nodes take (engine object, binding record, root,
// script object), per node, after a full GC: the allocator's bytes in use
// plus the collector's heap. Resident memory would hide the reuse of pages
// the benchmarks before freed. Writes "<total> <malloc> <gc heap>".
void measureMemoryPerBoundNode(FILE* out) {
  constexpr int kCount = 100000;
  JSContext* cx = bench::host()->getGlobalContext();
  JS_GC(cx);
  double mallocBefore = mallocBytes();
  double heapBefore = JS_GetGCParameter(cx, JSGC_BYTES);
  BoundNodes nodes(kCount);
  JS_GC(cx);
  double mallocGrowth = mallocBytes() - mallocBefore;
  double heapGrowth = JS_GetGCParameter(cx, JSGC_BYTES) - heapBefore;
  if (!nodes.ok()) return;
  std::fprintf(out, "%f %f %f\n", (mallocGrowth + heapGrowth) / kCount, mallocGrowth / kCount,
               heapGrowth / kCount);
}

}  // namespace bench

namespace {

// Measured in a process of its own: the binding records, roots and arrays
// that earlier benchmarks freed stay with their pools for reuse, and would
// hide what a new binding costs.
void BM_MemoryPerBoundObject(benchmark::State& state) {
  for (auto _ : state) {
    bench::Launched child = bench::launch({"/proc/self/exe"}, bench::environment({std::string(bench::kMemoryChild) + "=1"}, false), "", 1);
    double total = 0, malloced = 0, heap = 0;
    if (!child.ok || std::sscanf(child.output.c_str(), "%lf %lf %lf", &total, &malloced, &heap) != 3) {
      state.SkipWithError("the measuring process failed");
      break;
    }
    state.counters["bytes_per_object"] = total;
    state.counters["malloc_bytes_per_object"] = malloced;
    state.counters["gc_heap_bytes_per_object"] = heap;
  }
}
BENCHMARK(BM_MemoryPerBoundObject)->Iterations(1)->Unit(benchmark::kMillisecond);

bench::RatioPair r1("BM_FullGC/100000/iterations:10", "BM_FullGC/10000/iterations:10");

}  // namespace
