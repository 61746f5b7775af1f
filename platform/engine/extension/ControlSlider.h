// A slider: a value between a minimum and a maximum, moved by touch within
// the allowed minimum and maximum.
#pragma once

#include <string>

#include "extension/Control.h"

namespace cocos2d {

class Sprite;

namespace extension {

// Holds two ranges. The minimum and maximum define what the ends of the control mean and limit
// setValue; the allowed pair only narrows what a touch can pick.
class ControlSlider : public Control {
 public:
  // Null when a sprite is missing or a file does not load.
  static ControlSlider* create(const std::string& bgFile, const std::string& progressFile,
                               const std::string& thumbFile);
  static ControlSlider* create(const std::string& bgFile, const std::string& progressFile,
                               const std::string& thumbFile, const std::string& selectedThumbFile);
  static ControlSlider* create(Sprite* backgroundSprite, Sprite* progressSprite,
                               Sprite* thumbSprite);
  static ControlSlider* create(Sprite* backgroundSprite, Sprite* progressSprite,
                               Sprite* thumbSprite, Sprite* selectedThumbSprite);
  ControlSlider() = default;
  ~ControlSlider() override;

  // Uses thumbSprite for the selected state as well.
  virtual bool initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite,
                               Sprite* thumbSprite);
  // Returns false, before any member is set, when a sprite is null or the base class fails to
  // initialise.
  virtual bool initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite,
                               Sprite* thumbSprite, Sprite* selectedThumbSprite);

  // Clamped to the minimum and maximum; sends VALUE_CHANGED.
  virtual void setValue(float value);
  float getValue() const { return _value; }
  // Also resets the allowed minimum to the same value, so a narrower allowed minimum has to be set
  // after this call. The current value is clamped again and VALUE_CHANGED is sent.
  virtual void setMinimumValue(float value);
  float getMinimumValue() const { return _minimumValue; }
  // Resets the allowed maximum in the same way, so set that one afterwards.
  virtual void setMaximumValue(float value);
  float getMaximumValue() const { return _maximumValue; }
  // Stored as given: the current value stays as it is and no event is sent. The new limit takes
  // effect at the next touch.
  void setMinimumAllowedValue(float value) { _minimumAllowedValue = value; }
  float getMinimumAllowedValue() const { return _minimumAllowedValue; }
  void setMaximumAllowedValue(float value) { _maximumAllowedValue = value; }
  float getMaximumAllowedValue() const { return _maximumAllowedValue; }

  Sprite* getBackgroundSprite() const { return _backgroundSprite; }
  void setBackgroundSprite(Sprite* sprite);
  Sprite* getProgressSprite() const { return _progressSprite; }
  void setProgressSprite(Sprite* sprite);
  Sprite* getThumbSprite() const { return _thumbSprite; }
  void setThumbSprite(Sprite* sprite);
  Sprite* getSelectedThumbSprite() const { return _selectedThumbSprite; }
  void setSelectedThumbSprite(Sprite* sprite);

  // Control space, with x = 0 at the left edge. A null touch gives the origin.
  Vec2 locationFromTouch(Touch* touch);

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;

 private:
  // Only x matters; the height of the touch is ignored. Changes no state, so the touch handlers
  // pass its result to setValue.
  float valueForLocation(const Vec2& location) const;

  float _value = 0;
  float _minimumValue = 0;
  float _maximumValue = 0;
  // Swapped allowed bounds are tolerated, as valueForLocation orders them before clamping.
  float _minimumAllowedValue = 0;
  float _maximumAllowedValue = 0;
  Kept<Sprite> _backgroundSprite{this};
  Kept<Sprite> _progressSprite{this};
  Kept<Sprite> _thumbSprite{this};
  Kept<Sprite> _selectedThumbSprite{this};
};

}  // namespace extension
}  // namespace cocos2d
