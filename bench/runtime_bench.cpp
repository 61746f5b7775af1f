// Costs beyond single calls: value-map conversions, full collections with
// many bound objects, memory per bound object, and the demo's start-up.
#include <js/CompilationAndEvaluation.h>
#include <js/GCAPI.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "Value.h"
#include "bench/bench_support.h"
#include "convert/conversions.h"

extern char** environ;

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
  for (auto _ : state) {
    v = ValueMap_to_jsval(cx, map);
    if (!v.isObject()) {
      state.SkipWithError("conversion failed");
      break;
    }
  }
}
BENCHMARK(BM_ValueMap100_ToScript);

void BM_ValueMap100_FromScript(benchmark::State& state) {
  ScriptingCore* core = bench::host();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  JS::RootedValue v(cx, ValueMap_to_jsval(cx, hundredKeys()));
  for (auto _ : state) {
    cocos2d::ValueMap out;
    if (!jsval_to_ValueMap(cx, v, &out) || out.size() != 100) {
      state.SkipWithError("conversion failed");
      break;
    }
    benchmark::DoNotOptimize(out);
  }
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
  JSContext* cx = bench::host()->getGlobalContext();
  for (auto _ : state) JS_GC(cx);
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
    char path[] = "/tmp/marrowvale-bench-memory-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
      state.SkipWithError("no temporary file");
      break;
    }
    std::string flag = std::string(bench::kMemoryChild) + "=1";
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(flag.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    pid_t pid = 0;
    int status = 0;
    bool ran = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data()) == 0 &&
               waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    double total = 0, malloced = 0, heap = 0;
    FILE* in = fdopen(fd, "r");
    std::rewind(in);
    ran = ran && std::fscanf(in, "%lf %lf %lf", &total, &malloced, &heap) == 3;
    std::fclose(in);
    std::remove(path);
    if (!ran) {
      state.SkipWithError("the measuring process failed");
      break;
    }
    state.counters["bytes_per_object"] = total;
    state.counters["malloc_bytes_per_object"] = malloced;
    state.counters["gc_heap_bytes_per_object"] = heap;
  }
}
BENCHMARK(BM_MemoryPerBoundObject)->Iterations(1)->Unit(benchmark::kMillisecond);

// The demo in examples/ from process start to the end of its first frame
// (and its exit).
void BM_StartupToFirstFrame(benchmark::State& state) {
  std::string binary = std::string(MV_BINARY_DIR) + "/marrowvale";
  std::string dir = std::string(MV_SOURCE_DIR) + "/examples";
  std::string writable = std::string(MV_BINARY_DIR) + "/bench-demo-data/";
  std::vector<std::string> env = {"MARROWVALE_FRAMES=1", "MARROWVALE_WRITABLE_PATH=" + writable};
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "MARROWVALE_", 11) != 0) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {binary.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data()) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the demo did not run");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

bench::RatioPair r1("BM_FullGC/100000/iterations:10", "BM_FullGC/10000/iterations:10");

}  // namespace
