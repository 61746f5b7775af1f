// Input events into the handlers of a listener's script object, and the
// release of the touch and event objects made for them.
#include <functional>

#include "EventListener.h"
#include "events/EventKeyboard.h"
#include "events/EventListenerTouch.h"
#include "events/EventMouse.h"
#include "events/EventTouch.h"
#include "events_fixture.h"

using namespace cocos2d;

namespace {

// Feeds touch, mouse, keyboard and focus events to the core's dispatch calls and checks which
// script handler ran, with what arguments, and which script objects survive. SetUp gives one
// listener a recording handler per event name; a handler writes a description of its arguments
// into the script array `seen` and keeps them in `stored`. A test dispatches from C++, drains
// `seen` through takeSeen and asks through bound whether a native still has a script object.
class Input : public evtest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    listener = make<EventListenerTouchOneByOne>();
    touch = make<Touch>();
    touch->setTouchInfo(7, 1, 2);
    other = make<Touch>();
    other->setTouchInfo(8, 3, 4);
    touchEvent = make<EventTouch>();
    // The event keeps this type throughout; the handler is picked by the code passed to the
    // dispatch call, so code 4 with this same object still ends in onMouseScroll.
    mouseEvent = make<EventMouse>(EventMouse::MouseEventType::MOUSE_DOWN);
    keyEvent = make<EventKeyboard>();
    lost = make<ui::Widget>();
    lost->setTag(1);
    gained = make<ui::Widget>();
    gained->setTag(2);
    // No widget class is registered yet: the widgets get node objects.
    jsb_make_bound_object(cx(), lost, jsb_class_record_of<Node>());
    jsb_make_bound_object(cx(), gained, jsb_class_record_of<Node>());
    expose("listener", static_cast<EventListener*>(listener));
    // The handler turns its arguments into text while it runs, because the touch and event objects
    // are no longer valid once the dispatch is over. It returns its own name, so the result slot
    // test can see whose answer arrived.
    evalText(
        "var seen = [], stored = [];"
        "function describe(v) {"
        "  if (Array.isArray(v)) return '[' + v.map(describe).join(' ') + ']';"
        "  if (v !== null && typeof v === 'object') return nativeTag(v);"
        "  return String(v);"
        "}"
        "function handler(name) {"
        "  return function () {"
        "    stored = Array.prototype.slice.call(arguments);"
        "    seen.push(name + '(' + stored.map(describe).join(', ') + ')');"
        "    return name;"
        "  };"
        "}"
        "['onTouchBegan', 'onTouchMoved', 'onTouchEnded', 'onTouchCancelled',"
        " 'onTouchesBegan', 'onTouchesMoved', 'onTouchesEnded', 'onTouchesCancelled',"
        " 'onMouseDown', 'onMouseUp', 'onMouseMove', 'onMouseScroll',"
        " '_onKeyPressed', '_onKeyReleased', 'onFocusChanged']"
        ".forEach(function (n) { listener[n] = handler(n); });");
  }

  // What the handlers saw since the last call.
  std::string takeSeen() {
    std::string s = evalText("seen.join('; ')");
    evalText("seen = []");
    return s;
  }

  bool bound(Ref* native) { return jsb_find_proxy_by_native(native) != nullptr; }

  EventListenerTouchOneByOne* listener = nullptr;
  Touch* touch = nullptr;
  Touch* other = nullptr;
  EventTouch* touchEvent = nullptr;
  EventMouse* mouseEvent = nullptr;
  EventKeyboard* keyEvent = nullptr;
  ui::Widget* lost = nullptr;
  ui::Widget* gained = nullptr;
};

