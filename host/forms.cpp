/*
 * Turns the compile-time form tables into plain script objects, and keeps the linked list that
 * ties natives to their forms. formsValue finds a function's FormList by its native pointer and
 * builds each form with formValue, which builds each type with typeValue. typeValue calls itself
 * for list elements and shape fields, and formValue for a callback's own signature, so type
 * descriptions must not loop back to themselves. Classes are looked up in the registry during the
 * conversion, so the same table can give different objects before and after a class is registered.
 * Each builder sets its out value only on success.
 */
#include "host/forms.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>

#include "Ref.h"
#include "host/class_registry.h"

namespace jsb {

namespace {

// Constant-initialised, so entries made during start-up find it whatever
// their order.
const FormsEntry* gFirstFormsEntry = nullptr;

const char* kindName(ScriptType::Kind kind) {
  using K = ScriptType::Kind;
  // No default case, so a compiler that checks switches over enums can point out a Kind added
  // without a name here.
  switch (kind) {
    case K::Undefined: return "undefined";
    case K::Number: return "number";
    case K::Boolean: return "boolean";
    case K::String: return "string";
    case K::Function: return "function";
    case K::Class: return "class";
    case K::Shape: return "shape";
    case K::List: return "list";
    case K::Map: return "map";
    case K::Object: return "object";
    case K::Binary: return "binary";
    case K::Any: return "any";
    case K::Never: return "never";
  }
  return "any";
}

const char* arityName(Arity arity) {
  switch (arity) {
    case Arity::One: return "one";
    case Arity::Optional: return "optional";
    case Arity::Rest: return "rest";
  }
  return "one";
}

// The new string is rooted because defining the property can allocate, and so collect.
bool setText(JSContext* cx, JS::HandleObject obj, const char* name, const char* text) {
  JS::RootedString s(cx, JS_NewStringCopyZ(cx, text));
  return s && JS_DefineProperty(cx, obj, name, s, JSPROP_ENUMERATE);
}

// An engine class scripts have no class of: any engine object where it is the
// engine's root, else none (a result of it is null, an argument never converts).
const ScriptType& unregistered(const ScriptType& type) {
  // types::anyEngineObject has no engine type itself, so it comes through here and is returned
  // unchanged.
  if (!type.engine || *type.engine == typeid(cocos2d::Ref)) return types::anyEngineObject;
  return types::never;
}

// The type as the running runtime has it: a class it has not registered is
// unregistered's.
const ScriptType& asRegistered(const ScriptType& given, JSClassRecord** record) {
  *record = nullptr;
  if (given.kind != ScriptType::Kind::Class) return given;
  if (given.engine) *record = jsb_class_registry_find(*given.engine);
  // A record without a prototype is still handed back while the type is replaced, so callers must
  // go by the returned type, not by whether record is set.
  return *record && (*record)->proto.get() ? given : unregistered(given);
}

// Everything but the Never branch reads the substituted type. An unregistered class other than Ref
// gives {kind: "never", engine: ...}, while an unregistered Ref gives {kind: "class", proto: null}
// with no engine name.
bool typeValue(JSContext* cx, const ScriptType& given, JS::MutableHandleValue out) {
  JSClassRecord* record = nullptr;
  const ScriptType& type = asRegistered(given, &record);
  JS::RootedObject obj(cx, JS_NewPlainObject(cx));
  if (!obj || !setText(cx, obj, "kind", kindName(type.kind))) return false;
  if (type.name && !setText(cx, obj, "name", type.name)) return false;
  // An engine type no script value stands for still names what it is.
  if (type.kind == ScriptType::Kind::Never && given.engine &&
      !setText(cx, obj, "engine", jsb_type_name(*given.engine).c_str())) {
    return false;
  }
  if (type.kind == ScriptType::Kind::Class) {
    // The class's prototype; null for any engine object.
    JS::RootedValue proto(cx, JS::NullValue());
    if (type.engine) {
      if (!setText(cx, obj, "engine", jsb_type_name(*type.engine).c_str())) return false;
      // record and its prototype are non-null here: asRegistered returns a Class type with an
      // engine only when it found both, and its substitute for any engine object has none.
      proto.setObject(*record->proto.get());
    }
    if (!JS_DefineProperty(cx, obj, "proto", proto, JSPROP_ENUMERATE)) return false;
  }
  JS::RootedValue v(cx);
  if (type.element) {
    if (!typeValue(cx, *type.element, &v) || !JS_DefineProperty(cx, obj, "element", v, JSPROP_ENUMERATE)) {
      return false;
    }
  }
  // Length 0 means any length and leaves the property out; form::ListOf<form::Number, 3> gives
  // length: 3.
  if (type.length && !JS_DefineProperty(cx, obj, "length", uint32_t(type.length), JSPROP_ENUMERATE)) {
    return false;
  }
  if (type.fields) {
    JS::RootedObject fields(cx, JS::NewArrayObject(cx, type.fieldCount));
    if (!fields) return false;
    for (unsigned i = 0; i < type.fieldCount; ++i) {
      const ShapeField& f = type.fields[i];
      JS::RootedObject field(cx, JS_NewPlainObject(cx));
      if (!field || !setText(cx, field, "name", f.name) || !typeValue(cx, *f.type, &v) ||
          !JS_DefineProperty(cx, field, "type", v, JSPROP_ENUMERATE) ||
          !JS_DefineProperty(cx, field, "optional", f.optional, JSPROP_ENUMERATE) ||
          !JS_DefineElement(cx, fields, i, field, JSPROP_ENUMERATE)) {
        return false;
      }
    }
    if (!JS_DefineProperty(cx, obj, "fields", fields, JSPROP_ENUMERATE)) return false;
  }
  if (type.call) {
    if (!formValue(cx, *type.call, &v) || !JS_DefineProperty(cx, obj, "call", v, JSPROP_ENUMERATE)) {
      return false;
    }
  }
  out.setObject(*obj);
  return true;
}

}  // namespace

// As an example, form::Named<void(form::Text), "colourName"> becomes {result: {kind: "undefined"},
// params: [{type: {kind: "string"}, arity: "one", name: "colourName"}]}.
bool formValue(JSContext* cx, const Form& form, JS::MutableHandleValue out) {
  JS::RootedObject obj(cx, JS_NewPlainObject(cx));
  JS::RootedObject params(cx, JS::NewArrayObject(cx, form.count));
  JS::RootedValue v(cx);
  if (!obj || !params || !typeValue(cx, *form.result, &v) ||
      !JS_DefineProperty(cx, obj, "result", v, JSPROP_ENUMERATE)) {
    return false;
  }
  // A result no script value stands for is always null: its type says so.
  JSClassRecord* record = nullptr;
  // form.nullable is fixed at compile time from the C++ type, but registration is known only now.
  // A pointer to an unregistered class has nullable set yet resolves to Never, so the flag is
  // dropped.
  const bool alwaysNull = asRegistered(*form.result, &record).kind == ScriptType::Kind::Never;
  if (form.nullable && !alwaysNull &&
      !JS_DefineProperty(cx, obj, "nullable", true, JSPROP_ENUMERATE)) {
    return false;
  }
  // Both result flags are defined only when true, so a reader must take a missing one as false; a
  // shape field's optional is always present.
  if (form.undefinable && !JS_DefineProperty(cx, obj, "undefinable", true, JSPROP_ENUMERATE)) {
    return false;
  }
  for (unsigned i = 0; i < form.count; ++i) {
    JS::RootedObject param(cx, JS_NewPlainObject(cx));
    if (!param || !typeValue(cx, *form.params[i].type, &v) ||
        !JS_DefineProperty(cx, param, "type", v, JSPROP_ENUMERATE) ||
        !setText(cx, param, "arity", arityName(form.params[i].arity)) ||
        (form.params[i].nullable &&
         !JS_DefineProperty(cx, param, "nullable", true, JSPROP_ENUMERATE)) ||
        (form.names && form.names[i] && !setText(cx, param, "name", form.names[i])) ||
        !JS_DefineElement(cx, params, i, param, JSPROP_ENUMERATE)) {
      return false;
    }
  }
  if (!JS_DefineProperty(cx, obj, "params", params, JSPROP_ENUMERATE)) return false;
  out.setObject(*obj);
  return true;
}

bool scriptTypeValue(JSContext* cx, const ScriptType& type, JS::MutableHandleValue out) {
  return typeValue(cx, type, out);
}

// Each entry goes in front of the list, so the one constructed last is visited first. Nothing
// unlinks an entry, so it must live as long as the list is read.
FormsEntry::FormsEntry(JSNative native, const FormList* forms, const char* name)
    : native_(native), forms_(forms), name_(name), next_(gFirstFormsEntry) {
  gFirstFormsEntry = this;
}

const FormsEntry* firstFormsEntry() { return gFirstFormsEntry; }

const FormList* formsOfFunction(JSObject* fun) {
  // A native checked in several places has an entry for each; only its one
  // declaration names its forms.
  for (const FormsEntry* e = gFirstFormsEntry; e; e = e->next()) {
    if (e->forms() && JS_IsNativeFunction(fun, e->native())) return e->forms();
  }
  return nullptr;
}

// With a count of 2 or more, formsOfFunction returns the forms of whichever declaring entry was
// constructed last.
unsigned formsDeclarations(JSObject* fun) {
  unsigned n = 0;
  for (const FormsEntry* e = gFirstFormsEntry; e; e = e->next()) {
    if (e->forms() && JS_IsNativeFunction(fun, e->native())) ++n;
  }
  return n;
}

bool formsValue(JSContext* cx, JS::HandleObject fun, JS::MutableHandleValue out) {
  const FormList* list = formsOfFunction(fun);
  if (!list) {
    // Having no declared forms is a successful null; false is kept for a failed engine call.
    out.setNull();
    return true;
  }
  JS::RootedObject obj(cx, JS_NewPlainObject(cx));
  JS::RootedObject forms(cx, JS::NewArrayObject(cx, list->count));
  if (!obj || !forms || !JS_DefineProperty(cx, obj, "refused", list->refused, JSPROP_ENUMERATE)) {
    return false;
  }
  JS::RootedValue v(cx);
  // A refused constructor has a null forms pointer with count 0, so the loop never reads it and
  // the result is {refused: true, forms: []}.
  for (unsigned i = 0; i < list->count; ++i) {
    if (!formValue(cx, list->forms[i], &v) || !JS_DefineElement(cx, forms, i, v, JSPROP_ENUMERATE)) {
      return false;
    }
  }
  if (!JS_DefineProperty(cx, obj, "forms", forms, JSPROP_ENUMERATE)) return false;
  out.setObject(*obj);
  return true;
}

}  // namespace jsb
