// ccui.Widget's natives: the shapes and their messages, the table's edge
// cases, the two callback takers, and taps dispatched as scripts do it.
#include <vector>

#include "ui/CocosGUI.h"
#include "ui_fixture.h"

using namespace cocos2d;

namespace {

// Exercises the script-facing functions of ccui.Widget by evaluating script text and comparing the
// result, the thrown message or the log. Script globals carry the state: SetUp creates them after
// the base fixture has opened its scene, and later evaluations read and change them, so the order
// of rows and statements matters. The first tests cover error messages, properties, geometry,
// cloning and focus on widgets that mostly stay outside the scene. The touch tests put a button
// under the running root, dispatch touches at it, and compare the text its two listeners push into
// a shared script array. The last one swaps in a C++ layout as parent to record what the button
// passes upwards.
class WidgetNatives : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    evalText("var w = new ccui.Widget(); var b = new ccui.Button();");
  }
};

// Each message form once per shape, and whether the log heard of it.
TEST_F(WidgetNatives, ShapesReportTheirMessages) {
  // A row pairs one script call with the exact exception text expected from it. Rows are
  // independent of one another because a failing call changes nothing that a later row reads.
  struct Row {
    const char* src;
    const char* error;
    // True where the native also writes an error line to the log. In this table the bad-object and
    // bad-argument messages are logged, while the wrong-count messages reach the script as an
    // exception and leave no error line.
    bool logged;
  };
  // The order of checks shows in the second row: setActionTag.call(5) has both a bad receiver and
  // a missing argument, and the receiver is what gets reported. Object arguments fail in two ways:
  // a plain {} gives the bare "Invalid Native Object" with no function name, while null or a bound
  // object of the wrong class, such as a cc.Node, gives "Error processing arguments". The script
  // name _init reports itself as Widget_init.
  const Row rows[] = {
      // shape 1
      {"ccui.Widget.prototype.setActionTag.call({}, 1)",
       "js_cocos2dx_ui_Widget_setActionTag : Invalid Native Object", true},
      {"ccui.Widget.prototype.setActionTag.call(5)",
       "js_cocos2dx_ui_Widget_setActionTag : Invalid Native Object", true},
      {"ccui.Widget.prototype.isEnabled.call(new cc.Node())",  // bound, but no widget
       "js_cocos2dx_ui_Widget_isEnabled : Invalid Native Object", true},
      {"w.setActionTag()",
       "js_cocos2dx_ui_Widget_setActionTag : wrong number of arguments: 0, was expecting 1", false},
      {"w.setActionTag('x')", "js_cocos2dx_ui_Widget_setActionTag : Error processing arguments", true},
      {"w.setCallbackName(undefined)", "js_cocos2dx_ui_Widget_setCallbackName : Error processing arguments", true},
      {"w.setSizePercent(5)", "js_cocos2dx_ui_Widget_setSizePercent : Error processing arguments", true},
      {"w.findNextFocusedWidget(0, null)",
       "js_cocos2dx_ui_Widget_findNextFocusedWidget : Error processing arguments", true},
      {"w.findNextFocusedWidget(0, {})", "Invalid Native Object", true},
      {"w.dispatchFocusEvent(new cc.Node(), w)",
       "js_cocos2dx_ui_Widget_dispatchFocusEvent : Error processing arguments", true},
      {"w.setLayoutParameter(w)", "js_cocos2dx_ui_Widget_setLayoutParameter : Error processing arguments", true},
      {"w.propagateTouchEvent(0, w, null)",
       "js_cocos2dx_ui_Widget_propagateTouchEvent : Error processing arguments", true},
      {"w.addClickEventListener()",
       "js_cocos2dx_ui_Widget_addClickEventListener : wrong number of arguments: 0, was expecting 1", false},
      {"w.addClickEventListener(function () {}, 1)",
       "js_cocos2dx_ui_Widget_addClickEventListener : wrong number of arguments: 2, was expecting 1", false},
      {"ccui.Widget.prototype.addCCSEventListener.call({}, null)",
       "js_cocos2dx_ui_Widget_addCCSEventListener : Invalid Native Object", true},
      {"w._init(1)", "js_cocos2dx_ui_Widget_init : wrong number of arguments: 1, was expecting 0", false},
      // shape 3
      {"ccui.Widget.prototype.updateSizeAndPosition.call({})",
       "js_cocos2dx_ui_Widget_updateSizeAndPosition : Invalid Native Object", true},
      {"w.updateSizeAndPosition(5)", "js_cocos2dx_ui_Widget_updateSizeAndPosition : wrong number of arguments", false},
      {"w.updateSizeAndPosition({width: 1, height: 1}, 2)",
       "js_cocos2dx_ui_Widget_updateSizeAndPosition : wrong number of arguments", false},
      // shapes 4 and 5
      {"ccui.Widget.enableDpadNavigation()", "js_cocos2dx_ui_Widget_enableDpadNavigation : wrong number of arguments", false},
      {"ccui.Widget.create(1)", "js_cocos2dx_ui_Widget_create : wrong number of arguments", false},
  };
  // The logged flag is compared in both directions, so an unexpected error line fails a row just
  // as a missing one does. The message text is searched for in the log only when a line is
  // expected there.
  for (const Row& r : rows) {
    auto [error, log] = errorAndLog(r.src);
    EXPECT_EQ(error, r.error) << r.src;
    EXPECT_EQ(log.find("jsb: ERROR: File ") != std::string::npos, r.logged) << r.src << "\n" << log;
    if (r.logged) {
      EXPECT_NE(log.find(r.error), std::string::npos) << log;
    }
  }
  // A script subclass whose "ctor" never ran has no native.
  EXPECT_EQ(run("function S() {} S.prototype = Object.create(ccui.Widget.prototype); new S().isBright()"),
            "js_cocos2dx_ui_Widget_isBright : Invalid Native Object");
}

