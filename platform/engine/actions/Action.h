// The roots of the action tree and the two actions that act on a whole node.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Node;

// An action changes its target over time. The action manager drives it:
// startWithTarget once, then step(dt) every frame until isDone(), then stop().
// The base action does nothing and is done at once.
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual bool isDone() const { return true; }
  virtual void startWithTarget(Node* target);
  // Leaves the target alone from now on.
  virtual void stop();
  // One frame of dt seconds.
  virtual void step(float dt);
  // time runs from 0 to 1 over the action's life.
  virtual void update(float time);

  Node* getTarget() const { return _target; }
  void setTarget(Node* target) { _target = target; }
  Node* getOriginalTarget() const { return _originalTarget; }
  void setOriginalTarget(Node* target) { _originalTarget = target; }
  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

 protected:
  // Not retained: the action manager retains the target while it runs.
  Node* _originalTarget = nullptr;
  Node* _target = nullptr;
  int _tag = INVALID_TAG;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return _duration; }
  void setDuration(float duration) { _duration = duration; }

 protected:
  float _duration = 0.0f;
};

// Acts once, in its first update.
class ActionInstant : public FiniteTimeAction {};

// Spreads its effect over its duration: each step calls update(elapsed /
// duration), clamped to [0, 1]. The first step after starting counts no time,
// so update(0) always comes first; a zero duration goes straight to update(1).
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  float getElapsed() const { return _elapsed; }

  bool isDone() const override { return _elapsed >= _duration && _started; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 protected:
  float _elapsed = 0.0f;
  bool _firstTick = true;
  bool _started = false;
};

// Runs an inner action at a changed speed.
class Speed : public Action {};

// Keeps a followed node in view by moving its target.
class Follow : public Action {};

}  // namespace cocos2d
