/*
 * Roots a function and its this-object, then calls them through one path: the argc/argv form only
 * wraps its arguments for the other.
 */
#include "kit/function_wrapper.h"

namespace {
const char kRootName[] = "JSFunctionWrapper";
}

JSFunctionWrapper::JSFunctionWrapper(JSContext*, JSObject* jsthis, const JS::Value& fval) {
  _fval.root(fval, kRootName);
  _jsthis.root(jsthis, kRootName);
}

bool JSFunctionWrapper::callWithThis(unsigned argc, JS::Value* argv, JS::MutableHandleValue rval) {
  // argv must already be rooted by the caller.
  return callWithThis(JS::HandleValueArray::fromMarkedLocation(argc, argv), rval);
}

bool JSFunctionWrapper::callWithThis(const JS::HandleValueArray& args, JS::MutableHandleValue rval) {
  if (!isLive()) return false;
  jsb::ScriptScope scope;
  if (!scope) return false;
  scope.leavePending();  // the caller reports
  JSContext* cx = scope.cx();
  // Stack roots keep both values alive even if the call destroys this wrapper.
  JS::RootedObject thisObj(cx, _jsthis);
  JS::RootedValue fval(cx, _fval);
  jsb_silent_end_clear();
  bool ok = JS_CallFunctionValue(cx, thisObj, fval, args, rval);
  jsb_report_silent_end(cx, ok, jsb::aCallback.name);
  return ok;
}
