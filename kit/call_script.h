// One call into script from engine-driven code: a timer tick, a listener, a
// delegate, a closure, a lifecycle override, a response. Engine code never
// touches argument vectors, realms or pending exceptions:
//
//   jsb::callScript(owner, "onTouchBegan", jsb::temporary(touch), jsb::temporary(event));
//   std::optional<ssize_t> n = jsb::callScript<ssize_t>(heldOwner, "numberOfCellsInTableView", table);
//   jsb::callFunction(jsb::aTimerCallback, heldThis, heldCallback, dt);
//
// Each enters the global's realm, converts every argument through its
// conversion trait, makes the call (a method only when the owner has the
// property and it is not undefined), unbinds the temporary objects made for
// the call, and reports and clears a failure before returning: control goes
// back to the engine with nothing pending. Untyped, the result is true when
// the call was made and completed; callScript<R> and callFunction<R> give
// the script's result as an R through its conversion trait, empty when the
// call was not made or failed, or when the result does not convert.
//
// The owner, `this` and the function may be given as handles or as the
// jsb::Held values that keep them: a held value is read and rooted for the
// call here. A held function of an ended runtime is not called.
#pragma once

#include <js/Array.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include <optional>
#include <type_traits>
#include <vector>

#include "convert/array_elements.h"
#include "host/end_interrupt.h"
#include "host/held.h"
#include "host/proxy.h"
#include "host/report.h"
#include "host/running.h"
#include "host/scripting_core.h"
#include "kit/traits.h"

namespace jsb {

// Work in the engine's name outside a native: enters the global's realm for
// its life and, on leaving, reports and clears whatever failed inside it, so
// control goes back to the engine with nothing pending. False (and nothing
// entered) when no runtime runs or it has no global, or once the end's
// stop is due (host/end_interrupt.h). A place names where a
// failure that no script frame locates happened: its report reads
// "<place>: <message>" instead of naming no file.
class ScriptScope {
 public:
  explicit ScriptScope(const char* place = nullptr);
  ~ScriptScope() { report(); }
  ScriptScope(const ScriptScope&) = delete;
  ScriptScope& operator=(const ScriptScope&) = delete;

  explicit operator bool() const { return cx_ != nullptr; }
  JSContext* cx() const { return cx_; }
  // The global (null when the scope is not open).
  JS::HandleObject global() const { return global_ ? JS::HandleObject(*global_) : nullptr; }

  // Reports and clears a failure now (the scope goes on). True when there was one.
  bool report();
  // Leaves a failure pending for the caller, who reports it: the scope only
  // enters the realm.
  void leavePending() { reports_ = false; }

 private:
  JSContext* cx_ = nullptr;
  std::optional<JS::RootedObject> global_;
  std::optional<JSAutoRealm> realm_;
  const char* place_;
  bool reports_ = true;
};

// An engine object whose script object serves one call only: whatever
// binding it has afterwards is ended (the engine reuses or frees touches
// and events, so a script must not keep them).
template <class T>
struct Temporary {
  T* native;
};
template <class T>
Temporary<T> temporary(T* native) {
  return {native};
}

// A list of them, passed as an array of their script objects (null where
// none can be made), each ended afterwards in list order.
template <class T>
struct TemporaryList {
  const std::vector<T*>& natives;
};
template <class T>
TemporaryList<T> temporary(const std::vector<T*>& natives) {
  return {natives};
}

// What a function call is, for the line naming a silent native that ended
// it: "a callback" unless the caller says more. A place, when given, names
// where a failure no script frame locates happened (see ScriptScope).
struct Where {
  const char* name;
  const char* place = nullptr;
};
inline constexpr Where aCallback{"a callback"};
inline constexpr Where aTimerCallback{"a timer callback"};
// A callback whose failures, when no script frame locates them, name place.
constexpr Where aCallbackOf(const char* place) { return {aCallback.name, place}; }

// What an untyped call gives (whether it completed) and a typed one (its result).
template <class R>
struct CallResultOf {
  using type = std::optional<R>;
};
template <>
struct CallResultOf<void> {
  using type = bool;
};
template <class R>
using CallResult = typename CallResultOf<R>::type;

namespace detail {

// The natives whose bindings end after the call, in the order they were made.
class Temporaries {
 public:
  void add(cocos2d::Ref* native) { natives_.push_back(native); }
  void end() {
    for (cocos2d::Ref* native : natives_) {
      if (native) jsb_forget_native(native);
    }
  }

