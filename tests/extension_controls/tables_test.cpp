// The control tables: overload orders, count messages, number types and the
// objects the getters hand back.
#include "controls_fixture.h"
#include "extension/cocos-ext.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

class ControlTables : public controltest::ControlsTest {};

// Pins which argument lists ControlButton.create accepts and which message each refusal gives. An
// expected string is either the value of the script's last expression or the text of the error it
// throws.
TEST_F(ControlTables, ButtonCreateAndCounts) {
  // Both objects are kept in script variables so that the cases can compare what the getters
  // return with === and prove that the same script object comes back.
  evalText("var s9 = ccui.Scale9Sprite.create(wp + 'bg.png'), lab = cc.Label.createWithSystemFont('x', 'Arial', 12);");
  // The refusals differ by cause. A plain {} has no native behind it, so it fails as an invalid
  // native object, while a real node of the wrong class merely fits no overload and ends in the
  // count message. The overloaded create names no expected count; setTitleForState, with a single
  // form, says that it was expecting 2.
  expectCases({
      {"cc.ControlButton.create() instanceof cc.ControlButton", "true"},
      {"cc.ControlButton.create('Go', 'Arial', 20).getCurrentTitle()", "Go"},
      {"cc.ControlButton.create('Go', 'Arial', 20).getTitleTTFSizeForState(1)", "20"},
      {"cc.ControlButton.create(s9).getBackgroundSprite() === s9", "true"},
      {"var b2 = cc.ControlButton.create(lab, s9); b2.getTitleLabel() === lab", "true"},
      {"cc.ControlButton.create('a', 'b', 'c')", "js_cocos2dx_extension_ControlButton_create : wrong number of arguments"},
      {"cc.ControlButton.create(1)", "js_cocos2dx_extension_ControlButton_create : wrong number of arguments"},
      {"cc.ControlButton.create(s9, s9, s9, s9)", "js_cocos2dx_extension_ControlButton_create : wrong number of arguments"},
      {"cc.ControlButton.create({})", "Invalid Native Object"},
      {"cc.ControlButton.create(new cc.Node())", "js_cocos2dx_extension_ControlButton_create : wrong number of arguments"},  // a node is no nine-slice sprite
      {"cc.ControlButton.create().getCurrentTitle(1)", "js_cocos2dx_extension_ControlButton_getCurrentTitle : wrong number of arguments"},
      {"cc.ControlButton.create().setTitleForState('x')",
       "js_cocos2dx_extension_ControlButton_setTitleForState : wrong number of arguments: 1, was expecting 2"},
      {"cc.Control.create(1)", "js_cocos2dx_extension_Control_create : wrong number of arguments"},
      {"cc.Control.create().isTouchInside(null)", "js_cocos2dx_extension_Control_isTouchInside : Error processing arguments"},
      {"cc.ControlButton.prototype.getState.call(new cc.Node())", "js_cocos2dx_extension_Control_getState : Invalid Native Object"},
  });
}

// States are bit values: 1 normal, 2 highlighted, 4 disabled, 8 selected. Titles, colours and
// backgrounds are looked up by the number given, and a state without its own entry uses the normal
// one.
TEST_F(ControlTables, ButtonStatesPassThroughAndFallBack) {
  // The cases share b and build on each other, so their order counts. 99 is no real state, yet a
  // title stored under it comes back. Highlighting moves the state from 1 to 2 while the title
  // stays 'n', since none is set for 2; setting 'h' for 2 then shows at once because 2 is the
  // current state. A button made with new alone has no sprite or label, and its getters give null.
  expectCases({
      {"var b = cc.ControlButton.create('n', 'Arial', 12); b.setTitleForState('odd', 99); b.getTitleForState(99)", "odd"},
      {"b.getTitleForState(2)", "n"},  // highlighted falls back to normal
      {"b.setTitleColorForState(rgb(1, 2, 3), 4); var c = b.getTitleColorForState(4); [c.r, c.g, c.b].join()", "1,2,3"},
      {"b.getState()", "1"},
      {"b.setHighlighted(true); b.getState() + ' ' + b.getCurrentTitle()", "2 n"},
      {"b.setTitleForState('h', 2); b.getCurrentTitle()", "h"},
      {"b.setEnabled(false); b.getState()", "4"},
      {"b.getBackgroundSprite() === b.getBackgroundSprite()", "true"},
      {"b.getBackgroundSpriteForState(8) === b.getBackgroundSpriteForState(1)", "true"},
      {"new cc.ControlButton().getBackgroundSprite()", "null"},
      {"new cc.ControlButton().getTitleLabelForState(1)", "null"},
  });
}

