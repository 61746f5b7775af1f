// The host's calls of a script object's method or of a function value. A
// failed method call leaves its exception pending for the caller; a function
// value is called for the engine, so its failure is reported and cleared here.
// Once the end's stop is due, neither calls anything.
#include <js/PropertyAndElement.h>

#include "host/end_interrupt.h"
#include "host/report.h"
#include "host/scripting_core.h"

bool ScriptingCore::callOwnerMethod(JS::HandleValue owner, const char* name,
                                    const JS::HandleValueArray& args,
                                    JS::MutableHandleValue result) {
  if (!cx_ || !owner.isObject() || !name || jsb_end_interrupt_stopped()) return false;
  JS::RootedObject obj(cx_, &owner.toObject());
  JSAutoRealm realm(cx_, obj);
  jsb_silent_end_clear();
  bool found = false;
  JS::RootedValue method(cx_);
  // Called with the value read (a getter runs once); null and other
  // non-functions fail here with the engine's not-a-function error.
  bool ok = JS_HasProperty(cx_, obj, name, &found) && found &&
            JS_GetProperty(cx_, obj, name, &method) && !method.isUndefined() &&
            JS_CallFunctionValue(cx_, obj, method, args, result);
  // A lookup or method ended by a silent native is named after the method.
  jsb_report_silent_end(cx_, ok, name);
  return ok;
}

bool ScriptingCore::callOwnerMethod(JS::HandleObject owner, const char* name,
                                    const JS::HandleValueArray& args,
                                    JS::MutableHandleValue result) {
  if (!cx_ || !owner) return false;
  JS::RootedValue value(cx_, JS::ObjectValue(*owner));
  return callOwnerMethod(value, name, args, result);
}

bool ScriptingCore::callOwnerMethodArgs(JS::HandleValue owner, const char* name,
                                        const JS::HandleValueArray& args) {
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  return callOwnerMethod(owner, name, args, &ignored);
}

bool ScriptingCore::callOwnerMethodArgv(JS::HandleValue owner, const char* name, unsigned argc,
                                        JS::Value* argv) {
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  auto args = argc ? JS::HandleValueArray::fromMarkedLocation(argc, argv)
                   : JS::HandleValueArray::empty();
  return callOwnerMethod(owner, name, args, &ignored);
}

void ScriptingCore::callFunctionValue(JS::HandleValue thisValue, JS::HandleValue fn,
                                      const JS::HandleValueArray& args,
                                      JS::MutableHandleValue result) {
  if (fn.isNullOrUndefined() && thisValue.isNullOrUndefined()) return;
  if (!cx_ || !global_ || jsb_end_interrupt_stopped()) return;
  JSAutoRealm realm(cx_, *global_);
  JS::RootedObject thisObj(cx_, thisValue.isObject() ? &thisValue.toObject() : nullptr);
  jsb_silent_end_clear();
  if (!JS_CallFunctionValue(cx_, thisObj, fn, args, result)) {
    jsb_report_silent_end(cx_, false, "a callback");
    jsb_report_pending_exception(cx_);
  }
}
