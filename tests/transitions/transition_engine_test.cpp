// The director running transitions over frames: who enters, exits and is
// cleaned up when, and what the progress timer and the actions do.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "AutoreleasePool.h"
#include "GLView.h"
#include "Scene.h"
#include "Scheduler.h"
#include "actions/ActionCamera.h"
#include "actions/ActionEase.h"
#include "actions/ActionManager.h"
#include "actions/ActionProgress.h"
#include "actions/ActionTransform.h"
#include "engine/engine_test_util.h"
#include "nodes/ProgressTimer.h"
#include "transitions/Transition.h"

using namespace cocos2d;

namespace {

// Sets the caller's flag from its destructor, so a test can tell that the last reference is gone
// without touching the dead object. The scene keeps only a pointer, so the flag must outlive it.
struct TrackedScene : Scene {
  explicit TrackedScene(bool* destroyed) : destroyed(destroyed) {}
  ~TrackedScene() override { *destroyed = true; }
  bool* destroyed;
};

using Event = std::pair<void*, int>;

// Runs each test between two engine resets with a fake script engine installed, whose callback
// logs node events into `events` as the scenes receive them. Tests queue a scene change on the
// director, step frames with mainLoop(), then compare the log and the scenes' state. A queued
// change takes effect only in a later mainLoop(), so checks on the running scene need a frame
// first.
class TransitionEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    mvtest::resetEngine();
    engine = new mvtest::FakeEngine();
    engine->onEvent = [this](ScriptEvent* e) {
      // Other script events are ignored. The event number is copied out of the data at once, while
      // the node is kept as a bare address that is only compared and never dereferenced, so
      // entries may outlast their nodes.
      if (e->type == kNodeEvent) {
        auto* data = static_cast<BasicScriptData*>(e->data);
        events.emplace_back(data->nativeObject, *static_cast<int*>(data->value));
      }
      return 0;
    };
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
  }
  void TearDown() override { mvtest::resetEngine(); }

  // The events of the given nodes only, in order.
  std::vector<Event> of(std::initializer_list<void*> nodes) const {
    // Dropping other nodes keeps the expected lists free of whatever children a transition adds
    // for its effect. A node named twice would have its events listed twice.
    std::vector<Event> kept;
    for (const Event& e : events) {
      for (void* node : nodes) {
        if (e.first == node) kept.push_back(e);
      }
    }
    return kept;
  }

  // Frames until the running scene is `scene` (at most `limit`); -1 if never.
  int framesUntilRunning(Scene* scene, int limit = 200) {
    // The check follows the frame, so 1 means the very next frame made the switch. At least one
    // frame is run even if the scene is already running.
    for (int i = 1; i <= limit; ++i) {
      director->mainLoop();
      if (director->getRunningScene() == scene) return i;
    }
    return -1;
  }

  // A running scene a; aGone tells when it is destroyed.
  Scene* runFirst() {
    auto* a = new TrackedScene(&aGone);
    // Hands the creating reference to the pool. Without this the scene would never be destroyed
    // and `aGone` would stay false.
    a->autorelease();
    director->runWithScene(a);
    // One frame makes the scene current before a test builds a transition, which takes its
    // outgoing scene from the director.
    director->mainLoop();
    return a;
  }

  // Declared ahead of `director` so that it is constructed before the fixture's own getInstance()
  // call.
  mvtest::ScopedEnv fixedStep{"MARROWVALE_FRAMES", "100000"};  // 1/60 s a frame
  // Fetched while the fixture is constructed, before SetUp() resets the engine, so the tests rely
  // on the reset keeping the same Director object.
  Director* director = Director::getInstance();
  mvtest::FakeEngine* engine = nullptr;
  std::vector<Event> events;
  bool aGone = false;
};

