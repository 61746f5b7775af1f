/*
 * Registers a function and its this-object as GC roots on construction and removes them on
 * destruction. The generation noted at construction governs the rest: once that runtime has ended,
 * calls are refused and the destructor leaves the registry alone.
 */
#include "manual/JSFunctionWrapper.h"

#include "manual/RootRegistry.h"
#include "manual/ScriptingCore.h"

namespace {
const char kRootName[] = "JSFunctionWrapper";
}

JSFunctionWrapper::JSFunctionWrapper(JSContext* cx, JSObject* jsthis, const JS::Value& fval)
    : _cx(cx), _jsthis(jsthis), _fval(fval), _generation(ScriptingCore::getInstance()->generation()) {
  if (RootRegistry* roots = jsb_root_registry()) {
    roots->add(&_fval, kRootName);
    roots->add(&_jsthis, kRootName);
  }
}

JSFunctionWrapper::~JSFunctionWrapper() {
  if (isLive()) {
    if (RootRegistry* roots = jsb_root_registry()) {
      roots->remove(&_fval);
      roots->remove(&_jsthis);
    }
    return;
  }
  // The runtime these belonged to is gone, and with it the registry and the
  // store buffer that the slots' barriers would touch.
  _fval.unbarrieredSet(JS::UndefinedValue());
  _jsthis.unbarrieredSet(nullptr);
}

bool JSFunctionWrapper::isLive() const {
  // Peeking never makes a host. The generation matters too: a wrapper made in generation 3 is dead
  // once a restart reaches 4, though the host is running again.
  ScriptingCore* core = ScriptingCore::peekInstance();
  return core && core->isRunning() && core->generation() == _generation;
}

bool JSFunctionWrapper::callWithThis(unsigned argc, JS::Value* argv, JS::MutableHandleValue rval) {
  return callWithThis(JS::HandleValueArray::fromMarkedLocation(argc, argv), rval);
}

bool JSFunctionWrapper::callWithThis(const JS::HandleValueArray& args, JS::MutableHandleValue rval) {
  // Tested before _cx is used, because the context does not outlive its runtime.
  if (!isLive()) return false;
  JSObject* global = ScriptingCore::getInstance()->getGlobalObject();
  if (!global) return false;
  JSAutoRealm realm(_cx, global);
  // These stack roots keep both values alive even if the script drops the wrapper's last owner
  // during the call.
  JS::RootedObject thisObj(_cx, _jsthis);
  JS::RootedValue fval(_cx, _fval);
  return JS_CallFunctionValue(_cx, thisObj, fval, args, rval);
}
