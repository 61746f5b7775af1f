// The extension's controls: a layer that sends control events, and its
// buttons, pickers, sliders, steppers and switches. Skeletons so far: the
// hierarchy and default construction.
#pragma once

#include "nodes/Layer.h"

namespace cocos2d {
namespace extension {

class Control : public Layer {};

class ControlButton : public Control {};
class ControlColourPicker : public Control {};
class ControlHuePicker : public Control {};
class ControlPotentiometer : public Control {};
class ControlSaturationBrightnessPicker : public Control {};
class ControlSlider : public Control {};
class ControlStepper : public Control {};
class ControlSwitch : public Control {};

}  // namespace extension
}  // namespace cocos2d
