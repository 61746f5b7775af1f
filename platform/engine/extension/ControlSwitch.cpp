/*
 * Keeps an on/off state and flips it when an accepted touch ends. The factories lead to the
 * six-argument initWithMaskSprite, which takes the size from the mask and starts in the on state.
 * The touch handlers toggle through setOn, the same path other code uses, so listeners are told of
 * both kinds of change.
 */
#include "extension/ControlSwitch.h"

#include "Autoreleased.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"

namespace cocos2d {
namespace extension {

ControlSwitch* ControlSwitch::create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                                     Sprite* thumbSprite) {
  return create(maskSprite, onSprite, offSprite, thumbSprite, nullptr, nullptr);
}

ControlSwitch* ControlSwitch::create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                                     Sprite* thumbSprite, Label* onLabel, Label* offLabel) {
  return makeAutoreleasedWith<ControlSwitch>([=](ControlSwitch* s) {
    return s->initWithMaskSprite(maskSprite, onSprite, offSprite, thumbSprite, onLabel, offLabel);
  });
}

ControlSwitch::~ControlSwitch() = default;

bool ControlSwitch::initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                                       Sprite* thumbSprite) {
  return initWithMaskSprite(maskSprite, onSprite, offSprite, thumbSprite, nullptr, nullptr);
}

bool ControlSwitch::initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                                       Sprite* thumbSprite, Label* onLabel, Label* offLabel) {
  // The four sprites are required, but the labels may be null, as the shorter overloads pass them.
  if (!maskSprite || !onSprite || !offSprite || !thumbSprite) return false;
  if (!Control::init()) return false;
  const char* who = "ControlSwitch::initWithMaskSprite";
  _maskSprite.set(maskSprite, who);
  _onSprite.set(onSprite, who);
  _offSprite.set(offSprite, who);
  _thumbSprite.set(thumbSprite, who);
  _onLabel.set(onLabel, who);
  _offLabel.set(offLabel, who);
  // Set directly, so the initial state sends no event.
  _on = true;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(maskSprite->getContentSize());
  return true;
}

void ControlSwitch::setOn(bool isOn) { setOn(isOn, false); }

void ControlSwitch::setOn(bool isOn, bool) {
  // Stored before the event goes out, so a listener that calls isOn sees the new state. A listener
  // that calls setOn comes back in here.
  _on = isOn;
  sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

Vec2 ControlSwitch::locationFromTouch(Touch* touch) {
  if (!touch) return Vec2::ZERO;
  return convertToNodeSpace(touch->getLocation());
}

bool ControlSwitch::onTouchBegan(Touch* touch, Event*) {
  if (!acceptsTouch(touch)) return false;
  _moved = false;
  return true;
}

void ControlSwitch::onTouchMoved(Touch*, Event*) { _moved = true; }

void ControlSwitch::onTouchEnded(Touch*, Event*) {
  // Guards the control while listeners run, since one of them may release it.
  KeepAlive alive(this);
  // _moved is not consulted, so a drag toggles the switch just as a tap does.
  setOn(!_on, true);
}

// A cancelled touch leaves the on/off state alone and sends nothing.
void ControlSwitch::onTouchCancelled(Touch*, Event*) { _moved = false; }

}  // namespace extension
}  // namespace cocos2d
