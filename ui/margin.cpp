// getMargin and setMargin of ccui.LayoutParameter: the engine margin as a
// plain object with "left", "top", "right" and "bottom".
#include "ui/margin.h"

#include <js/Conversions.h>
#include <js/PropertyDescriptor.h>

#include "KeepAlive.h"
#include "kit/hand_native.h"
#include "ui/LayoutParameter.h"

using cocos2d::ui::LayoutParameter;
using cocos2d::ui::Margin;

namespace form = jsb::form;

namespace {

// A side's value taken as it stands: numbers unchanged, true 1, anything
// else (missing, undefined, null, false, strings, objects) 0.
double sideValue(const JS::Value& v) {
  if (v.isNumber()) return v.toNumber();
  if (v.isBoolean()) return v.toBoolean() ? 1 : 0;
  return 0;
}

}  // namespace

bool js_cocos2dx_LayoutParameter_getMargin(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_LayoutParameter_getMargin");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  LayoutParameter* parameter = jsb::computedThis<LayoutParameter>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!parameter) return false;
  if (argc != 0) return jsb::reportPlain(cx, jsb::Bare::InvalidNumberOfArguments);
  JS::RootedObject out(cx, JS_NewPlainObject(cx));
  if (!out) return false;
  const Margin& m = parameter->getMargin();
  const float sides[] = {m.left, m.top, m.right, m.bottom};
  for (size_t i = 0; i < 4; ++i) {
    JS::RootedValue v(cx, JS::NumberValue(sides[i]));
    if (!JS_DefineProperty(cx, out, jsb::shapes::kMargin[i].name, v,
                           JSPROP_ENUMERATE | JSPROP_PERMANENT)) {
      return false;
    }
  }
  args.rval().setObject(*out);
  return true;
}
JSB_FORMS(js_cocos2dx_LayoutParameter_getMargin, Margin());

bool js_cocos2dx_LayoutParameter_setMargin(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_LayoutParameter_setMargin");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  LayoutParameter* parameter = jsb::computedThis<LayoutParameter>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!parameter) return false;
  // Reading the sides may run script (getters, ToNumber) that drops the parameter.
  cocos2d::KeepAlive alive(parameter);
  double sides[4] = {0, 0, 0, 0};
  if (argc == 1) {
    // Kept as before: a non-object fails without a message of its own.
    if (!args[0].isObject()) return jsb::failSilently(site);
    JS::RootedObject in(cx, &args[0].toObject());
    JS::RootedValue v(cx);
    for (size_t i = 0; i < 4; ++i) {
      if (!JS_GetProperty(cx, in, jsb::shapes::kMargin[i].name, &v)) return false;
      sides[i] = sideValue(v);
    }
  } else if (argc == 4) {
    // A number fails only by a throw or the stop, which ends the reading.
    for (size_t i = 0; i < 4; ++i) {
      if (!JS::ToNumber(cx, args[i], &sides[i])) return false;
    }
  } else {
    return jsb::reportPlain(cx, jsb::Bare::InvalidNumberOfArguments);
  }
  parameter->setMargin(Margin(static_cast<float>(sides[0]), static_cast<float>(sides[1]),
                              static_cast<float>(sides[2]), static_cast<float>(sides[3])));
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_LayoutParameter_setMargin,
          form::Named<void(Margin), "margin">,
          form::Named<void(float, float, float, float), "left", "top", "right", "bottom">);