// The first row reads the defaults of a new widget and has to stay first, since the rows after it
// change the same w.
TEST_F(WidgetNatives, StateRoundTrips) {
  // Arguments follow script conversion: the string '7' becomes 7, 42.9 is cut to 42, and 12
  // becomes the text "12", which joined to 'Click' gives "12Click". Flags go by truthiness, so ''
  // turns touch off and {} turns it on. Position percent is compared through toFixed(2) because
  // 0.1 has no exact binary form and would not print as 0.1 after passing through a float.
  expectCases({
      {"[w.getAnchorPoint().x, w.getAnchorPoint().y, w.isEnabled(), w.isBright(),"
       " w.isTouchEnabled(), w.isSwallowTouches(), w.isPropagateTouchEvents(), w.isFocusEnabled(),"
       " w.isIgnoreContentAdaptWithSize(), w.getPositionType(), w.getSizeType(), w.getCallbackName()].join()",
       "0.5,0.5,true,true,false,true,true,true,true,0,0,"},
      {"w.setActionTag('7'); w.getActionTag()", "7"},
      {"w.setActionTag(42.9); w.getActionTag()", "42"},
      {"w.setTouchEnabled(''); w.isTouchEnabled()", "false"},
      {"w.setTouchEnabled({}); w.isTouchEnabled()", "true"},
      {"w.setCallbackName(12); w.setCallbackType('Click'); w.getCallbackName() + w.getCallbackType()", "12Click"},
      {"w.setFlippedX(1); w.setFlippedY(0); [w.isFlippedX(), w.isFlippedY()].join()", "true,false"},
      {"w.setPositionType(1); w.setSizeType(1); w.setBrightStyle(1); [w.getPositionType(), w.getSizeType()].join()",
       "1,1"},
      {"w.setSizePercent({x: 0.5, y: 0.25}); w.getSizePercent().y", "0.25"},
      {"w.setPositionPercent({x: 0.1, y: 0.2}); w.getPositionPercent().x.toFixed(2)", "0.10"},
      {"w.setHighlighted(true); w.isHighlighted()", "true"},
      {"w.setBright(false); w.isBright()", "false"},
      {"w.setUnifySizeEnabled(true); w.setLayoutComponentEnabled(true);"
       " [w.isUnifySizeEnabled(), w.isLayoutComponentEnabled()].join()",
       "true,true"},
      {"w.setSwallowTouches(false); w.setPropagateTouchEvents(false);"
       " [w.isSwallowTouches(), w.isPropagateTouchEvents()].join()",
       "false,false"},
      {"w._init()", "true"},
      {"ccui.Widget.enableDpadNavigation('yes')", "undefined"},
      {"ccui.Widget.create() instanceof ccui.Widget", "true"},
      {"w.getVirtualRenderer() === w", "true"},
  });
}

