// Listener for key presses and releases.
#pragma once

#include <functional>

#include "EventListener.h"
#include "events/EventKeyboard.h"

namespace cocos2d {

class EventListenerKeyboard : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  // Autoreleased and initialised; null when allocation fails.
  static EventListenerKeyboard* create();
  // Not initialised: no type or id until init().
  EventListenerKeyboard() = default;

  virtual bool init();

  // Pressed or released set.
  bool checkAvailable() override;
  EventListenerKeyboard* clone() override;

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;
};

}  // namespace cocos2d
