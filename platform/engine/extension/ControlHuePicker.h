// The hue ring of the colour picker: hue in degrees and as a share of 360.
#pragma once

#include "extension/Control.h"

namespace cocos2d {

class Sprite;

namespace extension {

class ControlHuePicker : public Control {
 public:
  static ControlHuePicker* create(Node* target, Vec2 pos);
  ControlHuePicker() = default;
  ~ControlHuePicker() override;

  // Sprites from the picker sheet's frames when cached, else empty ones,
  // added to target (when given) at pos.
  virtual bool initWithTargetAndPos(Node* target, Vec2 pos);

  float getHue() const { return _hue; }
  virtual void setHue(float hue);
  float getHuePercentage() const { return _huePercentage; }
  // Clamped to 0..1; the hue follows.
  virtual void setHuePercentage(float percentage);

  virtual Sprite* getBackground() const { return _background; }
  virtual void setBackground(Sprite* sprite);
  virtual Sprite* getSlider() const { return _slider; }
  virtual void setSlider(Sprite* sprite);
  virtual Vec2 getStartPos() const { return _startPos; }

  void setEnabled(bool enabled) override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;

 private:
  // The hue at a touch's angle around the ring's centre; sends VALUE_CHANGED.
  void updateSliderPosition(Vec2 location);

  float _hue = 0;
  float _huePercentage = 0;
  Vec2 _startPos;
  Kept<Sprite> _background{this};
  Kept<Sprite> _slider{this};
};

// A sprite of the picker sheet, or an empty sprite when its frame is not
// cached (a line naming who, the picker's call, says so); added to target
// (when given) at pos with anchor.
Sprite* controlPickerSprite(const char* frameName, const char* who, Node* target, Vec2 pos, Vec2 anchor);
// For a picker's began: the touch in the picker's space, when the picker is
// enabled and visible and the touch falls on the background placed at start.
bool pickerTouchAt(Control* picker, Touch* touch, Vec2 start, Sprite* background, Vec2* location);

}  // namespace extension
}  // namespace cocos2d
