#include "actions/Action.h"

#include <algorithm>

namespace cocos2d {

void Action::startWithTarget(Node* target) {
  _originalTarget = target;
  _target = target;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
  _duration = duration > 0.0f ? duration : 0.0f;
  _elapsed = 0.0f;
  _firstTick = true;
  _started = false;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  _elapsed = 0.0f;
  _firstTick = true;
  _started = true;
}

void ActionInterval::step(float dt) {
  if (_firstTick) {
    _firstTick = false;
    _elapsed = 0.0f;
  } else {
    _elapsed += dt;
  }
  float t = _duration > 0.0f ? _elapsed / _duration : 1.0f;
  update(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace cocos2d
