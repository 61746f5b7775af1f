/*
 * Looks up a namespace object by name and makes it on demand. No failure leaves an exception
 * pending, so a null result is all the caller sees of one.
 */
#include "kit/namespace.h"

#include <js/PropertyAndElement.h>

void getOrCreateObjectProperty(JSContext* cx, JS::HandleObject parent, const std::string& name,
                               JS::MutableHandleObject out) {
  out.set(nullptr);
  if (!parent) return;
  JS::RootedValue value(cx);
  if (!JS_GetProperty(cx, parent, name.c_str(), &value)) {
    JS_ClearPendingException(cx);  // a failed read counts as absent
    value.setUndefined();
  }
  // A null value counts as defined, so it too is kept and yields null.
  if (!value.isUndefined()) {
    if (value.isObject()) out.set(&value.toObject());
    return;
  }
  JS::RootedObject made(cx, JS_NewPlainObject(cx));
  if (!made) {
    JS_ClearPendingException(cx);
    return;
  }
  JS::RootedValue madeValue(cx, JS::ObjectValue(*made));
  if (!JS_SetProperty(cx, parent, name.c_str(), madeValue)) {
    JS_ClearPendingException(cx);
    return;
  }
  out.set(made);
}
