// Keeps a script function and its this-object alive while native code holds
// them, and calls the function. Made with new and shared by the closures that
// capture it (std::shared_ptr); both values stay rooted, under the name
// "JSFunctionWrapper", for the wrapper's life or until the runtime they were
// made in ends.
#pragma once

#include <jsapi.h>

#include "host/held.h"
#include "host/return_convention.h"
#include "kit/call_script.h"

class JSFunctionWrapper {
 public:
  // A null this-object is kept and passed as null; the function value is not
  // checked for being callable.
  JSFunctionWrapper(JSContext* cx, JSObject* jsthis, const JS::Value& fval);
  JSFunctionWrapper(const JSFunctionWrapper&) = delete;
  JSFunctionWrapper& operator=(const JSFunctionWrapper&) = delete;

  // Calls the function on the this-object inside the global's realm. True
  // when it ran to completion; false when it threw (the exception stays
  // pending for the caller to report) or when the runtime it was made in has
  // ended (nothing is called then, nothing pending). A silent native that
  // ended it is named here.
  JSB_MUST_CHECK bool callWithThis(unsigned argc, JS::Value* argv, JS::MutableHandleValue rval);
  JSB_MUST_CHECK bool callWithThis(const JS::HandleValueArray& args, JS::MutableHandleValue rval);

  // The engine's call: the arguments converted, a failure reported and
  // cleared, a script ended by a silent native named with where. Its result
  // as an R (empty when it failed, the runtime has ended, or the result does
  // not convert); untyped, whether it completed.
  template <class R = void, class... A>
  jsb::CallResult<R> invoke(jsb::Where where, const A&... args) {
    return jsb::callFunction<R>(where, _jsthis, _fval, args...);
  }

  // True while the runtime the wrapper was made in is running.
  bool isLive() const { return _fval.isLive(); }

 private:
  jsb::HeldObject _jsthis;
  jsb::HeldValue _fval;
};