// The content size is worked out again after each setter, so every check below reads the effect of
// the call just before it.
TEST_F(ControlTables, ButtonSizeFollowsLabelMarginsAndPreferredSize) {
  auto* b = ControlButton::create("", "Arial", 12);
  ASSERT_NE(b, nullptr);
  const Size label = b->getTitleLabel()->getBoundingBox().size;
  // Margins count on both sides, so the 48 is a default horizontal margin of 24 to the left and 24
  // to the right.
  EXPECT_FLOAT_EQ(b->getContentSize().width, label.width + 48);
  b->setMargins(5, 7);
  // The vertical margin of 7 is added above and below the label, which makes 14.
  EXPECT_FLOAT_EQ(b->getContentSize().height, label.height + 14);
  // The preferred size wins only where it is big enough: 200 is wider than the empty label with
  // its margins, but a height of 1 could not hold the label, so the height stays as it was.
  b->setPreferredSize(Size(200, 1));
  EXPECT_FLOAT_EQ(b->getContentSize().width, 200);
  EXPECT_FLOAT_EQ(b->getContentSize().height, label.height + 14);
}

// Covers the overloads by argument count and class, then the ranges of the values. The slider
// keeps a float and the stepper a double, which is why 0.1 is compared through Math.fround for the
// first and directly for the second.
TEST_F(ControlTables, SwitchSliderStepperOverloads) {
  // The switch takes four sprites or four sprites and two labels, so five arguments match nothing.
  // The slider's range ends at 1, and setValue(5) is cut to that. The stepper runs from 0 to 100:
  // 101 gives 100 at first, but once wrapping is on 101 gives 0 and -1 gives 100. NaN and
  // undefined are refused instead of being clamped. Without a fourth sprite the slider still has a
  // selected thumb of its own.
  expectCases({
      {"var sw = cc.ControlSwitch.create(spr(), spr(), spr(), spr()); sw instanceof cc.ControlSwitch", "true"},
      {"cc.ControlSwitch.create(spr(), spr(), spr(), spr(), cc.Label.create(), cc.Label.create()).isOn()", "true"},
      {"cc.ControlSwitch.create(spr(), spr(), spr(), spr(), spr())", "js_cocos2dx_extension_ControlSwitch_create : wrong number of arguments"},
      {"sw.setOn(false); sw.isOn()", "false"},
      {"sw.setOn(true, true); sw.isOn()", "true"},
      {"sw.setOn(1, 2, 3)", "js_cocos2dx_extension_ControlSwitch_setOn : wrong number of arguments"},
      {"sw.initWithMaskSprite(spr(), spr(), spr(), spr())", "true"},
      {"sw.initWithMaskSprite(spr(), spr(), spr(), spr(), {}, null)", "Invalid Native Object"},

      {"cc.ControlSlider.create(spr(), spr(), spr()).getMaximumValue()", "1"},
      {"cc.ControlSlider.create(wp + 'bg.png', wp + 'bg.png', wp + 'bg.png') instanceof cc.ControlSlider", "true"},
      {"cc.ControlSlider.create(wp + 'bg.png', wp + 'bg.png', wp + 'bg.png', wp + 'bg.png') instanceof cc.ControlSlider", "true"},
      {"var t = spr(); cc.ControlSlider.create(spr(), spr(), spr(), t).getSelectedThumbSprite() === t", "true"},
      {"cc.ControlSlider.create(spr(), spr(), spr()).getSelectedThumbSprite() !== null", "true"},
      {"cc.ControlSlider.create(1, 2, 3)", "null"},  // three file names "1", "2", "3"
      {"cc.ControlSlider.create(spr(), spr(), spr(), 4)", "js_cocos2dx_extension_ControlSlider_create : wrong number of arguments"},
      {"cc.ControlSlider.create(spr(), spr(), {})", "Invalid Native Object"},
      {"cc.ControlSlider.create(spr(), spr())", "js_cocos2dx_extension_ControlSlider_create : wrong number of arguments"},
      {"var sl = cc.ControlSlider.create(spr(), spr(), spr()); sl.initWithSprites(spr(), spr(), spr())", "true"},
      {"sl.setValue(0.1); sl.getValue() === Math.fround(0.1)", "true"},
      {"sl.setValue(5); sl.getValue()", "1"},
      {"sl.setValue(NaN)", "js_cocos2dx_extension_ControlSlider_setValue : Error processing arguments"},
      {"new cc.ControlSlider().getThumbSprite()", "null"},

      {"var st = cc.ControlStepper.create(spr(), spr()); [st.getValue(), st.isContinuous()].join()", "0,true"},
      {"st.setValue(0.1); st.getValue() === 0.1", "true"},
      {"st.setValue(101); st.getValue()", "100"},
      {"st.setWraps(true); st.setValue(101); st.getValue()", "0"},
      {"st.setValue(-1); st.getValue()", "100"},
      {"st.setValue(undefined)", "js_cocos2dx_extension_ControlStepper_setValue : Error processing arguments"},
      {"st.getMinusLabel() instanceof cc.Label", "true"},
      {"cc.ControlStepper.create(spr())", "js_cocos2dx_extension_ControlStepper_create : wrong number of arguments"},
      {"cc.ControlStepper.create(1, spr())", "js_cocos2dx_extension_ControlStepper_create : Error processing arguments"},
      {"cc.ControlStepper.create(null, {})", "Invalid Native Object"},
  });
}

