// Interval actions: composition, movement and appearance.
#pragma once

#include "Vector.h"
#include "actions/Action.h"

namespace cocos2d {

// Composites keep their inner actions retained, start and stop them with
// themselves, and refuse an inner action that contains the composite. Every
// member is harmless on a composite that was never given its actions.

// Runs one action, then the other. The split point is where the first
// action's share of the whole duration ends.
class Sequence : public ActionInterval {
 public:
  static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
  // The actions in order, joined pairwise from the left; null for none.
  static Sequence* create(const Vector<FiniteTimeAction*>& actions);
  ~Sequence() override;

  Sequence* clone() const override;
  // The reversed second action, then the reversed first.
  Sequence* reverse() const override;

  bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float time) override;
  int innerActions(const Action* (&out)[2]) const override;

 private:
  Kept<FiniteTimeAction> _actions[2] = {Kept<FiniteTimeAction>{this}, Kept<FiniteTimeAction>{this}};
  float _split = 0.0f;
  int _last = -1;  // the action updated last, -1 before the first update
};

// Runs both actions at once over the longer duration; the shorter one is
// padded with a delay so both end together.
class Spawn : public ActionInterval {
 public:
  static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
  static Spawn* create(const Vector<FiniteTimeAction*>& actions);
  ~Spawn() override;

  Spawn* clone() const override;
  Spawn* reverse() const override;

  bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float time) override;
  int innerActions(const Action* (&out)[2]) const override;

 private:
  Kept<FiniteTimeAction> _one{this};
  Kept<FiniteTimeAction> _two{this};
};

// Runs an action a number of times in a row: the duration is the inner
// duration times the count. Iterations skipped by a large time step are
// still finished one by one, up to a bound per update (a count near 2^32 is
// allowed and must not stall a frame).
class Repeat : public ActionInterval {
 public:
  static constexpr unsigned int kMaxCatchUp = 10000;

  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;

  Repeat* clone() const override;
  Repeat* reverse() const override;

  bool initWithAction(FiniteTimeAction* action, unsigned int times);
  void setInnerAction(FiniteTimeAction* action);
  FiniteTimeAction* getInnerAction() const { return _innerAction; }

  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float time) override;
  int innerActions(const Action* (&out)[2]) const override;

 private:
  Kept<FiniteTimeAction> _innerAction{this};
  unsigned int _times = 0;
  unsigned int _total = 0;  // iterations finished
};

// Runs an action again and again, carrying the time past each end into the
// next run. Never done.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;

  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;

  bool initWithAction(ActionInterval* action);
  void setInnerAction(ActionInterval* action);
  ActionInterval* getInnerAction() const { return _innerAction; }

  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  int innerActions(const Action* (&out)[2]) const override;

 private:
  Kept<ActionInterval> _innerAction{this};
};

// Runs an action backwards in time.
class ReverseTime : public ActionInterval {
 public:
  static ReverseTime* create(FiniteTimeAction* action);
  ~ReverseTime() override;

  ReverseTime* clone() const override;
  // The inner action's reverse, run backwards: forwards again.
  ReverseTime* reverse() const override;

  bool initWithAction(FiniteTimeAction* action);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float time) override;
  int innerActions(const Action* (&out)[2]) const override;

 private:
  Kept<FiniteTimeAction> _other{this};
};

// Runs an action on a target other than the one running it. The forced
// target is retained.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;

  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;

  bool initWithTarget(Node* target, FiniteTimeAction* action);
  void setForcedTarget(Node* forcedTarget);
  const Node* getForcedTarget() const { return _forcedTarget; }
  Node* getForcedTarget() { return _forcedTarget; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float time) override;
  int innerActions(const Action* (&out)[2]) const override;

 private:
  Kept<FiniteTimeAction> _action{this};
  Kept<Node> _forcedTarget{this};
};

// Waits: does nothing for its duration.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float d);

  DelayTime* clone() const override;
  DelayTime* reverse() const override;
};

// Moves, jumps, curves, scaling, rotation and skewing are in
// actions/ActionTransform.h; fades, tints and blinking in actions/ActionAppearance.h.

}  // namespace cocos2d
