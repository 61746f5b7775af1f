// Listeners made by script hear the input that the window and the
// dispatcher deliver: their handlers get the right arguments and `this`, in
// priority order, with claiming and swallowing.
#include "EventCustom.h"
#include "events/EventAcceleration.h"
#include "events/EventFocus.h"
#include "events/EventKeyboard.h"
#include "events/EventMouse.h"
#include "input_fixture.h"
#include "ui/Widget.h"

using namespace cocos2d;

namespace {

using inputtest::InputTest;

// Two touches run through the window's entry points, and each handler notes its arguments. Heights
// are flipped against 320: window y 20 becomes 300 in getLocation(), while getLocationInView()
// keeps 10,20. The last number in each note is the event code: 0 began, 1 moved, 2 ended, 3
// cancelled.
TEST_F(InputTest, OneByOneHandlersGetTheTouchTheEventAndTheirListener) {
  evalText(
      "var l = cc.EventListenerTouchOneByOne.create();"
      "l.onTouchBegan = function (t, e) {"
      "  note('began ' + describe(t) + ' view ' + at(t.getLocationInView()) + ' ' +"
      "       (this === l) + ' ' + (e instanceof cc.EventTouch) + ' ' + e.getEventCode());"
      "  return true;"
      "};"
      "l.onTouchMoved = function (t, e) {"
      "  note('moved ' + describe(t) + ' prev ' + at(t.getPreviousLocation()) +"
      "       ' delta ' + at(t.getDelta()) + ' ' + e.getEventCode());"
      "};"
      "l.onTouchEnded = function (t, e) {"
      "  note('ended ' + describe(t) + ' start ' + at(t.getStartLocation()) + ' ' + e.getEventCode());"
      "};"
      "l.onTouchCancelled = function (t, e) { note('cancelled ' + describe(t) + ' ' + e.getEventCode()); };"
      "d.addEventListenerWithFixedPriority(l, 1);");
  // The window reports y down; scripts get scene points (y up in 320).
  begin({{1, 10, 20}});
  // The drag goes from window 10,20 to 15,30. In scene points that is 10,300 to 15,290, so the
  // delta is 5,-10: moving down the window makes y smaller.
  move({{1, 15, 30}});
  end({{1, 15, 30}});
  begin({{2, 40, 50}});
  // Touch 1 has already ended, so the cancel path needs a touch of its own, begun and claimed just
  // above.
  cancel({{2, 40, 50}});
  EXPECT_EQ(takeSeen(),
            "began 1@10,300 view 10,20 true true 0; "
            "moved 1@15,290 prev 10,300 delta 5,-10 1; "
            "ended 1@15,290 start 10,300 2; "
            "began 2@40,270 view 40,50 true true 0; "
            "cancelled 2@40,270 3");
}

// A claim is not read directly. It shows in what follows: moved and ended handlers hear a touch
// only if this listener claimed it at began, so a claim gives two "heard" notes, one for the move
// and one for the end.
TEST_F(InputTest, OnlyABeganHandlerThatAnswersTrueClaimsTheTouch) {
  struct Case {
    const char* began;  // body of onTouchBegan; null: no handler
    bool claims;
  };
  const Case cases[] = {
      {nullptr, false},
      {"return true;", true},
      {"throw new Error('began failed');", false},
      {"return 1;", false},  // only the boolean true claims
      {"return 'yes';", false},
      {"", false},
      {"return null;", false},
  };
  for (const Case& c : cases) {
    // The first case has a null body, so the trace is given a label in place of the pointer.
    SCOPED_TRACE(c.began ? c.began : "(no handler)");
    evalText("var l = cc.EventListenerTouchOneByOne.create();"
             "l.onTouchMoved = l.onTouchEnded = function () { note('heard'); };"
             "d.addEventListenerWithFixedPriority(l, 1);");
    // With a null body the property is never assigned, which tests a listener that has moved and
    // ended handlers but no began handler.
    if (c.began) {
      std::string src = std::string("l.onTouchBegan = function () { ") + c.began + " };";
      evalText(src.c_str());
    }
    // The same touch id serves every case. The end below closes it, so the next round can begin it
    // afresh.
    begin({{1, 1, 1}});
    move({{1, 2, 2}});
    end({{1, 2, 2}});
    EXPECT_EQ(takeSeen(), c.claims ? "heard; heard" : "");
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "a failed handler is reported and cleared";
    // The script variable l is overwritten in the next round, so the listener has to be removed
    // while l still names it. Left registered, a claiming listener would add its own notes to the
    // later cases.
    evalText("d.removeListener(l)");
  }
  // The error thrown by the third case must not be lost: its text has to appear in the binding log
  // even though the exception was cleared.
  EXPECT_NE(std::string(jsb_log_text()).find("began failed"), std::string::npos)
      << jsb_log_text();
}

// Four one-by-one listeners and one all-at-once listener hear the same taps. The answer table is
// read at call time, so a listener can stop claiming without getting a new handler. The one-by-one
// listeners hear a touch before the all-at-once listener does, and what is swallowed reaches
// neither the later ones nor that last one.
TEST_F(InputTest, PrioritiesOrderDeliveryAndASwallowingClaimHidesTheTouch) {
  evalText(
      "var answer = {};"
      "function named(name) {"
      "  var l = cc.EventListenerTouchOneByOne.create();"
      "  l.onTouchBegan = function () { note(name); return answer[name] !== false; };"
      "  answer[name] = true;"
      "  return l;"
      "}"
      "var n = new cc.Node(); root.addChild(n);"
      "var late = named('+3'), early = named('-2'), mid = named('+1'), scene = named('node');"
      "d.addEventListenerWithFixedPriority(late, 3);"
      "d.addEventListenerWithFixedPriority(early, -2);"
      "d.addEventListenerWithFixedPriority(mid, 1);"
      "d.addEventListenerWithSceneGraphPriority(scene, n);"
      "var all = cc.EventListenerTouchAllAtOnce.create();"
      "all.onTouchesBegan = function (ts) { note('all ' + ts.map(describe).join(' ')); };"
      "d.addEventListenerWithFixedPriority(all, 5);");
  // The listener on the node takes its turn between the negative and the positive priorities,
  // although it was added last of the four. All four claim here, but none swallows, so the touch
  // goes on to the end.
  tap(1, 10, 20);
  EXPECT_EQ(takeSeen(), "-2; node; +1; +3; all 1@10,300");

  evalText("mid.setSwallowTouches(true)");
  EXPECT_EQ(evalText("mid.isSwallowTouches()"), "true");
  // The listeners at -2 and on the node come before +1 and have already heard the touch when it is
  // swallowed. Only +3 and the all-at-once listener lose it.
  tap(2, 10, 20);
  EXPECT_EQ(takeSeen(), "-2; node; +1") << "the claim of +1 swallows the touch";

  evalText("answer['+1'] = false");  // a swallower that does not claim hides nothing
  tap(3, 10, 20);
  EXPECT_EQ(takeSeen(), "-2; node; +1; +3; all 3@10,300");

  // Priority 4 moves this listener from the front to behind +3. The listener at +1 still swallows
  // but still answers false, so the touch gets as far as the new position.
  evalText("d.setPriority(early, 4)");
  tap(4, 10, 20);
  EXPECT_EQ(takeSeen(), "node; +1; +3; -2; all 4@10,300");
}

// The window sends several points in one call, and the handler gets them as one array. Comparing
// e.getTouches()[1] with ts[1] shows that, during the call, a native touch has a single script
// object however it is reached. The script keeps ts[0] to test it after the call.
TEST_F(InputTest, AllAtOnceHandlersGetAnArrayOfTouchesThatIsReleasedAfterwards) {
  evalText(
      "var kept = null;"
      "var all = cc.EventListenerTouchAllAtOnce.create();"
      "all.onTouchesBegan = function (ts, e) {"
      "  kept = ts[0];"
      "  note('began ' + ts.map(describe).join(' ') + ' ' + (e.getTouches()[1] === ts[1]) +"
      "       ' ' + (this === all));"
      "};"
      "all.onTouchesMoved = function (ts) { note('moved ' + ts.map(describe).join(' ')); };"
      "all.onTouchesEnded = function (ts) { note('ended ' + ts.map(describe).join(' ')); };"
      "d.addEventListenerWithFixedPriority(all, 1);");
  begin({{1, 10, 20}, {2, 30, 40}});
  // Only touch 2 moved, so the array has one entry and not both touches that are down. Window y 45
  // gives 275.
  move({{2, 35, 45}});
  end({{1, 10, 20}, {2, 35, 45}});
  EXPECT_EQ(takeSeen(),
            "began 1@10,300 2@30,280 true true; moved 2@35,275; ended 1@10,300 2@35,275");
  // The touch objects made for the call are not bound any more.
  EXPECT_EQ(evalError("kept.getID()"), "js_cocos2dx_Touch_getID : Invalid Native Object");
}

// These events are built in the test and handed straight to the dispatcher, so no window call is
// involved. Each handler notes its arguments and, for mouse and keyboard, whether `this` is the
// listener.
TEST_F(InputTest, MouseKeyboardAndFocusEventsReachTheirHandlers) {
  auto* lost = ui::Widget::create();
  auto* gained = ui::Widget::create();
  // The tags tell the two widgets apart in the focus notes, since the handler prints getTag() of
  // each argument.
  lost->setTag(1);
  gained->setTag(2);
  // No widget class is registered in the core: the widgets get node objects.
  jsb_make_bound_object(cx(), lost, jsb_class_record_of<Node>());
  jsb_make_bound_object(cx(), gained, jsb_class_record_of<Node>());
  expose("lost", static_cast<Node*>(lost));
  expose("gained", static_cast<Node*>(gained));
  evalText(
      "var mouse = cc.EventListenerMouse.create();"
      "['onMouseDown', 'onMouseUp', 'onMouseMove', 'onMouseScroll'].forEach(function (name) {"
      "  mouse[name] = function (e) {"
      "    note(name + ' ' + e.getButton() + ' ' + e.getLocationX() + ',' + e.getLocationY() +"
      "         ' ' + at(e.getLocation()) + ' ' + e.getScrollY() + ' ' + (this === mouse));"
      "  };"
      "});"
      "var keys = cc.EventListenerKeyboard.create();"
      "keys._onKeyPressed = function (code, e) {"
      "  note('pressed ' + code + ' ' + (e instanceof cc.EventKeyboard) + ' ' + (this === keys));"
      "};"
      "keys._onKeyReleased = function (code) { note('released ' + code); };"
      "var focus = cc.EventListenerFocus.create();"
      "focus.onFocusChanged = function (a, b) {"
      "  note('focus ' + (a && a.getTag()) + ' ' + (b && b.getTag()) + ' ' + (a === lost));"
      "};"
      "[mouse, keys, focus].forEach(function (l) { d.addEventListenerWithFixedPriority(l, 1); });");

  const EventMouse::MouseEventType types[] = {
      EventMouse::MouseEventType::MOUSE_DOWN, EventMouse::MouseEventType::MOUSE_UP,
      EventMouse::MouseEventType::MOUSE_MOVE, EventMouse::MouseEventType::MOUSE_SCROLL};
  // Each event lives on the stack for one round only. A script object still bound to its address
  // would point at a dead event, and the next round could reuse that address, so the lookup by
  // pointer has to find nothing.
  for (auto type : types) {
    EventMouse event(type);
    event.setMouseButton(1);
    // getLocationX() and getLocationY() give back 10 and 20 as set, while getLocation() flips the
    // height to 320 - 20 = 300.
    event.setCursorPosition(10, 20);
    // The scroll value is set for all four types, so the handlers can share one body and note the
    // same -3.
    event.setScrollData(0, -3);
    dispatcher->dispatchEvent(&event);
    EXPECT_EQ(jsb_find_proxy_by_native(&event), nullptr) << "the event object was released";
  }
  EXPECT_EQ(takeSeen(),
            "onMouseDown 1 10,20 10,300 -3 true; onMouseUp 1 10,20 10,300 -3 true; "
            "onMouseMove 1 10,20 10,300 -3 true; onMouseScroll 1 10,20 10,300 -3 true");

  // The second argument picks the handler: true reaches _onKeyPressed, false reaches
  // _onKeyReleased. The key code arrives in script as a plain number.
  EventKeyboard press(static_cast<EventKeyboard::KeyCode>(65), true);
  EventKeyboard release(static_cast<EventKeyboard::KeyCode>(13), false);
  dispatcher->dispatchEvent(&press);
  dispatcher->dispatchEvent(&release);
  EXPECT_EQ(takeSeen(), "pressed 65 true true; released 13");

  // A focus event made by script reaches the handler with the widgets' objects.
  evalText("d.dispatchEvent(new cc.EventFocus(lost, gained))");
  // A missing widget arrives as null. The handler's `a && a.getTag()` then notes null, and the
  // comparison with lost is false.
  EventFocus fromNothing(nullptr, gained);
  dispatcher->dispatchEvent(&fromNothing);
  EXPECT_EQ(takeSeen(), "focus 1 2 true; focus null 2 false");
}

// What `this` is depends on how the listener was made: the constructor for a callback given to the
// static create(), the listener itself for one given to init(), and the dispatcher for one given
// to addCustomListener().
TEST_F(InputTest, AccelerationAndCustomCallbacksGetTheirArgumentsAndThis) {
  evalText(
      "var got = [];"
      "var acc = cc.EventListenerAcceleration.create(function (a, e) {"
      "  got.push(a);"
      "  note([a.x, a.y, a.z, a.timestamp].join() + ' ' + (e instanceof cc.EventAcceleration) +"
      "       ' ' + (this === cc.EventListenerAcceleration));"
      "});"
      "d.addEventListenerWithFixedPriority(acc, 1);"
      "var reading = new cc.EventAcceleration({x: 1, y: 2, z: 3, timestamp: 4});"
      "d.dispatchEvent(reading); d.dispatchEvent(reading);"
      "got[0].x = 9;"
      "note('distinct ' + (got[0] !== got[1]) + ' ' + got[1].x);"
      "var own = new cc.EventListenerAcceleration();"
      "note('init ' + own.init(function () { note('own ' + (this === own)); }));"
      "d.removeListener(acc);"
      "d.addEventListenerWithFixedPriority(own, 1);"
      "d.dispatchEvent(reading);");
  // The same reading is sent twice, yet each call gets its own acceleration object: writing 9 to
  // got[0].x leaves got[1].x at 1. The first listener is removed before the third dispatch, so
  // only "own true" follows.
  EXPECT_EQ(takeSeen(), "1,2,3,4 true true; 1,2,3,4 true true; distinct true 1; init true; own true");

  // A custom event made by script arrives as the same object, with what the
  // script put on it; one the engine made gets an object of its own.
  evalText(
      "var custom = d.addCustomListener('game_event', function (e) {"
      "  note((e === mine) + ' ' + e.tag + ' ' + e.getEventName() + ' ' + (this === d));"
      "});"
      "var mine = new cc.EventCustom('game_event'); mine.tag = 'mine';"
      "d.dispatchEvent(mine); d.dispatchEvent(mine);"
      "d.addCustomListener(42, function (e) { note('number ' + e.getEventName()); });"
      "var byCreate = cc.EventListenerCustom.create(7, function (e) { note('create ' + e.getEventName()); });"
      "d.addEventListenerWithFixedPriority(byCreate, 1);");
  // The engine builds an event of its own for each of these calls, so the handler sees something
  // other than mine, with no tag. The names 42 and 7 were given as numbers in script and match the
  // strings "42" and "7".
  dispatcher->dispatchCustomEvent("game_event");
  dispatcher->dispatchCustomEvent("42");
  dispatcher->dispatchCustomEvent("7");
  EXPECT_EQ(takeSeen(),
            "true mine game_event true; true mine game_event true; "
            "false undefined game_event true; number 42; create 7");

  // One listener goes by event name and the other by object. The one for 42 is left alone and has
  // to go on hearing its event.
  evalText("d.removeCustomListeners('game_event'); d.removeListener(byCreate)");
  dispatcher->dispatchCustomEvent("game_event");
  dispatcher->dispatchCustomEvent("7");
  dispatcher->dispatchCustomEvent("42");
  EXPECT_EQ(takeSeen(), "number 42");
  evalText("d.removeAllListeners()");
  dispatcher->dispatchCustomEvent("42");
  EXPECT_EQ(takeSeen(), "");
}

// The handlers answer false, so no touch is claimed and each tap asks every active listener
// afresh. Node m is a child of n, which is what separates the plain calls from the recursive ones.
TEST_F(InputTest, TargetsPauseResumeAndRemoveTheirListeners) {
  evalText(
      "function named(name) {"
      "  var l = cc.EventListenerTouchOneByOne.create();"
      "  l.onTouchBegan = function () { note(name); return false; };"
      "  return l;"
      "}"
      "var n = new cc.Node(); root.addChild(n);"
      "var m = new cc.Node(); n.addChild(m);"
      "function listen() {"
      "  d.addEventListenerWithSceneGraphPriority(named('n'), n);"
      "  d.addEventListenerWithSceneGraphPriority(named('m'), m);"
      "}"
      "listen();"
      "d.addEventListenerWithFixedPriority(named('fixed'), 1);");
  // The steps build on each other and cannot be reordered. After the recursive removal only
  // "fixed" is left; the next step adds n and m again and then removes all three by type. That is
  // why the last step, which adds the two once more, expects "m n" without "fixed".
  struct Step {
    const char* script;
    const char* heard;
  };
  // Sorted: the order among scene-graph listeners is not what this shows.
  const Step steps[] = {
      {"", "fixed m n"},
      {"d.pauseTarget(n)", "fixed m"},
      {"d.resumeTarget(n, false)", "fixed m n"},
      {"d.pauseTarget(n, true)", "fixed"},
      {"d.resumeTarget(n, true)", "fixed m n"},
      {"d.setEnabled(false)", ""},
      {"d.setEnabled(true)", "fixed m n"},
      {"d.removeListeners(n)", "fixed m"},
      {"d.removeListeners(n, true)", "fixed"},
      {"listen(); d.removeListeners(1)", ""},  // every one-by-one listener
      {"listen(); d.removeListeners('1')", ""},
      {"listen(); d.removeListeners(2)", "m n"},  // all-at-once: none here
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.script);
    evalText(s.script);
    tap(1, 10, 10);
    // The notes are sorted in script before they are joined, so takeSeen() is not used here and
    // the log is emptied by hand.
    EXPECT_EQ(evalText("seen.sort().join(' ')"), s.heard);
    evalText("seen = []");
  }
  EXPECT_EQ(evalText("d.isEnabled()"), "true");
}

}  // namespace