// The default anchor is the centre, so a 100x50 widget at (200, 100) spans 200 - 50 = 150 to 250
// across and 100 - 25 = 75 to 125 up. The hit test takes x 151 and refuses 149, one unit to either
// side of the left edge. With no clipping parent, even (0, 0) counts as contained.
TEST_F(WidgetNatives, BoundariesAndSizes) {
  // The percent rows resolve against the 400x200 parent first: half of it gives 200x100, and
  // (0.25, 1) gives position (100, 200). Passing {100, 50} replaces the parent's size for that
  // call: width 0.5 * 100 = 50, x 0.25 * 100 = 25, y 1 * 50 = 50. Later rows use v and k from
  // earlier ones, so they cannot be reordered.
  expectCases({
      {"var v = new ccui.Widget(); v.setContentSize(100, 50); v.setPosition(200, 100);"
       "[v.getLeftBoundary(), v.getRightBoundary(), v.getBottomBoundary(), v.getTopBoundary()].join()",
       "150,250,75,125"},
      {"var c = v.getCustomSize(); c.width + 'x' + c.height", "100x50"},
      {"v.getLayoutSize().width + ',' + v.getVirtualRendererSize().height", "100,50"},
      {"root.addChild(v); var p = v.getWorldPosition(); p.x + ',' + p.y", "200,100"},
      {"[v.hitTest({x: 151, y: 76}), v.hitTest({x: 149, y: 76}), v.isClippingParentContainsPoint({x: 0, y: 0})].join()",
       "true,false,true"},
      // Percent sizes and positions against a parent.
      {"var l = new ccui.Layout(); l.setContentSize(400, 200); var k = new ccui.Widget(); l.addChild(k);"
       "k.setSizeType(1); k.setSizePercent({x: 0.5, y: 0.5}); k.setPositionType(1);"
       "k.setPositionPercent({x: 0.25, y: 1}); k.updateSizeAndPosition();"
       "[k.getContentSize().width, k.getContentSize().height, k.getPosition().x, k.getPosition().y].join()",
       "200,100,100,200"},
      {"k.updateSizeAndPosition({width: 100, height: 50});"
       "[k.getContentSize().width, k.getPosition().x, k.getPosition().y].join()",
       "50,25,50"},
  });
}

// Two rules meet here. A native object returned twice gives the same script object, which is why
// === holds for the layout parameter. A clone comes back as the class of the object it was made
// from, even when clone() is the inherited widget function.
TEST_F(WidgetNatives, ObjectResultsFollowTheDynamicClass) {
  // Cloning goes deep: the copy has a layout parameter of its own, of the same class but not the
  // same object, and a cloned parent gets a cloned child that is still a ccui.Text. The action tag
  // travels along too.
  expectCases({
      {"w.getLayoutParameter()", "null"},
      {"w.setLayoutParameter(new ccui.LinearLayoutParameter());"
       "w.getLayoutParameter() instanceof ccui.LinearLayoutParameter", "true"},
      {"w.getLayoutParameter() === w.getLayoutParameter()", "true"},
      {"var c = b.clone(); (c instanceof ccui.Button) + ' ' + (c !== b)", "true true"},
      {"new ccui.ListView().clone() instanceof ccui.ListView", "true"},
      {"w.setActionTag(9); w.clone().getActionTag()", "9"},
      {"w.clone().getLayoutParameter() instanceof ccui.LinearLayoutParameter", "true"},
      {"w.clone().getLayoutParameter() !== w.getLayoutParameter()", "true"},
      {"var parent = new ccui.Layout(); parent.addChild(new ccui.Text());"
       "parent.clone().getChildren()[0] instanceof ccui.Text", "true"},
  });
}

