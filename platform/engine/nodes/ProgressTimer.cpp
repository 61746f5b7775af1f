/*
 * Keeps the settings of a sprite's progress display: initWithSprite puts them back to their
 * defaults before it takes the sprite, and the setters force percentage and midpoint into range.
 */
#include "nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "nodes/Sprite.h"

namespace cocos2d {

namespace {
float clampTo(float value, float low, float high) {
  // NaN compares false with both bounds and would pass straight through std::clamp, so it is
  // caught first. For a percentage, 150 gives 100, -5 gives 0 and NaN gives 0.
  if (std::isnan(value)) return low;
  return std::clamp(value, low, high);
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sp) {
  return makeAutoreleasedWith<ProgressTimer>([sp](ProgressTimer* t) { return t->initWithSprite(sp); });
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() {
}

bool ProgressTimer::initWithSprite(Sprite* sp) {
  _percentage = 0.0f;
  _type = Type::RADIAL;
  _reverseDirection = false;
  _midpoint = Vec2(0.5f, 0.5f);
  _barChangeRate = Vec2(1.0f, 1.0f);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sp);
  return true;
}

void ProgressTimer::setPercentage(float percentage) { _percentage = clampTo(percentage, 0.0f, 100.0f); }

void ProgressTimer::setSprite(Sprite* sprite) {
  if (sprite == _sprite) return;
  _sprite.set(sprite, "ProgressTimer::setSprite");
  if (_sprite) setContentSize(_sprite->getContentSize());
}

void ProgressTimer::setMidpoint(const Vec2& point) {
  _midpoint = Vec2(clampTo(point.x, 0.0f, 1.0f), clampTo(point.y, 0.0f, 1.0f));
}

}  // namespace cocos2d
