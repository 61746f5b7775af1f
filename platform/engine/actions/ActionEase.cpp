/*
 * Bends the time that an inner action sees. ActionEase takes its duration from the inner action,
 * forwards start and stop to it, and on update passes it ease(time) in place of time. The curves
 * are plain functions of t, and the macros near the end turn each into a class by pairing it with
 * the easing its reverse uses. Cloning or reversing an easing clones or reverses the inner action
 * and wraps the result in a new easing.
 */
#include "actions/ActionEase.h"

#include <cmath>
#include <numbers>

#include "KeepAlive.h"
#include "Node.h"
#include "actions/ActionMakers.h"

namespace cocos2d {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves overshoot.
constexpr float kOvershoot = 1.70158f;
// The shortest swing of the elastic curves: a period of zero, a negative one
// or NaN would divide by zero and hand the inner action NaN.
constexpr float kMinPeriod = 0.001f;

// NaN fails the comparison and so also becomes kMinPeriod.
float positivePeriod(float period) { return period > kMinPeriod ? period : kMinPeriod; }

// ---- the curves (time in [0, 1]) ----

float exponentialIn(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
// At t = 1 this gives 1 - 2^-10, about 0.999, and exponentialIn(0) gives about 0.001.
// ActionEase::update skips the curve at both ends for this reason.
float exponentialOut(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }
// The in curve at half size fills the first half, and the out curve, raised by 0.5, the second.
// They meet at 0.5 because the in curve ends at 1 and the out curve starts at 0. The elastic,
// bounce, power and circle versions are joined the same way.
float exponentialInOut(float t) {
  return t < 0.5f ? 0.5f * exponentialIn(2.0f * t) : 0.5f + 0.5f * exponentialOut(2.0f * t - 1.0f);
}

float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float sineOut(float t) { return std::sin(t * kPi / 2.0f); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

// A sine whose swing grows from 2^-10 to 1. The quarter-period shift makes it land on the end: at
// t = 1, u is 0 and the result is -sin(-pi / 2) = 1.
float elasticIn(float t, float period) {
  const float p = positivePeriod(period);
  const float u = t - 1.0f;
  return -std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * 2.0f * kPi / p);
}
// Swings around 1 and dies away. At t = 0 the shifted sine is -1, so the curve starts at 0.
float elasticOut(float t, float period) {
  const float p = positivePeriod(period);
  return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * 2.0f * kPi / p) + 1.0f;
}
float elasticInOut(float t, float period) {
  return t < 0.5f ? 0.5f * elasticIn(2.0f * t, period) : 0.5f + 0.5f * elasticOut(2.0f * t - 1.0f, period);
}

// Four arcs of one parabola. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75. Each
// later arc is shifted to its own middle and raised, dipping to 0.75, 0.9375 and 0.984375, and
// touches 1 where it meets the next; changing one constant alone opens a jump.
float bounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
// bounceOut with both time and value flipped, so the small bounces come first.
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t) {
  return t < 0.5f ? 0.5f * bounceIn(2.0f * t) : 0.5f + 0.5f * bounceOut(2.0f * t - 1.0f);
}

// Goes below 0 before rising: t = 0.5 gives about -0.088. backOut mirrors it and passes 1, with
// about 1.088 at the same t, so inner actions receive times outside 0 to 1.
float backIn(float t) { return t * t * ((kOvershoot + 1.0f) * t - kOvershoot); }
float backOut(float t) {
  const float u = t - 1.0f;
  return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}
