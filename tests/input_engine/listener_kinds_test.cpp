// Mouse, keyboard, focus and acceleration delivery; clone and checkAvailable.
#include <functional>
#include <string>
#include <vector>

#include "events/EventAcceleration.h"
#include "events/EventFocus.h"
#include "events/EventListenerAcceleration.h"
#include "events/EventListenerFocus.h"
#include "events/EventListenerMouse.h"
#include "events/EventMouse.h"
#include "input_fixture.h"
#include "ui/Widget.h"

namespace inputtest {
namespace {

using Log = std::vector<std::string>;
using MouseType = EventMouse::MouseEventType;

// Events of each non-touch kind are built on the stack, sent through the fixture's dispatcher and
// checked by what the listeners' callbacks wrote to heard. A table then walks the listener kinds
// to see when each may be registered and whether its clone carries the callback over. The last
// tests cover listeners the dispatcher refuses, and the references that events hold on their
// touches and widgets. In the delivery tests a callback must be set and its listener registered
// before the event is dispatched.
EventListenerMouse* mouseLogger(Log& heard) {
  auto* l = EventListenerMouse::create();
  // Builds one handler per label. The label is kept as a bare pointer, which is fine for string
  // literals, and heard is kept by reference, so the vector must outlive the listener.
  auto log = [&heard](const char* what) {
    return [&heard, what](EventMouse* e) {
      heard.push_back(std::string(what) + " " + std::to_string(e->getMouseButton()));
    };
  };
  l->onMouseDown = log("down");
  l->onMouseUp = log("up");
  l->onMouseMove = log("move");
  l->onMouseScroll = log("scroll");
  return l;
}

TEST_F(InputEngineTest, MouseEventsReachTheHandlerOfTheirType) {
  dispatcher->addEventListenerWithFixedPriority(mouseLogger(heard), 1);
  // MOUSE_NONE is sent too, although no handler matches it: five events go out and four lines are
  // expected.
  const MouseType types[] = {MouseType::MOUSE_DOWN, MouseType::MOUSE_UP, MouseType::MOUSE_MOVE,
                             MouseType::MOUSE_SCROLL, MouseType::MOUSE_NONE};
  for (MouseType type : types) {
    EventMouse event(type);
    // The button carries the type's own number, so each line shows which event reached the
    // handler: MOUSE_UP must log "up 2", and a mix-up would show a label beside the wrong number.
    event.setMouseButton(static_cast<int>(type));
    dispatcher->dispatchEvent(&event);
  }
  EXPECT_EQ(heard, (Log{"down 1", "up 2", "move 3", "scroll 4"}));
}

TEST_F(InputEngineTest, MouseEventKeepsViewPointsAndGivesScenePoints) {
  EventMouse event(MouseType::MOUSE_MOVE);
  // A mouse event has button -1 until setMouseButton is called.
  EXPECT_EQ(event.getMouseButton(), -1);
  event.setCursorPosition(10, 20);
  // The second position pushes the first into the previous point, while the start point stays at
  // the first one. With two calls, previous and start are therefore both (10, 20).
  event.setCursorPosition(16, 28);
  event.setScrollData(1.5f, -2.5f);
  EXPECT_EQ(event.getCursorX(), 16);
  EXPECT_EQ(event.getCursorY(), 28);
  EXPECT_EQ(event.getLocationInView(), Vec2(16, 28));
  EXPECT_EQ(event.getPreviousLocationInView(), Vec2(10, 20));
  EXPECT_EQ(event.getStartLocationInView(), Vec2(10, 20));
  // Scene points count y from the bottom of the 320-high window: 320 - 28 = 292 here, and 320 - 20
  // = 300 for the earlier point.
  EXPECT_EQ(event.getLocation(), Vec2(16, 292));
  EXPECT_EQ(event.getPreviousLocation(), Vec2(10, 300));
  EXPECT_EQ(event.getStartLocation(), Vec2(10, 300));
  // The delta is in scene points, so y changes sign: 16 - 10 = 6 and 292 - 300 = -8, although the
  // view's y grew by 8.
  EXPECT_EQ(event.getDelta(), Vec2(6, -8));
  EXPECT_EQ(event.getScrollX(), 1.5f);
  EXPECT_EQ(event.getScrollY(), -2.5f);
}

TEST_F(InputEngineTest, KeyboardFocusAndAccelerationReachTheirCallbacks) {
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* e) {
    heard.push_back("pressed " + std::to_string(static_cast<int>(code)) +
                    (e->getType() == Event::Type::KEYBOARD ? " keyboard" : " ?"));
  };
  keyboard->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
    heard.push_back("released " + std::to_string(static_cast<int>(code)));
  };
  auto* lose = ui::Widget::create();
  auto* get = ui::Widget::create();
  auto* focus = EventListenerFocus::create();
  // The first widget is the one losing focus, the second the one gaining it. The second may be
  // null when focus is just cleared, which logs "none"; an unexpected widget logs "?".
  focus->onFocusChanged = [&, this](ui::Widget* a, ui::Widget* b) {
    heard.push_back(std::string("focus ") + (a == lose ? "lose" : "?") + " " +
                    (b == get ? "get" : b ? "?" : "none"));
  };
  auto reading = [this](const char* name) {
    return [this, name](Acceleration* acc, Event*) {
      heard.push_back(std::string(name) + " " + std::to_string(static_cast<int>(acc->x)) + " " +
                      std::to_string(static_cast<int>(acc->timestamp)));
      acc->x = -1;  // the next listener still sees the reading
    };
  };
  dispatcher->addEventListenerWithFixedPriority(keyboard, 1);
  dispatcher->addEventListenerWithFixedPriority(focus, 1);
  dispatcher->addEventListenerWithFixedPriority(EventListenerAcceleration::create(reading("acc1")),
                                                1);
  // Priority 2 puts this listener after acc1, which has by then overwritten x with -1. Logging 3
  // here proves that the change did not carry over.
  dispatcher->addEventListenerWithFixedPriority(EventListenerAcceleration::create(reading("acc2")),
                                                2);

