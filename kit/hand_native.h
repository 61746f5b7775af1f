// What hand-written natives share with the generated shapes: `this` and
// object arguments resolved with the class check, and the report helpers of
// kit/site.h. A hand-written native states its site once:
//
//   bool js_cocos2dx_EventTouch_getTouches(JSContext* cx, unsigned argc, JS::Value* vp) {
//     JSB_SITE("js_cocos2dx_EventTouch_getTouches");
//     JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
//     EventTouch* event = jsb::resolveThis<EventTouch>(cx, args, site);
//     if (!event) return false;
//     if (argc != 0) return jsb::reportArgCount(cx, site, argc, 0);
//     ...
#pragma once

#include <js/CallArgs.h>
#include <jsapi.h>

#include "KeepAlive.h"
#include "host/proxy.h"
#include "kit/site.h"

namespace jsb {

// The engine object bound to v when it is a T; null otherwise.
template <class T>
JSB_ALWAYS_INLINE T* boundNative(JS::HandleValue v) {
  return v.isObject() ? jsb_native_as<T>(jsb_find_proxy_by_object(&v.toObject())) : nullptr;
}

// `this` as a C; null, with nothing reported, when it is none.
template <class C>
JSB_ALWAYS_INLINE C* nativeThis(const JS::CallArgs& args) {
  return boundNative<C>(args.thisv());
}

// `this` as a C; reported as "<name> : Invalid Native Object" (and null)
// when `this` is unbound, bound to nothing, or bound to another class.
template <class C>
JSB_ALWAYS_INLINE C* resolveThis(JSContext* cx, const JS::CallArgs& args, const Site& site) {
  C* self = nativeThis<C>(args);
  if (!self) reportInvalidThis(cx, site);
  return self;
}

// `this` as an object, computed for a primitive as a script function would
// see it (the lifecycle and reference natives accept any bound object).
// False with the exception pending when computing it threw.
JSB_MUST_CHECK bool thisObject(JSContext* cx, const JS::CallArgs& args,
                               JS::MutableHandleObject out);

// Keeps engine objects alive until the scope ends. A native holds what it
// resolved (`this`, object arguments) before it converts anything that may
// run script, which could remove or release them.
using Hold = cocos2d::KeepAlive;

// True when converting the call's arguments may run script: one of them is
// an object (primitives convert without calling anything).
inline bool mayRunScript(const JS::CallArgs& args) {
  for (unsigned i = 0; i < args.length(); ++i) {
    if (args[i].isObject()) return true;
  }
  return false;
}

// Success with undefined as the result.
inline bool returnUndefined(const JS::CallArgs& args) {
  args.rval().setUndefined();
  return true;
}

}  // namespace jsb
