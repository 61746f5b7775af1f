// Listener for mouse buttons, movement and scrolling.
#pragma once

#include "EventListener.h"

namespace cocos2d {

class EventListenerMouse : public EventListener {};

}  // namespace cocos2d
