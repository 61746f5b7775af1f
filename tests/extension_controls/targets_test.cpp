// Script targets of control events: the registration matrix, the calls they
// make, what the engine sees, and the faults a script can hand them.
#include "controls_fixture.h"
#include "extension/cocos-ext.h"
#include "extension/control_targets.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

class ControlTargets : public controltest::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    evalText(
        "var c = cc.Control.create(), t = {name: 't'};"
        "function f(sender, ev) { note((this ? this.name : this) + ' f ' + ev + (sender === c ? ' c' : ' ?')); }"
        "function g(sender, ev) { note('g ' + ev); }");
  }
};

TEST_F(ControlTargets, RegistrationMatrix) {
  expectCases({
      {"c.addTargetWithActionForControlEvents(t, f, 1)", "undefined"},
      {"c.addTargetWithActionForControlEvents(t, f, 1); c.sendActionsForControlEvents(1)", "undefined"},
  });
  EXPECT_EQ(takeSeen(), "t f 1 c") << "a repeated registration does nothing";

  // Two masks: two registrations, each bit called in order, lowest bit first.
  evalText("c.addTargetWithActionForControlEvents(t, f, 3); c.addTargetWithActionForControlEvents(null, g, 2);"
           "c.sendActionsForControlEvents(3)");
  EXPECT_EQ(takeSeen(), "t f 1 c; t f 1 c; t f 2 c; g 2");

  evalText("c.removeTargetWithActionForControlEvents(t, f, 3); c.sendActionsForControlEvents(3)");
  EXPECT_EQ(takeSeen(), "t f 1 c; g 2") << "only the events-3 registration goes";

  // Never added: nothing is removed, and g (registered without a target) stays.
  EXPECT_EQ(run("c.removeTargetWithActionForControlEvents(t, g, 2)"), "undefined");
  EXPECT_EQ(run("c.removeTargetWithActionForControlEvents(null, f, 1)"), "undefined");
  evalText("c.sendActionsForControlEvents(3)");
  EXPECT_EQ(takeSeen(), "t f 1 c; g 2");

  // The same target and callback on another control registers there too.
  evalText("var c2 = cc.Control.create(); c2.addTargetWithActionForControlEvents(t, f, 1);"
           "c2.sendActionsForControlEvents(1); c.sendActionsForControlEvents(1)");
  EXPECT_EQ(takeSeen(), "t f 1 ?; t f 1 c");
  evalText("c2.removeTargetWithActionForControlEvents(t, f, 1);"
           "c2.sendActionsForControlEvents(1); c.sendActionsForControlEvents(1)");
  EXPECT_EQ(takeSeen(), "t f 1 c") << "removal on one control leaves the other's";
}

TEST_F(ControlTargets, ArgumentFaults) {
  expectCases({
      {"c.addTargetWithActionForControlEvents(t, f)", "wrong number of arguments: 2, was expecting 3"},
      {"c.addTargetWithActionForControlEvents(t, f, NaN)", "Error processing control event"},
      {"c.removeTargetWithActionForControlEvents(t, f, {})", "Error processing control event"},
      {"c.addTargetWithActionForControlEvents(5, f, 1)", "Error processing arguments"},
      {"c.addTargetWithActionForControlEvents(t, {}, 1)", "Error processing arguments"},
      {"c.removeTargetWithActionForControlEvents(t, 'f', 1)", "Error processing arguments"},
      {"cc.Control.prototype.addTargetWithActionForControlEvents.call(new cc.Node(), t, f, 1)", "Invalid Native Object"},
      {"cc.Control.prototype.addTargetWithActionForControlEvents.length", "3"},
  });
  evalText("c.sendActionsForControlEvents(511)");
  EXPECT_EQ(takeSeen(), "") << "nothing refused was registered";
  auto [error, log] = errorAndLog("c.addTargetWithActionForControlEvents(t, f, NaN)");
  EXPECT_NE(log.find("js_cocos2dx_CCControl_addTargetWithActionForControlEvents"), std::string::npos) << log;
}

// A throwing callback is reported and cleared; the next one still runs.
TEST_F(ControlTargets, ThrowingCallbackDoesNotStopTheDispatch) {
  evalText("c.addTargetWithActionForControlEvents(t, function () { throw new Error('boom'); }, 256);"
           "c.addTargetWithActionForControlEvents(t, g, 256);");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  nativeOf<Control>("c")->sendActionsForControlEvents(Control::EventType::VALUE_CHANGED);
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  EXPECT_EQ(takeSeen(), "g 256");
}

