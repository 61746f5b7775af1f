// The event, touch, listener and dispatcher classes as scripts use them
// directly: constructors, accessors, counts and conversions, cc.EventKeyboard
// and the touch list of cc.EventTouch.
#include <utility>

#include "EventCustom.h"
#include "events/EventKeyboard.h"
#include "events/EventTouch.h"
#include "input_fixture.h"
#include "ui/Widget.h"

using namespace cocos2d;

namespace {

using inputtest::InputTest;

// src, then the value it gives or "<threw: message>".
using Cases = std::vector<std::pair<const char*, const char*>>;

// Adds to the input fixture a native ui::Widget, which scripts see as w, and a runner for tables
// of script cases.
class Events : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    widget = ui::Widget::create();
    // The widget is bound with the class record of Node, so to scripts it is a node, while the
    // native behind it is still a ui::Widget that cc.EventFocus accepts.
    jsb_make_bound_object(cx(), widget, jsb_class_record_of<Node>());
    expose("w", static_cast<Node*>(widget));
  }
  // Rows run in order and share the script globals: a variable made in one row, such as m or te,
  // is used by later ones, so rows cannot be moved or dropped freely. A failing row does not stop
  // those after it.
  void expectCases(const Cases& cases) {
    for (const auto& [src, expected] : cases) EXPECT_EQ(evalText(src), expected) << src;
  }
  ui::Widget* widget = nullptr;
};

// A number may come as a string ('2' gives type 2) and a name as a number (5 gives the name 5),
// but a missing argument is refused. cc.EventTouch needs none: with (1, 2) its event code is still
// 0.
TEST_F(Events, ConstructorsConvertTheirArgumentsForTheEngine) {
  // cc.EventFocus has two kinds of failure: an object with no native gives 'Invalid Native
  // Object', while null or a missing widget gives the plain argument error. The two _ctor rows
  // delete what they put on the prototype, since later constructions of that class would call it
  // too.
  expectCases({
      {"new cc.Event()", "<threw: js_cocos2dx_Event_constructor : Error processing arguments>"},
      {"new cc.Event('x')", "<threw: js_cocos2dx_Event_constructor : Error processing arguments>"},
      {"new cc.Event(2).getType()", "2"},
      {"new cc.Event('2').getType()", "2"},
      {"new cc.Event(6).getCurrentTarget()", "null"},
      {"new cc.EventCustom()", "<threw: js_cocos2dx_EventCustom_constructor : Error processing arguments>"},
      {"new cc.EventCustom(null)", "<threw: js_cocos2dx_EventCustom_constructor : Error processing arguments>"},
      {"new cc.EventCustom(5).getEventName()", "5"},
      {"new cc.EventCustom('a').getType()", "6"},
      {"new cc.EventAcceleration(3)",
       "<threw: js_cocos2dx_EventAcceleration_constructor : Error processing arguments>"},
      {"new cc.EventAcceleration({x: 1, y: 2, z: 3, timestamp: 4}) instanceof cc.Event", "true"},
      {"new cc.EventFocus(null, w)", "<threw: js_cocos2dx_EventFocus_constructor : Error processing arguments>"},
      {"new cc.EventFocus(w)", "<threw: js_cocos2dx_EventFocus_constructor : Error processing arguments>"},
      {"new cc.EventFocus({}, w)", "<threw: Invalid Native Object>"},
      {"new cc.EventFocus(null, {})", "<threw: Invalid Native Object>"},  // the second is still read
      {"new cc.EventFocus(w, w).getType()", "4"},
      {"new cc.EventMouse()", "<threw: js_cocos2dx_EventMouse_constructor : Error processing arguments>"},
      {"new cc.EventMouse(3) instanceof cc.EventMouse", "true"},
      {"new cc.EventTouch(1, 2).getEventCode()", "0"},
      // "_ctor" gets every argument, converted or not.
      {"cc.EventCustom.prototype._ctor = function () { this.n = [].slice.call(arguments).join(); };"
       "var n = new cc.EventCustom('a', 1, 2).n; delete cc.EventCustom.prototype._ctor; n",
       "a,1,2"},
      {"cc.EventTouch.prototype._ctor = function (a, b) { this.n = a + b; };"
       "var n = new cc.EventTouch(1, 2).n; delete cc.EventTouch.prototype._ctor; n",
       "3"},
  });
  // The script object is bound to an engine event of the class, rooted by name.
  EXPECT_EQ(evalText("var e = new cc.EventCustom('named'); e.__nativeObj"), "true");
  auto* custom = nativeOf<EventCustom>("e");
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->getEventName(), "named");
  // At least one, not exactly one: the rows above made cc.EventCustom objects too, and their roots
  // may still be there.
  EXPECT_GE(roots("cocos2d::EventCustom"), 1u);
}

