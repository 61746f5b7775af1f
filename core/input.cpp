// Input on the script side: the create natives of the touch, mouse, keyboard
// and focus listeners, touch delegates, cc.EventKeyboard, and the touch list
// of cc.EventTouch.
//
// The listener closures name their listener only by address and find its
// script object through the proxy table at each event, so a closure whose
// runtime has ended (the table is emptied at shutdown) calls nothing.
#include <js/Array.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>

#include <new>
#include <vector>

#include "Event.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "convert/array_elements.h"
#include "convert/conversions.h"
#include "core/registrar.h"
#include "core/touch_delegate.h"
#include "events/EventKeyboard.h"
#include "events/EventListenerFocus.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerMouse.h"
#include "events/EventListenerTouch.h"
#include "events/EventMouse.h"
#include "events/EventTouch.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "host/scripting_core.h"
#include "kit/class_rows.h"
#include "kit/hand_native.h"
#include "kit/object_arrays.h"
#include "kit/shapes.h"
#include "kit/traits.h"

using namespace cocos2d;

namespace form = jsb::form;

namespace {

using jsb::reportCount;

// ---- listener create natives ----------------------------------------------------------

void installTouchOneByOne(EventListenerTouchOneByOne* l) {
  // A plain address, not a retained reference: the closures below are stored in the listener
  // itself, so a reference held by them would be a cycle that keeps the listener alive for good.
  // The same holds in each install function here.
  Ref* owner = l;
  // The one handler here whose answer counts. The codes 0 to 3 tell the dispatcher which callback
  // is meant: began, moved, ended, cancelled. isTrue accepts only the boolean true, so a handler
  // returning 1 or "yes" does not claim the touch, and neither does one returning nothing.
  l->onTouchBegan = [owner](Touch* touch, Event* event) {
    ScriptingCore* core = ScriptingCore::getInstance();
    JSContext* cx = core->getGlobalContext();
    // The result below must be rooted on a context, so this closure needs one before it can
    // dispatch. Without it the touch goes unclaimed.
    if (!cx) return false;
    // Rooted because the handler runs script, which can trigger a collection while the value is
    // still to be read.
    JS::RootedValue result(cx);
    // Only a handler that ran and answered true claims the touch.
    return core->dispatchTouchEventWithResult(owner, 0, touch, event, &result) &&
           result.isTrue();
  };
  // This and the next two return nothing to the dispatcher. Claiming was settled in onTouchBegan,
  // so a handler's return value is dropped here.
  l->onTouchMoved = [owner](Touch* touch, Event* event) {
    ScriptingCore::getInstance()->dispatchTouchEvent(owner, 1, touch, event);
  };
  l->onTouchEnded = [owner](Touch* touch, Event* event) {
    ScriptingCore::getInstance()->dispatchTouchEvent(owner, 2, touch, event);
  };
  l->onTouchCancelled = [owner](Touch* touch, Event* event) {
    ScriptingCore::getInstance()->dispatchTouchEvent(owner, 3, touch, event);
  };
}

// Gives the four batch callbacks closures that differ only in their event code. The whole touch
// list goes to script in one call, and no callback returns a claim, unlike the one-by-one kind.
void installTouchAllAtOnce(EventListenerTouchAllAtOnce* l) {
  Ref* owner = l;
  auto forCode = [owner](int code) {
    // The owner and code are captured by value, since this closure outlives the call to forCode
    // that makes it.
    return [owner, code](const std::vector<Touch*>& touches, Event* event) {
      ScriptingCore::getInstance()->dispatchTouchesEvent(owner, code, touches, event);
    };
  };
  // Same numbering as the single-touch closures: 0 began, 1 moved, 2 ended, 3 cancelled. The
  // dispatcher tells the callbacks apart by this number alone, so a swapped pair would call the
  // wrong script handler.
  l->onTouchesBegan = forCode(0);
  l->onTouchesMoved = forCode(1);
  l->onTouchesEnded = forCode(2);
  l->onTouchesCancelled = forCode(3);
}

// Works as the touch version does, with one closure maker and a code for each callback.
void installMouse(EventListenerMouse* l) {
  Ref* owner = l;
  auto forCode = [owner](int code) {
    return [owner, code](EventMouse* event) {
      ScriptingCore::getInstance()->dispatchMouseEvent(owner, code, event);
    };
  };
  // Mouse codes start at 1, not at 0 as the touch codes do: down 1, up 2, move 3, scroll 4.
  l->onMouseDown = forCode(1);
  l->onMouseUp = forCode(2);
  l->onMouseMove = forCode(3);
  l->onMouseScroll = forCode(4);
}

// Both key callbacks share one dispatch call and differ only in the pressed flag, true for a press
// and false for a release. The key code travels as a plain int.
void installKeyboard(EventListenerKeyboard* l) {
  Ref* owner = l;
  auto forState = [owner](bool pressed) {
    return [owner, pressed](EventKeyboard::KeyCode keyCode, Event* event) {
      ScriptingCore::getInstance()->dispatchKeyboardEvent(owner, static_cast<int>(keyCode),
                                                          pressed, event);
    };
  };
  l->onKeyPressed = forState(true);
  l->onKeyReleased = forState(false);
}

// The order matters to the script handler: the widget losing focus comes first, the one gaining it
// second.
void installFocus(EventListenerFocus* l) {
  Ref* owner = l;
  l->onFocusChanged = [owner](ui::Widget* lost, ui::Widget* gained) {
    ScriptingCore::getInstance()->dispatchFocusEvent(owner, lost, gained);
  };
}

// The shared body of the five listener create natives. The install function is a template argument
// rather than a run-time one, so each native only names its listener type and the matching
// installer.
template <class L, void (*install)(L*)>
bool createListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 0) return reportCount(cx, argc, 0);
  L* listener = L::create();
  if (!listener) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  // The closures go in before the script value is made, so script never holds a listener whose
  // callbacks are still unset.
  install(listener);
  args.rval().set(jsb_script_value_for<L>(cx, listener));
  return true;
}

