// A rotary control: a progress timer shows the value, a thumb turns with it,
// and dragging around the timer's centre turns the value.
#pragma once

#include <string>

#include "extension/Control.h"

namespace cocos2d {

class Sprite;
class ProgressTimer;

namespace extension {

class ControlPotentiometer : public Control {
 public:
  // Null when a file does not load.
  static ControlPotentiometer* create(const std::string& backgroundFile,
                                      const std::string& progressFile,
                                      const std::string& thumbFile);
  ControlPotentiometer() = default;
  ~ControlPotentiometer() override;

  virtual bool initWithTrackSprite_ProgressTimer_ThumbSprite(Sprite* trackSprite,
                                                             ProgressTimer* progressTimer,
                                                             Sprite* thumbSprite);

  // Clamped to the minimum and maximum; the timer and thumb follow; sends
  // VALUE_CHANGED.
  void setValue(float value);
  float getValue() const { return _value; }
  void setMinimumValue(float minimumValue);
  float getMinimumValue() const { return _minimumValue; }
  void setMaximumValue(float maximumValue);
  float getMaximumValue() const { return _maximumValue; }

  void setEnabled(bool enabled) override;

  virtual Sprite* getThumbSprite() const { return _thumbSprite; }
  virtual void setThumbSprite(Sprite* sprite);
  virtual ProgressTimer* getProgressTimer() const { return _progressTimer; }
  virtual void setProgressTimer(ProgressTimer* timer);
  virtual Vec2 getPreviousLocation() const { return _previousLocation; }
  virtual void setPreviousLocation(Vec2 location) { _previousLocation = location; }

  float distanceBetweenPointAndPoint(Vec2 point1, Vec2 point2);
  // atan2(dx1, dy1) - atan2(dx2, dy2), in degrees.
  float angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(
      Vec2 beginLineA, Vec2 endLineA, Vec2 beginLineB, Vec2 endLineB);

  void potentiometerBegan(Vec2 location);
  void potentiometerMoved(Vec2 location);
  void potentiometerEnded(Vec2 location);

  bool isTouchInside(Touch* touch) override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;

 private:
  float _value = 0;
  float _minimumValue = 0;
  float _maximumValue = 0;
  Vec2 _previousLocation;
  Kept<Sprite> _thumbSprite{this};
  Kept<ProgressTimer> _progressTimer{this};
};

}  // namespace extension
}  // namespace cocos2d