TEST_F(TransitionEngine, ReplaceSceneRunsTheTransitionThenTheIncomingScene) {
  Scene* a = runFirst();
  // The callback does nothing. Its key "timer" is a marker: it disappears from the scheduler when
  // the scene is cleaned up, which is checked at the end.
  director->getScheduler()->schedule([](float) {}, a, 0.0f, false, "timer");
  auto* b = Scene::create();
  auto* t = TransitionFade::create(0.5f, b, Color3B(255, 0, 0));
  ASSERT_NE(t, nullptr);
  // The outgoing scene is already fixed at creation, so runFirst() has to come before create().
  EXPECT_EQ(t->getOutScene(), a);
  director->replaceScene(t);
  // Leaves only the events of the frame that brings the transition in.
  events.clear();
  director->mainLoop();
  ASSERT_EQ(director->getRunningScene(), t);
  EXPECT_TRUE(a->isRunning()) << "the outgoing scene stays entered beside the transition";
  EXPECT_TRUE(b->isRunning());
  // The incoming scene enters here but does not get its "transition did finish" event until the
  // effect is over.
  EXPECT_EQ(of({a, b, t}), (std::vector<Event>{{t, kNodeOnEnter},
                                        {a, kNodeOnExitTransitionDidStart},
                                        {b, kNodeOnEnter},
                                        {t, kNodeOnEnterTransitionDidFinish}}));
  EXPECT_FALSE(b->isVisible()) << "the fade shows the outgoing scene first";

  events.clear();
  a->retain();  // to look at it after the transition lets go
  int frames = framesUntilRunning(b);
  // 0.5 s at 60 frames a second, then one frame for the replacement.
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 33);
  EXPECT_FALSE(a->isRunning());
  EXPECT_TRUE(b->isRunning());
  EXPECT_TRUE(b->isVisible());
  // The transition passes exit and cleanup on to the outgoing scene, each right after its own. The
  // incoming scene gets no second enter event, because it has been running since the transition
  // began.
  EXPECT_EQ(of({a, b, t}), (std::vector<Event>{{t, kNodeOnExitTransitionDidStart},
                                        {t, kNodeOnExit},
                                        {a, kNodeOnExit},
                                        {t, kNodeOnCleanup},
                                        {a, kNodeOnCleanup},
                                        {b, kNodeOnEnterTransitionDidFinish}}));
  EXPECT_FALSE(director->getScheduler()->isScheduled("timer", a)) << "a replace cleans the outgoing scene up";
  EXPECT_EQ(director->getSceneStackSize(), 1u);
  // Gives back the test's own reference, which must be the last one for the flag to be set.
  a->release();
  EXPECT_TRUE(aGone) << "nothing else holds the outgoing scene once the transition is gone";
}

TEST_F(TransitionEngine, FinishShowsInHidesOutAndRestoresWhatTheEffectMoved) {
  Scene* a = runFirst();
  auto* b = Scene::create();
  auto* t = TransitionRotoZoom::create(1.0f, b);
  director->replaceScene(t);
  // Twenty frames of a 60-frame effect, so scale and rotation are well away from their resting
  // values when finish() is called by hand.
  for (int i = 0; i < 20; ++i) director->mainLoop();
  EXPECT_LT(a->getScaleX(), 1.0f) << "the effect is running";
  t->finish();
  EXPECT_TRUE(b->isVisible());
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(a->getScaleX(), 1.0f);
  EXPECT_EQ(a->getRotation(), 0.0f);
  EXPECT_EQ(b->getScaleX(), 1.0f);
  EXPECT_EQ(director->getRunningScene(), t) << "the replacement waits for the next frame";
  // finish() only queues the replacement, so exactly one more frame is needed.
  EXPECT_EQ(framesUntilRunning(b, 2), 1);
}

