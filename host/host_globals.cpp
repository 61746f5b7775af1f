// The host's own script functions: __jsc__, require/executeScript, log,
// platform queries, restart, and the binding checks.
#include <js/CharacterEncoding.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <js/String.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Application.h"
#include "Director.h"
#include "Version.h"
#include "host/checked_native.h"
#include "host/hooks.h"
#include "host/moving_key_table.h"
#include "host/proxy.h"
#include "host/report.h"
#include "host/scripting_core.h"
#include "host/text.h"
#include "shown.h"

namespace {

// Explicit roots made by __jsc__.addGCRootObject: one per object, each
// entry's key rooted.
struct FromJsRoot : JSObjectKeyed {};
JSObjectTable<FromJsRoot> fromJsRoots;

void dropFromJsRoot(FromJsRoot* r) {
  fromJsRoots.remove(r);
  delete r;
}

void releaseFromJsRoots(JSContext*) { fromJsRoots.forEach(dropFromJsRoot); }
const jsb::OnShutdown releaseAtShutdown(releaseFromJsRoots);

}  // namespace

namespace form = jsb::form;

bool JSB_core_forceGC(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS_GC(cx);
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}
JSB_FORMS(JSB_core_forceGC, void());

bool JSB_core_dumpRoot(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}
JSB_FORMS(JSB_core_dumpRoot, void());

bool JSB_core_addGCRootObject(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return jsb_fail_silently("JSB_core_addGCRootObject");
  // Only objects can be rooted here; anything else roots nothing.
  if (args[0].isObject() && !fromJsRoots.find(&args[0].toObject())) {
    auto* r = new (std::nothrow) FromJsRoot;
    if (!r || !r->obj.root(&args[0].toObject(), "from-js") || !fromJsRoots.add(r)) {
      delete r;
      jsb_log_format("something went wrong when setting an object to the root");
    }
  }
  args.rval().setUndefined();
  return true;
}
// An object to root; another value does nothing.
JSB_FORMS(JSB_core_addGCRootObject, form::Named<void(form::Object), "object">);

bool JSB_core_removeGCRootObject(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return jsb_fail_silently("JSB_core_removeGCRootObject");
  if (args[0].isObject()) {
    if (FromJsRoot* r = fromJsRoots.find(&args[0].toObject())) dropFromJsRoot(r);
  }
  args.rval().setUndefined();
  return true;
}
// An object to let go; another value does nothing.
JSB_FORMS(JSB_core_removeGCRootObject, form::Named<void(form::Object), "object">);

bool JSB_core_executeScript(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  args.rval().setUndefined();
  if (argc == 0) return true;
  std::string path;
  if (!jsb_value_to_utf8(cx, args[0], &path)) return false;
  if (argc == 2 && args[1].isString()) {
    // No second global exists to run the script in.
    JS::RootedValue name(cx, args[1]);
    std::string text;
    if (!jsb_value_to_utf8(cx, name, &text)) return false;
    JS_ReportErrorUTF8(cx, "Invalid global object: %s", text.c_str());
    return false;
  }
  JS::RootedObject global(cx, JS::CurrentGlobalOrNull(cx));
  ScriptingCore* core = ScriptingCore::getInstance();
  const unsigned long reportedBefore = jsb_reported_exceptions();
  bool ok = core->runScriptFileIn(path, global, core->getGlobalContext());
  args.rval().setUndefined();
  // A file that is missing, does not compile or throws has been reported to
  // the host's reporter; the calling script ends with no exception of its
  // own, and its end line points to that report. One that a silent native
  // ended has its line already.
  if (!ok && !JS_IsExceptionPending(cx) && !*jsb_silent_end_native()) {
    std::string detail = "running " + mv::shownText(path);
    if (jsb_reported_exceptions() != reportedBefore) {
      return jsb_fail_after_report("JSB_core_executeScript", detail.c_str());
    }
    return jsb_fail_silently("JSB_core_executeScript", detail.c_str());
  }
  return ok;
}
// A script's path; a second argument naming a global refuses the call.
JSB_FORMS(JSB_core_executeScript, form::Named<void(form::Text), "file">);

