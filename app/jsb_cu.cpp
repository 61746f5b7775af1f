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
  cocos2d::log("%s: %s names no achievement: it holds a NUL byte", native, mv::shownText(name).c_str());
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

bool js_cu_getLocalCountryCode(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  return returnText(cx, args, CommonUtils::queryCountryCode());
}

bool js_cu_setAchievement(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  const std::optional<std::string> name = textArgument(cx, args, 0);
  if (!name) return false;
  CommonUtils* utils = CommonUtils::getInstance();
  if (steamName("cu.setAchievement", *name)) utils->unlockAchievement(name->c_str());
  return jsb::returnUndefined(args);
}

bool js_cu_resetAllStats(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  CommonUtils::getInstance()->resetSteamStats();
  return jsb::returnUndefined(args);
}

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

bool js_cu_gotoUrl(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  const std::optional<std::string> url = textArgument(cx, args, 0);
  if (!url) return false;
  CommonUtils::getInstance();
  CommonUtils::openUrl(*url);
  return jsb::returnUndefined(args);
}

bool js_cu_getSteamUserID(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  return returnText(cx, args, CommonUtils::querySteamUserId());
}

namespace {

// Each native as scripts reach it, with the forms it takes.
constexpr jsb::CheckedNative kGetMacAddress =
    jsb::checked<js_cu_getMacAddress, jsb::Forms<std::string()>>;
constexpr jsb::CheckedNative kGetLocalCountryCode =
    jsb::checked<js_cu_getLocalCountryCode, jsb::Forms<std::string()>>;
constexpr jsb::CheckedNative kSetAchievement =
    jsb::checked<js_cu_setAchievement, jsb::Forms<void(const std::string&)>>;
constexpr jsb::CheckedNative kResetAllStats = jsb::checked<js_cu_resetAllStats, jsb::Forms<void()>>;
// The achievement's name, the progress and its end.
constexpr jsb::CheckedNative kIndicateAchievementProgress =
    jsb::checked<js_cu_indicateAchievementProgress,
                 jsb::Forms<void(const std::string&, uint32_t, uint32_t)>>;
constexpr jsb::CheckedNative kGotoUrl =
    jsb::checked<js_cu_gotoUrl, jsb::Forms<void(const std::string&)>>;
constexpr jsb::CheckedNative kGetSteamUserID =
    jsb::checked<js_cu_getSteamUserID, jsb::Forms<std::string()>>;

}  // namespace

void js_cu_register(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject cu(cx);
  getOrCreateObjectProperty(cx, global, "cu", &cu);
  if (!cu) return;
  // Read-only and permanent, not enumerable.
  constexpr unsigned attrs = JSPROP_READONLY | JSPROP_PERMANENT;
  jsb::defineNative(cx, cu, "getMacAddress", kGetMacAddress, 0, attrs);
  jsb::defineNative(cx, cu, "getLocalCountryCode", kGetLocalCountryCode, 0, attrs);
  jsb::defineNative(cx, cu, "setAchievement", kSetAchievement, 0, attrs);
  jsb::defineNative(cx, cu, "resetAllStats", kResetAllStats, 0, attrs);
  jsb::defineNative(cx, cu, "indicateAchievementProgress", kIndicateAchievementProgress, 0,
                    attrs);
  jsb::defineNative(cx, cu, "gotoUrl", kGotoUrl, 0, attrs);
  jsb::defineNative(cx, cu, "getSteamUserID", kGetSteamUserID, 0, attrs);
}
