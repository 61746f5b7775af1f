// Delivery order, pausing by node, removal and listener lifetimes.
#include <memory>
#include <string>
#include <vector>

#include "EventCustom.h"
#include "Scene.h"
#include "events/EventListenerMouse.h"
#include "events/EventMouse.h"
#include "input_fixture.h"

namespace inputtest {
namespace {

using Log = std::vector<std::string>;

// The expected order is fixed negative priorities, then nodes from front to back, then fixed
// positive ones. Among nodes it is the reverse of drawing order: the scene draws first and hears
// last.
TEST_F(InputEngineTest, FixedNegativeThenFrontMostNodeThenFixedPositive) {
  auto* scene = Scene::create();
  auto* back = Node::create();
  auto* front = Node::create();
  auto* top = Node::create();
  auto* under = Node::create();  // below z 0: drawn before its parent
  scene->addChild(top, 2);
  scene->addChild(back);
  // Both back and front have z 0, so the one added later is drawn over the other and hears the key
  // first.
  scene->addChild(front);
  back->addChild(under, -1);
  Director::getInstance()->runWithScene(scene);
  // runWithScene() only queues the scene. One turn of the main loop makes it the running scene, so
  // its nodes are entered and their listeners are active.
  Director::getInstance()->mainLoop();

  dispatcher->addEventListenerWithFixedPriority(keys("+5"), 5);
  // Two listeners share priority 1, and they are expected in the order they were added.
  dispatcher->addEventListenerWithFixedPriority(keys("+1 first"), 1);
  dispatcher->addEventListenerWithFixedPriority(keys("+1 second"), 1);
  dispatcher->addEventListenerWithFixedPriority(keys("-3"), -3);
  dispatcher->addEventListenerWithFixedPriority(keys("-7"), -7);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("under"), under);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("back"), back);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("front"), front);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("top"), top);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("scene"), scene);
  auto* disabled = keys("disabled");
  disabled->setEnabled(false);
  dispatcher->addEventListenerWithFixedPriority(disabled, 2);
  // This node is never put in a scene, so its listener stays paused and is missing from both
  // lists.
  dispatcher->addEventListenerWithSceneGraphPriority(keys("off stage"), Node::create());

  pressKey();
  EXPECT_EQ(heard, (Log{"-7", "-3", "top", "front", "back", "under", "scene", "+1 first",
                        "+1 second", "+5"}));

  heard.clear();
  // The priority is changed while the listener is still disabled and counts once it is enabled:
  // -10 puts it ahead of -7. Raising front to z 3 likewise puts it before top, which has z 2.
  dispatcher->setPriority(disabled, -10);
  disabled->setEnabled(true);
  front->setLocalZOrder(3);
  pressKey();
  EXPECT_EQ(heard, (Log{"disabled", "-7", "-3", "front", "top", "back", "under", "scene",
                        "+1 first", "+1 second", "+5"}));
}

TEST_F(InputEngineTest, PauseAndResumeByNode) {
  auto* scene = Scene::create();
  auto* parent = Node::create();
  auto* child = Node::create();
  // This node is made with new and not autoreleased, so the test owns it and must release it at
  // the end.
  auto* loose = new Node();  // never enters the scene
  scene->addChild(parent);
  parent->addChild(child);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("parent"), parent);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("child"), child);
  dispatcher->addEventListenerWithSceneGraphPriority(keys("loose"), loose);
  pressKey();
  EXPECT_EQ(heard, Log{}) << "paused while their nodes do not run";

  Director::getInstance()->runWithScene(scene);
  Director::getInstance()->mainLoop();
  pressKey();
  EXPECT_EQ(heard, (Log{"child", "parent"}));

  heard.clear();
  dispatcher->pauseEventListenersForTarget(parent, true);
  pressKey();
  EXPECT_EQ(heard, Log{}) << "recursive pause reaches the child";
  // Without the recursive flag, resuming undoes the pause for the parent only, although the pause
  // had covered both nodes.
  dispatcher->resumeEventListenersForTarget(parent);
  pressKey();
  EXPECT_EQ(heard, Log{"parent"}) << "a plain resume leaves the child paused";

  heard.clear();
  dispatcher->resumeEventListenersForTarget(loose);
  pressKey();
  EXPECT_EQ(heard, (Log{"parent", "loose"})) << "an explicit resume holds for a node not running";

  heard.clear();
  // onExit() is called directly, without taking the node out of the scene. The loose node lies
  // outside this subtree and keeps its listener running.
  parent->onExit();
  pressKey();
  EXPECT_EQ(heard, Log{"loose"}) << "exit pauses the subtree";
  loose->release();
}

TEST_F(InputEngineTest, RemovalByTypeKeepsTheOtherKinds) {
  dispatcher->addEventListenerWithFixedPriority(oneByOne("A", false, true), 1);
  dispatcher->addEventListenerWithFixedPriority(oneByOne("B", false, true), 2);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 3);
  dispatcher->addEventListenerWithFixedPriority(keys("K"), 1);
  dispatcher->addCustomEventListener("ping", [this](EventCustom*) { heard.push_back("ping"); });

  // Five listeners are registered and two are one-by-one, so three remain: C, K and the custom
  // one. One event of each kind then proves that those three still work.
  dispatcher->removeEventListenersForType(EventListener::Type::TOUCH_ONE_BY_ONE);
  EXPECT_FALSE(dispatcher->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
  EXPECT_EQ(dispatcher->getListenerCount(), 3u);
  send(Code::BEGAN, {touch(7)});
  pressKey();
  dispatcher->dispatchCustomEvent("ping");
  EXPECT_EQ(heard, (Log{"C began 7", "K", "ping"}));
}

