// Keeps a script function and its this-object alive while native code holds
// them, and calls the function. Made with new and shared by the closures that
// capture it (std::shared_ptr); both values stay rooted, under the name
// "JSFunctionWrapper", for the wrapper's life.
#pragma once

#include <jsapi.h>

class JSFunctionWrapper {
 public:
  // A null this-object is kept and passed as null; the function value is not
  // checked for being callable.
  JSFunctionWrapper(JSContext* cx, JSObject* jsthis, const JS::Value& fval);
  ~JSFunctionWrapper();
  JSFunctionWrapper(const JSFunctionWrapper&) = delete;
  JSFunctionWrapper& operator=(const JSFunctionWrapper&) = delete;

  // Calls the function on the this-object inside the global's realm. True
  // when it ran to completion; false when it threw (the exception stays
  // pending for the caller to report) or when the runtime it was made in has
  // ended (nothing is called then, nothing pending).
  bool callWithThis(unsigned argc, JS::Value* argv, JS::MutableHandleValue rval);
  bool callWithThis(const JS::HandleValueArray& args, JS::MutableHandleValue rval);

  // True while the runtime the wrapper was made in is running.
  bool isLive() const;

 private:
  JSContext* _cx;
  JS::Heap<JSObject*> _jsthis;
  JS::Heap<JS::Value> _fval;
  unsigned _generation;
};