TEST_F(TransitionEngine, PushedTransitionLeavesTheOutgoingSceneOnTheStack) {
  Scene* a = runFirst();
  director->getScheduler()->schedule([](float) {}, a, 0.0f, false, "timer");
  auto* b = Scene::create();
  // The 0.1 s effect lasts about six frames, far below the default limit of 200.
  director->pushScene(TransitionSlideInR::create(0.1f, b));
  EXPECT_GT(framesUntilRunning(b), 0);
  EXPECT_FALSE(a->isRunning());
  EXPECT_TRUE(a->isVisible()) << "shown again for when it runs";
  EXPECT_TRUE(director->getScheduler()->isScheduled("timer", a)) << "a push does not clean up";
  // The incoming scene has taken the transition's place on top, with the outgoing scene still
  // below it: two entries, not three.
  EXPECT_EQ(director->getSceneStackSize(), 2u);
  director->popScene();
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), a);
  EXPECT_TRUE(a->isRunning());
}

TEST_F(TransitionEngine, ReplacedMidwayBothScenesExit) {
  Scene* a = runFirst();
  a->retain();  // to look at it after the transition lets go
  auto* b = Scene::create();
  // Keeps the incoming scene readable after the interrupted transition has released it.
  b->retain();
  director->replaceScene(TransitionMoveInL::create(1.0f, b));
  // Five frames of 60: both scenes are entered and the move is still under way when the next
  // replacement is queued.
  for (int i = 0; i < 5; ++i) director->mainLoop();
  auto* c = Scene::create();
  director->replaceScene(c);
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), c);
  EXPECT_FALSE(a->isRunning());
  EXPECT_FALSE(b->isRunning());
  EXPECT_EQ(b->getPosition(), Vec2::ZERO) << "the effect's move is undone";
  EXPECT_EQ(b->getNumberOfRunningActions(), 0);
  a->release();
  EXPECT_TRUE(aGone);
  b->release();
}

TEST_F(TransitionEngine, TransitionWithoutScenesReplacesNothing) {
  Scene* a = runFirst();
  a->retain();  // to look at it after the director lets go
  // Built with plain new and no init call, so it has neither an incoming nor an outgoing scene.
  auto* empty = new TransitionCrossFade();  // never initialised
  empty->autorelease();
  director->replaceScene(empty);
  for (int i = 0; i < 10; ++i) director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), empty);
  EXPECT_FALSE(a->isRunning()) << "the running scene exits as for any scene";
  // With no scene to bring in, both calls must leave the director as it is, even after another
  // frame.
  empty->finish();
  empty->hideOutShowIn();
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), empty);
  a->release();
}

