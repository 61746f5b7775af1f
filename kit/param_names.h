// The names the engine's headers give the parameters of its members, for the
// forms of the natives that call them. tools/param_names.cpp reads them from
// clang's parse of the headers as the build makes the engine, and writes
// engine_param_names.h into the build tree: one specialisation per public
// member and constructor, keyed by the member itself, so the compiler matches
// each native's engine call to its own declaration, overloads included.
#pragma once

#include <type_traits>

namespace jsb {

template <class C, class Sig>
using MemberOf = Sig C::*;
template <class Sig>
using FunctionOf = Sig*;

// The names of member (a member or static function pointer), one per
// parameter, null where the declaration names none. A null names: the
// headers declare no such public member.
template <auto member>
struct ParamNamesOf {
  static constexpr const char* const* names = nullptr;
};

// A constructor's signature T(P...) by its parameters' plain types: a
// converting constructor declares the types its arguments convert to, which
// may be the engine's by value where the engine takes a reference.
template <class Sig>
struct PlainSignatureOf;
template <class T, class... P>
struct PlainSignatureOf<T(P...)> {
  using type = T(std::remove_cvref_t<P>...);
};
template <class Sig>
using PlainSignature = typename PlainSignatureOf<Sig>::type;

// The same for a constructor, by its plain signature.
template <class Sig>
struct ConstructorParamNamesOf {
  static constexpr const char* const* names = nullptr;
};

}  // namespace jsb

#define JSB_PARAM_NAMES(member, ...)                            \
  template <>                                                   \
  struct jsb::ParamNamesOf<member> {                            \
    static constexpr const char* names[] = {__VA_ARGS__};       \
  }
#define JSB_CONSTRUCTOR_PARAM_NAMES(Sig, ...)                   \
  template <>                                                   \
  struct jsb::ConstructorParamNamesOf<jsb::PlainSignature<Sig>> { \
    static constexpr const char* names[] = {__VA_ARGS__};       \
  }

#include "engine_param_names.h"
