// Owner-method calls, and input events into the handlers of script objects.
//
// Each dispatch makes script objects for the touches and the event it
// passes, and unbinds them again afterwards: the engine reuses and frees
// those objects, so a script must not keep them past the handler. A failed
// handler is reported and cleared before control returns to the engine.
#include <js/Array.h>
#include <js/PropertyAndElement.h>

#include "Touch.h"
#include "Event.h"
#include "ui/Widget.h"
#include "manual/ScriptingCore.h"
#include "manual/js_proxy.h"
#include "manual/js_proxy_templates.h"
#include "manual/jsb_report.h"

namespace {

// The touch code is the index into this table, so the order is the mapping: 0 is began, 1 moved, 2
// ended, 3 cancelled. Scripts define handlers under exactly these names, so reordering sends
// events to the wrong handler.
const char* const kTouchNames[] = {"onTouchBegan", "onTouchMoved", "onTouchEnded",
                                   "onTouchCancelled"};
// Same codes as the single-touch table, for handlers that take all touches of an event in one
// array.
const char* const kTouchesNames[] = {"onTouchesBegan", "onTouchesMoved", "onTouchesEnded",
                                     "onTouchesCancelled"};
// Mouse codes start at 1 (down); 0 has no handler.
const char* const kMouseNames[] = {"", "onMouseDown", "onMouseUp", "onMouseMove",
                                   "onMouseScroll"};

// N comes from the table itself, so the range check follows when a row is added. Code 4 is outside
// the touch tables, which have four rows, but is the last row of the mouse table, which has five.
template <size_t N>
std::string nameFor(const char* const (&names)[N], int code) {
  return code >= 0 && static_cast<size_t>(code) < N ? names[code] : "";
}

// Unbinds whatever binding the native has now, also one made before the
// dispatch.
void releaseBinding(cocos2d::Ref* native) {
  // Null is skipped because callers pass touches and events on unchecked, including the elements
  // of a touch vector.
  if (native) jsb_forget_native(native);
}

// Only looks up an existing binding and never makes one: an owner that no script object stands for
// gives undefined, and the dispatchers then call nothing. The returned value is not rooted, so
// callers store it in a RootedValue at once.
JS::Value ownerValue(cocos2d::Ref* owner) {
  JSProxyEntry* entry = owner ? jsb_find_proxy_by_native(owner) : nullptr;
  return entry && entry->obj ? JS::ObjectValue(*entry->obj) : JS::UndefinedValue();
}

// A new array of the touches' script objects (null where none can be made);
// filling stops at the first element that cannot be set.
JSObject* touchArray(JSContext* cx, const std::vector<cocos2d::Touch*>& touches) {
  // The array starts empty and grows with each element set, so its length shows how far filling
  // came.
  JS::RootedObject array(cx, JS::NewArrayObject(cx, 0));
  if (!array) return nullptr;
  JS::RootedValue element(cx);
  for (size_t i = 0; i < touches.size(); ++i) {
    element = jsb_script_value_for<cocos2d::Touch>(cx, touches[i]);
    // Stopping leaves the error pending for the caller to clear. If the element at index 2 of 5
    // fails, the handler gets an array of length 2.
    if (!JS_SetElement(cx, array, static_cast<uint32_t>(i), element)) break;
  }
  return array;
}

}  // namespace

std::string jsb_touch_callback_name(int code) { return nameFor(kTouchNames, code); }
std::string jsb_touches_callback_name(int code) { return nameFor(kTouchesNames, code); }
std::string jsb_mouse_callback_name(int code) { return nameFor(kMouseNames, code); }

// ---- owner-method and function calls -------------------------------------------------

