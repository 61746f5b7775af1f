/*
 * Moves a ProgressTimer's percentage in a straight line from _from to _to as time goes from 0 to
 * 1. ProgressTo fills in _from from the timer at each start, while ProgressFromTo is given both
 * ends and so reverses by swapping them. Each update looks the timer up again through the action's
 * target.
 */
#include "actions/ActionProgress.h"

#include "Autoreleased.h"
#include "nodes/ProgressTimer.h"

namespace cocos2d {

namespace {
// Null for a target of another type and also for no target, since dynamic_cast of null gives null;
// callers test for it.
ProgressTimer* timerOf(const Action* action) { return dynamic_cast<ProgressTimer*>(action->getTarget()); }
}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
  return makeAutoreleasedWith<ProgressTo>([=](ProgressTo* a) { return a->initWithDuration(duration, percent); });
}

bool ProgressTo::initWithDuration(float duration, float percent) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  _to = percent;
  return true;
}

ProgressTo* ProgressTo::clone() const {
  return makeAutoreleasedWith<ProgressTo>([this](ProgressTo* a) { return a->initWithDuration(_duration, _to); });
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  ProgressTimer* timer = timerOf(this);
  _from = timer ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float time) {
  // From 20 to 80, time 0.25 gives 20 + 60 * 0.25 = 35.
  if (ProgressTimer* timer = timerOf(this)) timer->setPercentage(_from + (_to - _from) * time);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return makeAutoreleasedWith<ProgressFromTo>(
      [=](ProgressFromTo* a) { return a->initWithDuration(duration, fromPercentage, toPercentage); });
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  _from = fromPercentage;
  _to = toPercentage;
  return true;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(_duration, _from, _to); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(_duration, _to, _from); }

void ProgressFromTo::update(float time) {
  if (ProgressTimer* timer = timerOf(this)) timer->setPercentage(_from + (_to - _from) * time);
}

}  // namespace cocos2d
