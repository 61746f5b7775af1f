/*
 * Turns the constant handler tables into plain script objects and arrays, working inward from the
 * list of kinds to each kind and then each handler. Every step returns false at the first failure,
 * and a value is handed out only once it is complete, so no half-built object reaches the caller.
 */
#include "kit/input_handlers.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>

namespace jsb {

namespace {

bool defineText(JSContext* cx, JS::HandleObject obj, const char* name, const char* text) {
  JS::RootedString s(cx, JS_NewStringCopyZ(cx, text));
  return s && JS_DefineProperty(cx, obj, name, s, JSPROP_ENUMERATE);
}

// An absent note leaves the property out instead of defining it as null.
bool handlerValue(JSContext* cx, const InputHandler& handler, JS::MutableHandleValue out) {
  JS::RootedObject obj(cx, JS_NewPlainObject(cx));
  JS::RootedValue form(cx);
  if (!obj || !defineText(cx, obj, "name", handler.name) || !formValue(cx, *handler.form, &form) ||
      !JS_DefineProperty(cx, obj, "form", form, JSPROP_ENUMERATE) ||
      (handler.note && !defineText(cx, obj, "note", handler.note))) {
    return false;
  }
  out.setObject(*obj);
  return true;
}

bool handlersValue(JSContext* cx, const InputHandlers& kind, JS::MutableHandleValue out) {
  JS::RootedObject obj(cx, JS_NewPlainObject(cx));
  // Both allocations are tested together below, before either object is used.
  JS::RootedObject list(cx, JS::NewArrayObject(cx, kind.handlers.size()));
  JS::RootedValue v(cx);
  if (!obj || !list) return false;
  if (kind.listener && (!scriptTypeValue(cx, *kind.listener, &v) ||
                        !JS_DefineProperty(cx, obj, "listener", v, JSPROP_ENUMERATE))) {
    return false;
  }
  // Only registeredBy is tested, so a kind that sets it must set delegate too.
  if (kind.registeredBy && (!defineText(cx, obj, "registeredBy", kind.registeredBy) ||
                            !defineText(cx, obj, "delegate", kind.delegate))) {
    return false;
  }
  for (size_t i = 0; i < kind.handlers.size(); ++i) {
    // v is reused for each handler; the list keeps the earlier ones alive once they are defined on
    // it.
    if (!handlerValue(cx, kind.handlers[i], &v) ||
        !JS_DefineElement(cx, list, uint32_t(i), v, JSPROP_ENUMERATE)) {
      return false;
    }
  }
  if (!JS_DefineProperty(cx, obj, "handlers", list, JSPROP_ENUMERATE)) return false;
  out.setObject(*obj);
  return true;
}

}  // namespace

bool inputHandlersValue(JSContext* cx, JS::MutableHandleValue out) {
  JS::RootedObject all(cx, JS::NewArrayObject(cx, std::size(input::kAll)));
  JS::RootedValue v(cx);
  if (!all) return false;
  for (size_t i = 0; i < std::size(input::kAll); ++i) {
    if (!handlersValue(cx, *input::kAll[i], &v) ||
        !JS_DefineElement(cx, all, uint32_t(i), v, JSPROP_ENUMERATE)) {
      return false;
    }
  }
  out.setObject(*all);
  return true;
}

}  // namespace jsb
