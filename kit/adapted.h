// An engine call the binding adapts: a plain function that takes the engine
// object first, declared like a member, for rows whose arguments must be
// checked against each other before the engine sees them. It names the
// engine member it stands for, whose parameters it takes one for one and
// whose declaration names them:
//
//   void insertText(UICCTextField* self, const std::string& text, size_t len);
//   JSB_DEFINE_NATIVE(js_..._insertText, UICCTextField, "insertText",
//                     jsb::Native<UICCTextField, jsb::Adapted<&insertText, &UICCTextField::insertText>{}>);
#pragma once

#include <tuple>
#include <utility>

#include "kit/shapes.h"

namespace jsb {

template <auto fn, auto member>
struct Adapted {};

template <class F, auto member>
struct AdaptedMethod;
template <class C, class R, class... A, auto member>
struct AdaptedMethod<R (*)(C*, A...), member> {
  using Class = C;
  using Ret = R;
  using Args = std::tuple<A...>;
  static constexpr bool isStatic = false;
  static constexpr unsigned arity = sizeof...(A);
  static constexpr auto engine = member;
  static_assert(Method<decltype(member)>::arity == arity,
                "an adapted call takes the parameters of the engine member it stands for");
};

// Compilers differ on whether a class-type template argument's decltype is const.
template <auto fn, auto member>
struct Method<Adapted<fn, member>> : AdaptedMethod<decltype(fn), member> {};
template <auto fn, auto member>
struct Method<const Adapted<fn, member>> : AdaptedMethod<decltype(fn), member> {};

// What the shapes' `(self->*method)(args...)` reaches for an adapted call.
template <auto fn, auto member, class C>
auto operator->*(C* self, Adapted<fn, member>) {
  return [self](auto&&... args) -> decltype(auto) { return fn(self, std::forward<decltype(args)>(args)...); };
}

}  // namespace jsb
