// The wrapping natives of cc.ActionInterval.prototype (easing, repeat,
// repeatForever, _speed), which make `this` stand for the new outermost
// action, and the Bezier, cardinal-spline and Catmull-Rom natives that take
// their control points as a script array.
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>

#include <cmath>
#include <memory>

#include "KeepAlive.h"
#include "PointArray.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/ActionTransform.h"
#include "actions/CardinalSpline.h"
#include "convert/conversions.h"
#include "convert/number.h"
#include "core/registrar.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "kit/hand_native.h"
#include "kit/traits.h"

using namespace cocos2d;

namespace form = jsb::form;

namespace {

// A curve's points.
using ControlPoints = form::ListOf<Vec2>;
// A Bezier curve's first and second control points and its end; more are not read.
using BezierPoints = form::ListOf<Vec2, 3>;

// ---- rebinding -----------------------------------------------------------------------

// `this` as a T, with the count the native takes; null (reported) otherwise.
template <class T>
T* countedThis(JSContext* cx, const JS::CallArgs& args, const jsb::Site& site, unsigned count) {
  T* self = jsb::resolveThis<T>(cx, args, site);
  if (self && args.length() != count) {
    jsb::reportArgCount(cx, site, args.length(), count);
    return nullptr;
  }
  return self;
}

// Makes `this` stand for outer: its old binding (records and root, whichever
// action it stood for by now) goes, and outer is bound to it and rooted under
// name. The script object keeps its class and prototype. A wrapper the engine
// refused (null) changes nothing.
bool rebind(JSContext* cx, JS::CallArgs& args, const jsb::Site& site, Action* outer, const char* name) {
  if (!outer) return jsb::reportNamed(cx, site, jsb::Bare::InvalidAction);
  JS::RootedObject self(cx, &args.thisv().toObject());
  if (!jsb_bind_and_root_proxy(outer, self, name)) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  args.rval().setObject(*self);
  return true;
}

// The count, converted as a number first: below 1, NaN, or 2^31 and above
// is refused; otherwise truncated.
bool repeatTimes(double d, unsigned int* times) {
  if (!(d >= 1.0 && d < 2147483648.0)) return false;
  *times = static_cast<unsigned int>(jsb_truncate_int32(d));
  return true;
}

// ---- easing descriptors ----------------------------------------------------------------

using MakeEase = ActionEase* (*)(ActionInterval* inner, float param);

template <class T>
ActionEase* plain(ActionInterval* inner, float) {
  return T::create(inner);
}
template <class T>
ActionEase* withParam(ActionInterval* inner, float param) {
  return T::create(inner, param);
}

// By tag; 18 (the Bezier easing) is made apart, with its four numbers.
constexpr int kBezierTag = 18;
constexpr MakeEase kEasings[] = {
    withParam<EaseIn>,                  withParam<EaseOut>,              withParam<EaseInOut>,
    plain<EaseExponentialIn>,           plain<EaseExponentialOut>,       plain<EaseExponentialInOut>,
    plain<EaseSineIn>,                  plain<EaseSineOut>,              plain<EaseSineInOut>,
    withParam<EaseElasticIn>,           withParam<EaseElasticOut>,       withParam<EaseElasticInOut>,
    plain<EaseBounceIn>,                plain<EaseBounceOut>,            plain<EaseBounceInOut>,
    plain<EaseBackIn>,                  plain<EaseBackOut>,              plain<EaseBackInOut>,
    nullptr,
    plain<EaseQuadraticActionIn>,       plain<EaseQuadraticActionOut>,   plain<EaseQuadraticActionInOut>,
    plain<EaseQuarticActionIn>,         plain<EaseQuarticActionOut>,     plain<EaseQuarticActionInOut>,
    plain<EaseQuinticActionIn>,         plain<EaseQuinticActionOut>,     plain<EaseQuinticActionInOut>,
    plain<EaseCircleActionIn>,          plain<EaseCircleActionOut>,      plain<EaseCircleActionInOut>,
    plain<EaseCubicActionIn>,           plain<EaseCubicActionOut>,       plain<EaseCubicActionInOut>,
};
constexpr int kEasingCount = static_cast<int>(sizeof kEasings / sizeof kEasings[0]);

bool isRateTag(int tag) { return tag >= 0 && tag <= 2; }
bool isElasticTag(int tag) { return tag >= 9 && tag <= 11; }

enum class Read { Ok, Skip, Fail };

// obj[name] as a number (undefined reads as NaN). A read or conversion that
// throws skips the descriptor: its exception is dropped, so the native never
// succeeds with one pending; an uncatchable end stays the native's failure.
Read readNumber(JSContext* cx, JS::HandleObject obj, const char* name, double* out) {
  JS::RootedValue v(cx);
  if (JS_GetProperty(cx, obj, name, &v) && JS::ToNumber(cx, v, out)) return Read::Ok;
  if (!JS_IsExceptionPending(cx)) return Read::Fail;
  JS_ClearPendingException(cx);
  return Read::Skip;
}

// ---- point arrays ------------------------------------------------------------------------

// The converted points of a script array, freed with the native's scope.
struct Points {
  std::unique_ptr<Vec2[]> list;
  int count = 0;