// cc.EventMouse and cc.Touch both keep the current point, the previous one and the one set first.
// The InView getters return them as they were set; the others flip y against a height of 320.
TEST_F(Events, AccessorsAndTheirMessages) {
  // In the mouse row (10, 20) and then (12, 26) flip to y 300 and 294, so the delta is 2,-6. In
  // the touch row y 6 and then 10 flip to 314 and 310, a delta of -4. The refused setTouchInfo
  // calls carry the id 1, yet the touch keeps 4: no part of a failing call is applied. Messages
  // use the native's name, so setLocation reports as setCursorPosition.
  expectCases({
      {"var m = new cc.EventMouse(3); m.setLocation(10, 20); m.setLocation(12, 26);"
       "m.setButton(2); m.setScrollData(1.5, -2);"
       "[m.getLocationX(), m.getLocationY(), at(m.getLocationInView()),"
       " at(m.getPreviousLocationInView()), at(m.getStartLocationInView()), at(m.getLocation()),"
       " at(m.getPreviousLocation()), at(m.getStartLocation()), at(m.getDelta()),"
       " m.getButton(), m.getScrollX(), m.getScrollY()].join(' ')",
       "12 26 12,26 10,20 10,20 12,294 10,300 10,300 2,-6 2 1.5 -2"},
      {"m.setLocation(10)",
       "<threw: js_cocos2dx_EventMouse_setCursorPosition : wrong number of arguments: 1, was expecting 2>"},
      {"m.setButton(NaN)", "<threw: js_cocos2dx_EventMouse_setMouseButton : Error processing arguments>"},
      {"m.getButton(1)",
       "<threw: js_cocos2dx_EventMouse_getMouseButton : wrong number of arguments: 1, was expecting 0>"},
      {"m.setScrollData(1, 'x')", "<threw: js_cocos2dx_EventMouse_setScrollData : Error processing arguments>"},
      {"var te = new cc.EventTouch(); te.setEventCode(3); te.getEventCode()", "3"},
      {"te.setEventCode(NaN)", "<threw: js_cocos2dx_EventTouch_setEventCode : Error processing arguments>"},
      {"var ev = new cc.Event(6); ev.stopPropagation(); ev.isStopped()", "true"},
      {"cc.Event.prototype.getType.call({})", "<threw: js_cocos2dx_Event_getType : Invalid Native Object>"},
      {"new cc.Touch().getID() + ' ' + at(new cc.Touch().getLocationInView())", "0 0,0"},
      {"var t = new cc.Touch(); t.setTouchInfo(4, 5, 6); t.setTouchInfo(4, 7, 10);"
       "[t.getID(), at(t.getLocationInView()), at(t.getPreviousLocationInView()),"
       " at(t.getStartLocationInView()), at(t.getLocation()), at(t.getDelta())].join(' ')",
       "4 7,10 5,6 5,6 7,310 2,-4"},
      {"t.setTouchInfo(1, 2)",
       "<threw: js_cocos2dx_Touch_setTouchInfo : wrong number of arguments: 2, was expecting 3>"},
      {"t.setTouchInfo(1, NaN, 2)", "<threw: js_cocos2dx_Touch_setTouchInfo : Error processing arguments>"},
      {"t.getID() + ' ' + at(t.getLocationInView())", "4 7,10"},  // unchanged by the failures
  });
}

