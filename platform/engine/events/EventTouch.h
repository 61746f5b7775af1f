// A touch event: its phase and the touches it carries.
#pragma once

#include "Event.h"

namespace cocos2d {

class EventTouch : public Event {
 public:
  // Numbered as the touch handlers are (began 0 ... cancelled 3).
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch() : Event(Type::TOUCH) {}
};

}  // namespace cocos2d
