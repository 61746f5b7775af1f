// A stepper: minus and plus halves that step a value, repeating while held.
#pragma once

#include "extension/Control.h"

namespace cocos2d {

class Sprite;
class Label;

namespace extension {

class ControlStepper : public Control {
 public:
  enum class Part { MINUS, PLUS, NONE };

  static ControlStepper* create(Sprite* minusSprite, Sprite* plusSprite);
  ControlStepper() = default;
  ~ControlStepper() override;

  virtual bool initWithMinusSpriteAndPlusSprite(Sprite* minusSprite, Sprite* plusSprite);

  virtual void setValue(double value);
  virtual double getValue() const { return _value; }
  // Out of range wraps or sticks at the nearer end; sends VALUE_CHANGED when asked.
  virtual void setValueWithSendingEvent(double value, bool send);
  virtual void setMinimumValue(double minimumValue);
  virtual void setMaximumValue(double maximumValue);
  virtual void setStepValue(double stepValue);
  virtual void setWraps(bool wraps) { _wraps = wraps; }
  virtual bool isContinuous() const { return _continuous; }
  void setContinuous(bool continuous) { _continuous = continuous; }
  double getMinimumValue() const { return _minimumValue; }
  double getMaximumValue() const { return _maximumValue; }
  double getStepValue() const { return _stepValue; }
  bool getWraps() const { return _wraps; }
  Part getTouchedPart() const { return _touchedPart; }

  // Steps the held half now, then every tick of the scheduler.
  void startAutorepeat();
  void stopAutorepeat();
  bool isAutorepeating() const { return _autorepeating; }
  // Picks the half under location (control space) and highlights it.
  void updateLayoutUsingTouchLocation(Vec2 location);

  Sprite* getMinusSprite() const { return _minusSprite; }
  void setMinusSprite(Sprite* sprite);
  Sprite* getPlusSprite() const { return _plusSprite; }
  void setPlusSprite(Sprite* sprite);
  Label* getMinusLabel() const { return _minusLabel; }
  void setMinusLabel(Label* label);
  Label* getPlusLabel() const { return _plusLabel; }
  void setPlusLabel(Label* label);

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onExit() override;

 private:
  void stepHeldPart();

  double _value = 0;
  double _minimumValue = 0;
  double _maximumValue = 0;
  double _stepValue = 0;
  bool _wraps = false;
  bool _continuous = true;
  bool _autorepeating = false;
  bool _touchInsideFlag = false;
  Part _touchedPart = Part::NONE;
  Kept<Sprite> _minusSprite{this};
  Kept<Sprite> _plusSprite{this};
  Kept<Label> _minusLabel{this};
  Kept<Label> _plusLabel{this};
};

}  // namespace extension
}  // namespace cocos2d
