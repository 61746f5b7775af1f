/*
 * Keeps a touch's start, previous and current points in view coordinates and converts them through
 * the director each time a scene location is asked for.
 */
#include "Touch.h"

#include "Director.h"

namespace cocos2d {

namespace {
Vec2 toScene(const Vec2& viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }
}  // namespace

void Touch::setTouchInfo(int id, float x, float y) {
  _id = id;
  _prevPoint = _point;
  _point.set(x, y);
  // Overwriting the previous point as well makes the first delta zero instead of a jump from the
  // initial point.
  if (!_startPointCaptured) {
    _startPoint = _point;
    _prevPoint = _point;
    _startPointCaptured = true;
  }
}

Vec2 Touch::getLocation() const { return toScene(_point); }
Vec2 Touch::getPreviousLocation() const { return toScene(_prevPoint); }
Vec2 Touch::getStartLocation() const { return toScene(_startPoint); }

Vec2 Touch::getDelta() const {
  Vec2 location = getLocation();
  Vec2 previous = getPreviousLocation();
  return Vec2(location.x - previous.x, location.y - previous.y);
}

}  // namespace cocos2d
