/*
 * Turns the horizontal position of a touch into a value. The factories all end in the four-sprite
 * initWithSprites, which gives the control the size of its background and a value of 0 in a range
 * of 0 to 1. A touch is converted to control space by locationFromTouch, mapped across the width
 * and limited to the allowed range by valueForLocation, then passed to setValue, which stores it
 * and sends VALUE_CHANGED. Changing either bound also goes through setValue, so that sends the
 * event too.
 */
#include "extension/ControlSlider.h"

#include <algorithm>

#include "Autoreleased.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "nodes/Sprite.h"

namespace cocos2d {
namespace extension {

ControlSlider* ControlSlider::create(const std::string& bgFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
  return create(Sprite::create(bgFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

ControlSlider* ControlSlider::create(const std::string& bgFile, const std::string& progressFile,
                                     const std::string& thumbFile,
                                     const std::string& selectedThumbFile) {
  return create(Sprite::create(bgFile), Sprite::create(progressFile), Sprite::create(thumbFile),
                Sprite::create(selectedThumbFile));
}

ControlSlider* ControlSlider::create(Sprite* backgroundSprite, Sprite* progressSprite,
                                     Sprite* thumbSprite) {
  return makeAutoreleasedWith<ControlSlider>([=](ControlSlider* s) {
    return s->initWithSprites(backgroundSprite, progressSprite, thumbSprite);
  });
}

ControlSlider* ControlSlider::create(Sprite* backgroundSprite, Sprite* progressSprite,
                                     Sprite* thumbSprite, Sprite* selectedThumbSprite) {
  return makeAutoreleasedWith<ControlSlider>([=](ControlSlider* s) {
    return s->initWithSprites(backgroundSprite, progressSprite, thumbSprite, selectedThumbSprite);
  });
}

ControlSlider::~ControlSlider() = default;

bool ControlSlider::initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite,
                                    Sprite* thumbSprite) {
  // One sprite serves as both the normal and the selected thumb, which also satisfies the null
  // check of the four-sprite overload.
  return initWithSprites(backgroundSprite, progressSprite, thumbSprite, thumbSprite);
}

bool ControlSlider::initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite,
                                    Sprite* thumbSprite, Sprite* selectedThumbSprite) {
  if (!backgroundSprite || !progressSprite || !thumbSprite || !selectedThumbSprite) return false;
  if (!Control::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setBackgroundSprite(backgroundSprite);
  setProgressSprite(progressSprite);
  setThumbSprite(thumbSprite);
  setSelectedThumbSprite(selectedThumbSprite);
  setContentSize(backgroundSprite->getContentSize());
  // Assigned directly rather than through the setters, so setting up sends no VALUE_CHANGED.
  _minimumValue = _minimumAllowedValue = 0.0f;
  _maximumValue = _maximumAllowedValue = 1.0f;
  _value = _minimumValue;
  return true;
}

void ControlSlider::setBackgroundSprite(Sprite* sprite) { _backgroundSprite.set(sprite, "ControlSlider::setBackgroundSprite"); }
void ControlSlider::setProgressSprite(Sprite* sprite) { _progressSprite.set(sprite, "ControlSlider::setProgressSprite"); }
void ControlSlider::setThumbSprite(Sprite* sprite) { _thumbSprite.set(sprite, "ControlSlider::setThumbSprite"); }
void ControlSlider::setSelectedThumbSprite(Sprite* sprite) {
  _selectedThumbSprite.set(sprite, "ControlSlider::setSelectedThumbSprite");
}

void ControlSlider::setValue(float value) {
  // std::clamp needs its low bound not to exceed its high one, hence the ordering. The allowed
  // range is not applied here, so code can set a value that a touch could not reach.
  _value = std::clamp(value, std::min(_minimumValue, _maximumValue),
                      std::max(_minimumValue, _maximumValue));
  sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float value) {
  _minimumValue = value;
  _minimumAllowedValue = value;
  // Keeps the range from being empty or reversed by pushing the other bound: with a maximum of 1,
  // a minimum of 5 makes the maximum 6, and a value of 0 then becomes 5.
  if (_minimumValue >= _maximumValue) _maximumValue = _minimumValue + 1.0f;
  setValue(_value);
}

void ControlSlider::setMaximumValue(float value) {
  _maximumValue = value;
  _maximumAllowedValue = value;
  // The mirror case: with a minimum of 0, a maximum of -2 makes the minimum -3, and a value of 0
  // then becomes -2.
  if (_maximumValue <= _minimumValue) _minimumValue = _maximumValue - 1.0f;
  setValue(_value);
}

Vec2 ControlSlider::locationFromTouch(Touch* touch) {
  if (!touch) return Vec2::ZERO;
  return convertToNodeSpace(touch->getLocation());
}

float ControlSlider::valueForLocation(const Vec2& location) const {
  const float width = getContentSize().width;
  // A control without width would divide by zero, so it counts as touched at its left edge. The
  // percentage may fall outside 0 to 1; the clamp below deals with that.
  const float percent = width > 0 ? location.x / width : 0.0f;
  const float value = _minimumValue + percent * (_maximumValue - _minimumValue);
  // With a width of 200, a range of 0 to 10 and 4 to 8 allowed, x = 50 gives 2.5 and is raised to
  // 4, while x = 250 gives 12.5 and is lowered to 8.
  const float low = std::min(_minimumAllowedValue, _maximumAllowedValue);
  const float high = std::max(_minimumAllowedValue, _maximumAllowedValue);
  return std::clamp(value, low, high);
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
  // A listener run by setValue may drop the last reference to this control, so the guard comes
  // before any event is sent.
  KeepAlive alive(this);
  if (!acceptsTouch(touch)) return false;
  setSelected(true);
  setValue(valueForLocation(locationFromTouch(touch)));
  return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) {
  KeepAlive alive(this);
  setValue(valueForLocation(locationFromTouch(touch)));
}

void ControlSlider::onTouchEnded(Touch* touch, Event*) {
  KeepAlive alive(this);
  setSelected(false);
  setValue(valueForLocation(locationFromTouch(touch)));
}

}  // namespace extension
}  // namespace cocos2d
