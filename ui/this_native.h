// `this` of the hand-written UI natives: computed as a script function sees
// it (a primitive becomes an object), then looked up; the bare "Invalid
// Native Object" is logged when it is bound to no T.
#pragma once

#include "kit/hand_native.h"

namespace jsb {

template <class T>
T* uiThis(JSContext* cx, const JS::CallArgs& args, const Site& site) {
  JS::RootedObject self(cx);
  if (!thisObject(cx, args, &self)) return nullptr;
  JS::RootedValue v(cx, JS::ObjectValue(*self));
  T* native = boundNative<T>(v);
  if (!native) reportLogged(cx, site, "Invalid Native Object");
  return native;
}

}  // namespace jsb