// A handler that dispatches from inside a dispatch runs the inner events to their end before the
// outer one goes on. Key 1 reaches A, which sends key 2 (A 2, B 2) and touch 9 (C), and only then
// does key 1 reach B.
TEST_F(InputEngineTest, ReentrantDispatchDeliversBothEvents) {
  int depth = 0;
  auto* outer = EventListenerKeyboard::create();
  outer->onKeyPressed = [&, this](EventKeyboard::KeyCode code, Event*) {
    heard.push_back("A " + std::to_string(static_cast<int>(code)));
    // Only the first call nests. A hears key 2 as well, and without this guard it would send key 2
    // again without end.
    if (depth++ == 0) {
      pressKey(2);
      send(Code::BEGAN, {touch(9)});
    }
  };
  dispatcher->addEventListenerWithFixedPriority(outer, 1);
  // B comes after A in priority, so the inner events fall between the two deliveries of key 1 and
  // the order of the log can show it.
  dispatcher->addEventListenerWithFixedPriority(
      [this] {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
          heard.push_back("B " + std::to_string(static_cast<int>(code)));
        };
        return l;
      }(),
      2);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 1);
  pressKey(1);
  EXPECT_EQ(heard, (Log{"A 1", "A 2", "B 2", "C began 9", "B 1"}));
}

TEST_F(InputEngineTest, AListenerRemovedAndAddedAgainDuringADispatchWaitsForTheNextEvent) {
  auto* later = keys("later");
  auto* mover = EventListenerKeyboard::create();
  mover->onKeyPressed = [&, this](EventKeyboard::KeyCode, Event*) {
    heard.push_back("mover");
    // Removal drops the dispatcher's reference, which may be the last one. This retain keeps the
    // listener alive until it has been added again.
    later->retain();
    dispatcher->removeEventListener(later);
    dispatcher->addEventListenerWithFixedPriority(later, 2);
    later->release();
  };
  dispatcher->addEventListenerWithFixedPriority(mover, 1);
  dispatcher->addEventListenerWithFixedPriority(later, 2);
  pressKey();
  EXPECT_EQ(heard, Log{"mover"});
  // With the mover switched off, the second key press does not remove the listener again, so it
  // can be heard in its new registration.
  mover->setEnabled(false);
  pressKey();
  EXPECT_EQ(heard, (Log{"mover", "later"}));
}

// The ids of the built-in kinds are used as plain event names. The first reaches the custom
// listener but not the keyboard listener with the same id. The second has no custom listener, and
// C must stay silent, so one note is expected in all.
TEST_F(InputEngineTest, ACustomEventNamedLikeAnInputKindReachesOnlyCustomListeners) {
  dispatcher->addEventListenerWithFixedPriority(keys("keys"), 1);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 1);
  dispatcher->addCustomEventListener(EventListenerKeyboard::LISTENER_ID,
                                     [this](EventCustom*) { heard.push_back("custom"); });
  dispatcher->dispatchCustomEvent(EventListenerKeyboard::LISTENER_ID);
  dispatcher->dispatchCustomEvent(EventListenerTouchAllAtOnce::LISTENER_ID);
  EXPECT_EQ(heard, Log{"custom"});
}

// The callbacks hold a token; it is freed exactly when the listener is.
TEST_F(InputEngineTest, RemovedListenersAreDestroyedWithTheirCallbacks) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> alive = token;
  auto* self = EventListenerTouchOneByOne::create();
  // The closure uses its captured `this` after removing its own listener, so the dispatcher must
  // keep the listener and its callback alive until the call returns. Capturing self as a raw
  // pointer avoids a reference cycle.
  self->onTouchBegan = [this, token, self](Touch*, Event*) {
    dispatcher->removeEventListener(self);
    heard.push_back("removed itself");
    return true;
  };
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyReleased = [token](EventKeyboard::KeyCode, Event*) {};
  auto* mouse = EventListenerMouse::create();
  mouse->onMouseDown = [token](EventMouse*) {};
  dispatcher->addEventListenerWithFixedPriority(self, 1);
  dispatcher->addEventListenerWithFixedPriority(keyboard, 1);
  dispatcher->addEventListenerWithFixedPriority(mouse, 1);
  // From here only the three callbacks hold the token. Draining the pool then drops the references
  // left by create(), so the listeners' lives depend on the dispatcher.
  token.reset();
  drainPool();

  Touch* t = touch(7);
  // The count is 2 with the pool's reference and this one. A claimed touch would be retained once
  // more and give 3, even though the handler answered true.
  t->retain();
  send(Code::BEGAN, {t});
  EXPECT_EQ(heard, Log{"removed itself"});
  EXPECT_EQ(t->getReferenceCount(), 2u) << "the autorelease pool's and ours; no claim";
  // The touch listener is already gone and this removes the keyboard one, so the mouse callback is
  // the last holder of the token.
  dispatcher->removeEventListenersForType(EventListener::Type::KEYBOARD);
  EXPECT_FALSE(alive.expired()) << "the mouse listener still holds it";
  dispatcher->removeAllEventListeners();
  EXPECT_TRUE(alive.expired());
  t->release();
}

}  // namespace
}  // namespace inputtest