namespace {

// The UTF-8 text of a value for the log, as far as the log keeps it: a
// string longer is converted only that far, so a huge one costs what the
// line shows. Each unit shows as a byte at least, so the last one fits only
// as one ASCII byte: half a pair the cut splits never shows.
bool logText(JSContext* cx, JS::HandleValue v, std::string* out) {
  JS::RootedValue shown(cx, v);
  if (v.isString() && JS_GetStringLength(v.toString()) > jsb_log_capacity()) {
    JS::RootedString whole(cx, v.toString());
    JSString* head = JS_NewDependentString(cx, whole, 0, jsb_log_capacity());
    if (!head) return false;
    shown.setString(head);
  }
  return jsb_value_to_utf8(cx, shown, out);
}

}  // namespace

bool JSB_core_log(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc > 0) {
    std::string text;
    if (logText(cx, args[0], &text)) {
      jsb_log_line(text);
    } else {
      JS_ClearPendingException(cx);  // an unprintable value prints nothing
    }
  }
  args.rval().setUndefined();
  return true;
}
JSB_FORMS(JSB_core_log, form::Named<void(form::Any), "message">);

bool JSB_core_getPlatform(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 0) {
    JS_ReportErrorUTF8(cx, "Invalid number of arguments in __getPlatform");
    return false;
  }
  auto* app = cocos2d::Application::getInstance();
  auto platform = app ? app->getTargetPlatform() : cocos2d::Platform::OS_LINUX;
  args.rval().setInt32(static_cast<int32_t>(platform));
  return true;
}
JSB_FORMS(JSB_core_getPlatform, form::Number());

bool JSB_core_getOS(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 0) {
    JS_ReportErrorUTF8(cx, "Invalid number of arguments in __getOS");
    return false;
  }
  // The system this build runs on.
  JSString* os = JS_AtomizeAndPinString(cx, "Linux");
  if (!os) return false;
  args.rval().setString(os);
  return true;
}
JSB_FORMS(JSB_core_getOS, form::Text());

bool JSB_core_getVersion(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 0) {
    JS_ReportErrorUTF8(cx, "Invalid number of arguments in __getVersion");
    return false;
  }
  char version[256];
  std::snprintf(version, sizeof version, "%s", cocos2d::cocos2dVersion());
  JSString* str = JS_AtomizeAndPinString(cx, version);
  if (!str) return false;
  args.rval().setString(str);
  return true;
}
JSB_FORMS(JSB_core_getVersion, form::Text());

bool JSB_core_restartVM(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 0) {
    JSB_REPORT_LOGGED(cx, "JSB_core_restartVM", "Invalid number of arguments in %s",
                      "JSB_core_restartVM");
    return false;
  }
  // Only asks: the engine restarts the runtime later, from its main loop.
  ScriptingCore::getInstance();
  cocos2d::Director::getInstance()->restart();
  args.rval().setUndefined();
  return true;
}
JSB_FORMS(JSB_core_restartVM, void());

bool JSB_cleanScript(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) {
    JS_ReportErrorUTF8(cx, "Invalid number of arguments in JSB_cleanScript");
    return false;
  }
  if (!args[0].isString()) {
    JSB_REPORT_LOGGED(cx, "JSB_cleanScript", "Error js file in clean script");
    return false;
  }
  std::string path;
  if (!jsb_value_to_utf8(cx, args[0], &path)) return false;
  ScriptingCore::getInstance()->forgetCompiledScript(path);
  args.rval().setUndefined();
  return true;
}
JSB_FORMS(JSB_cleanScript, form::Named<void(form::Text), "file">);

bool JSB_core_isObjectValid(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) {
    JS_ReportErrorUTF8(cx, "Invalid number of arguments: %d. Expecting: 1", int(argc));
    return false;
  }
  bool valid = false;
  if (args[0].isObject()) {
    JSProxyEntry* e = jsb_find_proxy_by_object(&args[0].toObject());
    valid = e && e->ptr;
  }
  args.rval().setBoolean(valid);
  return true;
}
JSB_FORMS(JSB_core_isObjectValid, form::Named<form::Boolean(form::Any), "object">);

