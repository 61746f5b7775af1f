// Delivers events to registered listeners.
#pragma once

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
class Node;

// Order of delivery: fixed priorities below 0 (lowest first), then
// scene-graph listeners (the node drawn last first), then fixed priorities
// above 0; ties keep the order of adding. A listener added during a dispatch
// first hears the next event; one removed during a dispatch hears nothing
// more.
class EventDispatcher : public Ref {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  // Retains the listener. Priority 0 is reserved for scene-graph listeners;
  // it, a listener that is already registered and one without callbacks are
  // refused.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  // Paused until the node runs; the node's enter/exit resume/pause it.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Adds with fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);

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
  static EventListener::ListenerID listenerIdFor(Event* event);
  void addListener(EventListener* listener);
  std::vector<EventListener*> orderedListeners(const EventListener::ListenerID& id) const;
  template <class Pred>
  void removeListenersIf(Pred pred);

  // Listeners per id, in the order they were added; each retained.
  std::unordered_map<EventListener::ListenerID, std::vector<EventListener*>> _listeners;
  bool _isEnabled = true;
};

}  // namespace cocos2d