bool ScriptingCore::callOwnerMethod(JS::HandleValue owner, const char* name,
                                    const JS::HandleValueArray& args,
                                    JS::MutableHandleValue result) {
  // False has two meanings here. With no context, object, name or method there is no exception;
  // when the lookup or the handler throws, the exception stays pending and the caller must report
  // it. The result is not written on these early exits.
  if (!cx_ || !owner.isObject() || !name) return false;
  JS::RootedObject obj(cx_, &owner.toObject());
  // Lookup and call run in the owner's realm, and the caller's realm comes back on return. The
  // arguments are passed on without wrapping, so they must already be usable from there.
  JSAutoRealm realm(cx_, obj);
  bool found = false;
  // The check also follows the prototype chain, so a handler inherited from a script class counts.
  // A missing handler is an ordinary case and raises no error.
  if (!JS_HasProperty(cx_, obj, name, &found) || !found) return false;
  JS::RootedValue method(cx_);
  if (!JS_GetProperty(cx_, obj, name, &method) || method.isUndefined()) return false;
  // Called with the value read (a getter runs once); null and other
  // non-functions fail here with the engine's not-a-function error.
  return JS_CallFunctionValue(cx_, obj, method, args, result);
}

bool ScriptingCore::callOwnerMethod(JS::HandleObject owner, const char* name,
                                    const JS::HandleValueArray& args,
                                    JS::MutableHandleValue result) {
  // The null test has to come before the dereference below, and the context test before anything
  // is rooted on it.
  if (!cx_ || !owner) return false;
  JS::RootedValue value(cx_, JS::ObjectValue(*owner));
  return callOwnerMethod(value, name, args, result);
}

bool ScriptingCore::callOwnerMethodArgs(JS::HandleValue owner, const char* name,
                                        const JS::HandleValueArray& args) {
  // Drops the handler's return value but not its exception, which is left pending for the caller.
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  return callOwnerMethod(owner, name, args, &ignored);
}

bool ScriptingCore::callOwnerMethodArgv(JS::HandleValue owner, const char* name, unsigned argc,
                                        JS::Value* argv) {
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  // fromMarkedLocation roots nothing: the caller must keep the argv values reachable by the
  // collector during the call. With argc 0, argv is not read and may be null.
  auto args = argc ? JS::HandleValueArray::fromMarkedLocation(argc, argv)
                   : JS::HandleValueArray::empty();
  return callOwnerMethod(owner, name, args, &ignored);
}

void ScriptingCore::callFunctionValue(JS::HandleValue thisValue, JS::HandleValue fn,
                                      const JS::HandleValueArray& args,
                                      JS::MutableHandleValue result) {
  // With neither a function nor a this there is nothing to call. If only the function is missing,
  // the call still goes ahead, and its failure is reported below.
  if (fn.isNullOrUndefined() && thisValue.isNullOrUndefined()) return;
  if (!cx_ || !global_) return;
  JSAutoRealm realm(cx_, *global_);
  // A this that is not an object, such as the number 5, is passed as null.
  JS::RootedObject thisObj(cx_, thisValue.isObject() ? &thisValue.toObject() : nullptr);
  // There is no status to return, so a failure is reported here instead of being left to the
  // caller.
  if (!JS_CallFunctionValue(cx_, thisObj, fn, args, result)) jsb_report_pending_exception(cx_);
}

// ---- input dispatch ------------------------------------------------------------------

bool ScriptingCore::dispatchTouchEvent(cocos2d::Ref* owner, int code, cocos2d::Touch* touch,
                                       cocos2d::Event* event) {
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  return dispatchTouchEventWithResult(owner, code, touch, event, &ignored);
}

