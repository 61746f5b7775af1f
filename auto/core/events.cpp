// cc.Touch, the event listeners, cc.EventDispatcher and the events.
#include <string>
#include <type_traits>

#include "Event.h"
#include "EventCustom.h"
#include "EventDispatcher.h"
#include "EventListener.h"
#include "EventListenerCustom.h"
#include "Node.h"
#include "Touch.h"
#include "events/EventAcceleration.h"
#include "events/EventFocus.h"
#include "events/EventListenerAcceleration.h"
#include "events/EventListenerFocus.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerMouse.h"
#include "events/EventListenerTouch.h"
#include "events/EventMouse.h"
#include "events/EventTouch.h"
#include "kit/names.h"
#include "kit/shapes.h"
#include "math/Acceleration.h"
#include "ui/Widget.h"

using namespace cocos2d;
using jsb::sig;

// cc.Touch — prototype table
JSB_METHOD   (Touch, getDelta);
JSB_METHOD   (Touch, getID);
JSB_METHOD   (Touch, getLocation);
JSB_METHOD   (Touch, getLocationInView);
JSB_METHOD   (Touch, getPreviousLocation);
JSB_METHOD   (Touch, getPreviousLocationInView);
JSB_METHOD   (Touch, getStartLocation);
JSB_METHOD   (Touch, getStartLocationInView);
JSB_METHOD   (Touch, setTouchInfo);

// cc.EventListener — prototype table
JSB_METHOD   (EventListener, setEnabled);
JSB_METHOD   (EventListener, isEnabled);
JSB_METHOD   (EventListener, clone);
JSB_METHOD   (EventListener, checkAvailable);

// cc.EventListenerAcceleration — static, then prototype table
JSB_METHOD   (EventListenerAcceleration, create);
JSB_METHOD   (EventListenerAcceleration, init);

// cc.EventListenerCustom — static table
JSB_NAMES    (EventListenerCustom, create);

// The touch, mouse, keyboard and focus listeners get their callbacks from the
// hand-written create natives; here only their own rows.
JSB_METHOD   (EventListenerFocus, init);
JSB_METHOD   (EventListenerKeyboard, init);
JSB_METHOD   (EventListenerMouse, init);
JSB_METHOD   (EventListenerTouchAllAtOnce, init);
JSB_METHOD   (EventListenerTouchOneByOne, isSwallowTouches);
JSB_METHOD   (EventListenerTouchOneByOne, setSwallowTouches);
JSB_METHOD   (EventListenerTouchOneByOne, init);

// removeListeners reaches two engine methods: by target (an object first,
// recursive false when omitted) or by listener type (a number).
struct RemoveListenersForms {
  constexpr auto operator()(std::type_identity<void(Node*, bool)>) const {
    return &EventDispatcher::removeEventListenersForTarget;
  }
  constexpr auto operator()(std::type_identity<void(EventListener::Type)>) const {
    return &EventDispatcher::removeEventListenersForType;
  }
};

// cc.EventDispatcher — prototype table
JSB_METHOD   (EventDispatcher, setEnabled);
JSB_METHOD_AS(EventDispatcher, "removeAllListeners", removeAllEventListeners);
JSB_METHOD   (EventDispatcher, addEventListenerWithSceneGraphPriority);
JSB_NAMES_AS(EventDispatcher, "addCustomListener", addCustomEventListener);
JSB_METHOD   (EventDispatcher, addEventListenerWithFixedPriority);
JSB_DEFINE_NATIVE(js_cocos2dx_EventDispatcher_removeEventListenersForTarget, EventDispatcher,
                  "removeListeners",
                  jsb::Overloaded<EventDispatcher, RemoveListenersForms,
                                  sig<void(Node*, bool), /*recursive*/ false>,
                                  sig<void(EventListener::Type)>>);
JSB_DEFAULTS_AS(EventDispatcher, "resumeTarget", resumeEventListenersForTarget,
                void(Node*, bool), /*recursive*/ false);
JSB_METHOD   (EventDispatcher, setPriority);
JSB_METHOD   (EventDispatcher, dispatchEvent);
JSB_DEFAULTS_AS(EventDispatcher, "pauseTarget", pauseEventListenersForTarget,
                void(Node*, bool), /*recursive*/ false);
JSB_NAMES_AS(EventDispatcher, "removeCustomListeners", removeCustomEventListeners);
JSB_METHOD_AS(EventDispatcher, "removeListener", removeEventListener);
JSB_METHOD   (EventDispatcher, isEnabled);

// cc.Event — prototype table
JSB_METHOD   (Event, isStopped);
JSB_METHOD   (Event, getType);
JSB_METHOD   (Event, getCurrentTarget);
JSB_METHOD   (Event, stopPropagation);

// cc.EventCustom — prototype table
JSB_NAMES    (EventCustom, getEventName);

// cc.EventMouse — prototype table (five accessors under names of their own)
JSB_METHOD_AS(EventMouse, "getButton", getMouseButton);
JSB_METHOD   (EventMouse, getLocation);
JSB_METHOD_AS(EventMouse, "setButton", setMouseButton);
JSB_METHOD   (EventMouse, setScrollData);
JSB_METHOD   (EventMouse, getPreviousLocationInView);
JSB_METHOD   (EventMouse, getDelta);
JSB_METHOD   (EventMouse, getStartLocation);
JSB_METHOD_AS(EventMouse, "getLocationY", getCursorY);
JSB_METHOD_AS(EventMouse, "getLocationX", getCursorX);
JSB_METHOD   (EventMouse, getLocationInView);
JSB_METHOD   (EventMouse, getScrollY);
JSB_METHOD_AS(EventMouse, "setLocation", setCursorPosition);
JSB_METHOD   (EventMouse, getScrollX);
JSB_METHOD   (EventMouse, getPreviousLocation);
JSB_METHOD   (EventMouse, getStartLocationInView);

// cc.EventTouch — prototype table (getTouches and setTouches are hand-written)
JSB_METHOD   (EventTouch, getEventCode);
JSB_METHOD   (EventTouch, setEventCode);

// Script constructors that hand their converted arguments to the engine's
// constructor (cc.EventTouch has the plain one).
JSB_CONVERTING_CTOR(Event, Event::Type);
JSB_CONVERTING_CTOR(EventAcceleration, const Acceleration&);
JSB_CONVERTING_CTOR(EventCustom, jsb::KeptText);
JSB_CONVERTING_CTOR(EventFocus, ui::Widget*, ui::Widget*);
JSB_CONVERTING_CTOR(EventMouse, EventMouse::MouseEventType);
