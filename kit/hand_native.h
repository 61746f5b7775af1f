// What hand-written natives share with the generated shapes: `this` and
// object arguments resolved with the class check, and the report helpers of
// kit/site.h. A hand-written native states its site once:
//
//   bool js_cocos2dx_EventTouch_getTouches(JSContext* cx, unsigned argc, JS::Value* vp) {
//     JSB_SITE("js_cocos2dx_EventTouch_getTouches");
//     JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
//     EventTouch* event = jsb::resolveThis<EventTouch>(cx, args, site);
//     if (!event) return false;
//     if (argc != 0) return jsb::reportArgCount(cx, site, argc, 0);
//     ...
//
// A native whose `this` is computed as a script function's (a primitive
// becomes an object) takes it with computedThis<T> instead. Both take the
// native's message form (reportUnboundThis, below); an engine-object argument
// comes through argumentAs<T>, which takes the same. What a native resolved
// it keeps with cocos2d::KeepAlive (KeepAlive.h) before converting anything
// that may run script, which could remove or release it. Whatever it
// returns, the check it is registered with (host/checked_native.h) fails it
// once the end's stop is due; a value that did not convert is read as a
// missing one only when conversionEnded (host/conversion_end.h) says
// neither a throw nor the stop was its cause.
#pragma once

#include <js/CallArgs.h>
#include <jsapi.h>

#include <type_traits>

#include "convert/traits.h"
#include "host/checked_native.h"
#include "host/conversion_end.h"
#include "host/end_interrupt.h"
#include "host/proxy.h"
#include "kit/site.h"

namespace jsb {

// The engine object bound to v when it is a T; null otherwise, whatever
// the cause. For `this` and values read without a report; an argument comes
// through argumentAs<T>, which tells a wrong argument from a dead object.
template <class T>
JSB_ALWAYS_INLINE T* boundNative(JS::HandleValue v) {
  return v.isObject() ? jsb_native_as<T>(jsb_find_proxy_by_object(&v.toObject())) : nullptr;
}

// The one reading of an engine-object argument (the shapes' conversion,
// argumentAs and the lists of kit/object_arrays.h): Ok, with *out the T bound
// to v; Fail when v is no T, an object bound to an engine object of another
// class as much as a value that is no object; Unbound when v is an object
// with no engine object behind it, never bound or its engine object gone.
template <class T>
JSB_ALWAYS_INLINE Conv objectAs(JS::HandleValue v, T** out) {
  *out = nullptr;
  if (!v.isObject()) return Conv::Fail;
  const JSProxyEntry* entry = jsb_find_proxy_by_object(&v.toObject());
  if ((*out = jsb_native_as<T>(entry))) [[likely]] {
    return Conv::Ok;
  }
  return entry && entry->ptr ? Conv::Fail : Conv::Unbound;
}

// Returns a result a conversion made; one it could not make (null) fails the
// native when that ended it: out of memory, the engine's report pending, or
// given up for the end's stop, nothing pending.
inline bool returnMade(JSContext* cx, const JS::CallArgs& args, JS::Value v) {
  args.rval().set(v);
  return !(v.isNull() && conversionEnded(cx));
}

// The end of a native choosing among several signatures when none took the
// call: "<name> : wrong number of arguments", for a count no signature takes
// and for a value no signature accepts (a conversion's refusal included);
// but a list refused is named as a native of one signature names it, and
// what script a conversion ran threw is the call's error, passed on.
inline bool reportNoSignature(JSContext* cx, const Site& site) {
  if (unlistedPending(cx)) return reportBadArguments(cx, site);
  if (conversionEndedByScript(cx)) return false;
  return reportArgCount(cx, site);
}

// How a native reports a `this` that is no T. Each native keeps the form
// its messages have, given as the last arguments of resolveThis or
// computedThis:
//   (site)          "<name> : Invalid Native Object", logged
//   (site, bare)    the bare message, logged
//   (bare)          the bare message, raised
//   (report)        report(cx): a message of the native's own
inline bool reportUnboundThis(JSContext* cx, const Site& site) {
  return reportInvalidThis(cx, site);
}
inline bool reportUnboundThis(JSContext* cx, const Site& site, Bare message) {
  return reportLogged(cx, site, message);
}
inline bool reportUnboundThis(JSContext* cx, Bare message) { return reportPlain(cx, message); }
template <class Report>
  requires std::is_invocable_v<const Report&, JSContext*>
bool reportUnboundThis(JSContext* cx, const Report& report) {
  return report(cx);
}

// `this` as a C; null, reported in the native's form (above), when `this`
// is unbound, bound to nothing, or bound to another class.
template <class C, class... Form>
JSB_ALWAYS_INLINE C* resolveThis(JSContext* cx, const JS::CallArgs& args, const Form&... form) {
  C* self = boundNative<C>(args.thisv());
  if (!self) reportUnboundThis(cx, form...);
  return self;
}

// A hand-written native's engine-object argument as a T; null, reported,
// when it is none: a value that is no T, another class's engine object as
// much as a value that is no object, is a wrong argument ("<name> : Error
// processing arguments", logged); an object with no engine object behind it
// is reported in the native's form for that, given as resolveThis takes it
// (none: the bare "Invalid Native Object", logged).
template <class T, class... Form>
T* argumentAs(JSContext* cx, JS::HandleValue v, const Site& site, const Form&... unbound) {
  T* native;
  Conv c = objectAs<T>(v, &native);
  if (c == Conv::Ok) [[likely]] {
    return native;
  }
  if (c != Conv::Unbound) reportBadArguments(cx, site);
  else if constexpr (sizeof...(Form) == 0) reportInvalidArgument(cx, site);
  else reportUnboundThis(cx, unbound...);
  return nullptr;
}

// `this` as an object, computed for a primitive as a script function would
// see it. False with the exception pending when computing it threw.
JSB_MUST_CHECK bool thisObject(JSContext* cx, const JS::CallArgs& args,
                               JS::MutableHandleObject out);

// The engine object bound to obj as a T (any bound object for Ref); null
// when it is none.
template <class T>
JSB_ALWAYS_INLINE T* nativeOfObject(JSObject* obj) {
  JSProxyEntry* entry = jsb_find_proxy_by_object(obj);
  if constexpr (std::is_same_v<T, cocos2d::Ref>) {
    return entry ? entry->ptr : nullptr;
  } else {
    return jsb_native_as<T>(entry);
  }
}

// `this` computed as a script function sees it (a primitive becomes its
// wrapper object, undefined and null the global), as a T. Null when it is
// no T (reported in the native's form, as resolveThis's), or when computing
// it threw (the exception pending, nothing reported).
template <class T, class... Form>
JSB_ALWAYS_INLINE T* computedThis(JSContext* cx, const JS::CallArgs& args, const Form&... form) {
  T* native;
  if (args.thisv().isObject()) {
    native = nativeOfObject<T>(&args.thisv().toObject());
  } else {
    JS::RootedObject self(cx);
    if (!thisObject(cx, args, &self)) return nullptr;
    native = nativeOfObject<T>(self);
  }
  if (!native) reportUnboundThis(cx, form...);
  return native;
}

// True when converting the call's arguments may run script: one of them is
// an object (primitives convert without calling anything).
inline bool mayRunScript(const JS::CallArgs& args) {
  for (unsigned i = 0; i < args.length(); ++i) {
    if (args[i].isObject()) return true;
  }
  return false;
}

// Success with undefined as the result.
inline bool returnUndefined(const JS::CallArgs& args) {
  args.rval().setUndefined();
  return true;
}

}  // namespace jsb