  EventKeyboard press(static_cast<EventKeyboard::KeyCode>(65), true);
  EventKeyboard release(static_cast<EventKeyboard::KeyCode>(65), false);
  EventFocus moved(lose, get);
  EventFocus cleared(lose, nullptr);
  Acceleration acc;
  acc.x = 3;
  acc.timestamp = 9;
  EventAcceleration shake(acc);
  // The loop has nothing but base pointers, so delivery must depend on the event's own type. The
  // order of this list is also the order of the expected lines.
  for (Event* e : std::vector<Event*>{&press, &release, &moved, &cleared, &shake}) {
    dispatcher->dispatchEvent(e);
  }
  EXPECT_EQ(heard, (Log{"pressed 65 keyboard", "released 65", "focus lose get", "focus lose none",
                        "acc1 3 9", "acc2 3 9"}));
}

// What each kind needs before it can be registered, and what clone copies.
TEST_F(InputEngineTest, CheckAvailableAndCloneForEachKind) {
  // In each row, setOne casts to the class that make creates and fire sends the event for the
  // callback that setOne fills. The three must be changed together.
  struct Case {
    const char* name;
    std::function<EventListener*()> make;   // created, no callbacks
    bool availableEmpty;
    std::function<void(EventListener*)> setOne;  // sets one callback that logs the name
    std::function<void()> fire;                  // an event that callback hears
  };
  // The inner lambda takes any arguments, so one helper fits callbacks with different signatures.
  // It returns nothing, so it cannot serve a callback that must return a value.
  auto tagger = [this](const char* tag) {
    return [this, tag](auto&&...) { heard.push_back(tag); };
  };
  const Case cases[] = {
      {"one by one", [] { return EventListenerTouchOneByOne::create(); }, false,
       [&](EventListener* l) {
         // Written out instead of using tagger because onTouchBegan must return a bool.
         static_cast<EventListenerTouchOneByOne*>(l)->onTouchBegan = [this](Touch*, Event*) {
           heard.push_back("one by one");
           // Refusing the touch is enough, since this row sends no later phase.
           return false;
         };
       },
       [this] { send(Code::BEGAN, {touch(1)}); }},
      {"all at once", [] { return EventListenerTouchAllAtOnce::create(); }, false,
       [&](EventListener* l) {
         static_cast<EventListenerTouchAllAtOnce*>(l)->onTouchesEnded = tagger("all at once");
       },
       [this] { send(Code::ENDED, {touch(1)}); }},
      {"mouse", [] { return EventListenerMouse::create(); }, true,
       [&](EventListener* l) { static_cast<EventListenerMouse*>(l)->onMouseUp = tagger("mouse"); },
       [this] {
         EventMouse e(MouseType::MOUSE_UP);
         dispatcher->dispatchEvent(&e);
       }},
      {"keyboard", [] { return EventListenerKeyboard::create(); }, false,
       [&](EventListener* l) {
         static_cast<EventListenerKeyboard*>(l)->onKeyReleased = tagger("keyboard");
       },
       [this] {
         EventKeyboard e(EventKeyboard::KeyCode::KEY_NONE, false);
         dispatcher->dispatchEvent(&e);
       }},
      {"focus", [] { return EventListenerFocus::create(); }, false,
       [&](EventListener* l) {
         static_cast<EventListenerFocus*>(l)->onFocusChanged = tagger("focus");
       },
       [this] {
         // Null widgets will do, as the tagged callback ignores its arguments.
         EventFocus e(nullptr, nullptr);
         dispatcher->dispatchEvent(&e);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    // Removes the copy registered by the previous row, so it cannot write into this row's log.
    dispatcher->removeAllEventListeners();
    EventListener* original = c.make();
    // The mouse row alone expects true here: a mouse listener may be registered with no callbacks,
    // while the other four kinds need one.
    EXPECT_EQ(original->checkAvailable(), c.availableEmpty);
    c.setOne(original);
    EXPECT_TRUE(original->checkAvailable());

    EventListener* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->getType(), original->getType());
    EXPECT_TRUE(PoolManager::getInstance()->getCurrentPool()->contains(copy)) << "autoreleased";
    // Just the copy is registered, never the original, so the single line in heard can come only
    // from the cloned callback.
    dispatcher->addEventListenerWithFixedPriority(copy, 1);
    c.fire();
    EXPECT_EQ(heard, Log{c.name}) << "the copy calls the original's callback";
  }
}

TEST_F(InputEngineTest, CloneKeepsSwallowingAndTheAccelerationCallback) {
  auto* swallower = oneByOne("A", true, true);
  // Both settings are cloned, so neither a clone that always swallows nor one that never does
  // would pass.
  EXPECT_TRUE(swallower->clone()->isSwallowTouches());
  EXPECT_FALSE(oneByOne("B", false, true)->clone()->isSwallowTouches());

  auto* acc = EventListenerAcceleration::create(
      [this](Acceleration*, Event*) { heard.push_back("acc"); });
  dispatcher->addEventListenerWithFixedPriority(acc->clone(), 1);
  // Braces are needed: with round brackets the line would declare a function instead of an event.
  EventAcceleration e{Acceleration()};
  dispatcher->dispatchEvent(&e);
  EXPECT_EQ(heard, Log{"acc"});
  // Without a callback: made, but the dispatcher refuses it.
  auto* silent = EventListenerAcceleration::create(nullptr);
  ASSERT_NE(silent, nullptr);
  dispatcher->addEventListenerWithFixedPriority(silent, 2);
  EXPECT_FALSE(silent->isRegistered());
}

TEST_F(InputEngineTest, UninitialisedListenersAreRefused) {
  // Plain new skips the init step that create includes, so the type is still UNKNOWN and the
  // dispatcher refuses the listener even though its callback is set.
  auto* bare = new EventListenerKeyboard();
  bare->onKeyPressed = [this](EventKeyboard::KeyCode, Event*) { heard.push_back("bare"); };
  EXPECT_EQ(bare->getType(), EventListener::Type::UNKNOWN);
  dispatcher->addEventListenerWithFixedPriority(bare, 1);
  EXPECT_FALSE(bare->isRegistered());
  EXPECT_TRUE(bare->init());
  // An earlier refusal leaves no mark: the same object registers once init has run, and keeps the
  // callback set before it.
  dispatcher->addEventListenerWithFixedPriority(bare, 1);
  EXPECT_TRUE(bare->isRegistered()) << "init makes it a keyboard listener";
  pressKey();
  EXPECT_EQ(heard, Log{"bare"});
  // Gives up the reference from new. The dispatcher still holds its own until TearDown removes the
  // listeners.
  bare->release();
}

}  // namespace
// Touch and widget are made with new and stay out of the pool, so each starts at exactly one
// reference, owned by the test, and any more belong to the events.
TEST_F(InputEngineTest, EventsHoldTheTouchesAndWidgetsTheyCarry) {
  auto* touch = new Touch();
  auto* widget = new ui::Widget();
  {
    auto* touches = new EventTouch();
    // A touch listed twice is held twice: 1 + 2 = 3. The focus event adds one to the widget: 1 + 1
    // = 2.
    touches->setTouches({touch, touch});
    auto* focus = new EventFocus(widget, nullptr);
    EXPECT_EQ(touch->getReferenceCount(), 3u);
    EXPECT_EQ(widget->getReferenceCount(), 2u);
    // Replacing the list releases the old touches, duplicates included, so the count falls from 3
    // to 1.
    touches->setTouches({});
    EXPECT_EQ(touch->getReferenceCount(), 1u);
    // Filled again so that destroying the event has a reference to give back.
    touches->setTouches({touch});
    touches->release();
    focus->release();
  }
  EXPECT_EQ(touch->getReferenceCount(), 1u);
  EXPECT_EQ(widget->getReferenceCount(), 1u);
  touch->release();
  widget->release();
}

}  // namespace inputtest
