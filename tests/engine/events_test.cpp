// Custom events through the event dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventCustom.h"
#include "EventDispatcher.h"
#include "EventListenerCustom.h"
#include "Scene.h"
#include "engine_test_util.h"

using namespace cocos2d;

namespace {

// Registers callbacks with an event dispatcher, sends custom events and compares the tags gathered
// in heard with the expected order. Most tests use the fixture's own dispatcher; the scene graph
// test takes the director's, because nodes act on that one. The engine is reset on both sides of a
// test, since the director is shared.
class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override { mvtest::resetEngine(); }
  void TearDown() override {
    // The callbacks point back into this fixture, so they are taken off before the engine is reset
    // and the fixture goes away.
    dispatcher.removeAllEventListeners();
    mvtest::resetEngine();
  }

  // Makes a listener that appends its tag to heard when called. It is not registered yet; the
  // caller picks the priority. The tag is captured by value because callers pass temporaries.
  EventListenerCustom* record(const std::string& eventName, const std::string& tag) {
    return EventListenerCustom::create(eventName, [this, tag](EventCustom*) { heard.push_back(tag); });
  }

  EventDispatcher dispatcher;
  std::vector<std::string> heard;
};

// Lower numbers go first, and equal ones keep their order of registration: -1, then the two at 1,
// then 5. p1b lands between p1a and p5 because addCustomEventListener registers at priority 1. The
// pong listener shares that priority but stays silent, as the name differs.
TEST_F(EventsTest, ListenersHearTheirEventInFixedPriorityOrder) {
  dispatcher.addEventListenerWithFixedPriority(record("ping", "p5"), 5);
  dispatcher.addEventListenerWithFixedPriority(record("ping", "m1"), -1);
  dispatcher.addEventListenerWithFixedPriority(record("ping", "p1a"), 1);
  dispatcher.addCustomEventListener("ping", [this](EventCustom*) { heard.push_back("p1b"); });
  dispatcher.addEventListenerWithFixedPriority(record("pong", "other"), 1);

  void* seen = nullptr;
  int payload = 42;
  dispatcher.addCustomEventListener("ping", [&](EventCustom* e) {
    EXPECT_EQ(e->getEventName(), "ping");
    EXPECT_EQ(e->getType(), Event::Type::CUSTOM);
    seen = e->getUserData();
  });
  dispatcher.dispatchCustomEvent("ping", &payload);
  EXPECT_EQ(heard, (std::vector<std::string>{"m1", "p1a", "p1b", "p5"}));
  // Compares addresses, not values: the listener must get the sender's own pointer.
  EXPECT_EQ(seen, &payload);
}