float backInOut(float t) {
  const float s = kOvershoot * 1.525f;
  const float t2 = 2.0f * t;
  // Both branches give 0.5 at t = 0.5 whatever s is, so the overshoot can be tuned without
  // breaking the join.
  if (t2 < 1.0f) return 0.5f * t2 * t2 * ((s + 1.0f) * t2 - s);
  const float u = t2 - 2.0f;
  return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// The polynomial curves: power n in, out and in-out.
float powerIn(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// powerIn with time and value flipped: for n = 2 and t = 0.5, in gives 0.25 and out 0.75.
float powerOut(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
float powerInOut(float t, int n) {
  return t < 0.5f ? 0.5f * powerIn(2.0f * t, n) : 0.5f + 0.5f * powerOut(2.0f * t - 1.0f, n);
}

// Needs t no greater than 1; beyond that the square root takes a negative number and gives NaN.
float circleIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float circleOut(float t) {
  const float u = t - 1.0f;
  return std::sqrt(1.0f - u * u);
}
float circleInOut(float t) {
  return t < 0.5f ? 0.5f * circleIn(2.0f * t) : 0.5f + 0.5f * circleOut(2.0f * t - 1.0f);
}

float rateIn(float t, float rate) { return std::pow(t, rate); }
float rateOut(float t, float rate) { return std::pow(t, 1.0f / rate); }
// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875: the second half mirrors the first
// around the middle.
float rateInOut(float t, float rate) {
  const float t2 = 2.0f * t;
  return t2 < 1.0f ? 0.5f * std::pow(t2, rate) : 1.0f - 0.5f * std::pow(2.0f - t2, rate);
}

// The parameterless easings made, cloned and reversed in one place.
template <class T>
T* wrap(ActionInterval* action) {
  return makeWith<T>(&ActionEase::initWithAction, action);
}

}  // namespace

// ---- ActionEase ---------------------------------------------------------------------

ActionEase::~ActionEase() { holdInner(_inner, static_cast<ActionInterval*>(nullptr)); }

bool ActionEase::initWithAction(ActionInterval* action) {
  // A null or refused action fails here, before the duration or the held action changes. clone and
  // reverse count on it: when the inner action has no reverse, the null it returns is turned down
  // here.
  if (!action || !admit(action, nullptr, "ActionEase::initWithAction")) return false;
  ActionInterval::initWithDuration(action->getDuration());
  holdInner(_inner, action);
  nestAround();
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (_inner) _inner->startWithTarget(target);
}

void ActionEase::stop() {
  // The inner action is stopped only while this easing has a target, and before the easing's own
  // stop.
  if (_inner && getTarget()) _inner->stop();
  ActionInterval::stop();
}

void ActionEase::update(float time) {
  if (!_inner || !getTarget()) return;
  // Declared ahead of the inner update so that it lasts past the call, during which this easing or
  // its inner action could be released.
  KeepAlive alive(this, _inner);
  // Exactly 0 and 1 bypass the curve, so the inner action gets its precise start and end even when
  // the curve misses them, as the exponential ones do, or when a Bezier has other end values.
  _inner->update(time == 0.0f || time == 1.0f ? time : ease(time));
}

int ActionEase::innerActions(const Action* (&out)[2]) const {
  out[0] = _inner;
  return 1;
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
  if (!ActionEase::initWithAction(action)) return false;
  _rate = rate;
  return true;
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
  if (!ActionEase::initWithAction(action)) return false;
  // Stored as given, so getPeriod returns what was set; the lower limit is applied inside the
  // elastic curves.
  _period = period;
  return true;
}

// ---- EaseBezierAction ---------------------------------------------------------------

EaseBezierAction* EaseBezierAction::create(ActionInterval* action) { return wrap<EaseBezierAction>(action); }

EaseBezierAction* EaseBezierAction::clone() const {
  EaseBezierAction* copy = _inner ? create(_inner->clone()) : nullptr;
  // The four numbers are not part of create, so they are carried over afterwards.
  if (copy) copy->setBezierParamer(_p0, _p1, _p2, _p3);
  return copy;
}

EaseBezierAction* EaseBezierAction::reverse() const {
  EaseBezierAction* back = _inner ? create(_inner->reverse()) : nullptr;
  if (back) back->setBezierParamer(_p3, _p2, _p1, _p0);
  return back;
}

void EaseBezierAction::setBezierParamer(float p0, float p1, float p2, float p3) {
  _p0 = p0;
  _p1 = p1;
  _p2 = p2;
  _p3 = p3;
}

float EaseBezierAction::ease(float t) const {
  const float u = 1.0f - t;
  // The weights add up to 1 for any t. At 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the numbers 0, 0,
  // 1, 1 give 0.5.
  return u * u * u * _p0 + 3.0f * t * u * u * _p1 + 3.0f * t * t * u * _p2 + t * t * t * _p3;
}

// ---- the families ---------------------------------------------------------------------

#define CC_EASE_DEFINE(Name, Reverse, curve)                                                \
  Name* Name::create(ActionInterval* action) { return wrap<Name>(action); }                 \
  Name* Name::clone() const { return _inner ? create(_inner->clone()) : nullptr; }          \
  ActionEase* Name::reverse() const { return _inner ? Reverse::create(_inner->reverse()) : nullptr; } \
  float Name::ease(float t) const { return curve; }

// reverseRate and curve are pasted as text into the method bodies, which is why the uses below can
// name _rate and t. Both are evaluated at the call, so a rate changed by setRate counts from then
// on.
#define CC_EASE_RATE_DEFINE(Name, Reverse, reverseRate, curve)                              \
  Name* Name::create(ActionInterval* action, float rate) {                                  \
    return makeWith<Name>(&EaseRateAction::initWithAction, action, rate);                   \
  }                                                                                         \
  Name* Name::clone() const { return _inner ? create(_inner->clone(), _rate) : nullptr; }   \
  ActionEase* Name::reverse() const {                                                       \
    return _inner ? Reverse::create(_inner->reverse(), reverseRate) : nullptr;              \
  }                                                                                         \
  float Name::ease(float t) const { return curve; }

// Clone and reverse hand on the current period, not the default.
#define CC_EASE_ELASTIC_DEFINE(Name, Reverse, curve)                                        \
  Name* Name::create(ActionInterval* action) { return create(action, kDefaultPeriod); }     \
  Name* Name::create(ActionInterval* action, float period) {                                \
    return makeWith<Name>(&EaseElastic::initWithAction, action, period);                    \
  }                                                                                         \
  Name* Name::clone() const { return _inner ? create(_inner->clone(), _period) : nullptr; } \
  ActionEase* Name::reverse() const {                                                       \
    return _inner ? Reverse::create(_inner->reverse(), _period) : nullptr;                  \
  }                                                                                         \
  float Name::ease(float t) const { return curve; }

// EaseIn and EaseOut reverse to their own class with the rate inverted: rate 2 becomes 0.5, so t *
// t is answered by the square root of t. In the other families In and Out swap, since out(t)
// equals 1 - in(1 - t), which replays the same positions backwards. Every InOut is symmetric about
// its middle and reverses to itself.
CC_EASE_RATE_DEFINE(EaseIn, EaseIn, 1.0f / _rate, rateIn(t, _rate))
CC_EASE_RATE_DEFINE(EaseOut, EaseOut, 1.0f / _rate, rateOut(t, _rate))
CC_EASE_RATE_DEFINE(EaseInOut, EaseInOut, _rate, rateInOut(t, _rate))

CC_EASE_DEFINE(EaseExponentialIn, EaseExponentialOut, exponentialIn(t))
CC_EASE_DEFINE(EaseExponentialOut, EaseExponentialIn, exponentialOut(t))
CC_EASE_DEFINE(EaseExponentialInOut, EaseExponentialInOut, exponentialInOut(t))
CC_EASE_DEFINE(EaseSineIn, EaseSineOut, sineIn(t))
CC_EASE_DEFINE(EaseSineOut, EaseSineIn, sineOut(t))
CC_EASE_DEFINE(EaseSineInOut, EaseSineInOut, sineInOut(t))

CC_EASE_ELASTIC_DEFINE(EaseElasticIn, EaseElasticOut, elasticIn(t, _period))
CC_EASE_ELASTIC_DEFINE(EaseElasticOut, EaseElasticIn, elasticOut(t, _period))
CC_EASE_ELASTIC_DEFINE(EaseElasticInOut, EaseElasticInOut, elasticInOut(t, _period))

CC_EASE_DEFINE(EaseBounceIn, EaseBounceOut, bounceIn(t))
CC_EASE_DEFINE(EaseBounceOut, EaseBounceIn, bounceOut(t))
CC_EASE_DEFINE(EaseBounceInOut, EaseBounceInOut, bounceInOut(t))

CC_EASE_DEFINE(EaseBackIn, EaseBackOut, backIn(t))
CC_EASE_DEFINE(EaseBackOut, EaseBackIn, backOut(t))
CC_EASE_DEFINE(EaseBackInOut, EaseBackInOut, backInOut(t))

CC_EASE_DEFINE(EaseQuadraticActionIn, EaseQuadraticActionOut, powerIn(t, 2))
CC_EASE_DEFINE(EaseQuadraticActionOut, EaseQuadraticActionIn, powerOut(t, 2))
CC_EASE_DEFINE(EaseQuadraticActionInOut, EaseQuadraticActionInOut, powerInOut(t, 2))
CC_EASE_DEFINE(EaseQuarticActionIn, EaseQuarticActionOut, powerIn(t, 4))
CC_EASE_DEFINE(EaseQuarticActionOut, EaseQuarticActionIn, powerOut(t, 4))
CC_EASE_DEFINE(EaseQuarticActionInOut, EaseQuarticActionInOut, powerInOut(t, 4))
CC_EASE_DEFINE(EaseQuinticActionIn, EaseQuinticActionOut, powerIn(t, 5))
CC_EASE_DEFINE(EaseQuinticActionOut, EaseQuinticActionIn, powerOut(t, 5))
CC_EASE_DEFINE(EaseQuinticActionInOut, EaseQuinticActionInOut, powerInOut(t, 5))
CC_EASE_DEFINE(EaseCircleActionIn, EaseCircleActionOut, circleIn(t))
CC_EASE_DEFINE(EaseCircleActionOut, EaseCircleActionIn, circleOut(t))
CC_EASE_DEFINE(EaseCircleActionInOut, EaseCircleActionInOut, circleInOut(t))
CC_EASE_DEFINE(EaseCubicActionIn, EaseCubicActionOut, powerIn(t, 3))
CC_EASE_DEFINE(EaseCubicActionOut, EaseCubicActionIn, powerOut(t, 3))
CC_EASE_DEFINE(EaseCubicActionInOut, EaseCubicActionInOut, powerInOut(t, 3))

}  // namespace cocos2d
