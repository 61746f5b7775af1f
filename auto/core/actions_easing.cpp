// cc.ActionEase, cc.EaseRateAction, cc.EaseElastic and the concrete easings
// (their "ctor" rows are with the class table).
#include "Node.h"
#include "actions/ActionEase.h"
#include "kit/shapes.h"

using namespace cocos2d;
using jsb::sig;

// cc.ActionEase
JSB_METHOD   (ActionEase, initWithAction);
JSB_METHOD   (ActionEase, getInnerAction);

// cc.EaseRateAction
JSB_METHOD   (EaseRateAction, setRate);
// The inner action comes with a rate here, where ActionEase's own initWithAction takes the action
// alone. The class row refuses construction, so scripts reach this method through EaseIn,
// EaseInOut and EaseOut, whose prototypes inherit it.
JSB_METHOD   (EaseRateAction, initWithAction);
JSB_METHOD   (EaseRateAction, getRate);

// cc.EaseElastic — one argument takes the period 0.3
JSB_METHOD   (EaseElastic, setPeriod);
// The binding supplies the period: a call with the action alone still runs the two-parameter
// engine method, and a second argument replaces the default. The value is wrapped in a lambda
// because clang takes no float as a template argument.
JSB_DEFAULTS (EaseElastic, initWithAction, bool(ActionInterval*, float), /*period*/ [] { return EaseElastic::kDefaultPeriod; });
JSB_METHOD   (EaseElastic, getPeriod);

// cc.EaseBezierAction
JSB_METHOD   (EaseBezierAction, setBezierParamer);
// The curve is not part of create: a script calls create(action) first and then gives the result
// its four control values through setBezierParamer.
JSB_METHOD   (EaseBezierAction, create);

// One action
JSB_METHOD   (EaseBackIn, create);
JSB_METHOD   (EaseBackInOut, create);
JSB_METHOD   (EaseBackOut, create);
JSB_METHOD   (EaseBounceIn, create);
JSB_METHOD   (EaseBounceInOut, create);
JSB_METHOD   (EaseBounceOut, create);
JSB_METHOD   (EaseCircleActionIn, create);
JSB_METHOD   (EaseCircleActionInOut, create);
JSB_METHOD   (EaseCircleActionOut, create);
JSB_METHOD   (EaseCubicActionIn, create);
JSB_METHOD   (EaseCubicActionInOut, create);
JSB_METHOD   (EaseCubicActionOut, create);
JSB_METHOD   (EaseExponentialIn, create);
JSB_METHOD   (EaseExponentialInOut, create);
JSB_METHOD   (EaseExponentialOut, create);
JSB_METHOD   (EaseQuadraticActionIn, create);
JSB_METHOD   (EaseQuadraticActionInOut, create);
JSB_METHOD   (EaseQuadraticActionOut, create);
JSB_METHOD   (EaseQuarticActionIn, create);
JSB_METHOD   (EaseQuarticActionInOut, create);
JSB_METHOD   (EaseQuarticActionOut, create);
JSB_METHOD   (EaseQuinticActionIn, create);
JSB_METHOD   (EaseQuinticActionInOut, create);
JSB_METHOD   (EaseQuinticActionOut, create);
JSB_METHOD   (EaseSineIn, create);
JSB_METHOD   (EaseSineInOut, create);
JSB_METHOD   (EaseSineOut, create);

// Action and rate
JSB_METHOD   (EaseIn, create);
JSB_METHOD   (EaseInOut, create);
JSB_METHOD   (EaseOut, create);

// Action and optional period: one action takes the engine's own default
JSB_OVERLOAD (EaseElasticIn, create, sig<EaseElasticIn*(ActionInterval*)>, sig<EaseElasticIn*(ActionInterval*, float)>);
// No default is written here, unlike initWithAction above. An action alone picks the first list
// and leaves the period to the engine's one-parameter create; an action and a number pick the
// second.
JSB_OVERLOAD (EaseElasticInOut, create,
              sig<EaseElasticInOut*(ActionInterval*)>, sig<EaseElasticInOut*(ActionInterval*, float)>);
JSB_OVERLOAD (EaseElasticOut, create,
              sig<EaseElasticOut*(ActionInterval*)>, sig<EaseElasticOut*(ActionInterval*, float)>);
