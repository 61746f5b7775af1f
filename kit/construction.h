// The prototype of the object a script constructor makes. Reached through
// `super()` or Reflect.construct with another new.target (a script class
// that extends an engine class), a constructor makes the object for that
// target: with its "prototype", read once before anything is made, when that
// is an object, else with the class's own, as the language's constructors do.
#pragma once

#include <js/CallArgs.h>
#include <jsapi.h>

#include "host/proxy.h"
#include "host/return_convention.h"

namespace jsb {

// The slow path below: proto becomes new.target's "prototype" when that is
// an object. False, with the exception pending, when reading it threw.
JSB_MUST_CHECK bool newTargetPrototype(JSContext* cx, const JS::CallArgs& args,
                                       JS::MutableHandleObject proto);

// proto holds the class's own prototype; it is replaced only when the
// constructor runs for another new.target. A plain `new` pays one compare.
// Call it before the result is written: the callee shares its slot.
JSB_MUST_CHECK JSB_ALWAYS_INLINE bool prototypeForConstruction(JSContext* cx,
                                                               const JS::CallArgs& args,
                                                               JS::MutableHandleObject proto) {
  if (!args.isConstructing() || &args.newTarget().toObject() == &args.callee()) return true;
  return newTargetPrototype(cx, args, proto);
}

}  // namespace jsb
