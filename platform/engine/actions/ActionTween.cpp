/*
 * Passes a number running from one value to another, with its key, to a target that is a tween
 * delegate.
 */
#include "actions/ActionTween.h"

#include "Node.h"
#include "actions/ActionMakers.h"

namespace cocos2d {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
  bool (ActionTween::*init)(float, const std::string&, float, float) = &ActionTween::initWithDuration;
  return makeWith<ActionTween>(init, duration, key, from, to);
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
  ActionInterval::initWithDuration(duration);
  _key = key;
  _from = from;
  _to = to;
  return true;
}

ActionTween* ActionTween::clone() const { return create(_duration, _key, _from, _to); }

ActionTween* ActionTween::reverse() const { return create(_duration, _key, _to, _from); }

void ActionTween::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _delta = _to - _from;
}

void ActionTween::update(float time) {
  if (auto* delegate = dynamic_cast<ActionTweenDelegate*>(getTarget())) {
    // Counted back from the end, so time 1 gives exactly _to. From 10 to 30, time 0.25 gives 30 -
    // 20 * 0.75 = 15.
    delegate->updateTweenAction(_to - _delta * (1.0f - time), _key);
  }
}

}  // namespace cocos2d
