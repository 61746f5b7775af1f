/*
 * Lets script call the enter and exit events that nodes and components implement in C++. Each
 * entry point only names a type and a method; one template finds the native object behind the
 * script's this, flags the script call and then runs the method.
 */
#include "manual/jsb_lifecycle.h"

#include "Component.h"
#include "Node.h"
#include "manual/ScriptingCore.h"
#include "manual/js_proxy.h"

namespace {

template <class T, void (T::*method)()>
bool lifecycleNative(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  JS::RootedObject self(cx);
  // An object is used as it is; computeThis boxes a primitive and turns undefined or null into the
  // global object, and can fail with an exception pending.
  if (args.thisv().isObject()) {
    self = &args.thisv().toObject();
  } else if (!args.computeThis(cx, &self)) {
    return false;
  }
  T* native = jsb_native_as<T>(jsb_find_proxy_by_object(self));
  // Checked before the flag is set, so a call that ends here leaves no flag behind for a later
  // event.
  if (!native) {
    JS_ReportErrorUTF8(cx, "%s", "Invalid Native Object.");
    return false;
  }
  // The engine reads and clears the flag: the event does not come back here.
  ScriptingCore::getInstance()->setInScriptCall(true);
  (native->*method)();
  return true;
}

}  // namespace

// onEnter is virtual, so the call through the member pointer runs the override of the object's own
// class.
bool js_cocos2dx_CCNode_onEnter(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onEnter>(cx, argc, vp);
}

bool js_cocos2dx_CCNode_onExit(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onExit>(cx, argc, vp);
}

bool js_cocos2dx_CCNode_onEnterTransitionDidFinish(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onEnterTransitionDidFinish>(cx, argc, vp);
}

bool js_cocos2dx_CCNode_onExitTransitionDidStart(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onExitTransitionDidStart>(cx, argc, vp);
}

// Component is not a Node, so the native pointer has to be read as its own type.
bool js_cocos2dx_Component_onEnter(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Component, &cocos2d::Component::onEnter>(cx, argc, vp);
}

bool js_cocos2dx_Component_onExit(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Component, &cocos2d::Component::onExit>(cx, argc, vp);
}
