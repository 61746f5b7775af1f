/*
 * Reads new.target's "prototype" with an ordinary property get, which can run a script getter or
 * proxy trap and throw.
 */
#include "kit/construction.h"

#include <js/PropertyAndElement.h>

namespace jsb {

bool newTargetPrototype(JSContext* cx, const JS::CallArgs& args, JS::MutableHandleObject proto) {
  JS::RootedObject target(cx, &args.newTarget().toObject());
  JS::RootedValue value(cx);
  if (!JS_GetProperty(cx, target, "prototype", &value)) return false;
  if (value.isObject()) proto.set(&value.toObject());
  return true;
}

}  // namespace jsb
