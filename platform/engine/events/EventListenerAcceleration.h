// Listener for accelerometer readings.
#pragma once

#include "EventListener.h"

namespace cocos2d {

class EventListenerAcceleration : public EventListener {};

}  // namespace cocos2d
