/*
 * Maps a position in a square to saturation, left to right, and brightness, bottom to top. Touches
 * go through updateSliderPosition, which stores the two shares and sends VALUE_CHANGED for the
 * owner to read. In the other direction the owner passes in an HSV, which tints the background and
 * places the handle without sending an event.
 */
#include "extension/ControlSaturationBrightnessPicker.h"

#include <algorithm>

#include "Autoreleased.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "extension/ControlHuePicker.h"
#include "nodes/Sprite.h"

namespace cocos2d {
namespace extension {

ControlSaturationBrightnessPicker* ControlSaturationBrightnessPicker::create(Node* target,
                                                                            Vec2 pos) {
  return makeAutoreleasedWith<ControlSaturationBrightnessPicker>(
      [=](ControlSaturationBrightnessPicker* p) { return p->initWithTargetAndPos(target, pos); });
}

ControlSaturationBrightnessPicker::~ControlSaturationBrightnessPicker() = default;

bool ControlSaturationBrightnessPicker::initWithTargetAndPos(Node* target, Vec2 pos) {
  if (!Control::init()) return false;
  const char* who = "ControlSaturationBrightnessPicker::initWithTargetAndPos";
  // The four sprites share one position and are added from back to front, so the handle is drawn
  // last, on top.
  _background.set(controlPickerSprite("colourPickerBackground.png", who, target, pos, Vec2::ZERO), who);
  _overlay.set(controlPickerSprite("colourPickerOverlay.png", who, target, pos, Vec2::ZERO), who);
  _shadow.set(controlPickerSprite("colourPickerShadow.png", who, target, pos, Vec2::ZERO), who);
  _slider.set(controlPickerSprite("colourPicker.png", who, target, pos, Vec2(0.5f, 0.5f)), who);
  _startPos = pos;
  setContentSize(_background ? _background->getContentSize() : Size());
  // Zero for both is the bottom left corner, which is where the handle has just been placed.
  _saturation = 0;
  _brightness = 0;
  return true;
}

void ControlSaturationBrightnessPicker::updateWithHSV(HSV hsv) {
  // Only the hue is used: 120 with any saturation and brightness tints the square pure green.
  HSV pure{hsv.h, 1.0, 1.0};
  if (_background) _background->setColor(ControlUtils::colorFromHSV(pure));
}

void ControlSaturationBrightnessPicker::updateDraggerWithHSV(HSV hsv) {
  const Size size = _background ? _background->getContentSize() : Size();
  if (_slider) {
    // The reverse of the division in updateSliderPosition. For a 100 by 100 square starting at 28,
    // 28, saturation 0.25 and brightness 0.5 put the handle at 53, 78.
    _slider->setPosition(Vec2(_startPos.x + size.width * static_cast<float>(hsv.s),
                              _startPos.y + size.height * static_cast<float>(hsv.v)));
  }
}

void ControlSaturationBrightnessPicker::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  if (_slider) _slider->setOpacity(enabled ? 255 : 128);
}

void ControlSaturationBrightnessPicker::updateSliderPosition(Vec2 location) {
  const Size size = _background ? _background->getContentSize() : Size();
  // A background without width or height leaves the old share in place, avoiding a division by
  // zero. In a square 100 wide starting at 28, x = 78 gives 0.5.
  if (size.width > 0) _saturation = std::clamp((location.x - _startPos.x) / size.width, 0.0f, 1.0f);
  if (size.height > 0) _brightness = std::clamp((location.y - _startPos.y) / size.height, 0.0f, 1.0f);
  if (_slider) _slider->setPosition(location);
  // Sent after both shares are stored, since the owner's handler reads them together.
  sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

bool ControlSaturationBrightnessPicker::onTouchBegan(Touch* touch, Event*) {
  KeepAlive alive(this);
  Vec2 location;
  if (!pickerTouchAt(this, touch, _startPos, _background, &location)) return false;
  updateSliderPosition(location);
  return true;
}

// A drag may leave the square; beyond the right edge the saturation stays at 1, and below the
// bottom the brightness stays at 0.
void ControlSaturationBrightnessPicker::onTouchMoved(Touch* touch, Event*) {
  KeepAlive alive(this);
  if (!touch) return;
  updateSliderPosition(convertToNodeSpace(touch->getLocation()));
}

}  // namespace extension
}  // namespace cocos2d
