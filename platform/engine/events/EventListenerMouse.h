// Listener for mouse buttons, movement and scrolling.
#pragma once

#include <functional>

#include "EventListener.h"

namespace cocos2d {

class EventMouse;

class EventListenerMouse : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  // Autoreleased and initialised; null when allocation fails.
  static EventListenerMouse* create();
  // Not initialised: no type or id until init().
  EventListenerMouse() = default;

  virtual bool init();

  // Always true: a mouse listener without callbacks simply hears nothing.
  bool checkAvailable() override;
  EventListenerMouse* clone() override;

  // Chosen by the event's mouse event type.
  std::function<void(EventMouse*)> onMouseDown;
  std::function<void(EventMouse*)> onMouseUp;
  std::function<void(EventMouse*)> onMouseMove;
  std::function<void(EventMouse*)> onMouseScroll;
};

}  // namespace cocos2d