bool ScriptingCore::dispatchTouchEventWithResult(cocos2d::Ref* owner, int code,
                                                 cocos2d::Touch* touch, cocos2d::Event* event,
                                                 JS::MutableHandleValue result) {
  // Returning here leaves the bindings of the touch and event untouched.
  if (!cx_ || !global_) return false;
  JSAutoRealm realm(cx_, *global_);
  std::string name = jsb_touch_callback_name(code);
  bool ok = false;
  JS::RootedValue target(cx_, ownerValue(owner));
  if (target.isObject()) {
    // Rooted as an array because making the event's object can trigger a collection while the
    // touch's object is held only here.
    JS::RootedValueArray<2> args(cx_);
    args[0].set(jsb_script_value_for<cocos2d::Touch>(cx_, touch));
    args[1].set(jsb_script_value_for<cocos2d::Event>(cx_, event));
    ok = callOwnerMethod(target, name.c_str(), args, result);
  }
  // Runs whether or not a handler was called, and only after the call, since the handler works
  // through these bindings.
  releaseBinding(touch);
  releaseBinding(event);
  // Not made conditional on ok, because false can also mean that the owner has no such handler.
  jsb_report_pending_exception(cx_);
  // True means the handler ran without throwing; what it returned is in result.
  return ok;
}

bool ScriptingCore::dispatchTouchesEvent(cocos2d::Ref* owner, int code,
                                         const std::vector<cocos2d::Touch*>& touches,
                                         cocos2d::Event* event) {
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  return dispatchTouchesEventWithResult(owner, code, touches, event, &ignored);
}

bool ScriptingCore::dispatchTouchesEventWithResult(cocos2d::Ref* owner, int code,
                                                   const std::vector<cocos2d::Touch*>& touches,
                                                   cocos2d::Event* event,
                                                   JS::MutableHandleValue result) {
  if (!cx_ || !global_) return false;
  JSAutoRealm realm(cx_, *global_);
  std::string name = jsb_touches_callback_name(code);
  bool ok = false;
  // Made before the owner is looked up, so touches can get script objects even when nobody
  // listens. The release loop below therefore stands outside the owner check.
  JS::RootedObject array(cx_, touchArray(cx_, touches));
  // Must come before the handler runs: a pending error would otherwise be carried into the script
  // call.
  jsb_report_pending_exception(cx_);  // an array that could not be filled
  JS::RootedValue target(cx_, ownerValue(owner));
  if (target.isObject()) {
    JS::RootedValueArray<2> args(cx_);
    // If the array itself could not be made, the handler gets null in its place.
    args[0].set(JS::ObjectOrNullValue(array));
    args[1].set(jsb_script_value_for<cocos2d::Event>(cx_, event));
    ok = callOwnerMethod(target, name.c_str(), args, result);
  }
  // Goes through the whole vector, including touches that filling did not reach.
  for (cocos2d::Touch* touch : touches) releaseBinding(touch);
  releaseBinding(event);
  jsb_report_pending_exception(cx_);
  return ok;
}

bool ScriptingCore::dispatchMouseEvent(cocos2d::Ref* owner, int code, cocos2d::Event* event) {
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  return dispatchMouseEventWithResult(owner, code, event, &ignored);
}

bool ScriptingCore::dispatchMouseEventWithResult(cocos2d::Ref* owner, int code,
                                                 cocos2d::Event* event,
                                                 JS::MutableHandleValue result) {
  if (!cx_ || !global_) return false;
  JSAutoRealm realm(cx_, *global_);
  // Code 1 gives onMouseDown and code 4 onMouseScroll. The handler takes the event alone.
  std::string name = jsb_mouse_callback_name(code);
  bool ok = false;
  JS::RootedValue target(cx_, ownerValue(owner));
  if (target.isObject()) {
    JS::RootedValueArray<1> args(cx_);
    args[0].set(jsb_script_value_for<cocos2d::Event>(cx_, event));
    ok = callOwnerMethod(target, name.c_str(), args, result);
  }
  releaseBinding(event);
  jsb_report_pending_exception(cx_);
  return ok;
}

