// The handlers the host's input dispatch calls on a script object, by what
// the object is: a listener of one of the classes below, or a plain object a
// script gave as a touch delegate. The dispatch takes each name it looks up
// from here, and the reference (docs/api.js) each handler's arguments, their
// types and whether they may be null, so the three cannot part; the docs test
// dispatches every kind of event and compares what each handler receives.
#pragma once

#include <jsapi.h>

#include <span>

#include "Touch.h"
#include "events/EventKeyboard.h"
#include "events/EventListenerFocus.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerMouse.h"
#include "events/EventListenerTouch.h"
#include "events/EventMouse.h"
#include "events/EventTouch.h"
#include "host/forms.h"
#include "kit/traits.h"
#include "ui/Widget.h"

namespace jsb {

// One handler: its name, the arguments the host calls it with and what it
// reads back, and what a game should know beyond the types.
struct InputHandler {
  const char* name;
  const Form* form;
  const char* note = nullptr;
};

// The handlers called on one kind of script object, in the order of the codes
// the engine gives them, from firstCode on.
struct InputHandlers {
  const ScriptType* listener;       // the listener's class; null for a delegate
  const char* registeredBy;         // a delegate: the function that takes it
  const char* delegate;             // a delegate: the name the reference gives its type
  std::span<const InputHandler> handlers;
  int firstCode = 0;

  // The name of the handler of the engine's code; "" where none has it.
  const char* nameFor(int code) const {
    if (code < firstCode) return "";
    const size_t at = static_cast<size_t>(code) - static_cast<size_t>(firstCode);
    return at < handlers.size() ? handlers[at].name : "";
  }
};

namespace input {

template <class Sig>
inline constexpr const Form* formOf = &FormOf<Sig>::value;

using cocos2d::Touch;
using TouchList = cocos2d::Vector<cocos2d::Touch*>;

inline constexpr const char* kClaims =
    "true claims the touch: its moved, ended and cancelled events then come here.";
inline constexpr const char* kKeyCode =
    "code is the game's own number for the key, as its parseKeyCode gave it; an edit box ends "
    "editing on 164 (Enter) and 35 (Enter on the keypad).";

using TouchBegan = form::Named<bool(Touch*, cocos2d::EventTouch*), "touch", "event">;
using TouchOne = form::Named<void(Touch*, cocos2d::EventTouch*), "touch", "event">;
inline constexpr InputHandler kTouchOneByOne[] = {
    {"onTouchBegan", formOf<TouchBegan>, kClaims},
    {"onTouchMoved", formOf<TouchOne>},
    {"onTouchEnded", formOf<TouchOne>},
    {"onTouchCancelled", formOf<TouchOne>},
};

using Touches = form::Named<void(TouchList, cocos2d::EventTouch*), "touches", "event">;
inline constexpr InputHandler kTouchAllAtOnce[] = {
    {"onTouchesBegan", formOf<Touches>},
    {"onTouchesMoved", formOf<Touches>},
    {"onTouchesEnded", formOf<Touches>},
    {"onTouchesCancelled", formOf<Touches>},
};

using Mouse = form::Named<void(cocos2d::EventMouse*), "event">;
inline constexpr InputHandler kMouse[] = {
    {"onMouseDown", formOf<Mouse>},
    {"onMouseUp", formOf<Mouse>},
    {"onMouseMove", formOf<Mouse>},
    {"onMouseScroll", formOf<Mouse>},
};

// Pressed (code 0), then released.
using Key = form::Named<void(int, cocos2d::EventKeyboard*), "code", "event">;
inline constexpr InputHandler kKeyboard[] = {
    {"_onKeyPressed", formOf<Key>, kKeyCode},
    {"_onKeyReleased", formOf<Key>, kKeyCode},
};

using Focus = form::Named<void(form::OrNull<cocos2d::ui::Widget*>,
                               form::OrNull<cocos2d::ui::Widget*>), "lost", "gained">;
inline constexpr InputHandler kFocus[] = {
    {"onFocusChanged", formOf<Focus>,
     "Either is null where no widget lost or gained the focus."},
};

// Touch delegates hear the touches alone.
using DelegateBegan = form::Named<bool(Touch*), "touch">;
using DelegateTouch = form::Named<void(Touch*), "touch">;
inline constexpr InputHandler kTargetedDelegate[] = {
    {"onTouchBegan", formOf<DelegateBegan>, kClaims},
    {"onTouchMoved", formOf<DelegateTouch>},
    {"onTouchEnded", formOf<DelegateTouch>},
    {"onTouchCancelled", formOf<DelegateTouch>},
};

using DelegateTouches = form::Named<void(TouchList), "touches">;
inline constexpr InputHandler kStandardDelegate[] = {
    {"onTouchesBegan", formOf<DelegateTouches>},
    {"onTouchesMoved", formOf<DelegateTouches>},
    {"onTouchesEnded", formOf<DelegateTouches>},
    {"onTouchesCancelled", formOf<DelegateTouches>},
};

template <class Listener>
inline constexpr const ScriptType* listenerOf = &Convert<Listener*>::script;

inline constexpr InputHandlers touchOneByOne{listenerOf<cocos2d::EventListenerTouchOneByOne>,
                                             nullptr, nullptr, kTouchOneByOne};
inline constexpr InputHandlers touchAllAtOnce{listenerOf<cocos2d::EventListenerTouchAllAtOnce>,
                                              nullptr, nullptr, kTouchAllAtOnce};
// The mouse's codes start at 1 (down).
inline constexpr InputHandlers mouse{listenerOf<cocos2d::EventListenerMouse>, nullptr, nullptr,
                                     kMouse, /*firstCode*/ 1};
inline constexpr InputHandlers keyboard{listenerOf<cocos2d::EventListenerKeyboard>, nullptr,
                                        nullptr, kKeyboard};
inline constexpr InputHandlers focus{listenerOf<cocos2d::EventListenerFocus>, nullptr, nullptr,
                                     kFocus};
inline constexpr InputHandlers targetedDelegate{nullptr, "cc.registerTargetedDelegate",
                                                "cc.TargetedTouchDelegate", kTargetedDelegate};
inline constexpr InputHandlers standardDelegate{nullptr, "cc.registerStandardDelegate",
                                                "cc.StandardTouchDelegate", kStandardDelegate};

inline constexpr const InputHandlers* kAll[] = {&touchOneByOne, &touchAllAtOnce, &mouse,
                                                &keyboard,      &focus,          &targetedDelegate,
                                                &standardDelegate};

}  // namespace input

// The table as script values, for the reference's generator:
//   [{listener?: type, registeredBy?, delegate?, handlers: [{name, form, note?}]}]
// with each type and form as formsValue gives them (host/forms.h).
JSB_MUST_CHECK bool inputHandlersValue(JSContext* cx, JS::MutableHandleValue out);

}  // namespace jsb
