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
  ~EventTouch() override;

  EventCode getEventCode() const { return _eventCode; }
  void setEventCode(EventCode eventCode) { _eventCode = eventCode; }
  // The touches are retained while the event carries them: a script may
  // release its own reference to a touch it put here.
  const std::vector<Touch*>& getTouches() const { return _touches; }
  void setTouches(const std::vector<Touch*>& touches);

 private:
  EventCode _eventCode = EventCode::BEGAN;
  std::vector<Touch*> _touches;
};

}  // namespace cocos2d
