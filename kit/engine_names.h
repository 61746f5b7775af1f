// The names the engine's headers give the parameters of its members.
// tools/param_names.py reads them from clang's parse of the headers as the
// build makes the engine, and writes engine_param_names.h into the build tree:
// every engine header, then one specialisation per public member with
// parameters, keyed by the member itself, and per constructor, keyed by its
// signature, so the compiler matches each native's engine call to its own
// declaration, overloads included. Heavy (every engine header): only the
// sources that make generated natives include it, kit/shapes.h in the
// generated natives' library (JSB_ENGINE_NAMES) and a test that declares
// natives of its own.
#pragma once

#include "kit/param_names.h"

namespace jsb {

template <class C, class Sig>
using MemberOf = Sig C::*;
template <class Sig>
using FunctionOf = Sig*;

template <auto member>
struct ParamNamesOf {
  static constexpr const char* const* names = nullptr;
};

template <class Sig>
struct ConstructorParamNamesOf {
  static constexpr const char* const* names = nullptr;
};

}  // namespace jsb

#define JSB_PARAM_NAMES(member, ...)                      \
  template <>                                             \
  struct jsb::ParamNamesOf<member> {                      \
    static constexpr const char* names[] = {__VA_ARGS__}; \
  }
#define JSB_CONSTRUCTOR_PARAM_NAMES(Sig, ...)                  \
  template <>                                                  \
  struct jsb::ConstructorParamNamesOf<jsb::PlainSignature<Sig>> { \
    static constexpr const char* names[] = {__VA_ARGS__};      \
  }

#include "engine_param_names.h"
