// Easing actions: each reshapes the time of an inner interval action.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

// Runs an inner action over the same duration, passing it ease(t) for each
// update(t). Every curve starts at 0 and ends at 1, whatever its parameters.
// The inner action is retained; one that contains this easing is refused.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;

  ActionEase* clone() const override { return nullptr; }
  ActionEase* reverse() const override { return nullptr; }

  bool initWithAction(ActionInterval* action);
  virtual ActionInterval* getInnerAction() { return _inner; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float time) override;
  int innerActions(const Action* (&out)[2]) const override;

  // The curve alone, for time in [0, 1].
  virtual float ease(float time) const { return time; }

 protected:
  Kept<ActionInterval> _inner{this};
};

// Easings with a rate: the power of the curve.
class EaseRateAction : public ActionEase {
 public:
  bool initWithAction(ActionInterval* action, float rate);
  void setRate(float rate) { _rate = rate; }
  float getRate() const { return _rate; }

 protected:
  float _rate = 2.0f;
};

// Easings with a period: the length of one swing of the elastic curves.
class EaseElastic : public ActionEase {
 public:
  static constexpr float kDefaultPeriod = 0.3f;

  bool initWithAction(ActionInterval* action, float period = kDefaultPeriod);
  void setPeriod(float period) { _period = period; }
  float getPeriod() const { return _period; }

 protected:
  float _period = kDefaultPeriod;
};

class EaseBounce : public ActionEase {};

// The cubic Bezier curve through four numbers (the first and last are the
// ends, which the easing keeps at 0 and 1).
class EaseBezierAction : public ActionEase {
 public:
  static EaseBezierAction* create(ActionInterval* action);

  EaseBezierAction* clone() const override;
  EaseBezierAction* reverse() const override;

  virtual void setBezierParamer(float p0, float p1, float p2, float p3);
  float ease(float time) const override;

 private:
  float _p0 = 0.0f;
  float _p1 = 0.0f;
  float _p2 = 0.0f;
  float _p3 = 0.0f;
};

// The easings without parameters.
#define CC_EASE_ACTION(Name, Base)                   \
  class Name : public Base {                         \
   public:                                           \
    static Name* create(ActionInterval* action);     \
    Name* clone() const override;                    \
    ActionEase* reverse() const override;            \
    float ease(float time) const override;           \
  }

// The rate easings: create(action, rate).
#define CC_EASE_RATE_ACTION(Name)                                \
  class Name : public EaseRateAction {                           \
   public:                                                       \
    static Name* create(ActionInterval* action, float rate);     \
    Name* clone() const override;                                \
    ActionEase* reverse() const override;                        \
    float ease(float time) const override;                       \
  }

// The elastic easings: create(action) with the default period, or with one.
#define CC_EASE_ELASTIC_ACTION(Name)                              \
  class Name : public EaseElastic {                               \
   public:                                                        \
    static Name* create(ActionInterval* action);                  \
    static Name* create(ActionInterval* action, float period);    \
    Name* clone() const override;                                 \
    ActionEase* reverse() const override;                         \
    float ease(float time) const override;                        \
  }

CC_EASE_RATE_ACTION(EaseIn);
CC_EASE_RATE_ACTION(EaseOut);
CC_EASE_RATE_ACTION(EaseInOut);

CC_EASE_ACTION(EaseExponentialIn, ActionEase);
CC_EASE_ACTION(EaseExponentialOut, ActionEase);
CC_EASE_ACTION(EaseExponentialInOut, ActionEase);
CC_EASE_ACTION(EaseSineIn, ActionEase);
CC_EASE_ACTION(EaseSineOut, ActionEase);
CC_EASE_ACTION(EaseSineInOut, ActionEase);

CC_EASE_ELASTIC_ACTION(EaseElasticIn);
CC_EASE_ELASTIC_ACTION(EaseElasticOut);
CC_EASE_ELASTIC_ACTION(EaseElasticInOut);

CC_EASE_ACTION(EaseBounceIn, EaseBounce);
CC_EASE_ACTION(EaseBounceOut, EaseBounce);
CC_EASE_ACTION(EaseBounceInOut, EaseBounce);

CC_EASE_ACTION(EaseBackIn, ActionEase);
CC_EASE_ACTION(EaseBackOut, ActionEase);
CC_EASE_ACTION(EaseBackInOut, ActionEase);

CC_EASE_ACTION(EaseQuadraticActionIn, ActionEase);
CC_EASE_ACTION(EaseQuadraticActionOut, ActionEase);
CC_EASE_ACTION(EaseQuadraticActionInOut, ActionEase);
CC_EASE_ACTION(EaseQuarticActionIn, ActionEase);
CC_EASE_ACTION(EaseQuarticActionOut, ActionEase);
CC_EASE_ACTION(EaseQuarticActionInOut, ActionEase);
CC_EASE_ACTION(EaseQuinticActionIn, ActionEase);
CC_EASE_ACTION(EaseQuinticActionOut, ActionEase);
CC_EASE_ACTION(EaseQuinticActionInOut, ActionEase);
CC_EASE_ACTION(EaseCircleActionIn, ActionEase);
CC_EASE_ACTION(EaseCircleActionOut, ActionEase);
CC_EASE_ACTION(EaseCircleActionInOut, ActionEase);
CC_EASE_ACTION(EaseCubicActionIn, ActionEase);
CC_EASE_ACTION(EaseCubicActionOut, ActionEase);
CC_EASE_ACTION(EaseCubicActionInOut, ActionEase);

#undef CC_EASE_ACTION
#undef CC_EASE_RATE_ACTION
#undef CC_EASE_ELASTIC_ACTION

}  // namespace cocos2d