// What a create or an init still refuses, each with one line that says why;
// nothing of the transition changes.
TEST_F(TransitionEngine, RefusalsSayWhyInOneLine) {
  Scene* a = runFirst();
  auto* b = Scene::create();
  auto* running = TransitionFade::create(1.0f, b);
  director->replaceScene(running);
  // The transition has to be the running scene for the rows that depend on it.
  director->mainLoop();
  ASSERT_EQ(director->getRunningScene(), running);
  auto* c = Scene::create();
  auto* idle = TransitionScene::create(1.0f, c);
  // Makes `idle` a scene of another transition, the state that two of the rows need.
  auto* holder = TransitionCrossFade::create(1.0f, idle);
  // Transitions given on purpose as the scene to bring in, 128 deep.
  TransitionScene* deepest = TransitionFade::create(1.0f, Scene::create());
  // One transition exists before the loop and 127 are added, giving 128. The assertion after it
  // shows that the limit itself is still accepted, so the row that adds one more tests the exact
  // boundary.
  for (int i = 1; i < TransitionScene::MAX_NESTING; ++i) deepest = TransitionFade::create(1.0f, deepest);
  ASSERT_NE(deepest, nullptr);
  // `made` returns true if the call succeeded, and `line` is the whole expected output without its
  // newline. Rows run in order on shared objects, which works because a refusal changes nothing.
  struct Row {
    const char* what;
    std::function<bool()> made;
    const char* line;
  };
  const Row rows[] = {
      {"the running transition brought in", [&] { return TransitionFade::create(1.0f, running) != nullptr; },
       "TransitionFade::create: refused, the scene to bring in is the running scene"},
      {"no scene", [&] { return TransitionPageTurn::create(1.0f, nullptr, true) != nullptr; },
       "TransitionPageTurn::create: refused, no scene to bring in"},
      {"itself", [&] { return idle->initWithDuration(1.0f, idle); },
       "TransitionScene::initWithDuration: refused, a transition cannot bring itself in"},
      {"a running transition given another scene", [&] { return running->initWithDuration(1.0f, c); },
       "TransitionFade::initWithDuration: refused, the transition is running"},
      {"a transition another one brings in, given another scene", [&] { return idle->initWithDuration(1.0f, a); },
       "TransitionScene::initWithDuration: refused, the transition is a scene of another transition"},
      {"two transitions bringing in each other", [&] { return idle->initWithDuration(1.0f, holder); },
       "TransitionScene::initWithDuration: refused, the transition is a scene of another transition"},
      {"nested past the limit", [&] { return TransitionFlipY::create(1.0f, deepest) != nullptr; },
       "TransitionFlipY::create: refused, transitions would nest deeper than 128"},
      // A transition and its scene would keep each other alive, freed by nothing.
      {"a transition made a child of the scene it brings in",
       [&] {
         // `idle` already holds `c` as its incoming scene, so `c` holding `idle` as a child would
         // close a cycle. Success is read from the parent afterwards.
         c->addChild(idle);
         return idle->getParent() == c;
       },
       "Node::addChild: refused, the object would keep itself alive"},
      {"a scene that holds the transition as a child brought in",
       [&] {
         auto* adopted = new TransitionCrossFade();
         adopted->autorelease();
         auto* parent = Scene::create();
         // The same cycle built from the other end: the child link exists first, and the init call
         // would add the reference back to the parent.
         parent->addChild(adopted);
         return adopted->initWithDuration(1.0f, parent);
       },
       "TransitionCrossFade::initWithDuration: refused, the object would keep itself alive"},
  };
  for (const Row& row : rows) {
    testing::internal::CaptureStdout();
    const bool made = row.made();
    // Capture ends before the expectations, so their failure messages are not swallowed. Comparing
    // the full text also catches a second logged line.
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(made) << row.what;
    EXPECT_EQ(logged, std::string(row.line) + "\n") << row.what;
  }
  EXPECT_EQ(idle->getInScene(), c);
  EXPECT_EQ(running->getInScene(), b);
  EXPECT_EQ(holder->getInScene(), idle);
  EXPECT_EQ(idle->getDuration(), 1.0f);
  // `holder` brings in `idle`, which brings in `c`, so this adds a third level, far below 128.
  EXPECT_NE(TransitionFade::create(1.0f, holder), nullptr) << "nested on purpose within the limit";
}

