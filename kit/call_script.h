// One call into script from engine-driven code: a timer tick, a listener, a
// delegate, a closure, a lifecycle override, a response. Engine code never
// touches argument vectors, realms or pending exceptions:
//
//   jsb::callScript(owner, "onTouchBegan", jsb::temporary(touch), jsb::temporary(event));
//   jsb::callScript(&result, owner, "tableCellAtIndex", table, index);
//   jsb::callFunction(thisObj, callback, dt);
//
// Each enters the global's realm, converts every argument through its
// conversion trait, makes the call (a method only when the owner has the
// property and it is not undefined), unbinds the temporary objects made for
// the call, and reports and clears a failure before returning: control goes
// back to the engine with nothing pending. The result is true when the call
// was made and completed.
#pragma once

#include <js/Array.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include <vector>

#include "host/proxy.h"
#include "host/report.h"
#include "host/running.h"
#include "host/scripting_core.h"
#include "kit/traits.h"

namespace jsb {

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

// The array is made whole or not at all: out of memory, the call goes on
// with null in its place and the engine's report pending (run reports it).
template <class T>
JS::Value argument(JSContext* cx, const TemporaryList<T>& list, Temporaries& temporaries) {
  for (T* native : list.natives) temporaries.add(native);
  JS::RootedValueVector values(cx);  // binding an element may collect
  if (!values.reserve(list.natives.size())) return JS::NullValue();
  for (T* native : list.natives) values.infallibleAppend(jsb_script_value_for<T>(cx, native));
  JSObject* array = JS::NewArrayObject(cx, values);
  return array ? JS::ObjectValue(*array) : JS::NullValue();
}

// Runs call(cx, argv) in the global's realm with the arguments converted,
// then ends the temporaries and reports a failure: a script ended by a
// silent native is named with where.
template <class Call, class... A>
bool run(const char* where, Call&& call, const A&... args) {
  ScriptingCore* core = ScriptingCore::peekInstance();
  JSContext* cx = runningContext();
  if (!cx || !core->getGlobalObject()) return false;
  JSAutoRealm realm(cx, core->getGlobalObject());
  jsb_silent_end_clear();
  Temporaries temporaries;
  JS::RootedValueArray<sizeof...(A) ? sizeof...(A) : 1> argv(cx);
  [[maybe_unused]] size_t i = 0;
  ((argv[i++].set(argument(cx, args, temporaries))), ...);
  // An argument that could not be made (out of memory) is passed as null.
  jsb_report_pending_exception(cx);
  bool ok = call(cx, JS::HandleValueArray::subarray(argv, 0, sizeof...(A)));
  temporaries.end();
  jsb_report_silent_end(cx, ok, where);
  jsb_report_pending_exception(cx);
  return ok;
}

}  // namespace detail

// owner[name](args...), the result left in result.
template <class... A>
bool callScript(JS::MutableHandleValue result, JS::HandleObject owner, const char* name,
                const A&... args) {
  if (!owner) return false;
  return detail::run(
      name,
      [&](JSContext* cx, const JS::HandleValueArray& argv) {
        JS::RootedValue target(cx, JS::ObjectValue(*owner));
        return ScriptingCore::peekInstance()->callOwnerMethod(target, name, argv, result);
      },
      args...);
}

template <class... A>
bool callScript(JS::HandleObject owner, const char* name, const A&... args) {
  JSContext* cx = runningContext();
  if (!cx) return false;
  JS::RootedValue ignored(cx);
  return callScript(&ignored, owner, name, args...);
}

// What a function call is, for the line naming a silent native that ended
// it: "a callback" unless the caller says more.
struct Where {
  const char* name;
};
inline constexpr Where aCallback{"a callback"};
inline constexpr Where aTimerCallback{"a timer callback"};

// fn(args...) with thisObj as this (may be null), the result left in result.
template <class... A>
bool callFunction(Where where, JS::MutableHandleValue result, JS::HandleObject thisObj,
                  JS::HandleValue fn, const A&... args) {
  return detail::run(
      where.name,
      [&](JSContext* cx, const JS::HandleValueArray& argv) {
        return JS_CallFunctionValue(cx, thisObj, fn, argv, result);
      },
      args...);
}

template <class... A>
bool callFunction(JS::MutableHandleValue result, JS::HandleObject thisObj, JS::HandleValue fn,
                  const A&... args) {
  return callFunction(aCallback, result, thisObj, fn, args...);
}

template <class... A>
bool callFunction(Where where, JS::HandleObject thisObj, JS::HandleValue fn, const A&... args) {
  JSContext* cx = runningContext();
  if (!cx) return false;
  JS::RootedValue ignored(cx);
  return callFunction(where, &ignored, thisObj, fn, args...);
}

template <class... A>
bool callFunction(JS::HandleObject thisObj, JS::HandleValue fn, const A&... args) {
  return callFunction(aCallback, thisObj, fn, args...);
}

// The script object bound to an engine object, or null.
inline JSObject* scriptObjectOf(const cocos2d::Ref* native) {
  JSProxyEntry* entry = native ? jsb_find_proxy_by_native(native) : nullptr;
  return entry ? entry->obj.get() : nullptr;
}

}  // namespace jsb
