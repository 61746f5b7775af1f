/*
 * Passes an object `this` through unchanged and leaves only other values to computeThis.
 */
#include "kit/hand_native.h"

namespace jsb {

bool thisObject(JSContext* cx, const JS::CallArgs& args, JS::MutableHandleObject out) {
  if (args.thisv().isObject()) {
    out.set(&args.thisv().toObject());
    return true;
  }
  return args.computeThis(cx, out);
}

}  // namespace jsb
