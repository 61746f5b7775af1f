/*
 * Turns the angle of a touch around a ring's centre into a hue from 0 to 360 and announces it with
 * VALUE_CHANGED. The hue and its share of 360 are two forms of one value, and setHuePercentage is
 * where both are brought into range. The two free functions at the top, for making sheet sprites
 * and testing the first touch, also serve the saturation/brightness control.
 */
#include "extension/ControlHuePicker.h"

#include <algorithm>
#include <cmath>

#include "Autoreleased.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "nodes/Sprite.h"
#include "textures/SpriteFrameCache.h"

namespace cocos2d {
namespace extension {

Sprite* controlPickerSprite(const char* frameName, const char* who, Node* target, Vec2 pos, Vec2 anchor) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(frameName, who);
  Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : Sprite::create();
  if (!sprite) return nullptr;
  sprite->setPosition(pos);
  sprite->setAnchorPoint(anchor);
  // Without a target nothing here holds on to the sprite, so the caller has to.
  if (target) target->addChild(sprite);
  return sprite;
}

// Use location only after a true result: it is also written when the touch misses, and left alone
// when an earlier check fails. The test covers the whole rectangle, so the ring's hole and corners
// count, and it takes start as the bottom left corner, matching the backgrounds' zero anchor.
bool pickerTouchAt(Control* picker, Touch* touch, Vec2 start, Sprite* background, Vec2* location) {
  if (!picker->isEnabled() || !picker->isVisible() || !touch) return false;
  const Size size = background ? background->getContentSize() : Size();
  *location = picker->convertToNodeSpace(touch->getLocation());
  return Rect(start.x, start.y, size.width, size.height).containsPoint(*location);
}

ControlHuePicker* ControlHuePicker::create(Node* target, Vec2 pos) {
  return makeAutoreleasedWith<ControlHuePicker>(
      [=](ControlHuePicker* p) { return p->initWithTargetAndPos(target, pos); });
}

ControlHuePicker::~ControlHuePicker() {
}

bool ControlHuePicker::initWithTargetAndPos(Node* target, Vec2 pos) {
  if (!Control::init()) return false;
  const char* who = "ControlHuePicker::initWithTargetAndPos";
  setBackground(controlPickerSprite("huePickerBackground.png", who, target, pos, Vec2::ZERO));
  setSlider(controlPickerSprite("colourPicker.png", who, target, pos, Vec2(0.5f, 0.5f)));
  const Size size = _background ? _background->getContentSize() : Size();
  _startPos = pos;
  // The middle of the left edge is where the angle formula in updateSliderPosition wraps between
  // 360 and 0, so it fits the starting hue of 0.
  if (_slider) _slider->setPosition(Vec2(pos.x, pos.y + size.height * 0.5f));
  setContentSize(size);
  _hue = 0;
  _huePercentage = 0;
  return true;
}

void ControlHuePicker::setBackground(Sprite* sprite) { _background.set(sprite, "ControlHuePicker::setBackground"); }
void ControlHuePicker::setSlider(Sprite* sprite) { _slider.set(sprite, "ControlHuePicker::setSlider"); }

// Out of range hues are clamped, not wrapped: 450 gives a share of 1.25, cut to 1, and ends as
// 360, not 90.
void ControlHuePicker::setHue(float hue) {
  _hue = hue;
  setHuePercentage(hue / 360.0f);
}

void ControlHuePicker::setHuePercentage(float percentage) {
  // NaN needs its own test because std::clamp would pass it through.
  _huePercentage = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 1.0f);
  _hue = _huePercentage * 360.0f;
}

void ControlHuePicker::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  if (_slider) _slider->setOpacity(enabled ? 255 : 128);
}

void ControlHuePicker::updateSliderPosition(Vec2 location) {
  const Size size = _background ? _background->getContentSize() : Size();
  const Vec2 centre(_startPos.x + size.width * 0.5f, _startPos.y + size.height * 0.5f);
  // atan2 gives -180 to 180 degrees, and adding 180 moves that to 0..360. A touch right of the
  // centre gives 180, above it 270 and below it 90; distance from the centre plays no part.
  const double angle = std::atan2(location.y - centre.y, location.x - centre.x);
  setHuePercentage(static_cast<float>((angle * 180.0 / 3.14159265358979323846 + 180.0) / 360.0));
  sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

bool ControlHuePicker::onTouchBegan(Touch* touch, Event*) {
  // Listeners run inside this call and may drop the picker, hence the guard for its whole length.
  KeepAlive alive(this);
  Vec2 location;
  if (!pickerTouchAt(this, touch, _startPos, _background, &location)) return false;
  updateSliderPosition(location);
  return true;
}

// There is no bounds test here, so a drag that began on the ring goes on setting the hue outside
// it.
void ControlHuePicker::onTouchMoved(Touch* touch, Event*) {
  KeepAlive alive(this);
  if (!touch) return;
  updateSliderPosition(convertToNodeSpace(touch->getLocation()));
}

}  // namespace extension
}  // namespace cocos2d