// Covers the colour pickers first and the potentiometer after them. Objects made with new alone
// have not been initialised, so the getters for their parts give null.
TEST_F(ControlTables, PickersAndPotentiometer) {
  // Hue is in degrees and its percentage is a share of 360: 90 gives 0.25, and a percentage of 2
  // is cut to 1, which is 360. The later 'var pt' replaces the fixture's pt() helper for the rest
  // of this test, so cases that need a point must stand above it. The string '0.5' is converted to
  // a number and gives 50 percent on the timer and half a turn, 180 degrees, on the thumb.
  expectCases({
      {"var cp = cc.ControlColourPicker.create(); cp instanceof cc.ControlColourPicker", "true"},
      {"cp.getHuePicker() instanceof cc.ControlHuePicker", "true"},
      {"cp.getcolourPicker() instanceof cc.ControlSaturationBrightnessPicker", "true"},
      {"typeof cp.getColourPicker", "undefined"},
      {"cc.ControlColourPicker.create(1)", "js_cocos2dx_extension_ControlColourPicker_create : wrong number of arguments"},
      {"new cc.ControlColourPicker().getHuePicker()", "null"},
      {"cc.ControlHuePicker.create(null, pt(0, 0))", "js_cocos2dx_extension_ControlHuePicker_create : Error processing arguments"},
      {"cc.ControlHuePicker.create(new cc.Node())", "js_cocos2dx_extension_ControlHuePicker_create : wrong number of arguments"},
      {"var hp = cc.ControlHuePicker.create(new cc.Node(), pt(3, 4)); hp.getStartPos().x", "3"},
      {"hp.setHue(90); hp.getHuePercentage()", "0.25"},
      {"hp.setHuePercentage(2); hp.getHue()", "360"},
      {"cc.ControlSaturationBrightnessPicker.create(new cc.Node(), pt(0, 0)).getBrightness()", "0"},
      {"cc.ControlHuePicker.prototype.hasOwnProperty('ctor')", "false"},
      {"cc.ControlPotentiometer.prototype.hasOwnProperty('ctor')", "true"},

      {"cc.ControlPotentiometer.create(1, 2, 3)", "null"},  // numbers as file names
      {"cc.ControlPotentiometer.create(wp + 'bg.png', wp + 'bg.png', null)",
       "js_cocos2dx_extension_ControlPotentiometer_create : Error processing arguments"},
      {"var pt = cc.ControlPotentiometer.create(wp + 'bg.png', wp + 'bg.png', wp + 'bg.png');"
       "[pt.getMinimumValue(), pt.getMaximumValue(), pt.getValue()].join()", "0,1,0"},
      {"pt.getProgressTimer() instanceof cc.ProgressTimer", "true"},
      {"pt.setValue('0.5'); pt.getProgressTimer().getPercentage() + ' ' + pt.getThumbSprite().getRotation()", "50 180"},
      {"pt.setValue(NaN)", "js_cocos2dx_extension_ControlPotentiometer_setValue : Error processing arguments"},
      {"pt.initWithTrackSprite_ProgressTimer_ThumbSprite(spr(), null, {})", "Invalid Native Object"},
      {"pt.initWithTrackSprite_ProgressTimer_ThumbSprite(spr(), null, spr())",
       "js_cocos2dx_extension_ControlPotentiometer_initWithTrackSprite_ProgressTimer_ThumbSprite : Error processing arguments"},
      {"new cc.ControlPotentiometer().getThumbSprite()", "null"},
      // A sender of any class: the picker's own hue is used.
      {"cp.hueSliderValueChanged(new cc.Node(), 256); cp.getHuePicker() !== null", "true"},
  });
}