TEST_F(Input, EachKindCallsItsHandlerAndReleasesTheObjectsItMade) {
  struct Case {
    const char* name;
    std::function<bool()> dispatch;
    const char* seen;
    bool result;
    const char* stillBound;  // the arguments that stay bound afterwards
  };
  // The lambdas below capture this rooted handle by reference, so it has to outlive the table, and
  // it stays correct if a collection moves the script object between cases.
  JS::RootedObject delegate(cx(), objectOf(listener));
  // Touch code 4 has no handler name, so nothing is called and the answer is false; an empty touch
  // list still reaches the handler, as an empty array. The widgets of the focus cases were bound
  // in SetUp, not by the dispatch, so they stay bound.
  const Case cases[] = {
      {"touch began", [&] { return core()->dispatchTouchEvent(listener, 0, touch, touchEvent); },
       "onTouchBegan(touch 7, event touch)", true, ""},
      {"touch cancelled", [&] { return core()->dispatchTouchEvent(listener, 3, touch, touchEvent); },
       "onTouchCancelled(touch 7, event touch)", true, ""},
      {"touch code without handler", [&] { return core()->dispatchTouchEvent(listener, 4, touch, touchEvent); },
       "", false, ""},
      {"touches moved",
       [&] { return core()->dispatchTouchesEvent(listener, 1, {touch, other}, touchEvent); },
       "onTouchesMoved([touch 7 touch 8], event touch)", true, ""},
      {"no touches", [&] { return core()->dispatchTouchesEvent(listener, 2, {}, touchEvent); },
       "onTouchesEnded([], event touch)", true, ""},
      {"mouse down", [&] { return core()->dispatchMouseEvent(listener, 1, mouseEvent); },
       "onMouseDown(event mouse)", true, ""},
      {"mouse scroll", [&] { return core()->dispatchMouseEvent(listener, 4, mouseEvent); },
       "onMouseScroll(event mouse)", true, ""},
      {"mouse code 0", [&] { return core()->dispatchMouseEvent(listener, 0, mouseEvent); }, "", false, ""},
      {"mouse code 5", [&] { return core()->dispatchMouseEvent(listener, 5, mouseEvent); }, "", false, ""},
      {"key pressed", [&] { return core()->dispatchKeyboardEvent(listener, 65, true, keyEvent); },
       "_onKeyPressed(65, event keyboard)", true, ""},
      {"key released", [&] { return core()->dispatchKeyboardEvent(listener, 13, false, keyEvent); },
       "_onKeyReleased(13, event keyboard)", true, ""},
      {"focus", [&] { return core()->dispatchFocusEvent(listener, lost, gained); },
       "onFocusChanged(widget 1, widget 2)", true, "widget 1,widget 2"},
      {"focus from nothing", [&] { return core()->dispatchFocusEvent(listener, nullptr, gained); },
       "onFocusChanged(null, widget 2)", true, "widget 2"},
      {"touch delegate", [&] { return core()->callTouchDelegate(2, touch, delegate); },
       "onTouchEnded(touch 7)", true, ""},
      {"touches delegate", [&] { return core()->callTouchesDelegate(0, {other}, delegate); },
       "onTouchesBegan([touch 8])", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.dispatch(), c.result);
    EXPECT_EQ(takeSeen(), c.seen);
    for (Ref* temporary : {static_cast<Ref*>(touch), static_cast<Ref*>(other),
                           static_cast<Ref*>(touchEvent), static_cast<Ref*>(mouseEvent),
                           static_cast<Ref*>(keyEvent)}) {
      EXPECT_FALSE(bound(temporary));
    }
    // The same check from the script side. Null has to be excluded first because its typeof is
    // also 'object'; in the focus from nothing, null and widget 2 shrink to "widget 2".
    EXPECT_EQ(evalText("stored.filter(function (o) { return o !== null && typeof o === 'object'"
                       " && __isObjectValid(o); }).map(describe).join()"),
              c.stillBound);
    // A case that calls no handler does not overwrite `stored`, so without this it would look at
    // the arguments of the case before.
    evalText("stored = []");
  }
}