TEST_F(Events, ListenerAndDispatcherNativesCountAndConvert) {
  // Kept out of the case table because a script cannot catch this failure; evalError reports it as
  // '<uncatchable>' in place of a message.
  EXPECT_EQ(evalError("new cc.EventListener()"), "<uncatchable>");
  // removeListeners goes by the kind of its argument: an object is looked up as a native, so {}
  // gives 'Invalid Native Object', while undefined or a string gets the argument-count message
  // even though one argument was passed. resumeTarget accepts a second argument, yet pauseTarget
  // given three reports that one was expected. A bound object of the wrong class, such as root
  // given to removeListener, is an argument error and not a missing native.
  expectCases({
      {"cc.EventListenerTouchOneByOne.create(1)", "<threw: wrong number of arguments: 1, was expecting 0>"},
      {"cc.EventListenerFocus.create(1, 2)", "<threw: wrong number of arguments: 2, was expecting 0>"},
      {"var a = cc.EventListenerMouse.create(), b = cc.EventListenerMouse.create(); a !== b && a.__nativeObj",
       "true"},
      {"[cc.EventListenerTouchOneByOne, cc.EventListenerTouchAllAtOnce, cc.EventListenerMouse,"
       " cc.EventListenerKeyboard, cc.EventListenerFocus].map(function (C) {"
       "  var l = C.create(); return (l instanceof C) + ':' + (l instanceof cc.EventListener);"
       "}).join()",
       "true:true,true:true,true:true,true:true,true:true"},
      {"var fresh = new cc.EventListenerTouchOneByOne(); fresh.checkAvailable()", "false"},
      {"fresh.init()", "true"},
      {"fresh.setEnabled(false); fresh.isEnabled()", "false"},
      {"cc.EventListenerAcceleration.create()",
       "<threw: js_cocos2dx_EventListenerAcceleration_create : wrong number of arguments>"},
      {"cc.EventListenerAcceleration.create(function () {}, 2)",
       "<threw: js_cocos2dx_EventListenerAcceleration_create : wrong number of arguments>"},
      {"new cc.EventListenerAcceleration().init()",
       "<threw: js_cocos2dx_EventListenerAcceleration_init : wrong number of arguments: 0, was expecting 1>"},
      {"cc.EventListenerCustom.create(null, function () {})",
       "<threw: js_cocos2dx_EventListenerCustom_create : Error processing arguments>"},
      {"cc.EventListenerCustom.create('a', function () {}).clone() instanceof cc.EventListenerCustom", "true"},
      {"d.removeListeners()", "<threw: js_cocos2dx_EventDispatcher_removeEventListenersForTarget : wrong number of arguments>"},
      {"d.removeListeners(undefined)", "<threw: js_cocos2dx_EventDispatcher_removeEventListenersForTarget : wrong number of arguments>"},
      {"d.removeListeners('touch')", "<threw: js_cocos2dx_EventDispatcher_removeEventListenersForTarget : wrong number of arguments>"},
      {"d.removeListeners(1, true)", "<threw: js_cocos2dx_EventDispatcher_removeEventListenersForTarget : wrong number of arguments>"},
      {"d.removeListeners({})", "<threw: Invalid Native Object>"},
      {"d.removeListeners({}, false)", "<threw: Invalid Native Object>"},
      {"d.pauseTarget()",
       "<threw: js_cocos2dx_EventDispatcher_pauseEventListenersForTarget : wrong number of arguments: 0, was expecting 1>"},
      {"d.pauseTarget(root, true, 1)",
       "<threw: js_cocos2dx_EventDispatcher_pauseEventListenersForTarget : wrong number of arguments: 3, was expecting 1>"},
      {"d.resumeTarget()",
       "<threw: js_cocos2dx_EventDispatcher_resumeEventListenersForTarget : wrong number of arguments: 0, was expecting 1>"},
      {"d.pauseTarget(root); d.resumeTarget(root, false)", "undefined"},
      {"d.addEventListenerWithFixedPriority(cc.EventListenerMouse.create(), NaN)",
       "<threw: js_cocos2dx_EventDispatcher_addEventListenerWithFixedPriority : Error processing arguments>"},
      {"d.addEventListenerWithSceneGraphPriority(cc.EventListenerMouse.create(), null)",
       "<threw: js_cocos2dx_EventDispatcher_addEventListenerWithSceneGraphPriority : Error processing arguments>"},
      {"d.addCustomListener('x')",
       "<threw: js_cocos2dx_EventDispatcher_addCustomEventListener : wrong number of arguments: 1, was expecting 2>"},
      {"d.dispatchEvent(5)", "<threw: js_cocos2dx_EventDispatcher_dispatchEvent : Error processing arguments>"},
      {"d.dispatchEvent({})", "<threw: Invalid Native Object>"},
      {"d.removeListener(root)",  // bound, but not a listener
       "<threw: js_cocos2dx_EventDispatcher_removeEventListener : Error processing arguments>"},
      {"d.removeCustomListeners()",
       "<threw: js_cocos2dx_EventDispatcher_removeCustomEventListeners : wrong number of arguments: 0, was expecting 1>"},
      {"d === cc.Director.getInstance().getEventDispatcher()", "true"},
      {"var own = new cc.EventDispatcher(); own !== d && own.isEnabled()", "true"},
  });
  // A failed addCustomListener lets go of the wrapper it made for the callback.
  size_t wrapperRoots = roots("JSFunctionWrapper");
  EXPECT_EQ(evalText("d.addCustomListener(undefined, function () {})"),
            "<threw: js_cocos2dx_EventDispatcher_addCustomEventListener : Error processing arguments>");
  // The earlier count was taken right before the failing call, so wrappers left by the rows above
  // do not matter.
  EXPECT_EQ(roots("JSFunctionWrapper"), wrapperRoots);
}

