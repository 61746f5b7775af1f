#include "extension/extension_manual.h"

#include <typeinfo>

#include "Log.h"
#include "extension/AssetsManagerEx.h"
#include "host/class_registry.h"
#include "kit/namespace.h"
#include "kit/references.h"

bool js_cocos2dx_extension_retain(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::retainThis(cx, argc, vp);
}

bool js_cocos2dx_extension_release(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::releaseThis(cx, argc, vp);
}

namespace {

struct Fn {
  const char* name;
  JSNative native;
  unsigned nargs;
};

// Functions on the prototype of an extension class, found by engine type.
struct PrototypeRow {
  const std::type_info& type;
  const char* name;  // for the log line when the prototype is missing
  Fn fns[2];
};

const PrototypeRow kPrototypeRows[] = {
    {typeid(cocos2d::extension::AssetsManagerEx), "cc.AssetsManager.prototype",
     {{"retain", js_cocos2dx_extension_retain, 0}, {"release", js_cocos2dx_extension_release, 0}}},
    {typeid(cocos2d::extension::Manifest), "cc.Manifest.prototype",
     {{"retain", js_cocos2dx_extension_retain, 0}, {"release", js_cocos2dx_extension_release, 0}}},
};

}  // namespace

void js_cocos2dx_extension_manual_registerAll(JSContext* cx, JS::HandleObject global) {
  for (const PrototypeRow& row : kPrototypeRows) {
    JSClassRecord* record = jsb_class_registry_find(row.type);
    if (!record || !record->proto.get()) {
      cocos2d::log("jsb: %s is not an object; its functions are not defined", row.name);
      continue;
    }
    JS::RootedObject proto(cx, record->proto.get());
    for (const Fn& fn : row.fns) {
      JS_DefineFunction(cx, proto, fn.name, fn.native, fn.nargs,
                        JSPROP_ENUMERATE | JSPROP_PERMANENT);
    }
    JS_ClearPendingException(cx);
  }
  JS::RootedObject jsb(cx);
  getOrCreateObjectProperty(cx, global, "jsb", &jsb);
  if (!jsb) return;
  JS_DefineFunction(cx, jsb, "loadRemoteImg", js_load_remote_image, 2,
                    JSPROP_READONLY | JSPROP_PERMANENT);
  JS_ClearPendingException(cx);
}
