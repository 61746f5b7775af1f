// Controls in the running scene, touched through the dispatcher.
#include "Director.h"
#include "Scheduler.h"
#include "Touch.h"
#include "events/EventListenerTouch.h"
#include "controls_fixture.h"
#include "extension/cocos-ext.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

class ControlTouches : public controltest::ControlsTest {
 protected:
  // The mask 511 has the nine event bits from 1 to 256 set, so each event the button sends is
  // noted as its number.
  void SetUp() override {
    ControlsTest::SetUp();
    // A 48-wide button centred on the window's middle (240, 160).
    evalText(
        "var b = cc.ControlButton.create('', 'Arial', 12); b.setPosition(240, 160); root.addChild(b);"
        "function ev(sender, e) { note(e); }"
        "b.addTargetWithActionForControlEvents(null, ev, 511);");
  }
};

// The numbers are the event bits: 1 down, 2 drag inside, 4 drag outside, 8 drag enter, 16 drag
// exit, 32 up inside, 64 up outside, 128 cancel.
TEST_F(ControlTouches, ButtonSendsTouchEvents) {
  tap(1, 240, 160);
  EXPECT_EQ(takeSeen(), "1; 32");

  begin(2, 240, 160);
  EXPECT_EQ(run("b.isPushed() + ' ' + b.getState() + ' ' + b.getScale().toFixed(1)"), "true 2 1.1");
  // The button covers x 216 to 264, so the four moves are a drag inside (2), an exit (16), a drag
  // outside (4) and an enter (8). The release is judged by its own position: it is outside, so it
  // sends 64 although the last move was inside.
  move(2, 245, 160);
  move(2, 400, 160);
  move(2, 410, 160);
  move(2, 240, 160);
  end(2, 400, 10);
  EXPECT_EQ(takeSeen(), "1; 2; 16; 4; 8; 64");
  EXPECT_EQ(run("b.isPushed() + ' ' + b.getState() + ' ' + b.getScale()"), "false 1 1");

  begin(3, 240, 160);
  cancel(3, 240, 160);
  EXPECT_EQ(takeSeen(), "1; 128");

  tap(4, 10, 10);
  EXPECT_EQ(takeSeen(), "") << "outside the button";
}

TEST_F(ControlTouches, DisabledHiddenOrDetachedButtonsIgnoreTouches) {
  // The steps build on each other. In the third, only the parent p is hidden and the button's own
  // flag stays on; showing p again brings the events back.
  const Case steps[] = {
      {"b.setEnabled(false)", ""},
      {"b.setEnabled(true); b.setVisible(false)", ""},
      {"b.setVisible(true); var p = new cc.Node(); root.addChild(p); b.removeFromParent(); p.addChild(b); p.setVisible(false)", ""},
      {"p.setVisible(true)", "1; 32"},
      {"b.removeFromParent()", ""},
  };
  for (const Case& step : steps) {
    evalText(step.src);
    tap(1, 240, 160);
    EXPECT_EQ(takeSeen(), step.expected) << step.src;
  }
}

// The touch listener swallows: a listener below the button sees nothing.
TEST_F(ControlTouches, ButtonSwallowsItsTouches) {
  int below = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&below](Touch*, Event*) { return ++below, true; };
  // Fixed priorities above 0 come after the scene graph's listeners, so the button gets each touch
  // first.
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  tap(1, 240, 160);
  EXPECT_EQ(takeSeen(), "1; 32");
  EXPECT_EQ(below, 0);
  // A touch beside the button does arrive, which proves that the listener was working when it
  // counted 0 above.
  tap(2, 10, 10);
  EXPECT_EQ(below, 1);
}

TEST_F(ControlTouches, SwitchSliderAndStepperFollowTouches) {
  // The button goes first because it sits on the same spot and would compete for the touches.
  evalText(
      "b.removeFromParent();"
      "function val(s) { note(s.getValue ? s.getValue().toFixed(2) : s.isOn()); }"
      "var sw = cc.ControlSwitch.create(spr(), spr(), spr(), spr()); sw.setPosition(240, 160); root.addChild(sw);"
      "sw.addTargetWithActionForControlEvents(null, val, 256);");
  tap(1, 240, 160);
  tap(2, 240, 160);
  EXPECT_EQ(takeSeen(), "false; true");

  // The slider spans 8 units: x 236..244 in the window.
  evalText(
      "sw.removeFromParent();"
      "var sl = cc.ControlSlider.create(spr(), spr(), spr()); sl.setPosition(240, 160); root.addChild(sl);"
      "sl.setMaximumAllowedValue(0.75);"
      "sl.addTargetWithActionForControlEvents(null, val, 256);");
  // 238 is 2 of 8 units along, so the value is 0.25. 243.9 would be 0.99 but is held at the
  // allowed 0.75, and the release notes that value once more.
  begin(1, 238, 160);
  move(1, 243.9f, 160);
  end(1, 243.9f, 160);
  EXPECT_EQ(takeSeen(), "0.25; 0.75; 0.75");

  // Minus and plus halves, 8 units each: x 232..240 and 240..248.
  evalText(
      "sl.removeFromParent();"
      "var st = cc.ControlStepper.create(spr(), spr()); st.setPosition(240, 160); root.addChild(st);"
      "st.addTargetWithActionForControlEvents(null, val, 256);");
  begin(1, 244, 160);
  EXPECT_EQ(takeSeen(), "1.00");
  // The scheduler is driven by hand, so the repeats do not depend on real time. The third update
  // comes after the release and must add nothing.
  Director::getInstance()->getScheduler()->update(0.16f);
  Director::getInstance()->getScheduler()->update(0.16f);
  end(1, 244, 160);
  Director::getInstance()->getScheduler()->update(0.16f);
  EXPECT_EQ(takeSeen(), "2.00; 3.00") << "repeats while held, stops on release";
  tap(2, 234, 160);
  EXPECT_EQ(takeSeen(), "2.00");
}

// Inside is tested in the parent's space, the location given in the control's.
TEST_F(ControlTouches, TouchInsideAndLocation) {
  // p adds 100 to the button's 140, which puts it at 240 in the scene, exactly under the touch.
  // Moved to 100, the button ends at 224 and the touch is outside.
  evalText("var p = new cc.Node(); p.setPosition(100, 0); root.addChild(p);"
           "b.removeFromParent(); b.setPosition(140, 160); p.addChild(b);"
           "var t = new cc.Touch();");
  auto* touch = nativeOf<Touch>("t");
  ASSERT_NE(touch, nullptr);
  touch->setTouchInfo(1, 240, 160);  // window y down: scene (240, 160)
  expectCases({
      {"b.isTouchInside(t)", "true"},
      {"var l = b.getTouchLocation(t); [l.x, l.y].join() === [b.getContentSize().width / 2, b.getContentSize().height / 2].join()", "true"},
      {"b.setPosition(100, 160); b.isTouchInside(t)", "false"},
      {"b.hasVisibleParents()", "true"},
      {"root.setVisible(false); var r = b.hasVisibleParents(); root.setVisible(true); r", "false"},
  });
}

}  // namespace