// cc.EventKeyboard hands its arguments to a global parseKeyCode and converts the result to the key
// code, so the test has to supply that function.
TEST_F(Events, KeyboardEventsTakeTheirCodeFromTheGamesParseKeyCode) {
  // This parseKeyCode records its arguments, maps 'a' to 12, throws for 'boom' and otherwise
  // returns the name unchanged. So '13' tests a string that converts to a number, and 'abc' one
  // that does not.
  evalText("var keyArgs = null;"
           "this.parseKeyCode = function (name) {"
           "  keyArgs = [].slice.call(arguments).join();"
           "  if (name === 'boom') throw new Error('bad key');"
           "  return name === 'a' ? 12 : name;"
           "};"
           "cc.EventKeyboard.prototype._ctor = function () { note('_ctor'); };");
  // The error thrown for 'boom' reaches the script as it is. The row that deletes parseKeyCode has
  // to follow those that need it; without the function even the number 12 is refused, so the raw
  // argument is no fallback. e and f stay global for the native checks below.
  expectCases({
      {"var e = new cc.EventKeyboard('a', true, 'x');"
       "[keyArgs, e instanceof cc.Event, e.__nativeObj, e.getType(),"
       " Object.getPrototypeOf(cc.EventKeyboard.prototype) === cc.Event.prototype].join(' ')",
       "a,true,x true true 1 true"},
      {"var f = new cc.EventKeyboard('13'); f.__nativeObj", "true"},
      {"new cc.EventKeyboard('abc')", "<threw: js_cocos2dx_EventKeyboard_constructor : Error processing arguments>"},
      {"new cc.EventKeyboard('boom')", "<threw: bad key>"},
      {"delete this.parseKeyCode; new cc.EventKeyboard(12)",
       "<threw: js_cocos2dx_EventKeyboard_constructor : Error processing arguments>"},
      {"cc.EventKeyboard.length", "0"},
  });
  // This also empties the log, so the dispatch check below sees just its own notes.
  EXPECT_EQ(takeSeen(), "") << "no _ctor is called";
  auto* e = nativeOf<EventKeyboard>("e");
  auto* f = nativeOf<EventKeyboard>("f");
  ASSERT_TRUE(e && f);
  EXPECT_EQ(static_cast<int>(e->getKeyCode()), 12);
  EXPECT_TRUE(e->isPressed());
  EXPECT_EQ(static_cast<int>(f->getKeyCode()), 13);
  // f was made with no second argument, which counts as released.
  EXPECT_FALSE(f->isPressed());
  EXPECT_GE(roots("cocos2d::EventKeyboard"), 2u);

  // Dispatched, it reaches a keyboard listener as itself.
  evalText("var keys = cc.EventListenerKeyboard.create();"
           "keys._onKeyPressed = function (code, ev) { note('pressed ' + code + ' ' + (ev === e)); };"
           "keys._onKeyReleased = function (code) { note('released ' + code); };"
           "d.addEventListenerWithFixedPriority(keys, 1);"
           "d.dispatchEvent(e); d.dispatchEvent(f);");
  // The pressed flag picks the handler, so e and f reach different ones. The listener receives e
  // itself and not a second script object for the same native.
  EXPECT_EQ(takeSeen(), "pressed 12 true; released 13");
  evalText("delete cc.EventKeyboard.prototype._ctor; delete this.parseKeyCode");
}

