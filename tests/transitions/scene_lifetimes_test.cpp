// Every way the director lets go of a scene: what it showed exits, each
// scene is cleaned up once, after it left, its nodes go, and the action
// manager and the scheduler hold no more than the scenes still kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scene.h"
#include "Scheduler.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "engine/engine_test_util.h"
#include "transitions/Transition.h"

using namespace cocos2d;

namespace {

struct NameTag {
  virtual ~NameTag() = default;
  std::string name;
};

// A node of class T that says when it goes, and whose name the recorder reads.
template <class T>
struct Named : T, NameTag {
  Named(std::string named, bool* gone) : gone(gone) { name = std::move(named); }
  ~Named() override { *gone = true; }
  bool* gone;
};

// What a scene's busy child did: timer calls and action steps.
struct Busy {
  int ticks = 0;
  int steps = 0;
};

// An action that counts its steps for ever.
struct Steps : ActionInterval {
  explicit Steps(std::shared_ptr<Busy> busy) : busy(std::move(busy)) {
    initWithDuration(1e6f);
    autorelease();
  }
  void update(float) override { ++busy->steps; }
  std::shared_ptr<Busy> busy;
};

struct Record {
  bool sceneGone = false;
  bool childGone = false;
  Scene* scene = nullptr;  // valid while !sceneGone
  std::vector<int> calls;  // the scene's own lifecycle events, in order
  std::shared_ptr<Busy> busy = std::make_shared<Busy>();
  // Run once, when the scene hears that event.
  std::map<int, std::function<void()>> once;
};

int count(const std::vector<int>& calls, int action) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), action));
}

const char* eventName(int action) {
  switch (action) {
    case kNodeOnEnter: return "enter";
    case kNodeOnEnterTransitionDidFinish: return "shown";
    case kNodeOnExitTransitionDidStart: return "leaving";
    case kNodeOnExit: return "exit";
    case kNodeOnCleanup: return "cleanup";
    default: return "other";
  }
}

