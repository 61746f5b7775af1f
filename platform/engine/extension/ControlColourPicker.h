// A colour picker: a hue ring and a saturation/brightness square whose
// value-changed events set the picker's colour.
#pragma once

#include "extension/Control.h"
#include "extension/ControlUtils.h"

namespace cocos2d {

class Sprite;

namespace extension {

class ControlHuePicker;
class ControlSaturationBrightnessPicker;

class ControlColourPicker : public Control {
 public:
  // Always a picker: without the sheet's frames its sprites are empty.
  static ControlColourPicker* create();
  ControlColourPicker() = default;
  ~ControlColourPicker() override;

  bool init() override;

  void setColor(const Color3B& colorValue) override;
  void setEnabled(bool enabled) override;
  const HSV& getHSV() const { return _hsv; }

  // The two pickers' value-changed handlers: take the hue, or the saturation
  // and brightness, from the sender when it is such a picker, else from ours.
  virtual void hueSliderValueChanged(Ref* sender, EventType controlEvent);
  virtual void colourSliderValueChanged(Ref* sender, EventType controlEvent);

  virtual ControlHuePicker* getHuePicker() const { return _huePicker; }
  virtual void setHuePicker(ControlHuePicker* picker);
  virtual ControlSaturationBrightnessPicker* getcolourPicker() const { return _colourPicker; }
  virtual void setcolourPicker(ControlSaturationBrightnessPicker* picker);
  virtual Sprite* getBackground() const { return _background; }
  virtual void setBackground(Sprite* sprite);

 private:
  void updateFromHSV();

  HSV _hsv;
  Kept<ControlHuePicker> _huePicker{this};
  Kept<ControlSaturationBrightnessPicker> _colourPicker{this};
  Kept<Sprite> _background{this};
};

}  // namespace extension
}  // namespace cocos2d