// Focus belongs to the widgets as a whole, not to one of them: w, which takes no part in the
// exchange, still reports z as the focused widget.
TEST_F(WidgetNatives, FocusMovesBetweenWidgets) {
  // onFocusChange takes the loser first and the winner second, so (z, a) hands focus back to a.
  // That state feeds the two searches after it: a is focused but has no layout above it, so the
  // current focus is returned, while z is not focused and gives back the widget it was passed.
  // Clearing the flag on both widgets at the end leaves null as the current focus, so no widget of
  // this test stays registered there.
  expectCases({
      {"var a = new ccui.Widget(), z = new ccui.Widget(); a.requestFocus();"
       "[a.isFocused(), a.getCurrentFocusedWidget() === a].join()", "true,true"},
      {"z.requestFocus(); [a.isFocused(), z.isFocused(), w.getCurrentFocusedWidget() === z].join()",
       "false,true,true"},
      {"a.onFocusChange(z, a); [a.isFocused(), z.isFocused()].join()", "true,false"},
      {"a.findNextFocusedWidget(0, z) === a.getCurrentFocusedWidget()", "true"},  // no layout above
      {"z.findNextFocusedWidget(3, a) === a", "true"},                          // not focused
      {"var heard = []; var fl = cc.EventListenerFocus.create();"
       "fl.onFocusChanged = function (lost, got) { heard.push((lost === a) + '>' + (got === z)); };"
       "dispatcher.addEventListenerWithFixedPriority(fl, 1); z.dispatchFocusEvent(a, z); heard.join()",
       "true>true"},
      {"a.setFocused(false); z.setFocused(false); a.getCurrentFocusedWidget()", "null"},
  });
}

// ---- callbacks and taps ---------------------------------------------------------------

class WidgetTouches : public uitest::UiTest {
 protected:
  // The base SetUp must run first because the script adds b to root. Both listeners record their
  // this, the sender and what they were called with: the click listener notes its argument count,
  // the ccs listener the event number and its type. Entries therefore read like "click b b 1" or
  // "ccs b b 0 number".
  void SetUp() override {
    UiTest::SetUp();
    // A 100x50 button centred at (200, 100): x 150..250, y 75..125.
    evalText(
        "var seen = [];"
        "var b = new ccui.Button(); b.setContentSize(100, 50); b.setPosition(200, 100);"
        "b.setTouchEnabled(true); root.addChild(b);"
        "function who(o) { return o === b ? 'b' : String(o); }"
        "b.addClickEventListener(function (s) {"
        "  seen.push('click ' + who(this) + ' ' + who(s) + ' ' + arguments.length); });"
        "b.addCCSEventListener(function (s, t) {"
        "  seen.push('ccs ' + who(this) + ' ' + who(s) + ' ' + t + ' ' + typeof t); });");
  }
  // Reads and then empties the array, so an expectation covers just the events since the previous
  // call. Leaving a call out would make the next comparison see old entries as well.
  std::string takeSeen() {
    std::string s = evalText("seen.join('; ')");
    evalText("seen = []");
    return s;
  }
};

// Event numbers are 0 for began, 1 for moved, 2 for ended and 3 for cancelled.
TEST_F(WidgetTouches, ATapInsideReachesTheCallablesOnce) {
  // (160, 80) lies inside the button but away from its centre, so the positions read back below
  // must come from the touch and not from the widget. On release the ccs listener hears 2 before
  // the click listener runs.
  evalText("tap(1, 160, 80)");
  EXPECT_EQ(takeSeen(), "ccs b b 0 number; ccs b b 2 number; click b b 1");
  expectCases({
      {"[b.getTouchBeganPosition().x, b.getTouchEndPosition().y].join()", "160,80"},
      {"b.isHighlighted()", "false"},
  });
  // Moving out and ending outside: no click, the ending counts as cancelled.
  evalText("var t = touch(2, 200, 100, 0); touch(2, 400, 300, 1, t); touch(2, 400, 300, 2, t);");
  // The touch is ended with phase 2, yet the listener gets 3: the move to (400, 300) left the
  // button, which drops its highlight, and a release without highlight is treated as a cancel.
  EXPECT_EQ(takeSeen(), "ccs b b 0 number; ccs b b 1 number; ccs b b 3 number");
  EXPECT_EQ(evalText("[b.getTouchMovePosition().x, b.getTouchMovePosition().y].join()"), "400,300");
  // A cancelled touch.
  evalText("var c = touch(3, 200, 100, 0); touch(3, 200, 100, 3, c);");
  // The position stays inside the button, so what suppresses the click here is the cancel phase
  // alone.
  EXPECT_EQ(takeSeen(), "ccs b b 0 number; ccs b b 3 number");
}

