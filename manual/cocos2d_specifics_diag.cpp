// References and diagnostics: retain and release on bound objects, the
// global garbageCollect, console.log.
#include <string>
#include <unordered_map>

#include "AutoreleasePool.h"
#include "Log.h"
#include "Ref.h"
#include "manual/cocos2d_specifics.h"
#include "manual/js_manual_conversions.h"
#include "manual/js_proxy.h"
#include "manual/jsb_report.h"

namespace {

// The references scripts took with retain, per engine object. A script's
// release gives back one of these, or the one the frame's pool holds; every
// other reference is the engine's (a parent, the director, the scheduler),
// and taking it would free an object the engine still uses.
std::unordered_map<const cocos2d::Ref*, uint32_t> scriptReferences;

bool takeScriptReference(cocos2d::Ref* native) {
  auto held = scriptReferences.find(native);
  if (held != scriptReferences.end()) {
    if (--held->second == 0) scriptReferences.erase(held);
    return true;
  }
  cocos2d::PoolManager* pools = cocos2d::PoolManager::peekInstance();
  return pools && pools->getCurrentPool()->takeBack(native);
}

// `this` as any bound engine object (computed when it is not an object);
// null with "Invalid Native Object." reported.
cocos2d::Ref* boundThis(JSContext* cx, const JS::CallArgs& args) {
  JS::RootedObject self(cx);
  if (args.thisv().isObject()) {
    self = &args.thisv().toObject();
  } else if (!args.computeThis(cx, &self)) {
    return nullptr;
  }
  JSProxyEntry* entry = jsb_find_proxy_by_object(self);
  if (!entry || !entry->ptr) {
    JS_ReportErrorUTF8(cx, "%s", "Invalid Native Object.");
    return nullptr;
  }
  return entry->ptr;
}

}  // namespace

bool js_cocos2dx_retain(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  cocos2d::Ref* native = boundThis(cx, args);
  if (!native) return false;
  native->retain();
  ++scriptReferences[native];
  args.rval().setUndefined();
  return true;
}

bool js_cocos2dx_release(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  cocos2d::Ref* native = boundThis(cx, args);
  if (!native) return false;
  // The last reference ends the engine object, and with it the binding.
  if (takeScriptReference(native)) native->release();
  args.rval().setUndefined();
  return true;
}

void jsb_forget_script_references(const cocos2d::Ref* native) {
  if (native) {
    scriptReferences.erase(native);
  } else {
    scriptReferences.clear();
  }
}

bool js_forceGC(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS_GC(cx);
  JS::CallArgsFromVp(argc, vp).rval().setUndefined();
  return true;
}

bool js_console_log(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) {
    JS_ReportErrorUTF8(cx, "%s", "js_console_log : wrong number of arguments");
    return false;
  }
  std::string text;
  if (!jsval_to_string(cx, args[0], &text)) {
    JSB_REPORT_LOGGED(cx, "js_console_log", "%s", "js_console_log : Error processing arguments");
    return false;
  }
  // Script text is data, never a format.
  cocos2d::log("%s", text.c_str());
  args.rval().setUndefined();
  return true;
}
