// Tweens a named property of its target through a delegate.
#pragma once

#include <string>

#include "actions/Action.h"

namespace cocos2d {

// What a node implements to be tweened: it is told each new value of the key.
class ActionTweenDelegate {
 public:
  virtual ~ActionTweenDelegate() = default;
  virtual void updateTweenAction(float value, const std::string& key) = 0;
};

// Moves a value from `from` to `to` over its duration and hands it to the
// target when the target is a tween delegate; any other target is left alone.
class ActionTween : public ActionInterval {
 public:
  static ActionTween* create(float duration, const std::string& key, float from, float to);

  ActionTween* clone() const override;
  // The same key from `to` back to `from`.
  ActionTween* reverse() const override;

  bool initWithDuration(float duration, const std::string& key, float from, float to);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  std::string _key;
  float _from = 0.0f;
  float _to = 0.0f;
  float _delta = 0.0f;
};

}  // namespace cocos2d
