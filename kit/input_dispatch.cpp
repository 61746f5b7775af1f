// Input events into the handlers of script objects, through the one call
// into script. Each dispatch makes script objects for the touches and the
// event it passes and ends their bindings afterwards: the engine reuses and
// frees those objects, so a script must not keep them past the handler.
#include "Event.h"
#include "Touch.h"
#include "host/scripting_core.h"
#include "kit/call_script.h"
#include "kit/input_handlers.h"
#include "ui/Widget.h"

using jsb::temporary;
namespace input = jsb::input;

namespace {

// Ends a binding on the paths that call no script, where no temporary() does it; a null native is
// skipped.
void endBinding(cocos2d::Ref* native) {
  if (native) jsb_forget_native(native);
}

}  // namespace

// These three give the name a dispatch looks up for the same code, or an empty string for a code
// outside the table: touch code 1 gives "onTouchMoved", while 4 gives "" because the table has
// four entries.
std::string jsb_touch_callback_name(int code) { return input::touchOneByOne.nameFor(code); }
std::string jsb_touches_callback_name(int code) { return input::touchAllAtOnce.nameFor(code); }
// Mouse codes count from 1, so 1 gives "onMouseDown" (1 - 1 = entry 0) and 0 gives an empty
// string.
std::string jsb_mouse_callback_name(int code) { return input::mouse.nameFor(code); }

// Drops the handler's own return value; a caller that needs to know whether the touch was claimed
// uses the WithResult form.
bool ScriptingCore::dispatchTouchEvent(cocos2d::Ref* owner, int code, cocos2d::Touch* touch,
                                       cocos2d::Event* event) {
  // Tested here as well as in the callee, because the root below already needs a context.
  if (!cx_) return false;
  JS::RootedValue ignored(cx_);
  return dispatchTouchEventWithResult(owner, code, touch, event, &ignored);
}

bool ScriptingCore::dispatchTouchEventWithResult(cocos2d::Ref* owner, int code,
                                                 cocos2d::Touch* touch, cocos2d::Event* event,
                                                 JS::MutableHandleValue result) {
  if (!cx_ || !global_) return false;
  // Rooted because making script objects for the arguments can trigger a garbage collection, which
  // may move the target.
  JS::RootedObject target(cx_, jsb::scriptObjectOf(owner));
  if (target) {
    return jsb::callScript(result, target, input::touchOneByOne.nameFor(code),
                           temporary(touch), temporary(event));
  }
  // Without a listener object the bindings end all the same.
  endBinding(touch);
  endBinding(event);
  return false;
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
  JS::RootedObject target(cx_, jsb::scriptObjectOf(owner));
  if (target) {
    return jsb::callScript(result, target, input::touchAllAtOnce.nameFor(code),
                           temporary(touches), temporary(event));
  }
  // temporary() takes the whole list above; here each touch has to be ended on its own.
  for (cocos2d::Touch* touch : touches) endBinding(touch);
  endBinding(event);
  return false;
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
  JS::RootedObject target(cx_, jsb::scriptObjectOf(owner));
  if (target) {
    return jsb::callScript(result, target, input::mouse.nameFor(code),
                           temporary(event));
  }
  // result is not written on this path, so the caller keeps the value it passed in.
  endBinding(event);
  return false;
}

bool ScriptingCore::dispatchKeyboardEvent(cocos2d::Ref* owner, int keyCode, bool pressed,
                                          cocos2d::Event* event) {
  if (!cx_ || !global_) return false;
  JS::RootedObject target(cx_, jsb::scriptObjectOf(owner));
  // Without a listener object the event's binding is left as it was.
  if (!target) return false;
  // The table is indexed by state, not by key: pressed picks entry 0, "_onKeyPressed", and
  // released entry 1, "_onKeyReleased"; keyCode goes to the handler as its first argument.
  return jsb::callScript(target, input::keyboard.nameFor(pressed ? 0 : 1), keyCode,
                         temporary(event));
}

bool ScriptingCore::dispatchFocusEvent(cocos2d::Ref* owner, cocos2d::ui::Widget* lost,
                                       cocos2d::ui::Widget* gained) {
  if (!cx_ || !global_) return false;
  JS::RootedObject target(cx_, jsb::scriptObjectOf(owner));
  if (!target) return false;
  // The widgets go in without temporary(), so their bindings are not ended here as those of
  // touches and events are.
  return jsb::callScript(target, input::focus.nameFor(0), lost, gained);
}

// For delegates, true does not mean that a handler ran: it is also returned without a context and
// whatever the call came to.
bool ScriptingCore::callTouchDelegate(int code, cocos2d::Touch* touch, JS::HandleObject owner) {
  if (!cx_) return true;
  JS::RootedValue ignored(cx_);
  return callTouchDelegateWithResult(code, touch, owner, &ignored);
}

bool ScriptingCore::callTouchDelegateWithResult(int code, cocos2d::Touch* touch,
                                                JS::HandleObject owner,
                                                JS::MutableHandleValue result) {
  if (!cx_ || !global_) return true;
  // The call's outcome is dropped; what the handler returned reaches the caller through result
  // alone.
  jsb::callScript(result, owner, input::targetedDelegate.nameFor(code), temporary(touch));
  return true;
}

bool ScriptingCore::callTouchesDelegate(int code, const std::vector<cocos2d::Touch*>& touches,
                                        JS::HandleObject owner) {
  if (!cx_ || !global_) return true;
  jsb::callScript(owner, input::standardDelegate.nameFor(code), temporary(touches));
  return true;
}