// ---- touch delegates ------------------------------------------------------------------

// Registers obj's new delegate with register; false (reported) when memory
// ran out.
template <class F>
bool addTouchDelegate(JSContext* cx, JS::HandleObject obj, F&& registerListener) {
  // The non-throwing form turns a failed allocation into a script exception instead of a C++ one
  // that would unwind through the engine's frames.
  auto* delegate = new (std::nothrow) JSTouchDelegate();
  if (!delegate) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  // The caller's function picks the standard or targeted kind and passes the priority. It runs
  // inside this call, so it may capture the caller's locals by reference.
  registerListener(delegate);
  delegate->setScriptObject(obj);
  if (!JSTouchDelegate::addDelegate(obj, delegate)) {
    // The delegate was already registered above, so that step is undone before failing. Otherwise
    // script would see an error while the delegate went on receiving touches.
    delegate->unregisterTouchDelegate();
    JS_ReportOutOfMemory(cx);
    return false;
  }
  return true;
}

}  // namespace

// ---- cc.EventKeyboard -----------------------------------------------------------------

// Registered by hand, in the form of the generated classes: no methods of its
// own, cc.Event's by the prototype chain.
JSB_CLASS_UNDER(js_cocos2dx_, "EventKeyboard", cocos2d::EventKeyboard, EventKeyboard,
                cocos2d::Event, custom)

// new cc.EventKeyboard(...): the game's global parseKeyCode turns the
// arguments into the key code; the second argument is the pressed flag.
bool js_cocos2dx_EventKeyboard_constructor(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_EventKeyboard_constructor");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  JSClassRecord* record = jsb_class_record_of<EventKeyboard>();
  if (!record) return jsb::reportPlain(cx, jsb::Bare::InvalidNativeObject);
  // Starts as the registered class's prototype and is passed on by address, so the next call can
  // replace it before the object is bound.
  JS::RootedObject proto(cx, record->proto);
  if (!jsb::prototypeForConstruction(cx, args, &proto)) return false;
  ScriptingCore* core = ScriptingCore::getInstance();
  JS::RootedValue global(cx, JS::ObjectOrNullValue(core->getGlobalObject()));
  JS::RootedValue code(cx);
  // All the arguments are forwarded, the pressed flag included, not just the key. When the call
  // fails the code becomes undefined, which leaves the outcome to the integer conversion below.
  if (!core->callOwnerMethod(global, "parseKeyCode", JS::HandleValueArray(args), &code)) {
    code.setUndefined();
  }
  // get yields undefined for a missing argument, so a constructor call with the key alone makes an
  // event with pressed false.
  bool pressed = JS::ToBoolean(args.get(1));
  int32_t keyCode = 0;
  if (!jsval_to_int(cx, code, &keyCode)) return jsb::reportBadArguments(cx, site);
  auto* event =
      new (std::nothrow) EventKeyboard(static_cast<EventKeyboard::KeyCode>(keyCode), pressed);
  JSObject* obj = jsb::bindConstructed<EventKeyboard>(cx, record, proto, event);
  if (!obj) return false;
  return jsb::returnMade(cx, args, JS::ObjectValue(*obj));
}
// The key is what the game's parseKeyCode reads: any value.
JSB_FORMS(js_cocos2dx_EventKeyboard_constructor,
          form::Named<EventKeyboard*(form::Any, form::Optional<bool>), "key", "isPressed">);

// ---- the natives ----------------------------------------------------------------------

bool js_cocos2dx_EventListenerTouchOneByOne_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  return createListener<EventListenerTouchOneByOne, installTouchOneByOne>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_EventListenerTouchOneByOne_create, EventListenerTouchOneByOne*());

bool js_cocos2dx_EventListenerTouchAllAtOnce_create(JSContext* cx, unsigned argc,
                                                     JS::Value* vp) {
  return createListener<EventListenerTouchAllAtOnce, installTouchAllAtOnce>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_EventListenerTouchAllAtOnce_create, EventListenerTouchAllAtOnce*());

bool js_cocos2dx_EventListenerMouse_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  return createListener<EventListenerMouse, installMouse>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_EventListenerMouse_create, EventListenerMouse*());

