/*
 * Builds the script object that stands for an engine object.
 */
#include "host/script_object.h"

#include "host/scripting_core.h"

JSProxyEntry* jsb_make_bound_object(JSContext* cx, cocos2d::Ref* native, JSClassRecord* record) {
  ScriptingCore* core = ScriptingCore::getInstance();
  JSObject* global = core->getGlobalObject();
  if (!cx || !global) return nullptr;
  // Entered first, so the new object belongs to the global's realm.
  JSAutoRealm realm(cx, global);
  // Rooted because the allocation below can collect.
  JS::RootedObject proto(cx, record->proto);
  JS::RootedObject obj(cx, JS_NewObjectWithGivenProto(cx, record->jsclass, proto));
  if (!obj) return nullptr;
  return jsb_bind_and_root_proxy(native, obj, nullptr);
}
