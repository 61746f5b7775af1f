#include "events/EventListenerAcceleration.h"

#include <new>

#include "events/EventAcceleration.h"
#include "events/ListenerSupport.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerAcceleration::LISTENER_ID = "mv.acceleration";

EventListenerAcceleration* EventListenerAcceleration::create(
    const std::function<void(Acceleration*, Event*)>& callback) {
  auto* listener = new (std::nothrow) EventListenerAcceleration();
  if (!listener) return nullptr;
  if (!listener->init(callback)) {
    listener->release();
    return nullptr;
  }
  listener->autorelease();
  return listener;
}

bool EventListenerAcceleration::init(const std::function<void(Acceleration*, Event*)>& callback) {
  // An empty callback still initialises; the dispatcher refuses the listener.
  _onAccelerationEvent = callback;
  return EventListener::init(Type::ACCELERATION, LISTENER_ID, [this](Event* event) {
    // Each listener gets its own copy: a callback that writes to the
    // reading cannot change what the next listener hears.
    Acceleration reading = static_cast<EventAcceleration*>(event)->getAcceleration();
    listener_support::callIfSet(_onAccelerationEvent, &reading, event);
  });
}

bool EventListenerAcceleration::checkAvailable() {
  return static_cast<bool>(_onAccelerationEvent);
}

EventListenerAcceleration* EventListenerAcceleration::clone() {
  return create(_onAccelerationEvent);
}

}  // namespace cocos2d
