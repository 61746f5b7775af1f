// A scene switch on a deep stack (a game that pushes a scene and never pops
// it) should cost what the switch changes, as it does on a stack of one: a
// push with its frame and the pop with its own, and a replace of the top.
// A fade cut short by the next, as a player who taps faster than it lasts,
// should cost the same after thousands of taps as after none.
#include <cstdint>

#include "Director.h"
#include "Node.h"
#include "Scene.h"
#include "Scheduler.h"
#include "actions/ActionInterval.h"
#include "actions/ActionTransform.h"
#include "bench/bench_support.h"
#include "transitions/Transition.h"

namespace {

using cocos2d::Director;
using cocos2d::Scene;

// A scene whose child moves for ever, as a game's scenes do: one target of
// the action manager, paused while the scene waits on the stack.
Scene* movingScene() {
  Scene* scene = Scene::create();
  cocos2d::Node* child = cocos2d::Node::create();
  scene->addChild(child);
  child->runAction(cocos2d::RepeatForever::create(cocos2d::MoveBy::create(1.0f, cocos2d::Vec2(1, 0))));
  return scene;
}

// A moving scene whose child also has a timer and a per-frame update, as a
// game's scheduleUpdate and schedule give it: paused with the scene.
Scene* timedScene() {
  Scene* scene = movingScene();
  cocos2d::Node* child = scene->getChildren().at(0);
  cocos2d::Scheduler* scheduler = child->getScheduler();
  scheduler->schedule([](float) {}, child, 0.0f, true, "tick");
  scheduler->scheduleUpdateFunction([](float) {}, child, 0, true);
  return scene;
}

// n scenes pushed over what the director runs, for the row's run; then popped.
class DeepStack {
 public:
  explicit DeepStack(int64_t n, Scene* (*make)() = movingScene) {
    _director->resume();
    _director->startAnimation();
    if (_director->getSceneStackSize() == 0) _director->runWithScene(movingScene());
    _level = _director->getSceneStackSize();
    // Pushed in one frame: the stack's state is the same as a push a frame,
    // without the setup's cost growing with it.
    for (int64_t i = 0; i < n; ++i) _director->pushScene(make());
    _director->mainLoop();
  }
  ~DeepStack() {
    _director->popToSceneStackLevel(int(_level));
    _director->mainLoop();
  }
  bool ok() const { return _director->getRunningScene() != nullptr; }

 private:
  Director* _director = Director::getInstance();
  size_t _level = 0;
};

constexpr int64_t kSwitches = 20;

// A scene pushed and shown, then popped and the one below shown again.
void pushAndPop(benchmark::State& state, Scene* (*make)()) {
  Director* director = Director::getInstance();
  DeepStack stack(state.range(0), make);
  Scene* pushed = make();
  pushed->retain();
  if (!stack.ok()) return state.SkipWithError("no scene runs");
  bench::alternate(state, kSwitches, [&] {
    for (int64_t i = 0; i < kSwitches; ++i) {
      director->pushScene(pushed);
      director->mainLoop();
      director->popScene();
      director->mainLoop();
    }
    return true;
  });
  pushed->release();
}

void BM_PushAndPopScene(benchmark::State& state) { pushAndPop(state, movingScene); }
BENCHMARK(BM_PushAndPopScene)->Arg(0)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(6000);

// The same with a timer and an update on every scene's child.
void BM_PushAndPopTimedScene(benchmark::State& state) { pushAndPop(state, timedScene); }
BENCHMARK(BM_PushAndPopTimedScene)->Arg(0)->Arg(6000);

// The top scene replaced by another, shown, and that replaced by the first.
void BM_ReplaceTopScene(benchmark::State& state) {
  Director* director = Director::getInstance();
  DeepStack stack(state.range(0));
  Scene* scenes[] = {movingScene(), movingScene()};
  for (Scene* scene : scenes) scene->retain();
  if (!stack.ok()) return state.SkipWithError("no scene runs");
  bench::alternate(state, kSwitches, [&] {
    for (int64_t i = 0; i < kSwitches; ++i) {
      director->replaceScene(scenes[i % 2]);
      director->mainLoop();
    }
    return true;
  });
  for (Scene* scene : scenes) scene->release();
}
BENCHMARK(BM_ReplaceTopScene)->Arg(0)->Arg(6000);

// A half-second fade to a new moving scene, replaced by the next 2 frames
// later, after n such taps.
void BM_FadeCutShortByTheNext(benchmark::State& state) {
  Director* director = Director::getInstance();
  DeepStack stack(0);
  if (!stack.ok()) return state.SkipWithError("no scene runs");
  auto tap = [director] {
    auto* fade = cocos2d::TransitionFade::create(0.5f, movingScene());
    if (!fade) return false;
    director->replaceScene(fade);
    director->mainLoop();
    director->mainLoop();
    return true;
  };
  for (int64_t i = 0; i < state.range(0); ++i) {
    if (!tap()) return state.SkipWithError("a fade was refused");
  }
  bench::alternate(state, kSwitches, [&] {
    for (int64_t i = 0; i < kSwitches; ++i) {
      if (!tap()) return false;
    }
    return true;
  });
  // Back to a plain scene for the next row.
  director->replaceScene(movingScene());
  director->mainLoop();
}
BENCHMARK(BM_FadeCutShortByTheNext)->Arg(0)->Arg(5000);

bench::RatioPair r1("BM_PushAndPopScene/6000", "BM_PushAndPopScene/0");
bench::RatioPair r2("BM_ReplaceTopScene/6000", "BM_ReplaceTopScene/0");
bench::RatioPair r3("BM_PushAndPopTimedScene/6000", "BM_PushAndPopTimedScene/0");
bench::RatioPair r4("BM_FadeCutShortByTheNext/5000", "BM_FadeCutShortByTheNext/0");

}  // namespace