bool js_cocos2dx_EventListenerKeyboard_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  return createListener<EventListenerKeyboard, installKeyboard>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_EventListenerKeyboard_create, EventListenerKeyboard*());

bool js_cocos2dx_EventListenerFocus_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  return createListener<EventListenerFocus, installFocus>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_EventListenerFocus_create, EventListenerFocus*());

// cc.registerStandardDelegate(object [, priority]): priority 1 when omitted.
bool js_cocos2dx_JSTouchDelegate_registerStandardDelegate(JSContext* cx, unsigned argc,
                                                          JS::Value* vp) {
  JSB_SITE("js_cocos2dx_JSTouchDelegate_registerStandardDelegate");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1 && argc != 2) return reportCount(cx, argc, 2);
  // Stays 1 when the second argument is left out; with (object, 5) it becomes 5.
  int32_t priority = 1;
  // The tests run in this order so that a non-object is refused before any conversion, and args[1]
  // is read only when it was passed.
  if (!args[0].isObject() || (argc == 2 && !jsval_to_int(cx, args[1], &priority))) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  // Rooted because registering works with the object across calls that can allocate, and a
  // collection may move it.
  JS::RootedObject obj(cx, &args[0].toObject());
  if (!addTouchDelegate(cx, obj, [&](JSTouchDelegate* d) { d->registerStandardDelegate(priority); })) {
    return false;
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_JSTouchDelegate_registerStandardDelegate,
          form::Named<void(form::Object, form::Optional<int>), "delegate", "priority">);

// cc.registerTargetedDelegate(priority, swallow, object)
bool js_cocos2dx_JSTouchDelegate_registerTargetedDelegate(JSContext* cx, unsigned argc,
                                                          JS::Value* vp) {
  JSB_SITE("js_cocos2dx_JSTouchDelegate_registerTargetedDelegate");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 3) return reportCount(cx, argc, 3);
  int32_t priority = 0;
  // The object comes last here, unlike in registerStandardDelegate, but is still checked first, so
  // a bad delegate fails before the priority is converted.
  if (!args[2].isObject() || !jsval_to_int(cx, args[0], &priority)) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  // Any value is accepted and judged by truthiness: 0, null and "" mean no swallowing, while the
  // string "false" counts as true.
  bool swallow = JS::ToBoolean(args[1]);
  JS::RootedObject obj(cx, &args[2].toObject());
  if (!addTouchDelegate(cx, obj, [&](JSTouchDelegate* d) {
        d->registerTargetedDelegate(priority, swallow);
      })) {
    return false;
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_JSTouchDelegate_registerTargetedDelegate,
          form::Named<void(int, bool, form::Object), "priority", "swallowsTouches", "delegate">);

// cc.unregisterTouchDelegate(object): every delegate registered for it.
bool js_cocos2dx_JSTouchDelegate_unregisterTouchDelegate(JSContext* cx, unsigned argc,
                                                         JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return reportCount(cx, argc, 1);
  // A value that is not an object can have no delegates, so it is passed over without an error and
  // the call returns undefined as usual.
  if (args[0].isObject()) JSTouchDelegate::unregisterDelegatesOf(&args[0].toObject());
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_JSTouchDelegate_unregisterTouchDelegate,
          form::Named<void(form::Object), "delegate">);

bool js_cocos2dx_EventTouch_getTouches(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_EventTouch_getTouches");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  EventTouch* event = jsb::resolveThis<EventTouch>(cx, args, site);
  if (!event) return false;
  if (argc != 0) return jsb::reportArgCount(cx, site, argc, 0);
  // Works from a local copy of the list. The script array is built from that copy, so adding to or
  // removing from the array does not alter the event; setTouches is the way to do that.
  const std::vector<Touch*> touches = event->getTouches();
  return jsb::returnMade(cx, args, objectList_to_jsval<Touch>(cx, touches));
}
JSB_FORMS(js_cocos2dx_EventTouch_getTouches, Vector<Touch*>());

// Takes a list of touches, in order; a list holding anything else is
// refused, naming it. A non-array fails without a message.
bool js_cocos2dx_EventTouch_setTouches(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_EventTouch_setTouches");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  EventTouch* event = jsb::resolveThis<EventTouch>(cx, args, site);
  if (!event) return false;
  if (argc != 1) return jsb::reportArgCount(cx, site, argc, 1);
  // An element's getter may release the event or a touch read before it.
  cocos2d::KeepAlive alive(event);
  // Two separate answers: a false return means the check itself failed, while isArray tells
  // whether the value is an array.
  bool isArray = false;
  if (!JS::IsArrayObject(cx, args[0], &isArray)) return false;
  if (!isArray) return jsb::failSilently(site);
  Vector<Touch*> kept;  // retains each touch as it is read
  // The whole list is converted before the event is changed. If the second of three elements is
  // not a touch, the call fails and the event keeps the list it had.
  if (!jsval_to_Vector<Touch>(cx, args[0], &kept)) return jsb::reportUnlisted(cx, site);
  event->setTouches(std::vector<Touch*>(kept.begin(), kept.end()));
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_EventTouch_setTouches, form::Named<void(Vector<Touch*>), "touches">);
