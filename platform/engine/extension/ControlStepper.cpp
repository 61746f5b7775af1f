/*
 * Steps a value down or up depending on which half of the control is touched, and goes on stepping
 * while the touch is held. onTouchBegan picks the half, steps once and starts a scheduler callback
 * that calls stepHeldPart again at each interval. _touchedPart links the two: the touch handlers
 * set it and the callback reads it. Leaving the control, ending the touch, leaving the scene and
 * destruction all stop the callback, which holds a bare pointer to the stepper.
 */
#include "extension/ControlStepper.h"

#include "Autoreleased.h"
#include "Director.h"
#include "KeepAlive.h"
#include "Scheduler.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"

namespace cocos2d {
namespace extension {

namespace {
// Used with the stepper itself as the target, so steppers can share the key without stopping one
// another.
const char* const kAutorepeatKey = "ControlStepper.autorepeat";
constexpr float kAutorepeatInterval = 0.15f;
}  // namespace

ControlStepper* ControlStepper::create(Sprite* minusSprite, Sprite* plusSprite) {
  return makeAutoreleasedWith<ControlStepper>([=](ControlStepper* s) {
    return s->initWithMinusSpriteAndPlusSprite(minusSprite, plusSprite);
  });
}

ControlStepper::~ControlStepper() {
  // The scheduled callback captures this, so it must be gone before the object is.
  stopAutorepeat();
}

bool ControlStepper::initWithMinusSpriteAndPlusSprite(Sprite* minusSprite, Sprite* plusSprite) {
  if (!minusSprite || !plusSprite) return false;
  if (!Control::init()) return false;
  // Set directly, without setValue, so no event is sent during set-up.
  _value = 0;
  _minimumValue = 0;
  _maximumValue = 100;
  _stepValue = 1;
  _wraps = false;
  _continuous = true;
  ignoreAnchorPointForPosition(false);
  setMinusSprite(minusSprite);
  setPlusSprite(plusSprite);
  setMinusLabel(Label::createWithSystemFont("-", "Courier-Bold", 40));
  setPlusLabel(Label::createWithSystemFont("+", "Courier-Bold", 40));
  const Size minus = minusSprite->getContentSize();
  const Size plus = plusSprite->getContentSize();
  // The halves lie side by side: sprites of 40x30 and 50x35 give a control of 90x35, and touches
  // divide at x = 40.
  setContentSize(Size(minus.width + plus.width, std::max(minus.height, plus.height)));
  return true;
}

void ControlStepper::setMinusSprite(Sprite* sprite) { _minusSprite.set(sprite, "ControlStepper::setMinusSprite"); }
void ControlStepper::setPlusSprite(Sprite* sprite) { _plusSprite.set(sprite, "ControlStepper::setPlusSprite"); }
void ControlStepper::setMinusLabel(Label* label) { _minusLabel.set(label, "ControlStepper::setMinusLabel"); }
void ControlStepper::setPlusLabel(Label* label) { _plusLabel.set(label, "ControlStepper::setPlusLabel"); }

void ControlStepper::setValue(double value) { setValueWithSendingEvent(value, true); }

void ControlStepper::setValueWithSendingEvent(double value, bool send) {
  // Wrapping jumps to the opposite end and drops the excess: in a range of 0 to 100, stepping 95
  // by 10 gives 105 and then 0, not 5. Without wrapping it stops at 100.
  if (value < _minimumValue) value = _wraps ? _maximumValue : _minimumValue;
  else if (value > _maximumValue) value = _wraps ? _minimumValue : _maximumValue;
  _value = value;
  if (send) sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

// Only stores the bound. The current value is not checked against it until the next
// setValueWithSendingEvent.
void ControlStepper::setMinimumValue(double minimumValue) { _minimumValue = minimumValue; }
void ControlStepper::setMaximumValue(double maximumValue) { _maximumValue = maximumValue; }
void ControlStepper::setStepValue(double stepValue) { _stepValue = stepValue; }

// Does nothing for Part::NONE, so the repeat may keep running while no half is selected. When not
// continuous the steps are silent and onTouchEnded sends one event for them.
void ControlStepper::stepHeldPart() {
  if (_touchedPart == Part::MINUS) setValueWithSendingEvent(_value - _stepValue, _continuous);
  else if (_touchedPart == Part::PLUS) setValueWithSendingEvent(_value + _stepValue, _continuous);
}

void ControlStepper::startAutorepeat() {
  // At most one callback is scheduled, however often this is called. It takes no step itself; the
  // first step of a press comes from onTouchBegan.
  if (_autorepeating) return;
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  if (!scheduler) return;
  _autorepeating = true;
  // Unscheduled in stopAutorepeat, which the destructor calls.
  scheduler->schedule([this](float) { stepHeldPart(); }, this, kAutorepeatInterval, false,
                      kAutorepeatKey);
}

void ControlStepper::stopAutorepeat() {
  if (!_autorepeating) return;
  _autorepeating = false;
  if (Scheduler* scheduler = Director::getInstance()->getScheduler()) {
    scheduler->unschedule(kAutorepeatKey, this);
  }
}

void ControlStepper::updateLayoutUsingTouchLocation(Vec2 location) {
  const float minusWidth = _minusSprite ? _minusSprite->getContentSize().width : 0.0f;
  // A half is selected only while the value can still move its way, so at the minimum a touch on
  // the minus half gives NONE. A missing minus sprite counts as width 0, which leaves the area
  // from x = 0 to plus.
  if (location.x < minusWidth && _value > _minimumValue) {
    _touchedPart = Part::MINUS;
  } else if (location.x >= minusWidth && _value < _maximumValue) {
    _touchedPart = Part::PLUS;
  } else {
    _touchedPart = Part::NONE;
  }
  if (_minusSprite) _minusSprite->setColor(_touchedPart == Part::MINUS ? Color3B::GRAY : Color3B::WHITE);
  if (_plusSprite) _plusSprite->setColor(_touchedPart == Part::PLUS ? Color3B::GRAY : Color3B::WHITE);
}

bool ControlStepper::onTouchBegan(Touch* touch, Event*) {
  KeepAlive alive(this);
  if (!acceptsTouch(touch)) return false;
  updateLayoutUsingTouchLocation(getTouchLocation(touch));
  _touchInsideFlag = true;
  stepHeldPart();
  if (_autorepeating || _touchedPart != Part::NONE) startAutorepeat();
  return true;
}

void ControlStepper::onTouchMoved(Touch* touch, Event*) {
  if (isTouchInside(touch)) {
    updateLayoutUsingTouchLocation(getTouchLocation(touch));
    // Acts only when the touch comes back in after leaving, as the repeat was stopped on the way
    // out.
    if (!_touchInsideFlag) {
      _touchInsideFlag = true;
      startAutorepeat();
    }
  } else {
    _touchInsideFlag = false;
    _touchedPart = Part::NONE;
    stopAutorepeat();
  }
}

void ControlStepper::onTouchEnded(Touch*, Event*) {
  KeepAlive alive(this);
  stopAutorepeat();
  _touchedPart = Part::NONE;
  if (!_continuous) sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlStepper::onExit() {
  // Without this, a stepper removed from the scene during a press would keep changing its value.
  stopAutorepeat();
  Control::onExit();
}

}  // namespace extension
}  // namespace cocos2d