// After the two near misses, a single condition is switched off before a tap and restored before
// the next check, so every silence has one cause.
TEST_F(WidgetTouches, TapsOutsideDisabledOrInvisibleMiss) {
  // Both points miss by one unit: x 149 against the left edge at 150, y 126 against the top edge
  // at 125.
  evalText("tap(1, 149, 100); tap(2, 200, 126);");
  EXPECT_EQ(takeSeen(), "");
  evalText("b.setEnabled(false); tap(3, 200, 100); b.setEnabled(true);");
  EXPECT_EQ(takeSeen(), "");
  evalText("b.setVisible(false); tap(4, 200, 100); b.setVisible(true);");
  EXPECT_EQ(takeSeen(), "");
  // Touch stays off after this tap and is turned on again in the next script, before the button
  // leaves the scene. Otherwise the silence there could be blamed on the flag.
  evalText("b.setTouchEnabled(false); tap(5, 200, 100);");
  EXPECT_EQ(takeSeen(), "");
  // Not in the running scene: the listener hears nothing.
  evalText("b.setTouchEnabled(true); b.retain(); b.removeFromParent(); tap(6, 200, 100);");
  // The retain before removeFromParent keeps the native button alive while it has no parent. The
  // matching release comes after addChild, once root holds it again.
  EXPECT_EQ(takeSeen(), "");
  // Back in it after a cleanup: the widget listens again.
  evalText("root.addChild(b); b.release(); tap(7, 200, 100);");
  // Both listeners are still attached and touch is still enabled, so leaving and re-entering the
  // scene costs the widget none of its settings.
  EXPECT_EQ(takeSeen(), "ccs b b 0 number; ccs b b 2 number; click b b 1");
}

// The layout covers 0..60 on both axes, while the child, 100x100 centred at (50, 50), covers
// 0..100. The point (80, 80) is therefore on the child but outside its parent. It also avoids b,
// which starts at x 150.
TEST_F(WidgetTouches, AClippingParentBoundsTheHit) {
  evalText(
      "var clip = new ccui.Layout(); clip.setAnchorPoint(0, 0); clip.setContentSize(60, 60);"
      "clip.setPosition(0, 0); root.addChild(clip);"
      "var inner = new ccui.Widget(); inner.setContentSize(100, 100); inner.setPosition(50, 50);"
      "inner.setTouchEnabled(true); clip.addChild(inner);"
      "inner.addClickEventListener(function () { seen.push('inner'); });");
  evalText("tap(1, 80, 80);");
  // With clipping off, the parent's bounds do not limit the child.
  EXPECT_EQ(takeSeen(), "inner");
  nativeOf<ui::Layout>("clip")->setClippingEnabled(true);
  evalText("tap(2, 80, 80); tap(3, 50, 50);");
  // The two taps leave a single entry: (80, 80) is now cut off by the parent, (50, 50) lies within
  // both.
  EXPECT_EQ(takeSeen(), "inner");
}

TEST_F(WidgetTouches, NonFunctionsClearTheCallablesWithoutError) {
  // Counted while the two listeners from SetUp are installed. Each wrapper keeps two roots, one
  // for the function and one for the widget, so clearing both must lower the count by 2 * 2 = 4.
  size_t before = roots("JSFunctionWrapper");
  // null, a number and a plain object all clear the listener and return undefined. The second
  // click row runs with the listener already gone, so clearing twice is accepted.
  expectCases({
      {"b.addClickEventListener(null)", "undefined"},
      {"b.addClickEventListener(5)", "undefined"},
      {"b.addCCSEventListener({})", "undefined"},
  });
  evalText("tap(1, 200, 100)");
  EXPECT_EQ(takeSeen(), "");
  EXPECT_EQ(roots("JSFunctionWrapper"), before - 4) << "both wrappers let go of function and widget";
}

