// Where a native's forms get its parameters' names: the declaration of the
// engine member it calls. The lookups are declared here, light enough for
// every source; their names are defined once, for every public member of the
// engine with parameters and every constructor, in engine_param_names.cpp,
// which the build makes from clang's parse of the engine's headers
// (tools/param_names.py). So a form whose member has no names there does not
// link, and a native's source depends on no engine header it does not include.
#pragma once

#include <type_traits>

namespace jsb {

// The names of member (a member or static function pointer), one per
// parameter, null where the declaration names none.
template <auto member>
struct ParamNamesOf {
  static const char* const names[];
};

// The same for a constructor, by its plain signature.
template <class Sig>
struct ConstructorParamNamesOf {
  static const char* const names[];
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

// How the definitions name an overloaded member's exact signature.
template <class C, class Sig>
using MemberOf = Sig C::*;
template <class Sig>
using FunctionOf = Sig*;

}  // namespace jsb

// The definitions, outside every namespace and before the first form that
// uses them in the same source.
#define JSB_PARAM_NAMES(member, ...) \
  template <>                        \
  const char* const jsb::ParamNamesOf<member>::names[] = {__VA_ARGS__}
#define JSB_CONSTRUCTOR_PARAM_NAMES(Sig, ...) \
  template <>                                 \
  const char* const jsb::ConstructorParamNamesOf<jsb::PlainSignature<Sig>>::names[] = {__VA_ARGS__}
