// Listener for widget focus changes.
#pragma once

#include "EventListener.h"

namespace cocos2d {

class EventListenerFocus : public EventListener {};

}  // namespace cocos2d