class SceneLifetimes : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override { mvtest::resetEngine(); }

  void fresh() {
    mvtest::resetEngine();
    records.clear();
    heard.clear();
    engine = new mvtest::FakeEngine();
    engine->onEvent = [this](ScriptEvent* e) {
      if (e->type != kNodeEvent) return 0;
      auto* data = static_cast<BasicScriptData*>(e->data);
      // The event comes from the live node itself; the children are unnamed.
      auto* named = dynamic_cast<NameTag*>(static_cast<Ref*>(data->nativeObject));
      if (!named || named->name.empty()) return 0;
      Record& r = records[named->name];
      const int action = *static_cast<int*>(data->value);
      r.calls.push_back(action);
      heard += (heard.empty() ? "" : " ") + named->name + "." + eventName(action);
      if (auto hook = r.once.find(action); hook != r.once.end()) {
        auto run = std::move(hook->second);
        r.once.erase(hook);
        run();
      }
      return 0;
    };
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    actionTargets = director->getActionManager()->getTargetCount();
    schedulerTargets = director->getScheduler()->getTargetCount();
  }

  // A child that acts and ticks every frame its scene runs: one action
  // manager target and one scheduler target for as long as its scene is kept.
  void busyChild(Scene* scene, Record& r) {
    auto* child = new Named<Node>("", &r.childGone);
    child->autorelease();
    scene->addChild(child);
    child->runAction(new Steps(r.busy));
    director->getScheduler()->schedule([busy = r.busy](float) { ++busy->ticks; }, child, 0.0f,
                                       !child->isRunning(), "tick");
  }

  Scene* scene(const std::string& name) {
    Record& r = records[name];
    auto* s = new Named<Scene>(name, &r.sceneGone);
    s->autorelease();
    r.scene = s;
    busyChild(s, r);
    return s;
  }

  // A half-second fade to the scene `to` (made when not made yet).
  Scene* fade(const std::string& name, const std::string& to) {
    Scene* in = records.count(to) && !records[to].sceneGone ? records[to].scene : scene(to);
    Record& r = records[name];
    auto* t = new Named<TransitionFade>(name, &r.sceneGone);
    EXPECT_TRUE(t->initWithDuration(0.5f, in, Color3B(0, 0, 0)));
    t->autorelease();
    r.scene = t;
    busyChild(t, r);
    return t;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director->mainLoop();
  }

  // A fresh engine running "a"; then play, heard from its start, until
  // every transition ended and the pool drained.
  void playFromA(const std::function<void()>& play) {
    fresh();
    director->runWithScene(scene("a"));
    frames(1);
    heard.clear();
    play();
    frames(60);
  }

  // The director's end, which lets go of whatever the stack still keeps;
  // then ready to run again.
  void endAndStartAgain() {
    director->end();
    frames(1);
    director->startAnimation();
    director->resume();
  }

  // What the stack keeps (names; the rest must be gone) against what the
  // engine holds and what each scene heard.
  void expectKept(const std::vector<std::string>& kept) {
    for (auto& [name, r] : records) {
      SCOPED_TRACE(name);
      const bool isKept = std::find(kept.begin(), kept.end(), name) != kept.end();
      EXPECT_EQ(r.sceneGone, !isKept);
      EXPECT_EQ(r.childGone, !isKept);
      const int enters = count(r.calls, kNodeOnEnter), exits = count(r.calls, kNodeOnExit);
      const bool running = isKept && !r.sceneGone && r.scene->isRunning();
      EXPECT_EQ(exits, enters - (running ? 1 : 0));
      // Entered whole: it ran a frame with its child's timer and action.
      if (enters > 0) {
        EXPECT_GT(r.busy->ticks, 0);
        EXPECT_GT(r.busy->steps, 0);
      }
      EXPECT_EQ(count(r.calls, kNodeOnExitTransitionDidStart), exits);
      // Let go: cleaned up once, after everything else.
      EXPECT_EQ(count(r.calls, kNodeOnCleanup), isKept ? 0 : 1);
      if (!isKept) {
        EXPECT_TRUE(!r.calls.empty() && r.calls.back() == kNodeOnCleanup);
      }
      for (size_t i = 0; i < r.calls.size(); ++i) {
        if (r.calls[i] == kNodeOnExit) {
          EXPECT_TRUE(i > 0 && r.calls[i - 1] == kNodeOnExitTransitionDidStart) << "call " << i;
        }
      }
    }
    EXPECT_EQ(director->getActionManager()->getTargetCount(), actionTargets + kept.size());
    EXPECT_EQ(director->getScheduler()->getTargetCount(), schedulerTargets + kept.size());
  }

  mvtest::ScopedEnv fixedStep{"MARROWVALE_FRAMES", "100000"};  // 1/60 s a frame
  Director* director = Director::getInstance();
  mvtest::FakeEngine* engine = nullptr;
  std::map<std::string, Record> records;
  std::string heard;  // "name.event" of every named scene, in order
  size_t actionTargets = 0, schedulerTargets = 0;
};