TEST_F(TransitionEngine, ConcreteActionsComeFromTheObjectsOwnClass) {
  GLView* view = GLViewImpl::create("transitions");
  view->setFrameSize(200, 100);
  // Slide distances come from this size, hence the 200 in the expectations below.
  view->setDesignResolutionSize(200, 100, 0);
  director->setOpenGLView(view);
  auto* b = Scene::create();
  // Plays an action to its end on a new node at the origin, so the final position equals the total
  // movement. The first step only starts the clock, whatever time it is given; the second covers
  // the whole duration.
  auto moved = [&](ActionInterval* action) {
    auto* node = Node::create();
    director->getActionManager()->addAction(action, node, false);
    action->step(0);
    action->step(action->getDuration());
    Vec2 p = node->getPosition();
    director->getActionManager()->removeAllActionsFromTarget(node);
    return p;
  };
  TransitionSlideInL* left = TransitionSlideInL::create(1.0f, b);
  // Held through the base class pointer on purpose: the result of -200 instead of 200 shows that
  // the derived class's action() is the one called.
  TransitionSlideInL* right = TransitionSlideInR::create(1.0f, b);
  EXPECT_EQ(moved(left->action()), Vec2(200, 0));
  EXPECT_EQ(moved(right->action()), Vec2(-200, 0));
  TransitionFadeTR* up = TransitionFadeUp::create(1.0f, b);
  // The upward variant moves by the height alone: 20 up and nothing sideways.
  EXPECT_EQ(moved(up->actionWithSize(Size(10, 20))), Vec2(0, 20));
  EXPECT_NE(dynamic_cast<EaseOut*>(right->easeActionWithAction(right->action())), nullptr);
  EXPECT_EQ(TransitionFlipX::create(1.0f, b)->getOrientation(), TransitionScene::Orientation::RIGHT_OVER);
  EXPECT_EQ(TransitionFlipY::create(1.0f, b)->getOrientation(), TransitionScene::Orientation::UP_OVER);
  EXPECT_EQ(TransitionFade::create(1.0f, b)->getFadeColor(), Color3B(0, 0, 0));
  // No frame runs in this test, so the pool is emptied by hand to release the autoreleased
  // objects.
  PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST_F(TransitionEngine, ProgressTransitionWipesWithATimer) {
  runFirst();
  auto* b = Scene::create();
  auto* t = TransitionProgressOutIn::create(1.0f, b);
  t->retain();  // to look at it after the director lets go
  director->replaceScene(t);
  director->mainLoop();
  ProgressTimer* timer = t->getProgressTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->getParent(), t);
  EXPECT_EQ(timer->getType(), ProgressTimer::Type::BAR);
  // Thirty frames are half of the 1 s effect, so the percentage should be near 50. The range of 40
  // to 60 leaves room for a few frames either way.
  for (int i = 0; i < 30; ++i) director->mainLoop();
  EXPECT_GT(timer->getPercentage(), 40.0f);
  EXPECT_LT(timer->getPercentage(), 60.0f);
  EXPECT_GT(framesUntilRunning(b), 0);
  // The transition drops its timer when it ends, so the local `timer` pointer must not be used
  // from here on.
  EXPECT_EQ(t->getProgressTimer(), nullptr);
  t->release();
}

TEST_F(TransitionEngine, ProgressTimerKeepsItsSettings) {
  auto* timer = ProgressTimer::create(nullptr);
  // Percentages are clamped to 0 to 100, so 150 becomes 100 and -1 becomes 0.
  timer->setPercentage(150);
  EXPECT_EQ(timer->getPercentage(), 100.0f);
  timer->setPercentage(-1);
  EXPECT_EQ(timer->getPercentage(), 0.0f);
  // Each coordinate is clamped by itself: x goes from -1 to 0, while y stays at 0.25.
  timer->setMidpoint(Vec2(-1, 0.25f));
  EXPECT_EQ(timer->getMidpoint(), Vec2(0, 0.25f));
  EXPECT_EQ(timer->getSprite(), nullptr);
  auto* orbit = OrbitCamera::create(2, 1, 0, 0, 180, 0, 0);
  // Half of a 180 degree sweep at radius 1 is 90 degrees, which puts the eye at x = sin 90 = 1 and
  // z = cos 90 = 0.
  orbit->update(0.5f);
  EXPECT_NEAR(orbit->getEye().x, 1.0f, 1e-5);
  EXPECT_NEAR(orbit->getEye().z, 0.0f, 1e-5);
  float r = 0, zenith = 0, azimuth = 0;
  // Works back from the eye position to the angles: radius 1 and a zenith of 90 degrees, about
  // 1.5707964 radians.
  orbit->sphericalRadius(&r, &zenith, &azimuth);
  EXPECT_NEAR(r, 1.0f, 1e-5);
  EXPECT_NEAR(zenith, 1.5707964f, 1e-5);
  PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace
