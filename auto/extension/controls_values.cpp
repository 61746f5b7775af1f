// cc.ControlSwitch, cc.ControlSlider and cc.ControlStepper: prototype tables,
// then statics. Slider values are floats, stepper values doubles.
#include "extension/ControlSlider.h"
#include "extension/ControlStepper.h"
#include "extension/ControlSwitch.h"
#include "auto/extension/rows.h"
#include "Touch.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"

using namespace cocos2d;
using namespace cocos2d::extension;
using jsb::sig;
using Str = const std::string&;

// Declares the native functions behind the script methods of three cocos2d-x extension controls.
// Each row expands through rows.h into a native named from the js_cocos2dx_extension_ prefix, the
// class and the member, so isOn becomes js_cocos2dx_extension_ControlSwitch_isOn. A METHOD row
// leaves the argument types to the engine member's own declaration, while an OVERLOAD row lists
// its signatures, because the bare name of an overloaded member is ambiguous in C++. The rows
// share no state, and their order in the file does not affect what a call does; the order of
// signatures with equal argument counts does.
JSB_EXT_OVERLOAD (ControlSwitch, setOn, sig<void(bool)>, sig<void(bool, bool)>);
JSB_EXT_METHOD   (ControlSwitch, locationFromTouch);
JSB_EXT_METHOD   (ControlSwitch, isOn);
// The argument count alone picks the signature: six arguments bring the two labels, four leave
// them out. No default stands in for a label, so a call with five arguments fits neither form.
JSB_EXT_OVERLOAD (ControlSwitch, initWithMaskSprite,
                  sig<bool(Sprite*, Sprite*, Sprite*, Sprite*, Label*, Label*)>,
                  sig<bool(Sprite*, Sprite*, Sprite*, Sprite*)>);
JSB_EXT_METHOD   (ControlSwitch, hasMoved);

// Statics: four sprites before six objects.
JSB_EXT_OVERLOAD (ControlSwitch, create,
                  sig<ControlSwitch*(Sprite*, Sprite*, Sprite*, Sprite*)>,
                  sig<ControlSwitch*(Sprite*, Sprite*, Sprite*, Sprite*, Label*, Label*)>);

JSB_EXT_METHOD   (ControlSlider, setBackgroundSprite);
JSB_EXT_METHOD   (ControlSlider, getMaximumAllowedValue);
// Three or four sprites, told apart by count. Unlike create below, no signature here takes file
// names.
JSB_EXT_OVERLOAD (ControlSlider, initWithSprites,
                  sig<bool(Sprite*, Sprite*, Sprite*, Sprite*)>,
                  sig<bool(Sprite*, Sprite*, Sprite*)>);
JSB_EXT_METHOD   (ControlSlider, getMinimumAllowedValue);
JSB_EXT_METHOD   (ControlSlider, getMaximumValue);
JSB_EXT_METHOD   (ControlSlider, getSelectedThumbSprite);
JSB_EXT_METHOD   (ControlSlider, setProgressSprite);
JSB_EXT_METHOD   (ControlSlider, setMaximumValue);
JSB_EXT_METHOD   (ControlSlider, getMinimumValue);
JSB_EXT_METHOD   (ControlSlider, setThumbSprite);
// Script numbers are doubles, so a value narrowed to the slider's float comes back changed: 0.1 is
// read as 0.10000000149011612. Compare with a tolerance, not with equality.
JSB_EXT_METHOD   (ControlSlider, getValue);
JSB_EXT_METHOD   (ControlSlider, getBackgroundSprite);
JSB_EXT_METHOD   (ControlSlider, getThumbSprite);
JSB_EXT_METHOD   (ControlSlider, setValue);
JSB_EXT_METHOD   (ControlSlider, locationFromTouch);
JSB_EXT_METHOD   (ControlSlider, setMinimumValue);
JSB_EXT_METHOD   (ControlSlider, setMinimumAllowedValue);
JSB_EXT_METHOD   (ControlSlider, getProgressSprite);
JSB_EXT_METHOD   (ControlSlider, setSelectedThumbSprite);
JSB_EXT_METHOD   (ControlSlider, setMaximumAllowedValue);

// Statics: with three arguments sprites before strings, with four strings
// before sprites; so three numbers are three file names.
JSB_EXT_OVERLOAD (ControlSlider, create,
                  sig<ControlSlider*(Sprite*, Sprite*, Sprite*)>,
                  sig<ControlSlider*(Str, Str, Str)>,
                  sig<ControlSlider*(Str, Str, Str, Str)>,
                  sig<ControlSlider*(Sprite*, Sprite*, Sprite*, Sprite*)>);

JSB_EXT_METHOD   (ControlStepper, getMinusSprite);
JSB_EXT_METHOD   (ControlStepper, setValue);
JSB_EXT_METHOD   (ControlStepper, setStepValue);
// Minus comes first, then plus. Both are sprites, so swapped arguments convert without an error
// and simply exchange the two buttons.
JSB_EXT_METHOD   (ControlStepper, initWithMinusSpriteAndPlusSprite);
// The second argument decides whether the value change event is sent; setValue is the form without
// that choice.
JSB_EXT_METHOD   (ControlStepper, setValueWithSendingEvent);
JSB_EXT_METHOD   (ControlStepper, setMaximumValue);
JSB_EXT_METHOD   (ControlStepper, getMinusLabel);
JSB_EXT_METHOD   (ControlStepper, getPlusLabel);
JSB_EXT_METHOD   (ControlStepper, setWraps);
JSB_EXT_METHOD   (ControlStepper, setMinusLabel);
JSB_EXT_METHOD   (ControlStepper, startAutorepeat);
JSB_EXT_METHOD   (ControlStepper, updateLayoutUsingTouchLocation);
JSB_EXT_METHOD   (ControlStepper, isContinuous);
JSB_EXT_METHOD   (ControlStepper, stopAutorepeat);
JSB_EXT_METHOD   (ControlStepper, setMinimumValue);
JSB_EXT_METHOD   (ControlStepper, setPlusLabel);
// A double keeps a script number exactly, so 0.1 reads back as 0.1 here, unlike from the slider.
JSB_EXT_METHOD   (ControlStepper, getValue);
JSB_EXT_METHOD   (ControlStepper, getPlusSprite);
JSB_EXT_METHOD   (ControlStepper, setPlusSprite);
JSB_EXT_METHOD   (ControlStepper, setMinusSprite);

// Statics.
JSB_EXT_METHOD   (ControlStepper, create);
