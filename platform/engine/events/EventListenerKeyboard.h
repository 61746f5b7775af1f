// Listener for key presses and releases.
#pragma once

#include "EventListener.h"

namespace cocos2d {

class EventListenerKeyboard : public EventListener {};

}  // namespace cocos2d
