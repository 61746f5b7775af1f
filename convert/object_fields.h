// Helpers shared by the conversion sources (not for bindings).
#pragma once

#include <jsapi.h>


// Doubles made from native floats may be NaN with any payload; only the
// canonical NaN is a valid number value.
inline JS::Value jsb_double_value(double d) { return JS::CanonicalizedDoubleValue(d); }

// One property of a made object.
struct JsbField {
  const char* name;
  JS::Value value;  // numbers and booleans only: nothing here is traced
};

// A plain object with the fields defined in order, enumerable and permanent;
// null when the object or any definition fails (the engine's exception, if
// any, stays pending).
template <size_t N>
JS::Value jsb_make_plain_object(JSContext* cx, const JsbField (&fields)[N]) {
  JS::RootedObject obj(cx, JS_NewPlainObject(cx));
  if (!obj) return JS::NullValue();
  JS::RootedValue value(cx);
  for (const JsbField& f : fields) {
    value = f.value;
    if (!JS_DefineProperty(cx, obj, f.name, value, JSPROP_ENUMERATE | JSPROP_PERMANENT))
      return JS::NullValue();
  }
  return JS::ObjectValue(*obj);
}