// Targets live with the control, whatever its user object becomes; the
// target object is held, bound or not.
TEST_F(ControlTargets, TargetsOutliveUserObjectChangesAndHoldTheirObjects) {
  const size_t targetRoots = roots("JSB_ControlButtonTarget, target");
  const size_t funcRoots = roots("JSB_ControlButtonTarget, func");
  evalText("var bound = new cc.Node(); bound.name = 'bound';"
           "c.addTargetWithActionForControlEvents(bound, f, 1);"
           "c.addTargetWithActionForControlEvents(null, g, 1);"
           "c.setUserObject(new cc.Node()); c.setUserObject(null);");
  EXPECT_EQ(roots("JSB_ControlButtonTarget, target"), targetRoots + 1);
  EXPECT_EQ(roots("JSB_ControlButtonTarget, func"), funcRoots + 2);
  evalText("bound = null; f = null;");
  churnAndCollect();
  evalText("c.sendActionsForControlEvents(1)");
  EXPECT_EQ(takeSeen(), "bound f 1 c; g 1");

  // Removed registrations stay with the control until it goes.
  evalText("c.removeTargetWithActionForControlEvents(null, g, 1); c.sendActionsForControlEvents(1)");
  EXPECT_EQ(takeSeen(), "bound f 1 c");
  auto* control = nativeOf<Control>("c");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->keptTargetCount(), 2u);
  evalText("c = null;");
  for (int i = 0; i < 2; ++i) {
    JS_GC(cx());
    drainPool();
  }
  EXPECT_EQ(roots("JSB_ControlButtonTarget, func"), funcRoots);
  EXPECT_EQ(roots("JSB_ControlButtonTarget, target"), targetRoots);
}

// A control's events reach the callback from the engine's own sends.
TEST_F(ControlTargets, ValueChangesReachCallbacks) {
  evalText(
      "var sl = cc.ControlSlider.create(spr(), spr(), spr());"
      "var sw = cc.ControlSwitch.create(spr(), spr(), spr(), spr());"
      "var st = cc.ControlStepper.create(spr(), spr());"
      "function v(sender, ev) { note(ev + ':' + (sender.getValue ? sender.getValue() : sender.isOn())); }"
      "[sl, sw, st].forEach(function (x) { x.addTargetWithActionForControlEvents(null, v, 256); });"
      "sl.setValue(0.5); sw.setOn(true); sw.setOn(false, true); st.setValue(3);"
      "st.setValueWithSendingEvent(4, false); st.setStepValue(2);");
  EXPECT_EQ(takeSeen(), "256:0.5; 256:true; 256:false; 256:3");
  // A colour picker's pickers tell it, and it tells its own targets.
  evalText("var cp = cc.ControlColourPicker.create();"
           "cp.addTargetWithActionForControlEvents(null, function () { note('picked'); }, 256);"
           "cp.getHuePicker().setHue(120); cp.getHuePicker().sendActionsForControlEvents(256);");
  EXPECT_EQ(takeSeen(), "picked");
  EXPECT_EQ(run("var k = cp.getColor(); [k.r, k.g, k.b].join()"), "0,0,0") << "brightness 0 is black";
}

TEST_F(ControlTargets, SenderWithoutScriptObjectOnlyLogs) {
  auto* control = Control::create();
  ASSERT_NE(control, nullptr);
  control->retain();
  expose("bare", control);
  evalText("bare.addTargetWithActionForControlEvents(null, g, 1);");
  // The control's script object goes; the engine object stays.
  jsb_forget_native(control);
  testing::internal::CaptureStdout();
  control->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN);
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Failed to get proxy for control button"), std::string::npos) << log;
  EXPECT_EQ(takeSeen(), "");
  control->release();
}

// An earlier runtime's targets neither call nor unroot after a restart; the
// control keeps working with the new runtime's.
TEST_F(ControlTargets, TargetsOfAnEarlierRuntimeStayQuiet) {
  auto* control = Control::create();
  ASSERT_NE(control, nullptr);
  control->retain();
  expose("kept", control);
  evalText("kept.addTargetWithActionForControlEvents({}, g, 1);");
  EXPECT_EQ(jsb_control_target_count(), 1u);
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  EXPECT_EQ(jsb_control_target_count(), 0u);
  control->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN);

  expose("kept", control);
  evalText("var seen = []; kept.addTargetWithActionForControlEvents({}, function (s, e) { seen.push(e); }, 1);");
  control->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN);
  EXPECT_EQ(run("seen.join()"), "1");
  control->release();
  drainPool();
}

}  // namespace