TEST_F(Input, TheHandlersAnswerReachesTheResultSlot) {
  JSAutoRealm realm(cx(), global());
  // One slot serves all four calls. Each handler returns a different name, so a call that left the
  // slot untouched would show the previous name and fail.
  JS::RootedValue result(cx());
  EXPECT_TRUE(core()->dispatchTouchEventWithResult(listener, 1, touch, touchEvent, &result));
  EXPECT_EQ(jstest::toUtf8(cx(), result), "onTouchMoved");
  JS::RootedObject o(cx(), objectOf(listener));
  EXPECT_TRUE(core()->callTouchDelegateWithResult(0, touch, o, &result));
  EXPECT_EQ(jstest::toUtf8(cx(), result), "onTouchBegan");
  EXPECT_TRUE(core()->dispatchMouseEventWithResult(listener, 3, mouseEvent, &result));
  EXPECT_EQ(jstest::toUtf8(cx(), result), "onMouseMove");
  EXPECT_TRUE(core()->dispatchTouchesEventWithResult(listener, 3, {touch}, touchEvent, &result));
  EXPECT_EQ(jstest::toUtf8(cx(), result), "onTouchesCancelled");
}

TEST_F(Input, AStoredTouchIsInvalidAfterTheDispatch) {
  // Validity is sampled during the call and joined with &&, so the single entry "true" means that
  // both the touch and the event were usable while the handler ran; `kept` carries the touch out
  // past the release.
  evalText("var kept; listener.onTouchBegan = function (t, e) { kept = t;"
           " seen.push(__isObjectValid(t) && __isObjectValid(e)); return true; };");
  EXPECT_TRUE(core()->dispatchTouchEvent(listener, 0, touch, touchEvent));
  EXPECT_EQ(takeSeen(), "true");
  EXPECT_EQ(evalText("__isObjectValid(kept)"), "false");
  // The next dispatch makes a new object for the same touch.
  EXPECT_TRUE(core()->dispatchTouchEvent(listener, 0, touch, touchEvent));
  EXPECT_EQ(evalText("kept === stored[0]"), "false");
}

