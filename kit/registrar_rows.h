// The ordered tables of hand-written registrars (core, ui, extension): each
// row names a target and the functions defined on it, in the order scripts
// see them made. A definition replaces any function of the same name that a
// class registration put there.
#pragma once

#include <jsapi.h>

#include <typeinfo>
#include <vector>

#include "host/checked_native.h"

namespace jsb {

// Read-only and permanent: constructors, namespaces, the global object.
constexpr unsigned kRowFixed = JSPROP_READONLY | JSPROP_PERMANENT;
// Enumerable and permanent: prototypes.
constexpr unsigned kRowProto = JSPROP_ENUMERATE | JSPROP_PERMANENT;

enum class On {
  Constructor,  // the registrar namespace's property `name`, which must be an object
  Prototype,    // the class registration's prototype of `type`
  Namespace,    // the registrar's namespace object
  Object,       // the dotted path `name` from the global, made where absent
  Global,
};

struct Fn;
template <JSNative native>
constexpr Fn fn(const char* name, unsigned nargs);

// One function of a row, made only by fn<native>(name, nargs), which wraps
// the native in the end's stop check (host/checked_native.h); its forms are
// declared beside its definition (JSB_FORMS):
//
//   jsb::fn<js_cocos2dx_retain>("retain", 0)
struct Fn {
  const char* name;
  CheckedNative native;
  unsigned nargs;  // the function's declared length

 private:
  constexpr Fn(const char* n, CheckedNative checked, unsigned length)
      : name(n), native(checked), nargs(length) {}
  template <JSNative native>
  friend constexpr Fn fn(const char* name, unsigned nargs);
};

template <JSNative native>
constexpr Fn fn(const char* name, unsigned nargs) {
  return Fn(name, checked<native>, nargs);
}

struct Row {
  On on;
  const char* name;  // constructors and objects: the path; prototypes: the name for log lines
  const std::type_info* type;  // prototypes: the engine class whose prototype it is
  unsigned attrs;
  std::vector<Fn> fns;
  // A class registered by hand on the target, after the row's functions.
  void (*registerClass)(JSContext* cx, JS::HandleObject target) = nullptr;
};

// Defines every row in order; ns is the registrar's namespace ("cc", "ccui"),
// made on the global where absent. A target that is not an object is logged
// and skipped.
void defineRows(JSContext* cx, JS::HandleObject global, const char* ns,
                const std::vector<Row>& rows);

// Defines fn on target; a permanent function already there that is writable
// takes the new one, keeping its attributes.
void defineFunction(JSContext* cx, JS::HandleObject target, const Fn& fn, unsigned attrs);

}  // namespace jsb
