/*
 * Runs a dial whose value follows the turning of a touch around the progress timer's position. A
 * press records the starting point, each move adds the angle turned since the last point, and the
 * release restores the thumb's look. Changes to the value or its limits go through setValue, which
 * clamps, updates the timer and thumb and sends VALUE_CHANGED. Moves depend on the location stored
 * by the call before them, so potentiometerBegan has to come first.
 */
#include "extension/ControlPotentiometer.h"

#include <algorithm>
#include <cmath>

#include "Autoreleased.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "nodes/ProgressTimer.h"
#include "nodes/Sprite.h"

namespace cocos2d {
namespace extension {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

ControlPotentiometer* ControlPotentiometer::create(const std::string& backgroundFile,
                                                   const std::string& progressFile,
                                                   const std::string& thumbFile) {
  Sprite* track = Sprite::create(backgroundFile);
  Sprite* progress = Sprite::create(progressFile);
  Sprite* thumb = Sprite::create(thumbFile);
  // Checked before the timer is made, as it needs a loaded progress sprite; a null timer is turned
  // down by the init method.
  if (!track || !progress || !thumb) return nullptr;
  ProgressTimer* timer = ProgressTimer::create(progress);
  return makeAutoreleasedWith<ControlPotentiometer>([=](ControlPotentiometer* p) {
    return p->initWithTrackSprite_ProgressTimer_ThumbSprite(track, timer, thumb);
  });
}

ControlPotentiometer::~ControlPotentiometer() {
}

bool ControlPotentiometer::initWithTrackSprite_ProgressTimer_ThumbSprite(
    Sprite* trackSprite, ProgressTimer* progressTimer, Sprite* thumbSprite) {
  // Tested before anything is changed, so a refused call leaves the control as it was.
  if (!trackSprite || !progressTimer || !thumbSprite) return false;
  if (!Control::init()) return false;
  setProgressTimer(progressTimer);
  setThumbSprite(thumbSprite);
  // The timer's position is the dial's centre in the touch code too, so the thumb has to turn
  // about the same point.
  thumbSprite->setPosition(progressTimer->getPosition());
  // The z orders put the thumb above the timer and the timer above the track, whatever the order
  // of adding.
  addChild(thumbSprite, 2);
  addChild(progressTimer, 1);
  addChild(trackSprite);
  setContentSize(trackSprite->getContentSize());
  // Both limits are assigned directly so that the value is set and announced once, after the range
  // is complete.
  _minimumValue = 0.0f;
  _maximumValue = 1.0f;
  setValue(_minimumValue);
  return true;
}

void ControlPotentiometer::setThumbSprite(Sprite* sprite) { _thumbSprite.set(sprite, "ControlPotentiometer::setThumbSprite"); }
void ControlPotentiometer::setProgressTimer(ProgressTimer* timer) {
  _progressTimer.set(timer, "ControlPotentiometer::setProgressTimer");
}

void ControlPotentiometer::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  if (_thumbSprite) _thumbSprite->setOpacity(enabled ? 255 : 128);
}

void ControlPotentiometer::setValue(float value) {
  // std::clamp is undefined when its lower bound exceeds the upper, so the limits are sorted
  // first.
  value = std::clamp(value, std::min(_minimumValue, _maximumValue),
                     std::max(_minimumValue, _maximumValue));
  _value = value;
  const float range = _maximumValue - _minimumValue;
  // With limits 0 and 200, a value of 50 gives 0.25: the timer shows 25 percent and the thumb
  // turns 90 degrees. Equal limits give 0 instead of a division by zero.
  const float percent = range != 0 ? (value - _minimumValue) / range : 0.0f;
  if (_progressTimer) _progressTimer->setPercentage(percent * 100.0f);
  if (_thumbSprite) _thumbSprite->setRotation(percent * 360.0f);
  // Sent even when the value is unchanged, so a listener that always calls setValue again would
  // never stop recursing.
  sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

// A minimum at or above the maximum pushes the maximum up. From 0..1, a minimum of 5 gives 5..6,
// and a value of 0.5 is then raised to 5.
void ControlPotentiometer::setMinimumValue(float minimumValue) {
  _minimumValue = minimumValue;
  if (_minimumValue >= _maximumValue) _maximumValue = _minimumValue + 1.0f;
  setValue(_value);
}

void ControlPotentiometer::setMaximumValue(float maximumValue) {
  _maximumValue = maximumValue;
  // The mirror case: from 0..1, a maximum of -3 moves the minimum to -4.
  if (_maximumValue <= _minimumValue) _minimumValue = _maximumValue - 1.0f;
  setValue(_value);
}

float ControlPotentiometer::distanceBetweenPointAndPoint(Vec2 point1, Vec2 point2) {
  const float dx = point1.x - point2.x;
  const float dy = point1.y - point2.y;
  return std::sqrt(dx * dx + dy * dy);
}

float ControlPotentiometer::angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(
    Vec2 beginLineA, Vec2 endLineA, Vec2 beginLineB, Vec2 endLineB) {
  const double a = endLineA.x - beginLineA.x;
  const double b = endLineA.y - beginLineA.y;
  const double c = endLineB.x - beginLineB.x;
  const double d = endLineB.y - beginLineB.y;
  // Passing x before y measures angles clockwise from straight up. With line A pointing right and
  // line B up the result is 90 - 0 = 90, so clockwise turns are positive, like setRotation.
  return static_cast<float>((std::atan2(a, b) - std::atan2(c, d)) * 180.0 / kPi);
}

bool ControlPotentiometer::isTouchInside(Touch* touch) {
  if (!touch) return false;
  const Vec2 location = getTouchLocation(touch);
  const Vec2 centre = _progressTimer ? _progressTimer->getPosition() : Vec2::ZERO;
  // The touch area is a circle with half the track's width as radius; a touch exactly on its edge
  // is outside.
  const float radius = getContentSize().width / 2;
  return distanceBetweenPointAndPoint(centre, location) < radius;
}

void ControlPotentiometer::potentiometerBegan(Vec2 location) {
  setSelected(true);
  if (_thumbSprite) _thumbSprite->setColor(Color3B::GRAY);
  // The press only sets the reference point, so the value does not jump to where the touch landed.
  _previousLocation = location;
}

void ControlPotentiometer::potentiometerMoved(Vec2 location) {
  const Vec2 centre = _progressTimer ? _progressTimer->getPosition() : Vec2::ZERO;
  float angle = angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(
      centre, location, centre, _previousLocation);
  // Angles jump from 180 to -180 straight below the centre. Moving from 170 to -170 gives -340,
  // corrected here to a turn of 20.
  if (angle > 180) angle -= 360;
  else if (angle < -180) angle += 360;
  setValue(_value + angle / 360.0f * (_maximumValue - _minimumValue));
  // Updated even when the value is held at a limit, so turning back takes effect at once: 90
  // degrees past a maximum of 1 and 90 back gives 0.75.
  _previousLocation = location;
}

void ControlPotentiometer::potentiometerEnded(Vec2) {
  if (_thumbSprite) _thumbSprite->setColor(Color3B::WHITE);
  setSelected(false);
}

bool ControlPotentiometer::onTouchBegan(Touch* touch, Event*) {
  KeepAlive alive(this);
  if (!acceptsTouch(touch)) return false;
  potentiometerBegan(getTouchLocation(touch));
  return true;
}

// Not limited to the circle, so a drag may leave the dial and still turn it.
void ControlPotentiometer::onTouchMoved(Touch* touch, Event*) {
  KeepAlive alive(this);
  potentiometerMoved(getTouchLocation(touch));
}

void ControlPotentiometer::onTouchEnded(Touch* touch, Event*) {
  KeepAlive alive(this);
  potentiometerEnded(getTouchLocation(touch));
}

}  // namespace extension
}  // namespace cocos2d
