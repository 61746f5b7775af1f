/*
 * Sends each keyboard event to onKeyPressed or onKeyReleased, chosen by the event's pressed flag;
 * a side without a callback ignores its events.
 */
#include "events/EventListenerKeyboard.h"

#include "events/ListenerSupport.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerKeyboard::LISTENER_ID = "mv.keyboard";

EventListenerKeyboard* EventListenerKeyboard::create() {
  return listener_support::makeInitialised<EventListenerKeyboard>();
}

bool EventListenerKeyboard::init() {
  return EventListener::init(Type::KEYBOARD, LISTENER_ID, [this](Event* event) {
    auto* key = static_cast<EventKeyboard*>(event);
    listener_support::callIfSet(key->isPressed() ? onKeyPressed : onKeyReleased,
                                key->getKeyCode(), event);
  });
}

bool EventListenerKeyboard::checkAvailable() { return onKeyPressed || onKeyReleased; }

// The base handler captures this, so the copy gets its own through create and then takes over the
// two callbacks.
EventListenerKeyboard* EventListenerKeyboard::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onKeyPressed = onKeyPressed;
  copy->onKeyReleased = onKeyReleased;
  return copy;
}

}  // namespace cocos2d