namespace {

constexpr unsigned kERP = JSPROP_ENUMERATE | JSPROP_READONLY | JSPROP_PERMANENT;
constexpr unsigned kRP = JSPROP_READONLY | JSPROP_PERMANENT;

// Each native as scripts reach it.
constexpr jsb::CheckedNative kForceGC = jsb::checked<JSB_core_forceGC>;
constexpr jsb::CheckedNative kDumpRoot = jsb::checked<JSB_core_dumpRoot>;
constexpr jsb::CheckedNative kAddGCRootObject = jsb::checked<JSB_core_addGCRootObject>;
constexpr jsb::CheckedNative kRemoveGCRootObject = jsb::checked<JSB_core_removeGCRootObject>;
constexpr jsb::CheckedNative kExecuteScript = jsb::checked<JSB_core_executeScript>;
constexpr jsb::CheckedNative kLog = jsb::checked<JSB_core_log>;
constexpr jsb::CheckedNative kGetPlatform = jsb::checked<JSB_core_getPlatform>;
constexpr jsb::CheckedNative kGetOS = jsb::checked<JSB_core_getOS>;
constexpr jsb::CheckedNative kGetVersion = jsb::checked<JSB_core_getVersion>;
constexpr jsb::CheckedNative kRestartVM = jsb::checked<JSB_core_restartVM>;
constexpr jsb::CheckedNative kCleanScript = jsb::checked<JSB_cleanScript>;
constexpr jsb::CheckedNative kIsObjectValid = jsb::checked<JSB_core_isObjectValid>;

}  // namespace

void jsb_register_host_globals(JSContext* cx, JS::HandleObject global) {
  JS::RootedValue cc(cx);
  if (JS_GetProperty(cx, global, "cc", &cc) && cc.isUndefined()) {
    JS::RootedObject ns(cx, JS_NewPlainObject(cx));
    if (ns) {
      cc.setObject(*ns);
      JS_SetProperty(cx, global, "cc", cc);
    }
  }

  JS::RootedObject jsc(cx, JS_NewPlainObject(cx));
  if (jsc) {
    JS::RootedValue jscValue(cx, JS::ObjectValue(*jsc));
    JS_SetProperty(cx, global, "__jsc__", jscValue);
    jsb::defineNative(cx, jsc, "garbageCollect", kForceGC, 0, kERP);
    jsb::defineNative(cx, jsc, "dumpRoot", kDumpRoot, 0, kERP);
    jsb::defineNative(cx, jsc, "addGCRootObject", kAddGCRootObject, 1, kERP);
    jsb::defineNative(cx, jsc, "removeGCRootObject", kRemoveGCRootObject, 1, kERP);
    jsb::defineNative(cx, jsc, "executeScript", kExecuteScript, 1, kERP);
  }

  jsb::defineNative(cx, global, "require", kExecuteScript, 1, kRP);
  jsb::defineNative(cx, global, "log", kLog, 0, kRP);
  jsb::defineNative(cx, global, "executeScript", kExecuteScript, 1, kRP);
  jsb::defineNative(cx, global, "forceGC", kForceGC, 0, kRP);
  jsb::defineNative(cx, global, "__getPlatform", kGetPlatform, 0, kRP);
  jsb::defineNative(cx, global, "__getOS", kGetOS, 0, kRP);
  jsb::defineNative(cx, global, "__getVersion", kGetVersion, 0, kRP);
  jsb::defineNative(cx, global, "__restartVM", kRestartVM, 0, kERP);
  jsb::defineNative(cx, global, "__cleanScript", kCleanScript, 1, kRP);
  jsb::defineNative(cx, global, "__isObjectValid", kIsObjectValid, 1, kRP);
  JS_ClearPendingException(cx);
}
