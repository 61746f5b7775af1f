// Easing actions: each reshapes the time of an inner interval action.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

class ActionEase : public ActionInterval {};

// Easings with a rate parameter.
class EaseRateAction : public ActionEase {};
class EaseIn : public EaseRateAction {};
class EaseOut : public EaseRateAction {};
class EaseInOut : public EaseRateAction {};

class EaseExponentialIn : public ActionEase {};
class EaseExponentialOut : public ActionEase {};
class EaseExponentialInOut : public ActionEase {};
class EaseSineIn : public ActionEase {};
class EaseSineOut : public ActionEase {};
class EaseSineInOut : public ActionEase {};

// Easings with a period parameter.
class EaseElastic : public ActionEase {};
class EaseElasticIn : public EaseElastic {};
class EaseElasticOut : public EaseElastic {};
class EaseElasticInOut : public EaseElastic {};

class EaseBounce : public ActionEase {};
class EaseBounceIn : public EaseBounce {};
class EaseBounceOut : public EaseBounce {};
class EaseBounceInOut : public EaseBounce {};

class EaseBackIn : public ActionEase {};
class EaseBackOut : public ActionEase {};
class EaseBackInOut : public ActionEase {};

class EaseBezierAction : public ActionEase {};

class EaseQuadraticActionIn : public ActionEase {};
class EaseQuadraticActionOut : public ActionEase {};
class EaseQuadraticActionInOut : public ActionEase {};
class EaseQuarticActionIn : public ActionEase {};
class EaseQuarticActionOut : public ActionEase {};
class EaseQuarticActionInOut : public ActionEase {};
class EaseQuinticActionIn : public ActionEase {};
class EaseQuinticActionOut : public ActionEase {};
class EaseQuinticActionInOut : public ActionEase {};
class EaseCircleActionIn : public ActionEase {};
class EaseCircleActionOut : public ActionEase {};
class EaseCircleActionInOut : public ActionEase {};
class EaseCubicActionIn : public ActionEase {};
class EaseCubicActionOut : public ActionEase {};
class EaseCubicActionInOut : public ActionEase {};

}  // namespace cocos2d
