// Where a native's forms get its parameters' names: the declaration of the
// engine member it calls. The lookups are declared here and defined, with a
// specialisation per member of the engine, by kit/engine_names.h: every
// source that makes a generated native's forms has it, and a form made
// without it does not compile, so no form of a member is made without its
// names.
#pragma once

#include <type_traits>

namespace jsb {

// The names of member (a member or static function pointer): `names`, one
// per parameter, null where the declaration names none; a null `names`
// where the engine declares no such public member.
template <auto member>
struct ParamNamesOf;

// The same for a constructor, by its plain signature.
template <class Sig>
struct ConstructorParamNamesOf;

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

}  // namespace jsb