 private:
  std::vector<cocos2d::Ref*> natives_;
};

template <class A>
JS::Value argument(JSContext* cx, const A& value, Temporaries&) {
  return toScript(cx, value);
}

template <class T>
JS::Value argument(JSContext* cx, const Temporary<T>& value, Temporaries& temporaries) {
  temporaries.add(value.native);
  return jsb_script_value_for<T>(cx, value.native);
}

// A script value passed as it is, read when its turn comes.
inline JS::Value argument(JSContext*, const JS::Rooted<JS::Value>& value, Temporaries&) { return value.get(); }
inline JS::Value argument(JSContext*, const HeldValue& held, Temporaries&) { return held.get(); }

// The array is made whole or not at all: out of memory, the call goes on
// with null in its place and the engine's report pending (run reports it).
template <class T>
JS::Value argument(JSContext* cx, const TemporaryList<T>& list, Temporaries& temporaries) {
  for (T* native : list.natives) temporaries.add(native);
  ArrayElements values(cx);  // binding an element may collect
  if (!values.reserve(list.natives.size())) return JS::NullValue();
  for (T* native : list.natives) values.infallibleAppend(jsb_script_value_for<T>(cx, native));
  JSObject* array = JS::NewArrayObject(cx, values);
  return array ? JS::ObjectValue(*array) : JS::NullValue();
}

// The owner or `this` of a call, read from what the caller gave: a handle
// (null for none), a held object, or a held value (an object, else none).
inline JSObject* objectOf(JS::HandleObject object) { return object; }
inline JSObject* objectOf(const HeldObject& held) { return held.get(); }
inline JSObject* objectOf(const HeldValue& held) {
  JS::Value v = held.get();
  return v.isObject() ? &v.toObject() : nullptr;
}
// The function of a call: a value handle, or a held value or object.
inline JS::Value functionOf(JS::HandleValue fn) { return fn; }
inline JS::Value functionOf(const HeldValue& held) { return held.get(); }
inline JS::Value functionOf(const HeldObject& held) { return JS::ObjectOrNullValue(held.get()); }
// A held function of an ended runtime (or never held) is not called.
inline bool callable(JS::HandleValue) { return true; }
template <class T>
bool callable(const Held<T>& held) {
  return held.isLive();
}

// result as an R through its conversion trait, in the caller's realm.
template <class R>
std::optional<R> convertResult(JSContext* cx, JS::HandleValue thisv, JS::HandleValue result) {
  typename Convert<R>::Storage storage{};
  if (Convert<R>::load(Load{cx, thisv}, result, storage) != Conv::Ok) return std::nullopt;
  return std::optional<R>(Convert<R>::get(storage));
}

// Runs call(cx, argv) in the global's realm with the arguments converted,
// then ends the temporaries and reports a failure: a script ended by a
// silent native is named with where.
template <class Call, class... A>
bool run(Where where, Call&& call, const A&... args) {
  ScriptScope scope(where.place);
  if (!scope) return false;
  JSContext* cx = scope.cx();
  jsb_silent_end_clear();
  Temporaries temporaries;
  JS::RootedValueArray<sizeof...(A) ? sizeof...(A) : 1> argv(cx);
  [[maybe_unused]] size_t i = 0;
  ((argv[i++].set(argument(cx, args, temporaries))), ...);
  // An argument that could not be made (out of memory) is passed as null;
  // one the end's stop gave up makes no call, as no call is made after it.
  scope.report();
  bool ok = !jsb_end_interrupt_stopped() &&
            call(cx, JS::HandleValueArray::subarray(argv, 0, sizeof...(A)));
  temporaries.end();
  jsb_report_silent_end(cx, ok, where.name);
  return ok;
}

}  // namespace detail

// What may stand for a call's owner or `this`, and for its function.
template <class T>
concept ObjectArg = requires(const T& t) { detail::objectOf(t); };
template <class T>
concept FunctionArg = requires(const T& t) { detail::functionOf(t); };

// owner[name](args...), the result left in result.
template <ObjectArg O, class... A>
bool callScript(JS::MutableHandleValue result, const O& owner, const char* name, const A&... args) {
  if (!detail::objectOf(owner)) return false;
  return detail::run(
      Where{name},
      [&](JSContext* cx, const JS::HandleValueArray& argv) {
        JS::RootedValue target(cx, JS::ObjectOrNullValue(detail::objectOf(owner)));
        return ScriptingCore::peekInstance()->callOwnerMethod(target, name, argv, result);
      },
      args...);
}

// owner[name](args...): whether it completed, or (callScript<R>) its result
// as an R. A result that does not convert is empty; a conversion that ran
// script and threw is reported and cleared like a failed call, one that
// refuses the value reports nothing.
template <class R = void, ObjectArg O, class... A>
CallResult<R> callScript(const O& owner, const char* name, const A&... args) {
  if (!detail::objectOf(owner)) return {};
  CallResult<R> out{};
  detail::run(
      Where{name},
      [&](JSContext* cx, const JS::HandleValueArray& argv) {
        JS::RootedValue target(cx, JS::ObjectOrNullValue(detail::objectOf(owner)));
        JS::RootedValue result(cx);
        if (!ScriptingCore::peekInstance()->callOwnerMethod(target, name, argv, &result)) return false;
        if constexpr (std::is_void_v<R>) out = true;
        else out = detail::convertResult<R>(cx, target, result);
        return true;
      },
      args...);
  return out;
}

// fn(args...) with thisObj as this (null: none): whether it completed, or
// (callFunction<R>) its result as an R, converted as callScript<R>'s.
template <class R = void, ObjectArg T, FunctionArg F, class... A>
CallResult<R> callFunction(Where where, const T& thisObj, const F& fn, const A&... args) {
  if (!detail::callable(fn)) return {};
  CallResult<R> out{};
  detail::run(
      where,
      [&](JSContext* cx, const JS::HandleValueArray& argv) {
        JS::RootedObject self(cx, detail::objectOf(thisObj));
        JS::RootedValue function(cx, detail::functionOf(fn));
        JS::RootedValue result(cx);
        if (!JS_CallFunctionValue(cx, self, function, argv, &result)) return false;
        if constexpr (std::is_void_v<R>) {
          out = true;
        } else {
          JS::RootedValue thisv(cx, JS::ObjectOrNullValue(self));
          out = detail::convertResult<R>(cx, thisv, result);
        }
        return true;
      },
      args...);
  return out;
}

template <class R = void, ObjectArg T, FunctionArg F, class... A>
CallResult<R> callFunction(const T& thisObj, const F& fn, const A&... args) {
  return callFunction<R>(aCallback, thisObj, fn, args...);
}

// A script value as an R through its conversion trait, in the global's
// realm; empty when it does not convert (a conversion that threw is
// reported and cleared). For a result an untyped call left.
template <class R>
std::optional<R> fromScript(JS::HandleValue value) {
  ScriptScope scope;
  if (!scope) return std::nullopt;
  return detail::convertResult<R>(scope.cx(), JS::UndefinedHandleValue, value);
}

// The script object bound to an engine object, or null.
inline JSObject* scriptObjectOf(const cocos2d::Ref* native) {
  JSProxyEntry* entry = native ? jsb_find_proxy_by_native(native) : nullptr;
  return entry ? entry->obj.get() : nullptr;
}

}  // namespace jsb