// setTouches takes a whole list or none of it: after three refusals the touches read back are
// still 1 and 2.
TEST_F(Events, TouchListsOfTouchEvents) {
  // The message names the first index that holds no touch: 1 in the list with 5 after t1, and 1 in
  // holes too, where indexes 1 and 2 were never set and read as undefined. The sly list throws
  // from its getter, and that error takes the place of the list message. An empty list is valid
  // and clears the touches. getTouches on a plain cc.Event fails although the event has a native,
  // because that native is no EventTouch.
  expectCases({
      {"var te = new cc.EventTouch(); te.getTouches().length", "0"},
      {"var t1 = new cc.Touch(), t2 = new cc.Touch(); t1.setTouchInfo(1, 0, 0); t2.setTouchInfo(2, 0, 0);"
       "te.setTouches([t1, t2]);"
       "var got = te.getTouches(); [got.length, got[0] === t1, got[1] === t2].join()",
       "2,true,true"},
      // A list holding anything but touches is refused, naming it; the touches stay.
      {"te.setTouches([t1, 5, {}, null, t2, 'x', new cc.Node()])",
       "<threw: js_cocos2dx_EventTouch_setTouches : Error processing arguments: element 1 of the list is not a "
       "cc.Touch>"},
      {"var holes = [t2]; holes[3] = t1; te.setTouches(holes)",
       "<threw: js_cocos2dx_EventTouch_setTouches : Error processing arguments: element 1 of the list is not a "
       "cc.Touch>"},
      // an element that cannot be read fails the call with its error
      {"var sly = [t1]; Object.defineProperty(sly, 1, { get: function () { throw new Error('no'); } });"
       "sly.push(t2); te.setTouches(sly)",
       "<threw: no>"},
      {"te.getTouches().map(describe).join(' ')", "1@0,320 2@0,320"},
      {"te.getTouches(1)",
       "<threw: js_cocos2dx_EventTouch_getTouches : wrong number of arguments: 1, was expecting 0>"},
      {"te.setTouches()",
       "<threw: js_cocos2dx_EventTouch_setTouches : wrong number of arguments: 0, was expecting 1>"},
      {"cc.EventTouch.prototype.getTouches.call(new cc.Event(0))",
       "<threw: js_cocos2dx_EventTouch_getTouches : Invalid Native Object>"},
      {"cc.EventTouch.prototype.setTouches.call({}, [])",
       "<threw: js_cocos2dx_EventTouch_setTouches : Invalid Native Object>"},
      {"te.setTouches([]); te.getTouches().length", "0"},
  });
  EXPECT_EQ(evalError("te.setTouches(5)"), "<uncatchable>");
  // Looking like an array is not enough: this object has a length and a touch at 0, and is still
  // refused.
  EXPECT_EQ(evalError("te.setTouches({length: 1, 0: t1})"), "<uncatchable>");
}

