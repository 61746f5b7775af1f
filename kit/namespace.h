// Namespace objects (cc, ccui, cu, jsb, cc.math, console) shared by registrars.
#pragma once

#include <jsapi.h>

#include <string>

// The object stored under name on parent; a new empty object stored there by
// ordinary assignment when the property is undefined. A defined value that is
// not an object is left alone and yields null, so callers skip it.
void getOrCreateObjectProperty(JSContext* cx, JS::HandleObject parent, const std::string& name,
                               JS::MutableHandleObject out);
