// The node lifecycle as the script engine sees it, and the director's
// scene stack, frame and restart.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AutoreleasePool.h"
#include "EventDispatcher.h"
#include "Scene.h"
#include "Scheduler.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "engine_test_util.h"

using namespace cocos2d;
using mvtest::FakeEngine;

namespace {

// Reports its own destruction by writing true through the caller's pointer. The pointer is not
// checked, so it must be non-null and the bool must outlive the scene.
struct TrackedScene : Scene {
  explicit TrackedScene(bool* destroyed) : destroyed(destroyed) {}
  ~TrackedScene() override { *destroyed = true; }
  bool* destroyed;
};

// Node events as (node, action) pairs.
struct RecordingEngine : FakeEngine {
  // The node pointers are kept without a reference and serve only for comparison; a recorded node
  // may be gone by the time the list is read.
  std::vector<std::pair<void*, int>> nodeEvents;
  RecordingEngine() {
    // Records first and asks the handler second, so a test that answers events still gets the full
    // list. Tests set handled and leave onEvent alone, since replacing onEvent would stop the
    // recording.
    onEvent = [this](ScriptEvent* e) {
      if (e->type == kNodeEvent) {
        // Only valid after the type check: the cast relies on a node event carrying
        // BasicScriptData whose value points to an int action.
        auto* data = static_cast<BasicScriptData*>(e->data);
        nodeEvents.emplace_back(data->nativeObject, *static_cast<int*>(data->value));
      }
      return handled ? handled(e) : 0;
    };
  }
  // Optional answer to each event; left empty, events return 0, which lets the native part run. A
  // nonzero result means the script took the event.
  std::function<int(ScriptEvent*)> handled;
};

// Puts a fresh recording engine behind the director for each test and resets the shared engine
// state on both sides. The script engine manager deletes the engine when it is replaced or
// removed, so the fixture must not delete it.
class NodeDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mvtest::resetEngine();
    engine = new RecordingEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
  }
  void TearDown() override { mvtest::resetEngine(); }

  Director* director = Director::getInstance();
  RecordingEngine* engine = nullptr;
};

TEST_F(NodeDirectorTest, SceneEntersOnTheNextFrameAndNodeEventsReachTheEngine) {
  auto* scene = Scene::create();
  auto* child = Node::create();
  scene->addChild(child);
  // Only queues the scene. The switch happens inside mainLoop, which is why there is still no
  // running scene on the next line.
  director->runWithScene(scene);
  EXPECT_EQ(director->getRunningScene(), nullptr);
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), scene);
  EXPECT_TRUE(scene->isRunning());
  EXPECT_TRUE(child->isRunning());
  using E = std::pair<void*, int>;
  // The order matters: a parent enters before its child, and the whole tree has entered before the
  // first transition-finished event is sent.
  EXPECT_EQ(engine->nodeEvents,
            (std::vector<E>{{scene, kNodeOnEnter}, {child, kNodeOnEnter},
                            {scene, kNodeOnEnterTransitionDidFinish},
                            {child, kNodeOnEnterTransitionDidFinish}}));

  // A child added to a running node enters at once.
  engine->nodeEvents.clear();
  auto* late = Node::create();
  child->addChild(late);
  EXPECT_TRUE(late->isRunning());
  EXPECT_EQ(engine->nodeEvents,
            (std::vector<E>{{late, kNodeOnEnter}, {late, kNodeOnEnterTransitionDidFinish}}));
}

// A script override calls its super method with the in-script-call flag set:
// the engine clears the flag and does not send that event back.
TEST_F(NodeDirectorTest, InScriptCallFlagSuppressesTheEventOnce) {
  auto* parent = Node::create();
  auto* child = Node::create();
  parent->addChild(child);
  // Set by hand to stand for a script override calling its super method. The parent's event is
  // swallowed and the flag cleared, so the child, entered from within the same call, is reported
  // as usual.
  engine->inScriptCall = true;
  parent->onEnter();
  EXPECT_FALSE(engine->inScriptCall);
  using E = std::pair<void*, int>;
  EXPECT_EQ(engine->nodeEvents, (std::vector<E>{{child, kNodeOnEnter}}));
  EXPECT_TRUE(parent->isRunning());
  // The director never ran this node, so the test undoes the enter itself.
  parent->onExit();
  parent->cleanup();
}

