// Base of the listeners registered with the event dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Ref.h"
#include "events/ListenerSupport.h"

namespace cocos2d {

class Event;
class EventDispatcher;
class Node;

class EventListener : public Ref {
 public:
  enum class Type {
    UNKNOWN,
    TOUCH_ONE_BY_ONE,
    TOUCH_ALL_AT_ONCE,
    KEYBOARD,
    MOUSE,
    ACCELERATION,
    FOCUS,
    GAME_CONTROLLER,
    CUSTOM,
  };
  // Events reach the listeners whose id matches the event's (a custom
  // listener's id is its event name; each input kind has an id of its own).
  typedef std::string ListenerID;

  // Whether the listener can be registered (initialised, with its callbacks).
  virtual bool checkAvailable() { return static_cast<bool>(_onEvent); }
  // A new listener with the same callbacks (autoreleased), or null.
  virtual EventListener* clone() { return nullptr; }

  // A disabled listener receives nothing; it stays registered.
  void setEnabled(bool enabled) { _isEnabled = enabled; }
  bool isEnabled() const { return _isEnabled; }

  Type getType() const { return _type; }
  const ListenerID& getListenerID() const { return _listenerID; }

  // Scene-graph listeners are paused while their node is not running.
  void setPaused(bool paused) { _paused = paused; }
  bool isPaused() const { return _paused; }
  void setRegistered(bool registered) { _isRegistered = registered; }
  bool isRegistered() const { return _isRegistered; }
  void setFixedPriority(int priority) { _fixedPriority = priority; }
  int getFixedPriority() const { return _fixedPriority; }
  void setSceneGraphPriority(Node* node) { _node = node; }
  Node* getSceneGraphPriority() const { return _node; }

  // Called by the dispatcher for every kind but touches; the callback may
  // initialise this listener again.
  void invoke(Event* event) { listener_support::callIfSet(_onEvent, event); }

 protected:
  EventListener() = default;
  // Sets the kind and the delivery; the registration state is the
  // dispatcher's and is left alone, so a registered listener may be
  // initialised again.
  bool init(Type type, const ListenerID& listenerID, const std::function<void(Event*)>& callback);

  std::function<void(Event*)> _onEvent;
  Type _type = Type::UNKNOWN;
  ListenerID _listenerID;
  bool _isRegistered = false;
  bool _isEnabled = true;
  bool _paused = false;
  int _fixedPriority = 0;
  Node* _node = nullptr;

 private:
  friend class EventDispatcher;
  // Told when the dispatcher drops the listener.
  virtual void onRemoved() {}
  // When the dispatcher last registered it: a dispatch skips listeners
  // registered after it began.
  std::uint64_t _registeredAt = 0;
};

}  // namespace cocos2d
