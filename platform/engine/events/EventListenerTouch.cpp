/*
 * Routes touches to script-set callbacks in two ways. The one-by-one listener decides on each
 * touch when it begins and then hears only of touches it has claimed, holding a reference to each.
 * The all-at-once listener gets the whole list for each phase and claims nothing. Both pass no
 * handler to the base init, as touches come in through handleTouch and handleTouches instead.
 */
#include "events/EventListenerTouch.h"

#include <algorithm>

#include "Touch.h"
#include "events/ListenerSupport.h"

namespace cocos2d {

const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "mv.touch.one-by-one";
const EventListener::ListenerID EventListenerTouchAllAtOnce::LISTENER_ID = "mv.touch.all-at-once";

using listener_support::callIfSet;
using listener_support::makeInitialised;

// --- one by one ---

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return makeInitialised<EventListenerTouchOneByOne>();
}

// Gives back the references of claims that are still open.
EventListenerTouchOneByOne::~EventListenerTouchOneByOne() { unclaimAll(); }

bool EventListenerTouchOneByOne::init() {
  return EventListener::init(Type::TOUCH_ONE_BY_ONE, LISTENER_ID, nullptr);
}

bool EventListenerTouchOneByOne::checkAvailable() { return static_cast<bool>(onTouchBegan); }

// The claims stay with this listener; the copy starts with none.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onTouchBegan = onTouchBegan;
  copy->onTouchMoved = onTouchMoved;
  copy->onTouchEnded = onTouchEnded;
  copy->onTouchCancelled = onTouchCancelled;
  copy->_needSwallow = _needSwallow;
  return copy;
}

bool EventListenerTouchOneByOne::handleTouch(EventTouch::EventCode code, Touch* touch,
                                             Event* event) {
  using Code = EventTouch::EventCode;
  if (code == Code::BEGAN) {
    // Called through a copy, since the callback may replace onTouchBegan while it runs.
    auto began = onTouchBegan;
    if (!began || !began(touch, event)) return false;
    // A listener removed by its own onTouchBegan claims nothing.
    if (isRegistered()) claim(touch);
    return true;
  }
  // A touch that was not claimed when it began is not reported in its later phases.
  if (!isClaiming(touch)) return false;
  switch (code) {
    case Code::MOVED:
      callIfSet(onTouchMoved, touch, event);
      break;
    case Code::ENDED:
      callIfSet(onTouchEnded, touch, event);
      break;
    case Code::CANCELLED:
      callIfSet(onTouchCancelled, touch, event);
      break;
    default:
      break;
  }
  // An ended or cancelled touch is still claimed at this point; the claim lasts until unclaim or
  // unclaimAll.
  return true;
}

bool EventListenerTouchOneByOne::isClaiming(Touch* touch) const {
  return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) !=
         _claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
  // A second claim would retain twice while unclaim releases once.
  if (isClaiming(touch)) return;
  touch->retain();
  _claimedTouches.push_back(touch);
}

void EventListenerTouchOneByOne::unclaim(Touch* touch) {
  auto it = std::find(_claimedTouches.begin(), _claimedTouches.end(), touch);
  if (it == _claimedTouches.end()) return;
  // Taken off the list before the release, which may destroy the touch.
  _claimedTouches.erase(it);
  touch->release();
}

void EventListenerTouchOneByOne::unclaimAll() {
  // The list is emptied first, so whatever a release sets off finds no claims left.
  std::vector<Touch*> claimed;
  claimed.swap(_claimedTouches);
  for (Touch* touch : claimed) touch->release();
}

// --- all at once ---

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  return makeInitialised<EventListenerTouchAllAtOnce>();
}

bool EventListenerTouchAllAtOnce::init() {
  return EventListener::init(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID, nullptr);
}

bool EventListenerTouchAllAtOnce::checkAvailable() {
  return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onTouchesBegan = onTouchesBegan;
  copy->onTouchesMoved = onTouchesMoved;
  copy->onTouchesEnded = onTouchesEnded;
  copy->onTouchesCancelled = onTouchesCancelled;
  return copy;
}

void EventListenerTouchAllAtOnce::handleTouches(EventTouch::EventCode code,
                                                const std::vector<Touch*>& touches,
                                                Event* event) {
  using Code = EventTouch::EventCode;
  switch (code) {
    case Code::BEGAN:
      callIfSet(onTouchesBegan, touches, event);
      break;
    case Code::MOVED:
      callIfSet(onTouchesMoved, touches, event);
      break;
    case Code::ENDED:
      callIfSet(onTouchesEnded, touches, event);
      break;
    case Code::CANCELLED:
      callIfSet(onTouchesCancelled, touches, event);
      break;
  }
}

}  // namespace cocos2d
