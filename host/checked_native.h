// How every native reaches script: wrapped in the end's stop check. Once
// the end's stop is due (host/end_interrupt.h), a native runs nothing
// and fails with nothing pending, and one whose work reached the stopped
// script (a conversion's getter or valueOf, an engine call's callback)
// fails the same way however it ended, so the script that called it stops
// too instead of going on after it. Each form that defines natives for
// script (defineNative below; the kit's tables, class rows and registrar
// rows) takes a CheckedNative, which only `jsb::checked<fn>` makes.
//
// The forms a native takes (host/forms.h) are declared once, beside its
// definition: a kit shape's by the declaration that defines the native, a
// hand-written native's by hand, with its parameters' names; a class's
// constructor and "ctor" by the row that checks them
// (`jsb::checked<fn, Forms>`):
//
//   bool js_cocos2dx_retain(JSContext* cx, unsigned argc, JS::Value* vp) { … }
//   JSB_FORMS(js_cocos2dx_retain, void());
//
//   jsb::defineNative(cx, global, "log", jsb::checked<JSB_core_log>, 0, attrs);
//   jsb::fn<js_cocos2dx_retain>("retain", 0)   // a registrar row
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

// Its forms entry is made (and linked) with the native's definition.
template <JSNative fn, class F>
struct CheckedOf {
  static inline const FormsEntry entry{stopChecked<fn>, &F::forms};
  static constexpr CheckedNative value = (static_cast<void>(&entry), CheckedNative{stopChecked<fn>});
};
template <JSNative fn>
struct CheckedOf<fn, NoForms> {
  static constexpr CheckedNative value{stopChecked<fn>};
};

// fn as script may call it. F gives the forms of a native the kit defines
// with it (a constructor's, RefusedForms); a shape's and a hand-written
// native's are their JSB_FORMS, and an accessor or a base method an override
// is told from has none.
template <JSNative fn, class F = NoForms>
inline constexpr CheckedNative checked = CheckedOf<fn, F>::value;

// The one declaration of fn's forms: JSB_FORMS defines it, so a second
// declaration of the same native fails to compile, or to link.
template <JSNative fn>
extern FormsEntry declaredForms;

// A signature that names each parameter it has.
template <class Sig>
inline constexpr bool namesItsParameters = false;
template <class R>
inline constexpr bool namesItsParameters<R()> = true;
template <class Sig, FixedText... names>
inline constexpr bool namesItsParameters<form::Named<Sig, names...>> = true;

// The forms a JSB_FORMS gives: the signatures of a hand-written native, each
// form::Named<Sig, "name", …> where it takes arguments, or one type with the
// forms the kit deduced (`forms`).
template <class... Sigs>
struct DeclaredForms : Forms<Sigs...> {
  static_assert((namesItsParameters<Sigs> && ...),
                "a hand-written native names its parameters: form::Named<Sig, \"name\", ...>");
};
template <class F>
  requires requires { F::forms; }
struct DeclaredForms<F> {
  static constexpr const FormList& forms = F::forms;
};

// Defines the function name on obj; null (with the engine's error pending)
// when it could not.
inline JSFunction* defineNative(JSContext* cx, JS::HandleObject obj, const char* name,
                                CheckedNative native, unsigned nargs, unsigned attrs) {
  return JS_DefineFunction(cx, obj, name, native.native(), nargs, attrs);
}

}  // namespace jsb

// Declares the forms of native fn beside its definition, outside every
// namespace: its signatures, each named where it takes arguments, in the
// order it tries them, or one type whose `forms` the kit deduced.
//
//   JSB_FORMS(js_Lamp_moveTo, form::Named<void(Vec2), "place">,
//             form::Named<void(float, float), "x", "y">);
#define JSB_FORMS(fn, ...)                                                \
  template <>                                                             \
  jsb::FormsEntry jsb::declaredForms<fn>{jsb::stopChecked<fn>,            \
                                         &jsb::DeclaredForms<__VA_ARGS__>::forms, #fn}