TEST_F(Events, ATouchEventKeepsItsTouchesAlive) {
  // new gives the event one reference, which the release at the end of the test gives back.
  auto* held = new cocos2d::EventTouch();  // this test's reference
  expose("held", held);
  // The touch is only autoreleased: after the drain the event's reference is its last.
  evalText("var t = new cc.Touch(); t.setTouchInfo(4, 1, 2); held.setTouches([t]);");
  drainPool();
  // The && chain yields the id only when both checks before it hold; a lost touch or a different
  // object would give 'false' and not '4'.
  EXPECT_EQ(evalText("__isObjectValid(t) && held.getTouches()[0] === t && t.getID()"), "4");
  // Replacing the list drops the last reference, so the touch is destroyed at once. Its script
  // object t remains but is no longer valid.
  held->setTouches({});
  EXPECT_EQ(evalText("__isObjectValid(t)"), "false");
  held->release();
}

// The create functions of the five listener classes and the three delegate functions are read-only
// and not enumerable. The touch list methods do show up in enumeration but cannot be deleted.
TEST_F(Events, RegistrarDefinesTheInputFunctionsWithTheirAttributes) {
  // Each create is listed as length:writable:enumerable:configurable. cc.EventKeyboard.prototype
  // owns nothing but constructor and __nativeObj, so its events get getType from
  // cc.Event.prototype.
  expectCases({
      {"['EventListenerTouchOneByOne', 'EventListenerTouchAllAtOnce', 'EventListenerMouse',"
       " 'EventListenerKeyboard', 'EventListenerFocus'].map(function (n) {"
       "  var p = Object.getOwnPropertyDescriptor(cc[n], 'create');"
       "  return [p.value.length, p.writable, p.enumerable, p.configurable].join(':');"
       "}).join()",
       "0:false:false:false,0:false:false:false,0:false:false:false,0:false:false:false,"
       "0:false:false:false"},
      {"['registerTargetedDelegate', 'registerStandardDelegate', 'unregisterTouchDelegate']"
       ".map(function (n) {"
       "  var p = Object.getOwnPropertyDescriptor(cc, n); return [p.writable, p.enumerable].join(':');"
       "}).join()",
       "false:false,false:false,false:false"},
      {"['getTouches', 'setTouches'].map(function (n) {"
       "  var p = Object.getOwnPropertyDescriptor(cc.EventTouch.prototype, n);"
       "  return [p.value.length, p.enumerable, p.configurable].join(':');"
       "}).join()",
       "0:true:false,0:true:false"},
      {"typeof cc.EventKeyboard + ' ' + Object.getOwnPropertyNames(cc.EventKeyboard.prototype).sort().join()",
       "function __nativeObj,constructor"},
      {"[typeof cc.EventListenerAcceleration.create, typeof cc.EventListenerCustom.create,"
       " typeof cc.EventListenerTouchOneByOne.prototype.setSwallowTouches,"
       " typeof cc.EventMouse.prototype.getLocationX, typeof cc.EventMouse.prototype.getCursorX].join()",
       "function,function,function,function,undefined"},
  });
}

}  // namespace
