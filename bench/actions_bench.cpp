// Starting, stopping and pausing one node's actions from script while other
// nodes of the running scene move: the cost should not grow with the crowd.
// And a frame of the action manager beside paused nodes: it costs what it
// steps. And a cut-scene of steps aimed at a big layer, made and cloned: it
// costs what it holds, not what the layer holds.
#include <vector>

#include "AutoreleasePool.h"
#include "Director.h"
#include "nodes/Layer.h"
#include "Node.h"
#include "Scene.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "actions/ActionTransform.h"
#include "bench/bench_support.h"
#include "host/proxy.h"

namespace {

ScriptingCore* actionsHost() {
  static ScriptingCore* const core = bench::hostWith(
      "var benchStage = new cc.Scene(); benchStage.retain();"
      "var benchMover = new cc.Node(); benchMover.retain();"
      "var benchMove = cc.MoveBy.create(1, {x: 1, y: 0}); benchMove.retain();");
  return core;
}

template <class T>
T* stageNative(const char* name) {
  ScriptingCore* core = actionsHost();
  JSContext* cx = core->getGlobalContext();
  JS::RootedValue v(cx);
  if (!core->evalString(name, &v) || !v.isObject()) return nullptr;
  JSProxyEntry* entry = jsb_find_proxy_by_object(&v.toObject());
  return entry ? dynamic_cast<T*>(entry->ptr) : nullptr;
}

// n nodes of the running scene, each moving for ever, and the mover beside them.
class Crowd {
 public:
  explicit Crowd(int n) {
    auto* director = cocos2d::Director::getInstance();
    _stage = stageNative<cocos2d::Scene>("benchStage");
    _mover = stageNative<cocos2d::Node>("benchMover");
    if (!_stage || !_mover) return;
    if (director->getRunningScene() != _stage) {
      director->runWithScene(_stage);
      director->drawScene();
    }
    for (int i = 0; i < n; ++i) {
      auto* node = new cocos2d::Node();
      _stage->addChild(node);
      node->release();
      node->runAction(cocos2d::RepeatForever::create(cocos2d::MoveBy::create(1.0f, cocos2d::Vec2(1, 0))));
    }
    _stage->addChild(_mover);
  }
  ~Crowd() {
    if (_stage) _stage->removeAllChildren();
  }
  bool ok() const { return _stage && _mover && _mover->isRunning(); }

