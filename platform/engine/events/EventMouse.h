// A mouse event: button, cursor and scroll.
#pragma once

#include "Event.h"

namespace cocos2d {

class EventMouse : public Event {
 public:
  // Numbered as the mouse handlers are (down 1, up 2, move 3, scroll 4).
  enum class MouseEventType { MOUSE_NONE, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };

  explicit EventMouse(MouseEventType mouseEventType = MouseEventType::MOUSE_NONE)
      : Event(Type::MOUSE), _mouseEventType(mouseEventType) {}

 protected:
  MouseEventType _mouseEventType;
};

}  // namespace cocos2d