TEST_F(SceneLifetimes, EveryWayTheDirectorLetsGoOfASceneCleansItUpOnce) {
  Director* d = director;
  struct Row {
    std::string what;
    std::function<void()> play;     // once "a" runs
    std::vector<std::string> kept;  // by the stack, after everything settled
  };
  std::vector<Row> rows = {
      {"a plain replace", [&] { d->replaceScene(scene("b")); }, {"b"}},
      {"a replace through a transition that finishes", [&] { d->replaceScene(fade("t", "b")); }, {"b"}},
      {"a transition's scene replaced in the frame it was given",
       [&] { d->replaceScene(fade("t", "b")); d->replaceScene(scene("c")); },
       {"c"}},
      {"a transition pushed and popped in one frame", [&] { d->pushScene(fade("t", "b")); d->popScene(); }, {"a"}},
      {"two transitions given in one frame",
       [&] { d->replaceScene(fade("t1", "b")); d->replaceScene(fade("t2", "c")); },
       {"c"}},
      {"a transition pushed under, given other scenes, popped back to",
       [&] {
         d->replaceScene(fade("t", "b"));
         frames(12);
         d->pushScene(scene("c"));
         frames(1);
         // It now brings "d" in over "c", which its pop leaves running under it.
         auto* t = static_cast<TransitionScene*>(records["t"].scene);
         EXPECT_TRUE(t->initWithDuration(0.5f, scene("d")));
         frames(1);
         d->popScene();
       },
       {"d"}},
      {"replaced while a transition brings it in",
       [&] { d->replaceScene(fade("t", "b")); frames(12); d->replaceScene(scene("c")); },
       {"c"}},
      {"a transition cut short by a transition",
       [&] { d->replaceScene(fade("t1", "b")); frames(12); d->replaceScene(fade("t2", "c")); },
       {"c"}},
      {"three transitions, each cut short, then a plain replace",
       [&] {
         d->replaceScene(fade("t1", "b"));
         frames(6);
         d->replaceScene(fade("t2", "c"));
         frames(6);
         d->replaceScene(fade("t3", "d"));
         frames(6);
         d->replaceScene(scene("e"));
       },
       {"e"}},
      {"a cut-short transition's scene brought in by the next one",
       [&] { d->replaceScene(fade("t1", "b")); frames(12); d->replaceScene(fade("t2", "b")); },
       {"b"}},
      {"replaced by its own incoming scene midway",
       [&] { d->replaceScene(fade("t", "b")); frames(12); d->replaceScene(records["b"].scene); },
       {"b"}},
      {"a plain push and pop", [&] { d->pushScene(scene("b")); frames(1); d->popScene(); }, {"a"}},
      {"popped after its pushed transition finished",
       [&] { d->pushScene(fade("t", "b")); frames(60); d->popScene(); },
       {"a"}},
      {"popped during the transition that pushed it",
       [&] { d->pushScene(fade("t", "b")); frames(12); d->popScene(); },
       {"a"}},
      {"popped during a transition that replaced a pushed scene",
       [&] {
         d->pushScene(scene("b"));
         frames(1);
         d->replaceScene(fade("t", "c"));
         frames(12);
         d->popScene();
       },
       {"a"}},
      {"popped to the root past a scene pushed over",
       [&] { d->pushScene(scene("b")); frames(1); d->pushScene(scene("c")); frames(1); d->popToRootScene(); },
       {"a"}},
      {"popped to the root during a pushed transition",
       [&] {
         d->pushScene(scene("b"));
         frames(1);
         d->pushScene(fade("t", "c"));
         frames(12);
         d->popToRootScene();
       },
       {"a"}},
      {"pushed over a transition, popped back to it",
       [&] {
         d->replaceScene(fade("t", "b"));
         frames(12);
         d->pushScene(scene("c"));
         frames(1);
         d->popScene();
       },
       {"b"}},
      {"a transition pushed over a transition keeps the one below whole",
       [&] { d->replaceScene(fade("t1", "b")); frames(12); d->pushScene(fade("t2", "c")); },
       {"a", "b", "t1", "c"}},
      {"replaced, then pushed over in the same frame",
       [&] { d->replaceScene(scene("b")); d->pushScene(scene("c")); },
       {"b", "c"}},
      {"pushed, popped and pushed again in the same frame",
       [&] { d->pushScene(scene("b")); d->popScene(); d->pushScene(scene("c")); d->popScene(); },
       {"a"}},
      {"pushed over, then replaced in the same frame",
       [&] { d->pushScene(scene("b")); frames(1); d->pushScene(scene("c")); d->replaceScene(scene("d")); },
       {"a", "b", "d"}},
      {"popped to the root past a pushed transition given in the same frame",
       [&] { d->pushScene(scene("b")); frames(1); d->pushScene(fade("t", "c")); d->popToRootScene(); },
       {"a"}},
      {"the last scene popped during its transition",
       [&] { d->replaceScene(fade("t", "b")); frames(12); d->popScene(); },
       {}},
      {"the director's end during a transition, a scene pushed below",
       [&] {
         d->pushScene(scene("b"));
         frames(1);
         d->replaceScene(fade("t", "c"));
         frames(12);
         d->end();
       },
       {}},
      {"a restart during a transition pushed over a transition",
       [&] {
         d->replaceScene(fade("t1", "b"));
         frames(12);
         d->pushScene(fade("t2", "c"));
         frames(12);
         d->restart();
       },
       {}},
  };
  // The stack changed from the leaving scene's own exit, while the director
  // switches from it to the scene coming in, which must still come in whole.
  const std::pair<int, const char*> exitEvents[] = {{kNodeOnExitTransitionDidStart, "onExitTransitionDidStart"},
                                                    {kNodeOnExit, "onExit"}};
  for (const auto& exitEvent : exitEvents) {
    const int event = exitEvent.first;
    const char* heard = exitEvent.second;
    auto from = [this, event](const std::string& leaving, std::function<void()> change) {
      records[leaving].once[event] = std::move(change);
    };
    const std::string in = std::string(" from the leaving scene's ") + heard;
    rows.push_back({"replaceScene" + in,
                    [=, this] {
                      from("a", [=, this] { d->replaceScene(scene("c")); });
                      d->replaceScene(scene("b"));
                    },
                    {"c"}});
    rows.push_back({"pushScene" + in,
                    [=, this] {
                      from("a", [=, this] { d->pushScene(scene("c")); });
                      d->replaceScene(scene("b"));
                    },
                    {"b", "c"}});
    rows.push_back({"popScene" + in,
                    [=, this] {
                      from("a", [=] { d->popScene(); });
                      d->pushScene(scene("b"));
                    },
                    {"a"}});
    rows.push_back({"popToRootScene" + in,
                    [=, this] {
                      d->pushScene(scene("b"));
                      frames(1);
                      from("b", [=] { d->popToRootScene(); });
                      d->pushScene(scene("c"));
                    },
                    {"a"}});
    rows.push_back({"replaceScene from a cut-short transition's incoming scene's " + std::string(heard),
                    [=, this] {
                      d->replaceScene(fade("t", "b"));
                      frames(12);
                      from("b", [=, this] { d->replaceScene(scene("d")); });
                      d->replaceScene(scene("c"));
                    },
                    {"d"}});
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    playFromA(row.play);
    expectKept(row.kept);
    endAndStartAgain();
    expectKept({});
  }
}

