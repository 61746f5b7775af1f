// Touch listeners: one touch at a time (which may swallow it) or all at once.
#pragma once

#include "EventListener.h"

namespace cocos2d {

class EventListenerTouchOneByOne : public EventListener {};
class EventListenerTouchAllAtOnce : public EventListener {};

}  // namespace cocos2d
