/*
 * Passes focus events on to onFocusChanged as the widget losing focus and the one getting it,
 * reading the callback anew at each event.
 */
#include "events/EventListenerFocus.h"

#include "events/EventFocus.h"
#include "events/ListenerSupport.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerFocus::LISTENER_ID = "mv.focus";

EventListenerFocus* EventListenerFocus::create() {
  return listener_support::makeInitialised<EventListenerFocus>();
}

bool EventListenerFocus::init() {
  return EventListener::init(Type::FOCUS, LISTENER_ID, [this](Event* event) {
    auto* focus = static_cast<EventFocus*>(event);
    listener_support::callIfSet(onFocusChanged, focus->getWidgetLoseFocus(),
                                focus->getWidgetGetFocus());
  });
}

bool EventListenerFocus::checkAvailable() { return static_cast<bool>(onFocusChanged); }

// Goes through create so that the copy's handler captures the copy and not this listener.
EventListenerFocus* EventListenerFocus::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onFocusChanged = onFocusChanged;
  return copy;
}

}  // namespace cocos2d