// Angles between the lines from a to b and from c to d, and distances.
TEST_F(ControlTables, PotentiometerGeometry) {
  // The helper takes points as [x, y] pairs, which keeps the cases short. The geometry methods use
  // only their arguments, so a potentiometer that was never initialised is enough.
  evalText("var g = new cc.ControlPotentiometer();"
           "function ang(a, b, c, d) { return g.angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint("
           "pt(a[0], a[1]), pt(b[0], b[1]), pt(c[0], c[1]), pt(d[0], d[1])); }");
  // Each line's angle is measured clockwise from straight up, and the result is the first minus
  // the second. Right (90) minus up (0) gives 90, and swapping the lines flips the sign. The
  // result is not folded: down-left is -135 and up-right is 45, which gives -180 and not 180.
  expectCases({
      {"ang([0, 0], [1, 0], [0, 0], [0, 1])", "90"},
      {"ang([0, 0], [0, 1], [0, 0], [1, 0])", "-90"},
      {"ang([5, 5], [5, 6], [5, 5], [5, 6])", "0"},
      {"ang([0, 0], [-1, -1], [0, 0], [1, 1])", "-180"},
      {"g.distanceBetweenPointAndPoint(pt(1, 1), pt(4, 5))", "5"},
      {"g.angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(pt(0, 0))",
       "js_cocos2dx_extension_ControlPotentiometer_angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint"
       " : wrong number of arguments: 1, was expecting 4"},
  });
}

// Turning around the timer's centre: a quarter turn clockwise is a quarter
// of the range; crossing the -180/180 seam takes the short way.
TEST_F(ControlTables, PotentiometerMovesByTheTurnedShare) {
  // With a range of 4 a quarter turn is worth 1, and with the timer at the origin the points are
  // offsets from the centre. The target is added last, so changes counts the moves alone and not
  // the change of the maximum.
  evalText("var pm = cc.ControlPotentiometer.create(wp + 'bg.png', wp + 'bg.png', wp + 'bg.png');"
           "pm.setMaximumValue(4); pm.getProgressTimer().setPosition(0, 0);"
           "var changes = 0; pm.addTargetWithActionForControlEvents(null, function () { changes++; }, 256);");
  // Each move adds the turn since the previous point, so the cases depend on their order. From (0,
  // 10) to (1, -10) is 174.29 degrees, and 174.29 / 360 * 4 is 1.937. Going on to (-1, -10) gives
  // a raw difference of -348.58; adding 360 leaves 11.42 degrees, or 0.127. Four moves make four
  // changes, as potentiometerBegan sends none.
  expectCases({
      {"pm.potentiometerBegan(pt(0, 10)); pm.isSelected()", "true"},
      {"pm.potentiometerMoved(pt(10, 0)); pm.getValue()", "1"},
      {"pm.getPreviousLocation().x", "10"},
      {"pm.potentiometerMoved(pt(0, 10)); pm.getValue()", "0"},
      {"pm.potentiometerMoved(pt(1, -10)); var v0 = pm.getValue(); v0.toFixed(3)", "1.937"},
      {"pm.potentiometerMoved(pt(-1, -10)); (pm.getValue() - v0).toFixed(3)", "0.127"},
      {"changes", "4"},
      {"pm.potentiometerEnded(pt(0, 0)); pm.isSelected()", "false"},
  });
}

}  // namespace