// The exception ends at the native callback: it is logged and not passed on to the script that
// dispatched the tap. "after" shows this, since that script could not have pushed it if the error
// had come through.
TEST_F(WidgetTouches, AThrowingListenerIsReportedAndTheDispatchGoesOn) {
  evalText("b.addClickEventListener(function () { seen.push('threw'); throw new Error('bad click'); });");
  evalText("tap(1, 200, 100); seen.push('after');");
  // The log is captured before takeSeen evaluates further script.
  std::string out = jsb_log_text();
  EXPECT_EQ(takeSeen(), "ccs b b 0 number; ccs b b 2 number; threw; after");
  EXPECT_NE(out.find("bad click"), std::string::npos) << out;
  // An exception left pending on the context would surface in whatever script call came next.
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
}

// The running click function replaces the listener that holds it, so it has to survive until it
// returns. The new one is first called by the next tap: tap 1 gives "first", tap 2 gives "second".
TEST_F(WidgetTouches, AListenerMayReplaceItselfOrDropTheWidget) {
  evalText(
      "b.addClickEventListener(function () { seen.push('first');"
      "  b.addClickEventListener(function () { seen.push('second'); }); });"
      "tap(1, 200, 100); tap(2, 200, 100);");
  EXPECT_EQ(takeSeen(),
            "ccs b b 0 number; ccs b b 2 number; first; ccs b b 0 number; ccs b b 2 number; second");
  // The ccs listener runs before the click on release, so it can take the button off the tree in
  // between. The click still arrives, on a widget whose parent is already null. The new ccs
  // listener pushes nothing, which leaves one entry.
  evalText("b.addCCSEventListener(function (s, t) { if (t == 2) { b.removeFromParent(); } });"
           "b.addClickEventListener(function () { seen.push('gone ' + b.getParent()); });"
           "tap(3, 200, 100);");
  EXPECT_EQ(takeSeen(), "gone null");
}

// A layout that records the touch events its children hand it.
struct RecordingLayout : ui::Layout {
  // Events in order of arrival, stored as the same numbers that scripts pass and receive.
  std::vector<int> events;
  void interceptTouchEvent(TouchEventType event, ui::Widget* sender, Touch* touch) override {
    events.push_back(static_cast<int>(event));
    // Calling the base keeps the normal handling, so recording does not alter how the event
    // travels further up.
    Layout::interceptTouchEvent(event, sender, touch);
  }
};

TEST_F(WidgetTouches, APropagatingTouchReachesTheParentWidget) {
  auto* outer = make<RecordingLayout>();
  outer->setContentSize(Size(480, 320));
  // With a zero anchor and position, the layout's coordinates match those of root, and (200, 100)
  // still hits the button once it is moved inside.
  outer->setAnchorPoint(Vec2(0, 0));
  // Exposed as a plain ui::Widget because RecordingLayout is local to this test and none of the
  // fixture's registrars binds it.
  expose("outer", static_cast<ui::Widget*>(outer));
  evalText("root.addChild(outer); b.retain(); b.removeFromParent(); outer.addChild(b); b.release();"
           "tap(1, 200, 100);");
  // The tap also ran the button's own listeners. Their entries are not the subject here and are
  // thrown away.
  takeSeen();
  EXPECT_EQ(outer->events, (std::vector<int>{0, 2}));
  // Direct calls reach the parent as well: 1 goes up through propagateTouchEvent, 3 through the
  // button's interceptTouchEvent, which hands it to the widget above.
  evalText("b.propagateTouchEvent(1, b, new cc.Touch()); b.interceptTouchEvent(3, b, new cc.Touch());");
  EXPECT_EQ(outer->events, (std::vector<int>{0, 2, 1, 3}));
  // With the flag off, neither the tap nor a direct interceptTouchEvent call gets past the button,
  // so the record keeps its four entries.
  evalText("b.setPropagateTouchEvents(false); tap(2, 200, 100); b.interceptTouchEvent(3, b, new cc.Touch());");
  EXPECT_EQ(outer->events, (std::vector<int>{0, 2, 1, 3}));
  evalText("outer.removeAllChildren(); outer.removeFromParent();");
}

}  // namespace
