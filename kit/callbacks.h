// Script functions where the engine takes a callable: a closure over a
// shared JSFunctionWrapper whose this-object is the call's `this`. The
// closure calls through the one call into script, so the engine never sees
// a pending exception; once its runtime has ended it calls nothing.
#pragma once

#include <functional>
#include <memory>
#include <new>

#include "kit/function_wrapper.h"
#include "kit/traits.h"

namespace jsb {

// A script function becomes a closure; anything else an empty callable.
// Out, a callable has no script form: a getter of one yields null.
template <class R, class... A>
struct Convert<std::function<R(A...)>> {
  // What the engine calls it with, and what it takes back.
  static constexpr ScriptType script{.kind = ScriptType::Kind::Function,
                                     .call = &FormOf<R(A...)>::value};
  using Storage = std::function<R(A...)>;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    if (!v.isObject() || !JS::IsCallable(&v.toObject())) {
      out = nullptr;
      return Conv::Ok;
    }
    JSObject* self = in.thisv.isObject() ? &in.thisv.toObject() : nullptr;
    std::shared_ptr<JSFunctionWrapper> wrapper;
    try {
      wrapper = std::make_shared<JSFunctionWrapper>(in.cx, self, v);
    } catch (const std::bad_alloc&) {
      JS_ReportOutOfMemory(in.cx);
      return Conv::Abort;
    }
    out = [wrapper](A... params) -> R {
      if constexpr (std::is_same_v<R, bool>) {
        return wrapper->template invoke<bool>(jsb::aCallback, params...).value_or(false);
      } else {
        wrapper->invoke(jsb::aCallback, params...);
        if constexpr (!std::is_void_v<R>) return R{};
      }
    };
    return Conv::Ok;
  }
  static Storage& get(Storage& s) { return s; }
  static JS::Value toScript(JSContext*, const Storage&) { return JS::NullValue(); }
};
// A getter of one says it gives null.
template <class R, class... A>
struct ResultOf<std::function<R(A...)>> {
  static constexpr const ScriptType* type = &types::never;
  static constexpr bool nullable = false;
  static constexpr bool undefinable = false;
};

}  // namespace jsb