  bool read(JSContext* cx, JS::HandleValue v) {
    Vec2* raw = nullptr;
    if (!jsval_to_Point_array(cx, v, &raw, &count)) return false;
    list.reset(raw);
    return true;
  }
  // A new engine array of every point, in order; null (out of memory reported) when it cannot be made.
  PointArray* toArray(JSContext* cx) const {
    PointArray* array = PointArray::create(count);
    if (!array) {
      JS_ReportOutOfMemory(cx);
      return nullptr;
    }
    for (int i = 0; i < count; ++i) array->addControlPoint(list[i]);
    return array;
  }
  // The first control point, the second, then the end.
  ccBezierConfig bezier() const {
    ccBezierConfig config;
    config.controlPoint_1 = list[0];
    config.controlPoint_2 = list[1];
    config.endPosition = list[2];
    return config;
  }
};

// A number conversion that may throw; only tried while nothing is pending,
// so a throwing valueOf ends the native with its exception.
bool toNumber(JSContext* cx, JS::HandleValue v, double* out) {
  return !jsb::conversionEnded(cx) && JS::ToNumber(cx, v, out);
}

bool readPoints(JSContext* cx, JS::HandleValue v, Points* out) {
  return !jsb::conversionEnded(cx) && out->read(cx, v);
}

// A curve's duration, points and (splines) tension: every conversion is
// attempted; false when any failed.
struct CurveArgs {
  double duration = 0.0;
  double tension = 0.0;
  Points points;

  bool read(JSContext* cx, const JS::CallArgs& args, bool withTension) {
    bool ok = toNumber(cx, args[0], &duration);
    ok = readPoints(cx, args[1], &points) && ok;
    if (withTension) ok = toNumber(cx, args[2], &tension) && ok;
    return ok;
  }
  float seconds() const { return jsb_double_to_float(duration); }
  float tensionValue() const { return jsb_double_to_float(tension); }
};

// The action's script object: the bound one, else a new one of its class.
template <class T>
bool returnAction(JSContext* cx, JS::CallArgs& args, T* action) {
  return jsb::returnMade(cx, args, jsb_script_value_for<T>(cx, action));
}

}  // namespace

// ---- the wrapping natives ------------------------------------------------------------

bool js_cocos2dx_ActionInterval_repeat(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_ActionInterval_repeat");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto* action = countedThis<ActionInterval>(cx, args, site, 1);
  if (!action) return false;
  cocos2d::KeepAlive alive(action);
  double d;
  if (!JS::ToNumber(cx, args[0], &d)) return false;
  unsigned int times;
  if (!repeatTimes(d, &times)) {
    return jsb::reportNamed(cx, site, "Repeat times must be greater than 0");
  }
  return rebind(cx, args, site, Repeat::create(action, times), "cocos2d::Repeat");
}
JSB_FORMS(js_cocos2dx_ActionInterval_repeat, form::Named<ActionInterval*(unsigned), "times">);

bool js_cocos2dx_ActionInterval_repeatForever(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_ActionInterval_repeatForever");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto* action = countedThis<ActionInterval>(cx, args, site, 0);
  if (!action) return false;
  return rebind(cx, args, site, RepeatForever::create(action), "cocos2d::RepeatForever");
}
JSB_FORMS(js_cocos2dx_ActionInterval_repeatForever, ActionInterval*());

