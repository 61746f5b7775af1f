/*
 * Adapts a callback taking EventCustom to the base's Event callback, which the dispatcher invokes.
 */
#include "EventListenerCustom.h"

#include "EventCustom.h"
#include "events/ListenerSupport.h"

namespace cocos2d {

EventListenerCustom* EventListenerCustom::create(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
  // An empty callback still makes a listener; the dispatcher refuses it.
  auto* listener = new EventListenerCustom();
  listener->init(eventName, callback);
  listener->autorelease();
  return listener;
}

bool EventListenerCustom::init(const ListenerID& listenerId,
                               const std::function<void(EventCustom*)>& callback) {
  _onCustomEvent = callback;
  // The cast holds because the dispatcher hands CUSTOM listeners only CUSTOM events.
  return EventListener::init(Type::CUSTOM, listenerId, [this](Event* event) {
    listener_support::callIfSet(_onCustomEvent, static_cast<EventCustom*>(event));
  });
}

bool EventListenerCustom::checkAvailable() {
  // The wrapper set by init is never empty, so _onCustomEvent needs its own test.
  return EventListener::checkAvailable() && static_cast<bool>(_onCustomEvent);
}

// Going through create ties the new wrapper to the clone, not to this.
EventListenerCustom* EventListenerCustom::clone() { return create(_listenerID, _onCustomEvent); }

}  // namespace cocos2d
