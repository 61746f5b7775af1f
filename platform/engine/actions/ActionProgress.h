// Actions that drive a ProgressTimer's percentage. On a target that is not a
// progress timer they run their time and change nothing.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

// From the timer's percentage when it starts to a given one.
class ProgressTo : public ActionInterval {
 public:
  // Autoreleased; null when allocation fails.
  static ProgressTo* create(float duration, float percent);

  bool initWithDuration(float duration, float percent);

  ProgressTo* clone() const override;
  // No reverse: where it comes from is known only when it starts.
  ProgressTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
  void update(float time) override;

 protected:
  float _to = 0.0f;
  float _from = 0.0f;
};

// From one percentage to another.
class ProgressFromTo : public ActionInterval {
 public:
  // Autoreleased; null when allocation fails.
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

  bool initWithDuration(float duration, float fromPercentage, float toPercentage);

  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;
  void update(float time) override;

 protected:
  float _from = 0.0f;
  float _to = 0.0f;
};

}  // namespace cocos2d
