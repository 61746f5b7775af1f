// References and diagnostics: retain and release on bound objects, the
// global garbageCollect, console.log.
#include <string>

#include "Log.h"
#include "Ref.h"
#include "convert/conversions.h"
#include "core/registrar.h"
#include "kit/hand_native.h"
#include "kit/references.h"

bool js_cocos2dx_retain(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::retainThis(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_retain, void());

bool js_cocos2dx_release(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::releaseThis(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_release, void());

void jsb_forget_script_references(const cocos2d::Ref* native) {
  jsb::forgetScriptReferences(native);
}

bool js_forceGC(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS_GC(cx);
  return jsb::returnUndefined(JS::CallArgsFromVp(argc, vp));
}
JSB_FORMS(js_forceGC, void());

bool js_console_log(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_console_log");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return jsb::reportArgCount(cx, site);
  std::string text;
  if (!jsval_to_string(cx, args[0], &text)) return jsb::reportBadArguments(cx, site);
  // Script text is data, never a format, and whole: a NUL shows escaped.
  cocos2d::logLine(text);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_console_log,
          form::Named<void(jsb::form::Text), "text">,
          form::Named<void(jsb::form::Number), "number">);
