// Per-call cost of generated natives, as a ratio to an empty native method.
// Each iteration runs a script loop of kCalls calls; times are per call.
#include <js/CompilationAndEvaluation.h>
#include <js/SourceText.h>

#include <cstring>
#include <string>

#include "auto/jsb_cocos2dx_auto.h"
#include "bench/bench_support.h"

namespace {

constexpr int kCalls = 1000;

bool emptyNative(JSContext*, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}

void registerBench(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject holder(cx, JS_NewPlainObject(cx));
  JS_DefineFunction(cx, holder, "nop", emptyNative, 0, 0);
  JS::RootedValue v(cx, JS::ObjectValue(*holder));
  JS_SetProperty(cx, global, "benchHolder", v);
}

ScriptingCore* benchHost() {
  ScriptingCore* core = ScriptingCore::getInstance();
  if (!core->isRunning()) {
    core->addRegistrar(js_cocos2dx_registerAll);
    core->addRegistrar(registerBench);
    core->startRuntime();
    JS::RootedValue ignored(core->getGlobalContext());
    core->evalString(
        "var benchNode = new cc.Node(); var benchParent = new cc.Node();"
        "for (var c = 0; c < 10; c++) benchParent.addChild(new cc.Node());"
        "function benchLoop(body) { return new Function('n', 'for (var i = 0; i < n; i++) ' + body); }",
        &ignored);
  }
  return core;
}

void runLoop(benchmark::State& state, const char* body) {
  ScriptingCore* core = benchHost();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  JS::RootedObject global(cx, core->getGlobalObject());
  JS::RootedValue fn(cx);
  std::string src = std::string("benchLoop('") + body + "')";
  if (!core->evalString(src.c_str(), &fn)) {
    state.SkipWithError("loop did not compile");
    return;
  }
  JS::RootedValueArray<1> args(cx);
  args[0].setInt32(kCalls);
  JS::RootedValue rval(cx);
  for (auto _ : state) {
    if (!JS_CallFunctionValue(cx, global, fn, args, &rval)) {
      state.SkipWithError("loop threw");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  state.counters["ns_per_call"] = benchmark::Counter(
      double(state.iterations()) * kCalls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EmptyNative(benchmark::State& s) { runLoop(s, "benchHolder.nop();"); }
void BM_GetTag(benchmark::State& s) { runLoop(s, "benchNode.getTag();"); }
void BM_SetTag(benchmark::State& s) { runLoop(s, "benchNode.setTag(1);"); }
void BM_TwoArgDefaults(benchmark::State& s) { runLoop(s, "benchNode.removeChildByTag(99, true);"); }
void BM_GetChildren10(benchmark::State& s) { runLoop(s, "benchParent.getChildren();"); }
BENCHMARK(BM_EmptyNative);
BENCHMARK(BM_GetTag);
BENCHMARK(BM_SetTag);
BENCHMARK(BM_TwoArgDefaults);
BENCHMARK(BM_GetChildren10);

bench::RatioPair r1("BM_GetTag", "BM_EmptyNative");
bench::RatioPair r2("BM_SetTag", "BM_EmptyNative");
bench::RatioPair r3("BM_TwoArgDefaults", "BM_EmptyNative");
bench::RatioPair r4("BM_GetChildren10", "BM_EmptyNative");

}  // namespace
