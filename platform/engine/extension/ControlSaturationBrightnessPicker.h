// The saturation and brightness square of the colour picker.
#pragma once

#include "extension/Control.h"
#include "extension/ControlUtils.h"

namespace cocos2d {

class Sprite;

namespace extension {

class ControlSaturationBrightnessPicker : public Control {
 public:
  static ControlSaturationBrightnessPicker* create(Node* target, Vec2 pos);
  ControlSaturationBrightnessPicker() = default;
  ~ControlSaturationBrightnessPicker() override;

  // Sprites from the picker sheet's frames when cached, else empty ones,
  // added to target (when given) at pos.
  virtual bool initWithTargetAndPos(Node* target, Vec2 pos);

  float getSaturation() const { return _saturation; }
  float getBrightness() const { return _brightness; }
  // Tints the square with the colour's hue and moves the dragger.
  virtual void updateWithHSV(HSV hsv);
  virtual void updateDraggerWithHSV(HSV hsv);

  virtual Sprite* getBackground() const { return _background; }
  virtual Sprite* getOverlay() const { return _overlay; }
  virtual Sprite* getShadow() const { return _shadow; }
  virtual Sprite* getSlider() const { return _slider; }
  virtual Vec2 getStartPos() const { return _startPos; }

  void setEnabled(bool enabled) override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;

 private:
  // Saturation across, brightness up the square; sends VALUE_CHANGED.
  void updateSliderPosition(Vec2 location);

  float _saturation = 0;
  float _brightness = 0;
  Vec2 _startPos;
  Kept<Sprite> _background{this};
  Kept<Sprite> _overlay{this};
  Kept<Sprite> _shadow{this};
  Kept<Sprite> _slider{this};
};

}  // namespace extension
}  // namespace cocos2d
