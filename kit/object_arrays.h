// Vectors of engine objects as arrays of their script objects.
#pragma once

#include <js/Array.h>
#include <jsapi.h>

#include <new>
#include <typeinfo>

#include "Vector.h"
#include "convert/array_elements.h"
#include "host/script_object.h"
#include "kit/hand_native.h"

namespace jsb {

// Value i of a list of engine objects (an argument, or an element of a list
// given in their place) as a live T, appended to out, which retains it so
// script a later value runs cannot release it. False when it is none, the
// list refused: a value that is no T (no object, a hole, another class's
// engine object) and an element with no engine object behind it raise the
// list's refusal naming it (raiseUnlisted), for the native's report; an
// argument with no engine object behind it raises the bare "Invalid Native
// Object", as any argument does.
template <class T>
bool takeListed(JSContext* cx, ListedAt at, uint32_t i, JS::HandleValue v, cocos2d::Vector<T*>* out) {
  T* native;
  const Conv c = objectAs<T>(v, &native);
  if (c == Conv::Ok) [[likely]] {
    out->pushBack(native);
    return true;
  }
  if (c == Conv::Unbound && at == ListedAt::Argument) return reportPlain(cx, Bare::InvalidNativeObject);
  raiseUnlisted(cx, at, i, c == Conv::Unbound, scriptClassName(typeid(T)).c_str());
  return false;
}

}  // namespace jsb

// The one reading of an array as a list of engine objects, for every native
// that takes one: each element, in order, must be a live T (takeListed), or
// the list is refused naming the first that is not, its refusal pending for
// the native's report (jsb::reportBadArguments names the native before it).
// Fails with nothing pending when the value is not an array object (the
// native reports it as its form says), with the error pending when an
// element cannot be read (a getter that throws; nothing pending after the
// end's stop). Costs what the array holds, not its length.
template <class T>
bool jsval_to_Vector(JSContext* cx, JS::HandleValue v, cocos2d::Vector<T*>* out) {
  if (!v.isObject()) return false;
  JS::RootedObject arr(cx, &v.toObject());
  bool isArray = false;
  if (!JS::IsArrayObject(cx, arr, &isArray) || !isArray) return false;
  uint32_t length = 0;
  if (!JS::GetArrayLength(cx, arr, &length)) return false;
  try {
    return jsb::forEachElement(cx, arr, length, [&](uint32_t i, JS::HandleValue element) {
      return jsb::takeListed(cx, jsb::ListedAt::ListElement, i, element, out);
    });
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
}

namespace jsb {

// Whether a native takes its list as arguments only, or also as one list
// given alone.
enum class ListForm { Arguments, ArgumentsOrList };

// The list of engine objects a native takes, into out, in order: its
// arguments, or the elements of a list given alone where form allows it.
// Every value must be a live T, and the first that is not refuses the call
// as takeListed says, reported (reportUnlisted); a list is refused as the
// same values given as arguments are. False with the error pending when a
// list cannot be read (a getter that throws), with nothing pending when the
// end's stop falls due.
template <class T>
bool listedObjects(JSContext* cx, const JS::CallArgs& args, const Site& site, ListForm form,
                   cocos2d::Vector<T*>* out) {
  try {
    if (form == ListForm::ArgumentsOrList && args.length() == 1 && args[0].isObject()) {
      bool isArray = false;
      if (!JS::IsArrayObject(cx, args[0], &isArray)) return false;
      if (isArray) return jsval_to_Vector<T>(cx, args[0], out) || reportUnlisted(cx, site);
    }
    mv::EndPoll poll;
    for (unsigned i = 0; i < args.length(); ++i) {
      if (poll.due()) return false;
      if (!takeListed(cx, ListedAt::Argument, i, args[i], out)) return reportUnlisted(cx, site);
    }
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  return true;
}

}  // namespace jsb

// An array of the elements' script objects, made (bound and rooted) on first
// use; `missing` (undefined unless a caller says otherwise) for a null element
// and where neither the element's class nor T is registered. Null, with the
// engine's report pending, when memory runs out; null with nothing pending
// when the end's stop falls due. Any list of T* serves.
template <class T, class List>
JS::Value objectList_to_jsval(JSContext* cx, const List& list, JS::Value missing = JS::UndefinedValue()) {
  jsb::ArrayElements values(cx);
  if (!values.reserve(list.size())) return JS::NullValue();
  // Most elements are bound already; only making a binding may collect.
  bool barrier = jsb::readBarrierNeeded(cx);
  mv::EndPoll poll;
  for (T* native : list) {
    if (poll.due()) return JS::NullValue();
    JS::Value element = missing;
    JSProxyEntry* entry = jsb_find_proxy_by_native(native);
    if (!entry && native) {
      entry = jsb_script_object_for<T>(cx, native);
      barrier = jsb::readBarrierNeeded(cx);
    }
    if (entry) {
      JSObject* obj = entry->obj.get(barrier);
      element = obj ? JS::ObjectValue(*obj) : JS::NullValue();
    }
    values.infallibleAppend(element);
  }
  JSObject* arr = JS::NewArrayObject(cx, values);
  return arr ? JS::ObjectValue(*arr) : JS::NullValue();
}

template <class T>
JS::Value Vector_to_jsval(JSContext* cx, const cocos2d::Vector<T*>& v) {
  return objectList_to_jsval<T>(cx, v);
}