 private:
  cocos2d::Scene* _stage = nullptr;
  cocos2d::Node* _mover = nullptr;
};

void runWithCrowd(benchmark::State& state, const char* setup, const char* body) {
  ScriptingCore* core = actionsHost();
  JSContext* cx = core->getGlobalContext();
  JSAutoRealm realm(cx, core->getGlobalObject());
  Crowd crowd(int(state.range(0)));
  JS::RootedValue ignored(cx), fn(cx);
  if (!crowd.ok() || !core->evalString(setup, &ignored)) return state.SkipWithError("no crowd");
  if (!bench::scriptLoop(body, &fn)) return state.SkipWithError("loop did not compile");
  bench::alternate(state, bench::kCalls, [&] { return bench::callLoop(cx, fn, bench::kCalls); });
}

// One start and one stop per operation, as the reporter's script did them.
void BM_RunAndStopAction(benchmark::State& state) {
  runWithCrowd(state, "benchMover.stopAllActions();",
               "benchMover.runAction(benchMove); benchMover.stopAllActions();");
}
BENCHMARK(BM_RunAndStopAction)->Arg(0)->Arg(2000)->Arg(10000);

// A pause and a resume of a node running an action, as each scene change
// does for every node of the scene.
void BM_PauseAndResumeNode(benchmark::State& state) {
  runWithCrowd(state, "benchMover.runAction(benchMove);", "benchMover.pause(); benchMover.resume();");
}
BENCHMARK(BM_PauseAndResumeNode)->Arg(0)->Arg(2000)->Arg(10000);

// One update of an action manager with 100 nodes moving and n paused ones
// (a pushed scene's, or nodes a scene left behind).
void BM_ActionFrameBesidePaused(benchmark::State& state) {
  auto* manager = new cocos2d::ActionManager();
  std::vector<cocos2d::Node*> nodes;
  const int64_t paused = state.range(0), running = 100;
  for (int64_t i = 0; i < running + paused; ++i) {
    auto* node = new cocos2d::Node();
    nodes.push_back(node);
    // The running ones spread among the paused, as scenes come and go.
    const bool isPaused = i % (paused / running + 1) != 0 || i / (paused / running + 1) >= running;
    auto* move = cocos2d::MoveBy::create(1.0f, cocos2d::Vec2(1, 0));
    manager->addAction(cocos2d::RepeatForever::create(move), node, isPaused);
  }
  for (auto _ : state) manager->update(1.0f / 60);
  manager->release();
  for (cocos2d::Node* node : nodes) node->release();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_ActionFrameBesidePaused)->Arg(0)->Arg(10000);

// A layer of n nodes: itself and n - 1 children.
cocos2d::Layer* layerOf(int64_t n) {
  actionsHost();  // the director the nodes take their scheduler from
  auto* layer = new cocos2d::Layer();
  for (int64_t i = 1; i < n; ++i) {
    auto* node = new cocos2d::Node();
    layer->addChild(node);
    node->release();
  }
  return layer;
}

constexpr int kSteps = 1000;

// kSteps steps, each aimed at layer by a targeted action, joined by a
// sequence or a spawn.
cocos2d::FiniteTimeAction* stepsAt(cocos2d::Node* layer, bool spawn) {
  cocos2d::Vector<cocos2d::FiniteTimeAction*> steps;
  for (int i = 0; i < kSteps; ++i) {
    auto* move = cocos2d::MoveBy::create(0.01f, cocos2d::Vec2(1, 0));
    steps.pushBack(cocos2d::TargetedAction::create(layer, move));
  }
  if (spawn) return cocos2d::Spawn::create(steps);
  return cocos2d::Sequence::create(steps);
}

// Made (or cloned) and freed again, on a layer of range(0) nodes; range(1)
// picks a sequence (0) or a spawn (1).
void targetedSteps(benchmark::State& state, bool clone) {
  auto* layer = layerOf(state.range(0));
  const bool spawn = state.range(1) != 0;
  auto* pool = cocos2d::PoolManager::getInstance()->getCurrentPool();
  cocos2d::FiniteTimeAction* kept = stepsAt(layer, spawn);
  kept->retain();
  pool->clear();
  for (auto _ : state) {
    benchmark::DoNotOptimize(clone ? kept->clone() : stepsAt(layer, spawn));
    pool->clear();
  }
  kept->release();
  layer->release();
}

void BM_TargetedStepsMade(benchmark::State& state) { targetedSteps(state, false); }
BENCHMARK(BM_TargetedStepsMade)->Args({1, 0})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

void BM_TargetedStepsCloned(benchmark::State& state) { targetedSteps(state, true); }
BENCHMARK(BM_TargetedStepsCloned)->Args({1, 0})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

// A node of a scene's tree given such a layer as its user object, and then
// none: a layer the steps above aim at, or one alone (range(1) 0).
void BM_SetUserObjectToLayer(benchmark::State& state) {
  auto* layer = layerOf(state.range(0));
  auto* pool = cocos2d::PoolManager::getInstance()->getCurrentPool();
  cocos2d::FiniteTimeAction* steps = state.range(1) ? stepsAt(layer, false) : nullptr;
  if (steps) steps->retain();
  auto* root = new cocos2d::Node();
  cocos2d::Node* node = root;
  for (int i = 0; i < 8; ++i) {
    auto* child = new cocos2d::Node();
    node->addChild(child);
    child->release();
    node = child;
  }
  pool->clear();
  for (auto _ : state) {
    node->setUserObject(layer);
    node->setUserObject(nullptr);
  }
  root->release();
  if (steps) steps->release();
  layer->release();
}
BENCHMARK(BM_SetUserObjectToLayer)->Args({1, 0})->Args({10000, 0})->Args({10000, 1});

// A leaf added to such a layer and removed again, while the steps above aim
// at it (range(1) 1) or nothing does.
void BM_AddChildToLayer(benchmark::State& state) {
  auto* layer = layerOf(state.range(0));
  auto* pool = cocos2d::PoolManager::getInstance()->getCurrentPool();
  cocos2d::FiniteTimeAction* steps = state.range(1) ? stepsAt(layer, false) : nullptr;
  if (steps) steps->retain();
  auto* leaf = new cocos2d::Node();
  pool->clear();
  for (auto _ : state) {
    layer->addChild(leaf);
    layer->removeChild(leaf, false);
  }
  leaf->release();
  if (steps) steps->release();
  layer->release();
}
BENCHMARK(BM_AddChildToLayer)->Args({1, 0})->Args({10000, 0})->Args({10000, 1});

bench::RatioPair r1("BM_RunAndStopAction/2000", "BM_RunAndStopAction/0");
bench::RatioPair r2("BM_RunAndStopAction/10000", "BM_RunAndStopAction/0");
bench::RatioPair r3("BM_PauseAndResumeNode/10000", "BM_PauseAndResumeNode/0");
bench::RatioPair r4("BM_ActionFrameBesidePaused/10000", "BM_ActionFrameBesidePaused/0");
bench::RatioPair r5("BM_TargetedStepsMade/10000/0", "BM_TargetedStepsMade/1/0");
bench::RatioPair r6("BM_TargetedStepsCloned/10000/0", "BM_TargetedStepsCloned/1/0");
bench::RatioPair r7("BM_SetUserObjectToLayer/10000/1", "BM_SetUserObjectToLayer/1/0");
bench::RatioPair r8("BM_AddChildToLayer/10000/1", "BM_AddChildToLayer/1/0");

}  // namespace
