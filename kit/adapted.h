// An engine call the binding adapts: a plain function that takes the engine
// object first, declared like a member, for rows whose arguments must be
// checked against each other before the engine sees them.
//
//   void insertText(UICCTextField* self, const std::string& text, size_t len);
//   JSB_DEFINE_NATIVE(js_..._insertText, UICCTextField, "insertText",
//                     jsb::Native<UICCTextField, jsb::Adapted<&insertText>{}>);
#pragma once

#include <tuple>
#include <utility>

#include "kit/shapes.h"

namespace jsb {

template <auto fn>
struct Adapted {};

template <class F>
struct AdaptedMethod;
template <class C, class R, class... A>
struct AdaptedMethod<R (*)(C*, A...)> {
  using Class = C;
  using Ret = R;
  using Args = std::tuple<A...>;
  static constexpr bool isStatic = false;
  static constexpr unsigned arity = sizeof...(A);
};

// Compilers differ on whether a class-type template argument's decltype is const.
template <auto fn>
struct Method<Adapted<fn>> : AdaptedMethod<decltype(fn)> {};
template <auto fn>
struct Method<const Adapted<fn>> : AdaptedMethod<decltype(fn)> {};

// What the shapes' `(self->*method)(args...)` reaches for an adapted call.
template <auto fn, class C>
auto operator->*(C* self, Adapted<fn>) {
  return [self](auto&&... args) -> decltype(auto) { return fn(self, std::forward<decltype(args)>(args)...); };
}

}  // namespace jsb