// When the script's override took the event, the engine does not run the
// native part a second time (the override's super call already did, or
// chose not to).
TEST_F(NodeDirectorTest, EventHandledByScriptSkipsTheNativePart) {
  auto* node = Node::create();
  auto* child = Node::create();
  node->addChild(child);
  // Claims the events of the parent only. The child is still not running afterwards, because
  // children are entered by the parent's native part, which was skipped.
  engine->handled = [node](ScriptEvent* e) {
    auto* data = static_cast<BasicScriptData*>(e->data);
    return data->nativeObject == node ? 1 : 0;
  };
  node->onEnter();
  EXPECT_FALSE(node->isRunning());
  EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeDirectorTest, ReplaceSceneExitsAndCleansUpTheOldScene) {
  bool oldGone = false;
  auto* old = new TrackedScene(&oldGone);
  // Leaves the pool's reference to be dropped by the first frame's drain, after which the
  // director's hold is what keeps the scene alive. Replacing the scene can then destroy it.
  old->autorelease();
  int oldTicks = 0;
  director->getScheduler()->schedule([&](float) { ++oldTicks; }, old, 0.0f, false, "t");
  director->runWithScene(old);
  director->mainLoop();
  EXPECT_EQ(oldTicks, 1);

  auto* next = Scene::create();
  director->replaceScene(next);
  director->mainLoop();
  EXPECT_TRUE(oldGone);
  // The scene is destroyed by now, so old may only serve as an identity to look up and must not be
  // dereferenced.
  EXPECT_TRUE(engine->wasForgotten(old));
  EXPECT_FALSE(director->getScheduler()->isScheduled("t", old)) << "cleanup unschedules";
  EXPECT_EQ(director->getRunningScene(), next);
  // Replacing swaps the top entry; a push would have left two.
  EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(NodeDirectorTest, PushAndPopScenes) {
  auto* below = Scene::create();
  int belowTicks = 0;
  director->getScheduler()->schedule([&](float) { ++belowTicks; }, below, 0.0f, false, "t");
  director->runWithScene(below);
  director->mainLoop();
  auto* above = Scene::create();  // made after the drain that would free it
  director->pushScene(above);
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), above);
  // The covered scene has exited but stays on the stack, which keeps it alive with its timer
  // paused instead of removed.
  EXPECT_FALSE(below->isRunning());
  EXPECT_TRUE(director->getScheduler()->isTargetPaused(below)) << "exited without cleanup";

  director->popScene();
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), below);
  EXPECT_FALSE(director->getScheduler()->isTargetPaused(below));
  // Counted only after the frame that made the switch, so the test does not depend on whether that
  // frame already ticked the resumed timer. The next frame must add exactly one.
  int before = belowTicks;
  director->mainLoop();
  EXPECT_EQ(belowTicks, before + 1);

  director->popScene();  // the last scene: the director ends
  // Ending is flagged at once, but the loop counts as finished only after one more mainLoop has
  // done the teardown.
  EXPECT_TRUE(director->isEnding());
  director->mainLoop();
  EXPECT_TRUE(director->isLoopFinished());
  EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(NodeDirectorTest, RemoveChildCleansUpUnlessAskedNotTo) {
  auto* parent = Node::create();
  auto* kept = Node::create();
  auto* cleaned = Node::create();
  parent->addChild(kept);
  parent->addChild(cleaned);
  Scheduler* scheduler = director->getScheduler();
  auto noop = [](float) {};
  scheduler->schedule(noop, kept, 0.0f, false, "t");
  scheduler->schedule(noop, cleaned, 0.0f, false, "t");
  // Gives the test its own reference, so the node stays valid whatever the parent and the pool let
  // go of.
  kept->retain();
  parent->removeChild(kept, false);
  parent->removeChild(cleaned);
  EXPECT_TRUE(scheduler->isScheduled("t", kept));
  EXPECT_FALSE(scheduler->isScheduled("t", cleaned));
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0);
  // Removal without cleanup left the timer scheduled. It has to be dropped before the release,
  // which gives back the test's reference.
  kept->cleanup();
  kept->release();
}

