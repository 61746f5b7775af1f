// Delivers events to registered listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "EventListener.h"
#include "Ref.h"

namespace cocos2d {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

// Order of delivery: fixed priorities below 0 (lowest first), then
// scene-graph listeners (the node drawn last first), then fixed priorities
// above 0; ties keep the order of adding. Disabled and paused listeners are
// skipped. A listener added during a dispatch first hears the next event;
// one removed during a dispatch hears nothing more.
//
// Touches: one-by-one listeners first, touch by touch. A listener that
// claims a touch at its began hears its moved, ended and cancelled; a
// claiming listener that swallows hides the touch from every listener
// after it. All-at-once listeners then get the touches left, if any.
class EventDispatcher : public Ref {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  // Retains the listener. Priority 0 is reserved for scene-graph listeners;
  // it, a listener that is already registered, one that was never
  // initialised and one without callbacks are refused.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  // Paused until the node runs; the node's enter/exit resume/pause it.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Adds with fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);

  // Removed listeners are released (and so destroyed when nobody else holds
  // them).
  void removeEventListener(EventListener* listener);
  void removeEventListenersForType(EventListener::Type type);
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  void removeCustomEventListeners(const std::string& customEventName);
  void removeAllEventListeners();

  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);

  void setPriority(EventListener* listener, int fixedPriority);

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

  // A disabled dispatcher delivers nothing.
  void setEnabled(bool enabled) { _isEnabled = enabled; }
  bool isEnabled() const { return _isEnabled; }

  // Registered listeners for an id (custom: the event name).
  bool hasEventListener(const EventListener::ListenerID& listenerID) const;
  size_t getListenerCount() const;

 private:
  class Delivery;

  void addListener(EventListener* listener);
  std::vector<EventListener*> orderedListeners(const EventListener::ListenerID& id) const;
  void dispatchTouchEvent(EventTouch* event);
  template <class Pred>
  void removeListenersIf(Pred pred);
  template <class Fn>
  void forEachListenerOfTarget(Node* target, bool recursive, Fn fn);

  // Listeners per id, in the order they were added; each retained.
  std::unordered_map<EventListener::ListenerID, std::vector<EventListener*>> _listeners;
  // Counts registrations, so a dispatch can tell listeners added after it began.
  std::uint64_t _registrations = 0;
  bool _isEnabled = true;
};

}  // namespace cocos2d
