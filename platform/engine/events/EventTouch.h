// A touch event: its phase and the touches it carries.
#pragma once

#include <vector>

#include "Event.h"

namespace cocos2d {

class Touch;

class EventTouch : public Event {
 public:
  // Numbered as the touch handlers are (began 0 ... cancelled 3).
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch() : Event(Type::TOUCH) {}

  EventCode getEventCode() const { return _eventCode; }
  void setEventCode(EventCode eventCode) { _eventCode = eventCode; }
  // The touches are not retained: they live as long as the dispatch that
  // carries them.
  const std::vector<Touch*>& getTouches() const { return _touches; }
  void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

 private:
  EventCode _eventCode = EventCode::BEGAN;
  std::vector<Touch*> _touches;
};

}  // namespace cocos2d
