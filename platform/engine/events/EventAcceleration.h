// An accelerometer reading delivered as an event.
#pragma once

#include "Event.h"
#include "math/Acceleration.h"

namespace cocos2d {

class EventAcceleration : public Event {
 public:
  explicit EventAcceleration(const Acceleration& acc = Acceleration())
      : Event(Type::ACCELERATION), _acc(acc) {}

  const Acceleration& getAcceleration() const { return _acc; }

 protected:
  Acceleration _acc;
};

}  // namespace cocos2d
