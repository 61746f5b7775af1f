#include "kit/registrar_rows.h"

#include <js/PropertyAndElement.h>
#include <js/PropertyDescriptor.h>

#include <string>

#include "Log.h"
#include "host/class_registry.h"
#include "kit/namespace.h"

namespace jsb {
namespace {

// The object at a dotted path from the global, each part made where absent.
JSObject* objectAt(JSContext* cx, JS::HandleObject global, const std::string& path) {
  JS::RootedObject at(cx, global);
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t dot = path.find('.', start);
    if (dot == std::string::npos) dot = path.size();
    JS::RootedObject next(cx);
    getOrCreateObjectProperty(cx, at, path.substr(start, dot - start), &next);
    at = next;
    start = dot + 1;
  }
  return at;
}

// Where the row's functions go; null (logged) when that is not an object, so
// nothing is defined on a value that a script or an earlier registrar put
// under the name.
JSObject* targetOf(JSContext* cx, const Row& row, JS::HandleObject global, const char* ns,
                   JS::HandleObject nsObject) {
  JS::RootedObject target(cx);
  switch (row.on) {
    case On::Global:
      target = global;
      break;
    case On::Namespace:
      target = nsObject;
      break;
    case On::Object:
      target = objectAt(cx, global, row.name);
      break;
    case On::Prototype:
      if (JSClassRecord* record = jsb_class_registry_find(jsb_type_name(*row.type))) {
        target = record->proto;
      }
      break;
    case On::Constructor: {
      JS::RootedValue ctor(cx);
      if (nsObject && JS_GetProperty(cx, nsObject, row.name, &ctor) && ctor.isObject()) {
        target = &ctor.toObject();
      }
      JS_ClearPendingException(cx);
      break;
    }
  }
  if (!target) {
    if (row.on == On::Constructor) {
      cocos2d::log("jsb: %s.%s is not an object; its functions are not defined", ns, row.name);
    } else {
      cocos2d::log("jsb: %s is not an object; its functions are not defined",
                   row.on == On::Namespace ? ns : row.name);
    }
  }
  return target;
}

}  // namespace

// A class registration may already have put a permanent function under the
// name. Its attributes cannot change, but a writable one can take the new
// function: it is replaced keeping them.
void defineFunction(JSContext* cx, JS::HandleObject target, const Fn& fn, unsigned attrs) {
  if (defineNative(cx, target, fn.name, fn.native, fn.nargs, attrs)) return;
  JS_ClearPendingException(cx);
  JS::Rooted<mozilla::Maybe<JS::PropertyDescriptor>> existing(cx);
  if (JS_GetOwnPropertyDescriptor(cx, target, fn.name, &existing) && existing.isSome() &&
      existing->hasWritable() && existing->writable()) {
    unsigned kept = JSPROP_PERMANENT | (existing->enumerable() ? JSPROP_ENUMERATE : 0);
    defineNative(cx, target, fn.name, fn.native, fn.nargs, kept);
  }
  JS_ClearPendingException(cx);
}

void defineRows(JSContext* cx, JS::HandleObject global, const char* ns,
                const std::vector<Row>& rows) {
  JS::RootedObject nsObject(cx);
  getOrCreateObjectProperty(cx, global, ns, &nsObject);
  if (!nsObject) cocos2d::log("jsb: %s is not an object; its functions are not defined", ns);

  for (const Row& row : rows) {
    JS::RootedObject target(cx, targetOf(cx, row, global, ns, nsObject));
    if (!target) continue;
    for (const Fn& fn : row.fns) defineFunction(cx, target, fn, row.attrs);
    if (row.registerClass) row.registerClass(cx, target);
  }
}

}  // namespace jsb
