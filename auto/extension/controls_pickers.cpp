// cc.ControlColourPicker, its two pickers and cc.ControlPotentiometer:
// prototype tables, then statics. The engine's member names stand as they
// are (getcolourPicker, the potentiometer's long names).
#include "extension/ControlColourPicker.h"
#include "extension/ControlHuePicker.h"
#include "extension/ControlPotentiometer.h"
#include "extension/ControlSaturationBrightnessPicker.h"
#include "auto/extension/rows.h"
#include "nodes/ProgressTimer.h"
#include "nodes/Sprite.h"

using namespace cocos2d;
using namespace cocos2d::extension;

// Exposes a composite colour picker, the two pickers it is built from, and a separate rotary
// control. The two slider handlers are what the composite runs when a part reports a new value: a
// hue change is passed on to the saturation and brightness picker, and a change there updates the
// composite's colour.
JSB_EXT_METHOD   (ControlColourPicker, hueSliderValueChanged);
JSB_EXT_METHOD   (ControlColourPicker, getHuePicker);
// Hands out the saturation and brightness part, not another ControlColourPicker.
JSB_EXT_METHOD   (ControlColourPicker, getcolourPicker);
JSB_EXT_METHOD   (ControlColourPicker, setBackground);
JSB_EXT_METHOD   (ControlColourPicker, setcolourPicker);
JSB_EXT_METHOD   (ControlColourPicker, colourSliderValueChanged);
JSB_EXT_METHOD   (ControlColourPicker, setHuePicker);
JSB_EXT_METHOD   (ControlColourPicker, getBackground);

// Statics.
JSB_EXT_METHOD   (ControlColourPicker, create);

// The picker's sprites are added to the target node and are looked up by frame name, so their
// sprite frames must be in the cache before this call.
JSB_EXT_METHOD   (ControlHuePicker, initWithTargetAndPos);
JSB_EXT_METHOD   (ControlHuePicker, setHue);
JSB_EXT_METHOD   (ControlHuePicker, getStartPos);
JSB_EXT_METHOD   (ControlHuePicker, getHue);
JSB_EXT_METHOD   (ControlHuePicker, getSlider);
JSB_EXT_METHOD   (ControlHuePicker, setBackground);
JSB_EXT_METHOD   (ControlHuePicker, setHuePercentage);
JSB_EXT_METHOD   (ControlHuePicker, getBackground);
JSB_EXT_METHOD   (ControlHuePicker, getHuePercentage);
JSB_EXT_METHOD   (ControlHuePicker, setSlider);

// Statics.
JSB_EXT_METHOD   (ControlHuePicker, create);

JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, getShadow);
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, initWithTargetAndPos);
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, getStartPos);
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, getOverlay);
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, getSlider);
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, getBackground);
// Saturation and brightness are read-only through this table, while the hue picker also has
// setters.
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, getSaturation);
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, getBrightness);

// Statics.
JSB_EXT_METHOD   (ControlSaturationBrightnessPicker, create);

JSB_EXT_METHOD   (ControlPotentiometer, setPreviousLocation);
// Clamps to the minimum and maximum, then moves timer and thumb together: 0.25 in a range of 0 to
// 1 shows 25 percent and turns the thumb 90 degrees.
JSB_EXT_METHOD   (ControlPotentiometer, setValue);
JSB_EXT_METHOD   (ControlPotentiometer, getProgressTimer);
JSB_EXT_METHOD   (ControlPotentiometer, getMaximumValue);
// Takes two points for each line; swapping the lines flips the sign of the result.
JSB_EXT_METHOD   (ControlPotentiometer, angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint);
// Began stores the touch location that the first moved call measures its angle from; each moved
// call then stores its own for the next.
JSB_EXT_METHOD   (ControlPotentiometer, potentiometerBegan);
// Keeps the range from being empty: a maximum of 5 with a minimum of 10 pulls the minimum down to
// 4. The value is reset too, so set both bounds before the value.
JSB_EXT_METHOD   (ControlPotentiometer, setMaximumValue);
JSB_EXT_METHOD   (ControlPotentiometer, getMinimumValue);
JSB_EXT_METHOD   (ControlPotentiometer, setThumbSprite);
JSB_EXT_METHOD   (ControlPotentiometer, getValue);
JSB_EXT_METHOD   (ControlPotentiometer, getPreviousLocation);
JSB_EXT_METHOD   (ControlPotentiometer, distanceBetweenPointAndPoint);
JSB_EXT_METHOD   (ControlPotentiometer, potentiometerEnded);
JSB_EXT_METHOD   (ControlPotentiometer, setProgressTimer);
JSB_EXT_METHOD   (ControlPotentiometer, setMinimumValue);
JSB_EXT_METHOD   (ControlPotentiometer, getThumbSprite);
JSB_EXT_METHOD   (ControlPotentiometer, initWithTrackSprite_ProgressTimer_ThumbSprite);
JSB_EXT_METHOD   (ControlPotentiometer, potentiometerMoved);

// Statics.
JSB_EXT_METHOD   (ControlPotentiometer, create);