TEST_F(EventsTest, StopPropagationEndsTheDispatch) {
  dispatcher.addCustomEventListener("e", [this](EventCustom* e) {
    heard.push_back("first");
    e->stopPropagation();
  });
  // Same priority as the first and registered later, so it would be next in line had the event not
  // been stopped.
  dispatcher.addCustomEventListener("e", [this](EventCustom*) { heard.push_back("second"); });
  dispatcher.dispatchCustomEvent("e");
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(EventsTest, ListenersAddedOrRemovedDuringADispatchAreSafe) {
  // At priority 2 it comes after the remover at 1, so it is gone before its turn in the same
  // dispatch.
  EventListenerCustom* doomed = record("e", "doomed");
  dispatcher.addEventListenerWithFixedPriority(doomed, 2);
  dispatcher.addEventListenerWithFixedPriority(
      EventListenerCustom::create("e",
                                  [&](EventCustom*) {
                                    heard.push_back("remover");
                                    dispatcher.removeEventListener(doomed);  // frees it
                                    doomed = nullptr;
                                    dispatcher.addEventListenerWithFixedPriority(record("e", "added"), 3);
                                  }),
      1);
  Director::getInstance()->mainLoop();  // drain: the dispatcher holds the only references

  dispatcher.dispatchCustomEvent("e");
  // The listener added at 3 has to wait for the next dispatch, although its turn would still have
  // been ahead.
  EXPECT_EQ(heard, (std::vector<std::string>{"remover"}));
  heard.clear();
  dispatcher.dispatchCustomEvent("e");
  // The remover runs again, now with doomed null, and adds another listener. Only the one from the
  // first round is heard, hence a single "added".
  EXPECT_EQ(heard, (std::vector<std::string>{"remover", "added"}));
}

TEST_F(EventsTest, RemovalAndDisabling) {
  EventListenerCustom* quiet = record("e", "quiet");
  dispatcher.addEventListenerWithFixedPriority(quiet, 1);
  dispatcher.addEventListenerWithFixedPriority(record("e", "loud"), 2);
  // A disabled listener stays registered but is passed over.
  quiet->setEnabled(false);
  dispatcher.dispatchCustomEvent("e");
  EXPECT_EQ(heard, std::vector<std::string>{"loud"});

  dispatcher.setEnabled(false);
  dispatcher.dispatchCustomEvent("e");
  // Still just "loud" from before: a disabled dispatcher delivers nothing.
  EXPECT_EQ(heard.size(), 1u);
  dispatcher.setEnabled(true);

  dispatcher.addEventListenerWithFixedPriority(record("keep", "keep"), 1);
  dispatcher.removeCustomEventListeners("e");
  EXPECT_FALSE(dispatcher.hasEventListener("e"));
  // The pool has not been drained in this test, so quiet can still be read after the dispatcher
  // let go of it.
  EXPECT_FALSE(quiet->isRegistered());
  dispatcher.dispatchCustomEvent("keep");
  EXPECT_EQ(heard, (std::vector<std::string>{"loud", "keep"}));
}

TEST_F(EventsTest, InvalidRegistrationsAreRefused) {
  EventListenerCustom* listener = record("e", "x");
  dispatcher.addEventListenerWithFixedPriority(listener, 0);  // reserved for scene graph
  EXPECT_FALSE(listener->isRegistered());
  dispatcher.addEventListenerWithFixedPriority(listener, 1);
  dispatcher.addEventListenerWithFixedPriority(listener, 2);  // already registered
  // The refused second call neither adds an entry nor moves the listener from priority 1 to 2.
  EXPECT_EQ(dispatcher.getListenerCount(), 1u);
  EXPECT_EQ(listener->getFixedPriority(), 1);
  // Without a callback: made, but not registered.
  EventListenerCustom* silent = EventListenerCustom::create("e", nullptr);
  ASSERT_NE(silent, nullptr);
  EXPECT_FALSE(silent->checkAvailable());
  dispatcher.addEventListenerWithFixedPriority(silent, 3);
  EXPECT_FALSE(silent->isRegistered());
}

TEST_F(EventsTest, SceneGraphListenersFollowTheirNode) {
  // Nodes pause and resume their listeners on the director's dispatcher.
  auto* director = Director::getInstance();
  // Hides the fixture's dispatcher for this test; record still writes to the fixture's heard.
  EventDispatcher& dispatcher = *director->getEventDispatcher();
  auto* scene = Scene::create();
  auto* back = Node::create();
  auto* front = Node::create();
  scene->addChild(back);
  scene->addChild(front);
  dispatcher.addEventListenerWithFixedPriority(record("e", "fixed-"), -1);
  dispatcher.addEventListenerWithFixedPriority(record("e", "fixed+"), 1);
  dispatcher.addEventListenerWithSceneGraphPriority(record("e", "back"), back);
  dispatcher.addEventListenerWithSceneGraphPriority(record("e", "front"), front);

  dispatcher.dispatchCustomEvent("e");
  EXPECT_EQ(heard, (std::vector<std::string>{"fixed-", "fixed+"})) << "paused until the node runs";

  director->runWithScene(scene);
  // The scene starts running within this loop, which resumes the listeners of its nodes.
  director->mainLoop();
  heard.clear();
  dispatcher.dispatchCustomEvent("e");
  // Scene graph listeners sit between negative and positive fixed priorities. Among them front is
  // heard before back, since it was added to the scene later and so lies on top.
  EXPECT_EQ(heard, (std::vector<std::string>{"fixed-", "front", "back", "fixed+"}));

  scene->removeChild(front);  // cleanup removes its listeners
  heard.clear();
  dispatcher.dispatchCustomEvent("e");
  EXPECT_EQ(heard, (std::vector<std::string>{"fixed-", "back", "fixed+"}));
}

}  // namespace
