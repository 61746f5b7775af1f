// Per-call cost of generated natives, as a ratio to an empty native method.
// Each round runs a script loop of kCalls calls; times are per call.
#include "AutoreleasePool.h"
#include "bench/bench_support.h"

namespace {

using bench::kCalls;

ScriptingCore* benchHost() {
  static ScriptingCore* const core = bench::hostWith(
      // Retained: the constructor rows drain the frame's pool.
      "var benchNode = new cc.Node(); var benchParent = new cc.Node(); var benchPoint = {x: 1, y: 2, z: 3};"
      "benchNode.retain(); benchParent.retain();"
      "var benchChild = new cc.Node(); benchChild.retain && benchChild.retain();"
      "for (var c = 0; c < 10; c++) benchParent.addChild(new cc.Node());"
      "var benchKid = benchParent.getChildren()[0];"
      "var benchSprite = new cc.Sprite(); benchSprite.retain();"
      "var BenchSub = function () { cc.Node.prototype.ctor.call(this); };"
      "BenchSub.prototype = Object.create(cc.Node.prototype);"
      "var benchSub = new BenchSub(); benchSub.retain();"
      "class BenchNodeClass extends cc.Node {}"
      "var benchSum = 0;");
  return core;
}

// Rounds of kCalls calls of `body`, alternating with the empty native's.
// With drain, each round ends as a frame does: the pool lets go of the
// engine objects the round made, so memory stays flat (and that is timed).
void runLoop(benchmark::State& state, const char* body, bool drain = false) {
  ScriptingCore* core = benchHost();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  JS::RootedValue fn(cx);
  if (!bench::scriptLoop(body, &fn)) {
    state.SkipWithError("loop did not compile");
    return;
  }
  bench::alternate(state, kCalls, [&] {
    bool ok = bench::callLoop(cx, fn, kCalls);
    if (drain) cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    return ok;
  });
}

void BM_EmptyNative(benchmark::State& s) { runLoop(s, "benchHolder.nop();"); }
void BM_GetTag(benchmark::State& s) { runLoop(s, "benchNode.getTag();"); }
void BM_SetTag(benchmark::State& s) { runLoop(s, "benchNode.setTag(1);"); }
void BM_TwoNumberSetter_setScale(benchmark::State& s) { runLoop(s, "benchNode.setScale(1.5, 2);"); }
void BM_TwoArgDefaults(benchmark::State& s) { runLoop(s, "benchNode.removeChildByTag(99, true);"); }
// Results used, as game code uses them (the JIT fences a used native result
// unless told not to).
void BM_GetTagUsed(benchmark::State& s) { runLoop(s, "benchSum += benchNode.getTag();"); }
void BM_GetTagUsedSprite(benchmark::State& s) { runLoop(s, "benchSum += benchSprite.getTag();"); }
// `this` is a plain object of a script subclass, bound by its ctor.
void BM_GetTagUsedSubclass(benchmark::State& s) { runLoop(s, "benchSum += benchSub.getTag();"); }
void BM_SetTagSubclass(benchmark::State& s) { runLoop(s, "benchSub.setTag(3);"); }
void BM_GetParentUsed(benchmark::State& s) {
  runLoop(s, "if (benchKid.getParent() !== benchParent) throw 0;");
}
void BM_GetPositionUsed(benchmark::State& s) { runLoop(s, "benchSum += benchNode.getPosition().x;"); }
void BM_GetChildren10Used(benchmark::State& s) {
  runLoop(s, "benchSum += benchParent.getChildren().length;");
}
void BM_SetPositionX(benchmark::State& s) { runLoop(s, "benchNode.setPositionX(1.5);"); }
// An object argument: converting it may run script, so the node is held.
void BM_SetPosition3D(benchmark::State& s) { runLoop(s, "benchNode.setPosition3D(benchPoint);"); }
// A value-object result: a new {x, y} per call.
void BM_ObjectResult_getPosition(benchmark::State& s) { runLoop(s, "benchNode.getPosition();"); }
// An engine-object result: the bound parent is found, not made.
void BM_ObjectResult_getParent(benchmark::State& s) { runLoop(s, "benchKid.getParent();"); }
void BM_GetChildren10(benchmark::State& s) { runLoop(s, "benchParent.getChildren();"); }
// One add and one remove per operation; the child is retained, so it lives on.
void BM_AddRemoveChildChurn(benchmark::State& s) {
  runLoop(s, "benchParent.addChild(benchChild); benchParent.removeChild(benchChild, false);");
}
// One engine-object argument of one signature, checked for its class: the
// child is no child of the parent, so the engine call does nothing.
void BM_EngineObjectArgument(benchmark::State& s) { runLoop(s, "benchParent.removeChild(benchChild, false);"); }
// A script constructor: engine object, script object, binding and root; the
// objects end with the round's drain.
void BM_ConstructNode(benchmark::State& s) { runLoop(s, "new cc.Node();", true); }
// The same through a script class's super(): its prototype read from new.target.
void BM_ConstructNodeSubclass(benchmark::State& s) { runLoop(s, "new BenchNodeClass();", true); }
BENCHMARK(BM_EmptyNative);
BENCHMARK(BM_GetTag);
BENCHMARK(BM_SetTag);
BENCHMARK(BM_TwoNumberSetter_setScale);
BENCHMARK(BM_TwoArgDefaults);
BENCHMARK(BM_GetTagUsed);
BENCHMARK(BM_GetTagUsedSprite);
BENCHMARK(BM_GetTagUsedSubclass);
BENCHMARK(BM_SetTagSubclass);
BENCHMARK(BM_GetParentUsed);
BENCHMARK(BM_GetPositionUsed);
BENCHMARK(BM_GetChildren10Used);
BENCHMARK(BM_SetPositionX);
BENCHMARK(BM_SetPosition3D);
BENCHMARK(BM_ObjectResult_getPosition);
BENCHMARK(BM_ObjectResult_getParent);
BENCHMARK(BM_GetChildren10);
BENCHMARK(BM_AddRemoveChildChurn);
BENCHMARK(BM_EngineObjectArgument);
BENCHMARK(BM_ConstructNode);
BENCHMARK(BM_ConstructNodeSubclass);

}  // namespace
