// Listener for accelerometer readings.
#pragma once

#include <functional>

#include "EventListener.h"
#include "math/Acceleration.h"

namespace cocos2d {

class EventListenerAcceleration : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  // Autoreleased; null when init fails (an empty callback) or allocation
  // fails.
  static EventListenerAcceleration* create(
      const std::function<void(Acceleration*, Event*)>& callback);
  // Not initialised: no type or id until init().
  EventListenerAcceleration() = default;

  // False, leaving the listener as it was, for an empty callback.
  virtual bool init(const std::function<void(Acceleration*, Event*)>& callback);

  // The callback set.
  bool checkAvailable() override;
  EventListenerAcceleration* clone() override;

 protected:
  std::function<void(Acceleration*, Event*)> _onAccelerationEvent;
};

}  // namespace cocos2d
