// How every native reaches script: wrapped in the end's stop check. Once
// the end's stop is due (host/end_interrupt.h), a native runs nothing
// and fails with nothing pending, and one whose work reached the stopped
// script (a conversion's getter or valueOf, an engine call's callback)
// fails the same way however it ended, so the script that called it stops
// too instead of going on after it. Each form that defines natives for
// script (defineNative below; the kit's tables, class rows and registrar
// rows) takes a CheckedNative, which only `jsb::checked<fn, Forms>` makes,
// with the forms the native takes (host/forms.h):
//
//   jsb::defineNative(cx, global, "log", jsb::checked<JSB_core_log, jsb::Forms<void(form::Any)>>,
//                     0, attrs);
//   jsb::fn<js_cocos2dx_retain, void()>("retain", 0)   // a registrar row, checked by its form
#pragma once

#include <js/CallArgs.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include "host/end_interrupt.h"
#include "host/forms.h"

namespace jsb {

// The check around fn: one load before and one after the call.
template <JSNative fn>
bool stopChecked(JSContext* cx, unsigned argc, JS::Value* vp) {
  if (jsb_end_interrupt_stopped()) [[unlikely]] {
    return false;
  }
  const bool ok = fn(cx, argc, vp);
  if (jsb_end_interrupt_stopped()) [[unlikely]] {
    JS_ClearPendingException(cx);
    return false;
  }
  return ok;
}

template <JSNative fn, class F>
struct CheckedOf;

// A native wrapped in the check; made only by jsb::checked<fn, F>.
class CheckedNative {
 public:
  constexpr JSNative native() const { return native_; }

 private:
  template <JSNative fn, class F>
  friend struct CheckedOf;
  constexpr explicit CheckedNative(JSNative native) : native_(native) {}
  JSNative native_;
};

template <class F>
constexpr const FormList* formsOf() {
  if constexpr (std::is_same_v<F, NoForms>) return nullptr;
  else return &F::forms;
}

// Its forms entry is made (and linked) wherever the native is checked.
template <JSNative fn, class F>
struct CheckedOf {
  static inline const FormsEntry entry{stopChecked<fn>, formsOf<F>()};
  static constexpr CheckedNative value = (static_cast<void>(&entry), CheckedNative{stopChecked<fn>});
};

// fn as script may call it; F gives its forms (a shape of the kit, Forms<…>
// or RefusedForms). Without F, a native no script calls by name (an
// accessor, a base method an override is told from).
template <JSNative fn, class F = NoForms>
inline constexpr CheckedNative checked = CheckedOf<fn, F>::value;

// Defines the function name on obj; null (with the engine's error pending)
// when it could not.
inline JSFunction* defineNative(JSContext* cx, JS::HandleObject obj, const char* name,
                                CheckedNative native, unsigned nargs, unsigned attrs) {
  return JS_DefineFunction(cx, obj, name, native.native(), nargs, attrs);
}

}  // namespace jsb