TEST_F(NodeDirectorTest, StoppedAnimationNeitherTicksNorSwitchesScenes) {
  int ticks = 0;
  director->getScheduler()->schedule([&](float) { ++ticks; }, this, 0.0f, false, "t");
  director->stopAnimation();
  EXPECT_TRUE(director->isAnimationStopped());
  // Queued while stopped, the scene waits: the stopped loop neither enters it nor counts a frame,
  // and the first loop after startAnimation does both.
  director->runWithScene(Scene::create());
  unsigned int frames = director->getTotalFrames();
  director->mainLoop();
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getTotalFrames(), frames);
  director->startAnimation();
  director->mainLoop();
  // One tick, not two: the frame skipped while stopped is not made up for.
  EXPECT_EQ(ticks, 1);
  EXPECT_NE(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getTotalFrames(), frames + 1);
}

TEST_F(NodeDirectorTest, RestartTearsDownBeforeRaisingTheRestartEvent) {
  bool sceneGone = false, looseGone = false;
  auto* scene = new TrackedScene(&sceneGone);
  scene->autorelease();
  auto* child = Node::create();
  scene->addChild(child);
  director->getScheduler()->schedule([](float) {}, child, 0.0f, false, "t");
  director->getEventDispatcher()->addCustomEventListener("x", [](EventCustom*) {});
  director->runWithScene(scene);
  director->mainLoop();

  struct Seen {
    // A snapshot taken at the moment of the event. Checks made after mainLoop could not tell
    // whether the teardown came before the event or after it.
    bool sceneGone, looseGone, timerGone, listenerGone, noScene;
  };
  std::vector<Seen> seen;
  engine->handled = [&](ScriptEvent* e) {
    if (e->type == kRestartGame) {
      // The child may be gone with its scene here; its address is used only as the timer's key.
      seen.push_back({sceneGone, looseGone, !director->getScheduler()->isScheduled("t", child),
                      !director->getEventDispatcher()->hasEventListener("x"),
                      director->getRunningScene() == nullptr});
    }
    return 0;
  };
  // Only requests the restart; the work is done in the next mainLoop. The object autoreleased
  // after this call must therefore also be gone when the event is raised.
  director->restart();
  (new mvtest::Tracked(&looseGone))->autorelease();
  director->mainLoop();

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].sceneGone);
  EXPECT_TRUE(seen[0].looseGone) << "the autorelease pool is drained first";
  EXPECT_TRUE(seen[0].timerGone);
  EXPECT_TRUE(seen[0].listenerGone);
  EXPECT_TRUE(seen[0].noScene);
  // The restart event is the last one the engine gets, so no teardown event trails behind it.
  EXPECT_EQ(engine->events.back(), kRestartGame);
  EXPECT_EQ(engine->inScriptCall, false);

  // The director runs on afterwards.
  director->runWithScene(Scene::create());
  director->mainLoop();
  EXPECT_NE(director->getRunningScene(), nullptr);
}

TEST_F(NodeDirectorTest, TheActionManagerTicksFromTheStartAndAfterARestart) {
  // The first pass uses the director as it starts, the second one that has just restarted, so
  // ticking that is set up only once would fail the second pass.
  for (bool restarted : {false, true}) {
    if (restarted) {
      director->restart();
      director->mainLoop();
    }
    auto* scene = Scene::create();
    auto* child = Node::create();
    scene->addChild(child);
    director->runWithScene(scene);
    director->mainLoop();
    // Added to the manager directly: only the director's own ticking runs it.
    director->getActionManager()->addAction(
        Sequence::createWithTwoActions(DelayTime::create(0), Place::create(Vec2(3, 4))), child, false);
    // Clears the scheduler just before the frame that has to run the action, so the action
    // manager's ticking must survive an unscheduleAll.
    director->getScheduler()->unscheduleAll();
    director->mainLoop();
    // The zero-length delay and the Place after it both finish within that single frame, leaving
    // the child at (3, 4) with no running action.
    EXPECT_EQ(child->getPosition(), Vec2(3, 4)) << restarted;
    EXPECT_EQ(child->getNumberOfRunningActions(), 0) << restarted;
    director->popToRootScene();
    // Takes effect in the loop below, so the next pass does not start with this pass's scene.
    director->restart();
    director->mainLoop();
  }
}

}  // namespace