// A failing handler returns false and leaves nothing pending; the objects are
// released all the same.
TEST_F(Input, FailedOrMissingHandlers) {
  struct Case {
    const char* setup;
    const char* logged;  // part of the reported error, "" when nothing fails
  };
  // Null and 5 are treated as handlers and fail with a logged error, while an undefined or deleted
  // property counts as no handler and stays silent. Both kinds make the dispatch answer false.
  const Case cases[] = {
      {"listener.onTouchBegan = function () { throw new Error('handler broke'); }", "handler broke"},
      {"listener.onTouchBegan = null", "is not a function"},
      {"listener.onTouchBegan = 5", "is not a function"},
      {"listener.onTouchBegan = undefined", ""},
      {"delete listener.onTouchBegan", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    evalText(c.setup);
    // Logging an empty message blanks the text that jsb_log_text returns, so the error of the case
    // before cannot satisfy or spoil the checks below.
    jsb_log_format("%s", "");
    EXPECT_FALSE(core()->dispatchTouchEvent(listener, 0, touch, touchEvent));
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
    EXPECT_NE(std::string(jsb_log_text()).find(c.logged), std::string::npos) << jsb_log_text();
    // Searching for "" succeeds in any text, so the check above proves nothing for the silent
    // cases; they need this exact comparison.
    if (!*c.logged) {
      EXPECT_STREQ(jsb_log_text(), "");
    }
    EXPECT_FALSE(bound(touch));
    EXPECT_FALSE(bound(touchEvent));
  }
  evalText("listener.onTouchesBegan = function () { throw new Error('many'); }");
  JS::RootedObject o(cx(), objectOf(listener));
  EXPECT_TRUE(core()->callTouchesDelegate(0, {touch}, o)) << "delegates always answer true";
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
}

TEST_F(Input, OwnerWithoutScriptObject) {
  auto* stranger = make<EventListenerTouchOneByOne>();
  // Bound in advance so that the outcome can be seen: a touch that was never bound would pass the
  // check below even if the dispatch released nothing.
  jsb_make_bound_object(cx(), touch, jsb_class_record_of<Touch>());
  jsb_make_bound_object(cx(), keyEvent, jsb_class_record_of<Event>());
  EXPECT_FALSE(core()->dispatchTouchEvent(stranger, 0, touch, touchEvent));
  EXPECT_FALSE(bound(touch)) << "released although nobody was called";
  EXPECT_FALSE(core()->dispatchKeyboardEvent(stranger, 65, true, keyEvent));
  EXPECT_TRUE(bound(keyEvent)) << "a keyboard event's binding is left as it was";
  EXPECT_FALSE(core()->dispatchFocusEvent(stranger, lost, gained));
  EXPECT_FALSE(core()->dispatchTouchesEvent(nullptr, 0, {touch}, touchEvent));
  EXPECT_EQ(takeSeen(), "");
}

// Touch events of nodes arrive through the engine's event records.
TEST_F(Input, EngineTouchEventsReachTheNodesHandlers) {
  // The handlers return nothing and the dispatch still answers 1, so the number says that a
  // handler ran, not what it returned.
  Node* n = nativeOf<Node>("var n = new cc.Node(); n.setTag(3);"
                           "n.onTouchEnded = function (t, e) { seen.push('ended ' + describe(t)); };"
                           "n.onTouchesBegan = function (ts) { seen.push('began ' + describe(ts)); }; n");
  TouchScriptData one{2, static_cast<Ref*>(n), touch, touchEvent};
  ScriptEvent touchEventRecord{kTouchEvent, &one};
  EXPECT_EQ(core()->dispatchEngineEvent(&touchEventRecord), 1);
  std::vector<Touch*> touches{touch, other};
  TouchesScriptData many{0, static_cast<Ref*>(n), &touches, touchEvent};
  ScriptEvent touchesEventRecord{kTouchesEvent, &many};
  EXPECT_EQ(core()->dispatchEngineEvent(&touchesEventRecord), 1);
  // Code 3 stands for onTouchesCancelled, which the node does not define, so the answer is 0 and
  // `seen` gets no third entry.
  TouchesScriptData unhandled{3, static_cast<Ref*>(n), &touches, touchEvent};
  ScriptEvent unhandledRecord{kTouchesEvent, &unhandled};
  EXPECT_EQ(core()->dispatchEngineEvent(&unhandledRecord), 0);
  EXPECT_EQ(takeSeen(), "ended touch 7; began [touch 7 touch 8]");
  EXPECT_FALSE(bound(touch));
}

// The touch tables start at code 0 and the mouse table at 1, so one number can mean different
// things: 3 is onTouchCancelled for a touch but onMouseMove for the mouse. Codes outside a table,
// such as -1 and 5, give an empty name.
TEST(HandlerNames, ByCode) {
  const struct {
    int code;
    const char* touch;
    const char* touches;
    const char* mouse;
  } rows[] = {
      {-1, "", "", ""},
      {0, "onTouchBegan", "onTouchesBegan", ""},
      {1, "onTouchMoved", "onTouchesMoved", "onMouseDown"},
      {2, "onTouchEnded", "onTouchesEnded", "onMouseUp"},
      {3, "onTouchCancelled", "onTouchesCancelled", "onMouseMove"},
      {4, "", "", "onMouseScroll"},
      {5, "", "", ""},
  };
  for (auto r : rows) {
    EXPECT_EQ(jsb_touch_callback_name(r.code), r.touch) << r.code;
    EXPECT_EQ(jsb_touches_callback_name(r.code), r.touches) << r.code;
    EXPECT_EQ(jsb_mouse_callback_name(r.code), r.mouse) << r.code;
  }
}

}  // namespace
