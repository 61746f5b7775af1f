/*
 * Hands each mouse event to the one callback that matches its mouse event type. The handler looks
 * the callbacks up when an event arrives, so they can be set or changed after create.
 */
#include "events/EventListenerMouse.h"

#include "events/EventMouse.h"
#include "events/ListenerSupport.h"

namespace cocos2d {

using listener_support::callIfSet;

const EventListener::ListenerID EventListenerMouse::LISTENER_ID = "mv.mouse";

EventListenerMouse* EventListenerMouse::create() {
  return listener_support::makeInitialised<EventListenerMouse>();
}

bool EventListenerMouse::init() {
  return EventListener::init(Type::MOUSE, LISTENER_ID, [this](Event* event) {
    auto* mouse = static_cast<EventMouse*>(event);
    switch (mouse->getMouseEventType()) {
      case EventMouse::MouseEventType::MOUSE_DOWN:
        callIfSet(onMouseDown, mouse);
        break;
      case EventMouse::MouseEventType::MOUSE_UP:
        callIfSet(onMouseUp, mouse);
        break;
      case EventMouse::MouseEventType::MOUSE_MOVE:
        callIfSet(onMouseMove, mouse);
        break;
      case EventMouse::MouseEventType::MOUSE_SCROLL:
        callIfSet(onMouseScroll, mouse);
        break;
      // MOUSE_NONE, the default type of an EventMouse, reaches no callback.
      default:
        break;
    }
  });
}

bool EventListenerMouse::checkAvailable() { return true; }

// Only the callbacks are carried over; create installs a handler bound to the copy.
EventListenerMouse* EventListenerMouse::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onMouseDown = onMouseDown;
  copy->onMouseUp = onMouseUp;
  copy->onMouseMove = onMouseMove;
  copy->onMouseScroll = onMouseScroll;
  return copy;
}

}  // namespace cocos2d
