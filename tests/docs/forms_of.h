// formsOf(fn) for the scripts the docs tests run: the forms fn takes, as the
// host declares them (host/forms.h); null where none were. And declarationsOf(fn).
#pragma once

#include <js/CallArgs.h>
#include <jsapi.h>

#include "host/forms.h"

namespace docstest {

inline bool formsOfNative(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (!args.get(0).isObject()) {
    args.rval().setNull();
    return true;
  }
  JS::RootedObject fun(cx, &args[0].toObject());
  return jsb::formsValue(cx, fun, args.rval());
}

// The function formsOf; null (the engine's error pending) when it could not be made.
inline JSObject* newFormsOf(JSContext* cx) {
  JSFunction* fn = JS_NewFunction(cx, formsOfNative, 1, 0, "formsOf");
  return fn ? JS_GetFunctionObject(fn) : nullptr;
}

// declarationsOf(fn): how many places declare the forms fn takes.
inline bool declarationsOfNative(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  args.rval().setInt32(args.get(0).isObject() ? int32_t(jsb::formsDeclarations(&args[0].toObject())) : 0);
  return true;
}

inline JSObject* newDeclarationsOf(JSContext* cx) {
  JSFunction* fn = JS_NewFunction(cx, declarationsOfNative, 1, 0, "declarationsOf");
  return fn ? JS_GetFunctionObject(fn) : nullptr;
}

}  // namespace docstest