bool js_cocos2dx_ActionInterval_speed(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_ActionInterval_speed");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto* action = countedThis<ActionInterval>(cx, args, site, 1);
  if (!action) return false;
  cocos2d::KeepAlive alive(action);
  double d;
  if (!JS::ToNumber(cx, args[0], &d)) return false;
  // NaN passes this test and reaches the engine.
  if (d < 0.0) return jsb::reportNamed(cx, site, "Speed must not be negative");
  return rebind(cx, args, site, Speed::create(action, jsb_double_to_float(d)), "cocos2d::Speed");
}
JSB_FORMS(js_cocos2dx_ActionInterval_speed, form::Named<ActionInterval*(float), "speed">);

bool js_cocos2dx_ActionInterval_easing(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_ActionInterval_easing");
  // A rate easing without its rate, or an easing the engine refused.
  auto refuse = [cx] {
    return jsb::reportNamed(cx, site, "Invalid action: At least one action was expecting parameter");
  };
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  auto* action = jsb::resolveThis<ActionInterval>(cx, args, site);
  if (!action) return false;
  // Reading a descriptor may run script: every action of the chain is held.
  cocos2d::KeepAlive alive(action);
  ActionInterval* current = action;
  JS::RootedObject descriptor(cx);
  for (unsigned i = 0; i < argc; ++i) {
    if (!args[i].isObject()) continue;
    descriptor = &args[i].toObject();
    double tagNumber, param;
    Read r = readNumber(cx, descriptor, "tag", &tagNumber);
    if (r == Read::Fail) return false;
    if (r == Read::Skip) continue;
    r = readNumber(cx, descriptor, "param", &param);
    if (r == Read::Fail) return false;
    if (r == Read::Skip) continue;
    // Whole tags of the table only; the test is on the number, before any narrowing.
    if (!(tagNumber >= 0.0 && tagNumber < kEasingCount) || tagNumber != std::floor(tagNumber)) continue;
    const int tag = static_cast<int>(tagNumber);

    ActionEase* made = nullptr;
    if (tag == kBezierTag) {
      double more[3];
      bool skip = false;
      for (int k = 0; k < 3 && !skip; ++k) {
        static const char* const kNames[3] = {"param2", "param3", "param4"};
        r = readNumber(cx, descriptor, kNames[k], &more[k]);
        if (r == Read::Fail) return false;
        skip = r == Read::Skip;
      }
      if (skip) continue;
      EaseBezierAction* bezier = EaseBezierAction::create(current);
      if (bezier) {
        bezier->setBezierParamer(jsb_double_to_float(param), jsb_double_to_float(more[0]),
                                 jsb_double_to_float(more[1]), jsb_double_to_float(more[2]));
      }
      made = bezier;
    } else {
      if (isRateTag(tag) && std::isnan(param)) return refuse();
      if (isElasticTag(tag) && std::isnan(param)) param = EaseElastic::kDefaultPeriod;
      made = kEasings[tag](current, jsb_double_to_float(param));
    }
    if (!made) return refuse();
    alive.add(made);
    current = made;
  }
  return rebind(cx, args, site, current, "cocos2d::EaseAction");
}
JSB_FORMS(js_cocos2dx_ActionInterval_easing,
          form::Named<ActionInterval*(form::Rest<form::Object>), "easings">);

// ---- Bezier ----------------------------------------------------------------------------

template <class T>
bool js_BezierActions_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_BezierActions_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 2) return jsb::reportCount(cx, argc, 2);
  double duration;
  if (!JS::ToNumber(cx, args[0], &duration)) return false;
  // Three points at least, and nothing read beyond those given.
  Points points;
  if (!readPoints(cx, args[1], &points) || points.count < 3) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  return returnAction<T>(cx, args, T::create(jsb_double_to_float(duration), points.bezier()));
}

// The initializers' messages name the script class, their log lines the native.
template <class T>
bool js_BezierActions_initWithDuration(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("js_BezierActions_initWithDuration", "js_cocos2dx_Bezier_initWithDuration");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  T* self = countedThis<T>(cx, args, site, 2);
  if (!self) return false;
  cocos2d::KeepAlive alive(self);
  CurveArgs in;
  if (!in.read(cx, args, false) || in.points.count < 3) return jsb::reportBadArguments(cx, site);
  args.rval().setBoolean(self->initWithDuration(in.seconds(), in.points.bezier()));
  return true;
}

