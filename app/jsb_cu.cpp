#include "app/jsb_cu.h"

#include <js/PropertyAndElement.h>

#include <optional>
#include <string>

#include "Log.h"
#include "app/CommonUtils.h"
#include "convert/conversions.h"
#include "convert/traits.h"
#include "kit/hand_native.h"
#include "kit/namespace.h"
#include "shown.h"

namespace form = jsb::form;

namespace {

// A missing or unconvertible text argument is the empty text. These natives
// report nothing, so a failed encoding must not leave an exception behind.
// One the end's stop gave up is no text at all: the native ends (nullopt).
std::optional<std::string> textArgument(JSContext* cx, const JS::CallArgs& args, unsigned index) {
  std::string text;
  if (jsval_to_string(cx, args.get(index), &text)) return text;
  if (jsb_end_interrupt_stopped()) return std::nullopt;
  JS_ClearPendingException(cx);
  return std::string();
}

// Steam takes the name as C text, which would end at a NUL and name another
// achievement: such a name is refused, with the reason in the log.
bool steamName(const char* native, const std::string& name) {
  if (!mv::hasNulByte(name)) return true;
  cocos2d::logLine(std::string(native) + ": " + name + " names no achievement: it holds a NUL byte");
  return false;
}

bool returnText(JSContext* cx, const JS::CallArgs& args, const std::string& text) {
  return jsb::returnMade(cx, args, string_to_jsval(cx, text));
}

}  // namespace

bool js_cu_getMacAddress(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  return returnText(cx, args, CommonUtils::queryMacAddress());
}
JSB_FORMS(js_cu_getMacAddress, std::string());

bool js_cu_getLocalCountryCode(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  return returnText(cx, args, CommonUtils::queryCountryCode());
}
JSB_FORMS(js_cu_getLocalCountryCode, std::string());

bool js_cu_setAchievement(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  const std::optional<std::string> name = textArgument(cx, args, 0);
  if (!name) return false;
  CommonUtils* utils = CommonUtils::getInstance();
  if (steamName("cu.setAchievement", *name)) utils->unlockAchievement(name->c_str());
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cu_setAchievement, form::Named<void(const std::string&), "name">);

bool js_cu_resetAllStats(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  CommonUtils::getInstance()->resetSteamStats();
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cu_resetAllStats, void());

bool js_cu_indicateAchievementProgress(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  const std::optional<std::string> name = textArgument(cx, args, 0);
  if (!name) return false;
  uint32_t current = 0;
  uint32_t max = 0;
  const bool numbers = jsval_to_uint32_t(cx, args.get(1), &current) && jsval_to_uint32_t(cx, args.get(2), &max);
  CommonUtils* utils = CommonUtils::getInstance();
  const bool named = steamName("cu.indicateAchievementProgress", *name);
  // Progress that is not a number would show the player a made-up value.
  if (numbers && named) utils->showAchievementProgress(name->c_str(), current, max);
  // A valueOf that threw must not surface either.
  JS_ClearPendingException(cx);
  return jsb::returnUndefined(args);
}
// The achievement's name, the progress and its end.
JSB_FORMS(js_cu_indicateAchievementProgress,
          form::Named<void(const std::string&, uint32_t, uint32_t), "name", "current", "max">);

bool js_cu_gotoUrl(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  const std::optional<std::string> url = textArgument(cx, args, 0);
  if (!url) return false;
  CommonUtils::getInstance();
  CommonUtils::openUrl(*url);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cu_gotoUrl, form::Named<void(const std::string&), "url">);

bool js_cu_getSteamUserID(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  return returnText(cx, args, CommonUtils::querySteamUserId());
}
JSB_FORMS(js_cu_getSteamUserID, std::string());

void js_cu_register(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject cu(cx);
  getOrCreateObjectProperty(cx, global, "cu", &cu);
  if (!cu) return;
  // Read-only and permanent, not enumerable.
  constexpr unsigned attrs = JSPROP_READONLY | JSPROP_PERMANENT;
  jsb::defineNative(cx, cu, "getMacAddress", jsb::checked<js_cu_getMacAddress>, 0, attrs);
  jsb::defineNative(cx, cu, "getLocalCountryCode", jsb::checked<js_cu_getLocalCountryCode>, 0,
                    attrs);
  jsb::defineNative(cx, cu, "setAchievement", jsb::checked<js_cu_setAchievement>, 0, attrs);
  jsb::defineNative(cx, cu, "resetAllStats", jsb::checked<js_cu_resetAllStats>, 0, attrs);
  jsb::defineNative(cx, cu, "indicateAchievementProgress",
                    jsb::checked<js_cu_indicateAchievementProgress>, 0, attrs);
  jsb::defineNative(cx, cu, "gotoUrl", jsb::checked<js_cu_gotoUrl>, 0, attrs);
  jsb::defineNative(cx, cu, "getSteamUserID", jsb::checked<js_cu_getSteamUserID>, 0, attrs);
}