// A transition replaced while it runs hands the scene it brings in to the
// next one, which takes it as its outgoing scene: no transition nests in the
// next, and each scene hears the events it would hear nested, each once and
// in its order, the one cut short and its outgoing scene when it goes.
TEST_F(SceneLifetimes, TransitionsCutShortHandOverTheirScenes) {
  Director* d = director;
  // Three fades, each replacing the last `every` frames later.
  auto taps = [&](int every) {
    d->replaceScene(fade("t1", "b1"));
    frames(every);
    d->replaceScene(fade("t2", "b2"));
    frames(every);
    d->replaceScene(fade("t3", "b3"));
  };
  const std::string tapped =
      "t1.enter a.leaving b1.enter t1.shown "
      "t1.leaving t1.exit a.exit t1.cleanup a.cleanup t2.enter b1.leaving b2.enter t2.shown "
      "t2.leaving t2.exit b1.exit t2.cleanup b1.cleanup t3.enter b2.leaving b3.enter t3.shown "
      "t3.leaving t3.exit b2.exit t3.cleanup b2.cleanup b3.shown";
  struct Row {
    std::string what;
    std::function<void()> play;  // once "a" runs
    std::string heard;           // until everything settled
    std::vector<std::string> kept;
  };
  const Row rows[] = {
      {"a tap every frame", [&] { taps(1); }, tapped, {"b3"}},
      {"a tap every 2 frames", [&] { taps(2); }, tapped, {"b3"}},
      {"a tap every 10 frames", [&] { taps(10); }, tapped, {"b3"}},
      {"a tap every 20 frames, past each fade's half", [&] { taps(20); }, tapped, {"b3"}},
      {"push and pop mixed in",
       [&] {
         d->replaceScene(fade("t1", "b1"));
         frames(2);
         d->pushScene(fade("t2", "b2"));
         frames(2);
         d->popScene();
         frames(2);
         d->replaceScene(fade("t3", "b3"));
       },
       "t1.enter a.leaving b1.enter t1.shown "
       "t1.leaving t1.exit a.exit t2.enter b1.leaving b2.enter t2.shown "
       "t2.leaving t2.exit b1.exit b2.leaving b2.exit t2.cleanup b2.cleanup t1.enter b1.enter t1.shown "
       "t1.leaving t1.exit t1.cleanup a.cleanup t3.enter b1.leaving b3.enter t3.shown "
       "t3.leaving t3.exit b1.exit t3.cleanup b1.cleanup b3.shown",
       {"b3"}},
      {"a transition replaced by a plain scene",
       [&] { d->replaceScene(fade("t1", "b1")); frames(2); d->replaceScene(scene("c")); },
       "t1.enter a.leaving b1.enter t1.shown "
       "t1.leaving t1.exit a.exit b1.leaving b1.exit t1.cleanup a.cleanup b1.cleanup c.enter c.shown",
       {"c"}},
      {"a plain scene replaced by a transition",
       [&] { d->replaceScene(scene("c")); frames(1); d->replaceScene(fade("t1", "b1")); },
       "a.leaving a.exit a.cleanup c.enter c.shown t1.enter c.leaving b1.enter t1.shown "
       "t1.leaving t1.exit c.exit t1.cleanup c.cleanup b1.shown",
       {"b1"}},
      {"the same scene brought in again: the fade starts over from the outgoing scene",
       [&] { d->replaceScene(fade("t1", "b")); frames(2); d->replaceScene(fade("t2", "b")); },
       "t1.enter a.leaving b.enter t1.shown "
       "t1.leaving t1.exit b.leaving b.exit t1.cleanup t2.enter b.enter t2.shown "
       "t2.leaving t2.exit a.exit t2.cleanup a.cleanup b.shown",
       {"b"}},
      {"a tap in the frame the transition finished stands",
       [&] {
         d->replaceScene(fade("t1", "b"));
         frames(2);
         static_cast<TransitionScene*>(records["t1"].scene)->finish();
         d->replaceScene(fade("t2", "c"));
       },
       "t1.enter a.leaving b.enter t1.shown "
       "t1.leaving t1.exit a.exit t1.cleanup a.cleanup t2.enter b.leaving c.enter t2.shown "
       "t2.leaving t2.exit b.exit t2.cleanup b.cleanup c.shown",
       {"c"}},
      {"a transition given a transition to bring in, on purpose",
       [&] {
         fade("inner", "s");
         d->replaceScene(fade("outer", "inner"));
       },
       "outer.enter a.leaving inner.enter s.enter outer.shown "
       "outer.leaving outer.exit outer.cleanup inner.shown "
       "inner.leaving inner.exit a.exit inner.cleanup a.cleanup s.shown",
       {"s"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    playFromA(row.play);
    EXPECT_EQ(heard, row.heard);
    expectKept(row.kept);
    endAndStartAgain();
  }
}

// A player who taps faster than a transition lasts: 300 transitions, every
// kind in turn, each replacing the last 2 frames after it. None is refused,
// none nests in the next, and what the engine holds stays flat.
TEST_F(SceneLifetimes, TransitionsReplacedEvery2FramesNeverNestNorPileUp) {
  Director* d = director;
  using Make = TransitionScene* (*)(Scene*);
  const Make kinds[] = {
      [](Scene* s) -> TransitionScene* { return TransitionFade::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionCrossFade::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionPageTurn::create(0.5f, s, false); },
      [](Scene* s) -> TransitionScene* { return TransitionPageTurn::create(0.5f, s, true); },
      [](Scene* s) -> TransitionScene* { return TransitionProgressRadialCW::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionProgressInOut::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionZoomFlipAngular::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionFlipX::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionSlideInB::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionMoveInT::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionSplitRows::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionFadeDown::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionJumpZoom::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionTurnOffTiles::create(0.5f, s); },
      [](Scene* s) -> TransitionScene* { return TransitionScene::create(0.5f, s); },
  };
  auto alive = [&] {
    return std::count_if(records.begin(), records.end(), [](const auto& r) { return !r.second.sceneGone; });
  };
  playFromA([&] {
    for (int i = 0; i < 300; ++i) {
      SCOPED_TRACE(i);
      TransitionScene* t = kinds[i % std::size(kinds)](scene("s" + std::to_string(i)));
      ASSERT_NE(t, nullptr);
      d->replaceScene(t);
      frames(2);
      ASSERT_EQ(d->getRunningScene(), t);
      EXPECT_EQ(dynamic_cast<TransitionScene*>(t->getOutScene()), nullptr);
      EXPECT_EQ(d->getSceneStackSize(), 1u);
      // The scene shown and the one coming in.
      EXPECT_LE(alive(), 2);
      // Their busy children, the effect's actions and the transition's timers.
      EXPECT_LE(d->getActionManager()->getTargetCount(), actionTargets + 5);
      EXPECT_LE(d->getScheduler()->getTargetCount(), schedulerTargets + 3);
    }
  });
  expectKept({"s299"});
}

// An action that notes its target's name at each step.
struct Stamp : ActionInterval {
  Stamp(const char* name, std::vector<std::string>* seen) : name(name), seen(seen) {
    initWithDuration(10.0f);
    autorelease();
  }
  void update(float) override { seen->push_back(name); }
  const char* name;
  std::vector<std::string>* seen;
};

// A pushed scene's nodes pause and come back: an update looks only at the
// unpaused targets, and a target that comes back steps in its first place.
TEST_F(SceneLifetimes, PausedTargetsAreNotSteppedAndComeBackInTheirPlace) {
  auto* manager = new ActionManager();
  std::vector<std::string> seen;
  const char* names[] = {"a", "b", "c", "d"};
  std::vector<Node*> nodes;
  for (const char* name : names) {
    nodes.push_back(new Node());
    manager->addAction(new Stamp(name, &seen), nodes.back(), false);
  }
  struct Row {
    const char* what;
    std::function<void()> change;
    const char* stepped;
  };
  Vector<Node*> pausedAll;
  const Row rows[] = {
      {"all running", [] {}, "a,b,c,d"},
      {"two paused", [&] { manager->pauseTarget(nodes[1]); manager->pauseTarget(nodes[3]); }, "a,c"},
      {"paused twice, resumed once", [&] { manager->pauseTarget(nodes[1]); manager->resumeTarget(nodes[1]); },
       "a,b,c"},
      {"the last one back", [&] { manager->resumeTarget(nodes[3]); }, "a,b,c,d"},
      {"all paused", [&] { pausedAll = manager->pauseAllRunningActions(); }, ""},
      {"all back, resumed last first",
       [&] {
         Vector<Node*> reversed;
         for (ssize_t i = pausedAll.size() - 1; i >= 0; --i) reversed.pushBack(pausedAll.at(i));
         manager->resumeTargets(reversed);
       },
       "a,b,c,d"},
  };
  for (const Row& row : rows) {
    row.change();
    seen.clear();
    manager->update(0.1f);
    std::string stepped;
    for (const std::string& name : seen) stepped += (stepped.empty() ? "" : ",") + name;
    EXPECT_EQ(stepped, row.stepped) << row.what;
    EXPECT_EQ(manager->getSteppedTargetCount(), seen.size()) << row.what;
    EXPECT_EQ(manager->getTargetCount(), nodes.size()) << row.what;
  }
  manager->release();
  for (Node* node : nodes) node->release();
}

}  // namespace