bool ScriptingCore::dispatchKeyboardEvent(cocos2d::Ref* owner, int keyCode, bool pressed,
                                          cocos2d::Event* event) {
  if (!cx_ || !global_) return false;
  JSAutoRealm realm(cx_, *global_);
  JS::RootedValue target(cx_, ownerValue(owner));
  // Without a listener object the event's binding is left as it was.
  if (!target.isObject()) return false;
  JS::RootedValueArray<2> args(cx_);
  // The key code reaches the script as a plain integer; whether the key went down or up is told
  // only by which handler is called.
  args[0].setInt32(keyCode);
  args[1].set(jsb_script_value_for<cocos2d::Event>(cx_, event));
  JS::RootedValue ignored(cx_);
  bool ok = callOwnerMethod(target, pressed ? "_onKeyPressed" : "_onKeyReleased", args, &ignored);
  releaseBinding(event);
  jsb_report_pending_exception(cx_);
  return ok;
}

// Unlike touches and events, the widgets keep their bindings after the call, so a script can go on
// using the objects it was given.
bool ScriptingCore::dispatchFocusEvent(cocos2d::Ref* owner, cocos2d::ui::Widget* lost,
                                       cocos2d::ui::Widget* gained) {
  if (!cx_ || !global_) return false;
  JSAutoRealm realm(cx_, *global_);
  JS::RootedValue target(cx_, ownerValue(owner));
  if (!target.isObject()) return false;
  JS::RootedValueArray<2> args(cx_);
  args[0].set(jsb_script_value_for<cocos2d::ui::Widget>(cx_, lost));
  args[1].set(jsb_script_value_for<cocos2d::ui::Widget>(cx_, gained));
  JS::RootedValue ignored(cx_);
  bool ok = callOwnerMethod(target, "onFocusChanged", args, &ignored);
  jsb_report_pending_exception(cx_);
  return ok;
}

// The delegate calls take the script object directly, with no lookup by native owner. They return
// true in every case, even when the handler is missing or throws, so the return value says nothing
// about the outcome.
bool ScriptingCore::callTouchDelegate(int code, cocos2d::Touch* touch, JS::HandleObject owner) {
  if (!cx_) return true;
  JS::RootedValue ignored(cx_);
  return callTouchDelegateWithResult(code, touch, owner, &ignored);
}

bool ScriptingCore::callTouchDelegateWithResult(int code, cocos2d::Touch* touch,
                                                JS::HandleObject owner,
                                                JS::MutableHandleValue result) {
  if (!cx_ || !global_) return true;
  JSAutoRealm realm(cx_, *global_);
  std::string name = jsb_touch_callback_name(code);
  JS::RootedValueArray<1> args(cx_);
  args[0].set(jsb_script_value_for<cocos2d::Touch>(cx_, touch));
  // A null owner becomes a null value, which callOwnerMethod turns down without an error; the
  // touch is still released afterwards.
  JS::RootedValue target(cx_, JS::ObjectOrNullValue(owner));
  callOwnerMethod(target, name.c_str(), args, result);
  releaseBinding(touch);
  jsb_report_pending_exception(cx_);
  return true;
}

bool ScriptingCore::callTouchesDelegate(int code, const std::vector<cocos2d::Touch*>& touches,
                                        JS::HandleObject owner) {
  if (!cx_ || !global_) return true;
  // The array and the touches' objects are made in the global's realm, as
  // every other dispatch does.
  JSAutoRealm realm(cx_, *global_);
  std::string name = jsb_touches_callback_name(code);
  // As in the touches dispatch, a failure while filling is cleared before the handler runs, and
  // the handler may get a shorter array or null.
  JS::RootedObject array(cx_, touchArray(cx_, touches));
  jsb_report_pending_exception(cx_);
  JS::RootedValueArray<1> args(cx_);
  args[0].set(JS::ObjectOrNullValue(array));
  JS::RootedValue target(cx_, JS::ObjectOrNullValue(owner));
  JS::RootedValue ignored(cx_);
  callOwnerMethod(target, name.c_str(), args, &ignored);
  // Comes after the call because the array's elements are the objects bound to these touches.
  for (cocos2d::Touch* touch : touches) releaseBinding(touch);
  jsb_report_pending_exception(cx_);
  return true;
}