// ---- cardinal splines and Catmull-Rom ------------------------------------------------

namespace {

// A spline through every point: T::create with the tension or without (Catmull-Rom).
template <class T, bool withTension>
bool createSpline(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  constexpr unsigned kCount = withTension ? 3 : 2;
  if (argc != kCount) return jsb::reportCount(cx, argc, kCount);
  CurveArgs in;
  if (!in.read(cx, args, withTension)) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  PointArray* array = in.points.toArray(cx);
  if (!array) return false;
  T* made;
  if constexpr (withTension) made = T::create(in.seconds(), array, in.tensionValue());
  else made = T::create(in.seconds(), array);
  return returnAction<T>(cx, args, made);
}

// The same for an action made by a script constructor.
template <class T, bool withTension>
bool initSpline(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  T* self = countedThis<T>(cx, args, site, withTension ? 3 : 2);
  if (!self) return false;
  cocos2d::KeepAlive alive(self);
  CurveArgs in;
  if (!in.read(cx, args, withTension)) return jsb::reportBadArguments(cx, site);
  PointArray* array = in.points.toArray(cx);
  if (!array) return false;
  bool done;
  if constexpr (withTension) done = self->initWithDuration(in.seconds(), array, in.tensionValue());
  else done = self->initWithDuration(in.seconds(), array);
  args.rval().setBoolean(done);
  return true;
}

}  // namespace

template <class T>
bool js_CardinalSplineActions_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CardinalSplineActions_create");
  return createSpline<T, true>(cx, argc, vp, site);
}

bool js_cocos2dx_CardinalSplineTo_initWithDuration(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CardinalSplineTo_initWithDuration");
  return initSpline<CardinalSplineTo, true>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_CardinalSplineTo_initWithDuration,
          form::Named<bool(float, ControlPoints, float), "duration", "points", "tension">);

template <class T>
bool js_CatmullRomActions_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CatmullRomActions_create");
  return createSpline<T, false>(cx, argc, vp, site);
}

template <class T>
bool js_CatmullRomActions_initWithDuration(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("js_CatmullRomActions_initWithDuration", "js_cocos2dx_CatmullRom_initWithDuration");
  return initSpline<T, false>(cx, argc, vp, site);
}

template bool js_BezierActions_create<BezierBy>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_BezierActions_create<BezierBy>,
          form::Named<BezierBy*(float, BezierPoints), "duration", "points">);
template bool js_BezierActions_create<BezierTo>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_BezierActions_create<BezierTo>,
          form::Named<BezierTo*(float, BezierPoints), "duration", "points">);
template bool js_BezierActions_initWithDuration<BezierBy>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_BezierActions_initWithDuration<BezierBy>,
          form::Named<bool(float, BezierPoints), "duration", "points">);
template bool js_BezierActions_initWithDuration<BezierTo>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_BezierActions_initWithDuration<BezierTo>,
          form::Named<bool(float, BezierPoints), "duration", "points">);
template bool js_CardinalSplineActions_create<CardinalSplineBy>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_CardinalSplineActions_create<CardinalSplineBy>,
          form::Named<CardinalSplineBy*(float, ControlPoints, float), "duration", "points",
                      "tension">);
template bool js_CardinalSplineActions_create<CardinalSplineTo>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_CardinalSplineActions_create<CardinalSplineTo>,
          form::Named<CardinalSplineTo*(float, ControlPoints, float), "duration", "points",
                      "tension">);
template bool js_CatmullRomActions_create<CatmullRomBy>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_CatmullRomActions_create<CatmullRomBy>,
          form::Named<CatmullRomBy*(float, ControlPoints), "duration", "points">);
template bool js_CatmullRomActions_create<CatmullRomTo>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_CatmullRomActions_create<CatmullRomTo>,
          form::Named<CatmullRomTo*(float, ControlPoints), "duration", "points">);
template bool js_CatmullRomActions_initWithDuration<CatmullRomBy>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_CatmullRomActions_initWithDuration<CatmullRomBy>,
          form::Named<bool(float, ControlPoints), "duration", "points">);
template bool js_CatmullRomActions_initWithDuration<CatmullRomTo>(JSContext*, unsigned, JS::Value*);
JSB_FORMS(js_CatmullRomActions_initWithDuration<CatmullRomTo>,
          form::Named<bool(float, ControlPoints), "duration", "points">);
