#include "events/EventTouch.h"

#include "Touch.h"

namespace cocos2d {

EventTouch::~EventTouch() {
  for (Touch* touch : _touches) {
    if (touch) touch->release();
  }
}

void EventTouch::setTouches(const std::vector<Touch*>& touches) {
  // Retain the new ones first: the lists may share touches.
  for (Touch* touch : touches) {
    if (touch) touch->retain();
  }
  for (Touch* touch : _touches) {
    if (touch) touch->release();
  }
  _touches = touches;
}

}  // namespace cocos2d
