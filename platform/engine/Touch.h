// One touch: its id and its start, previous and current points.
#pragma once

#include "Geometry.h"
#include "Ref.h"

namespace cocos2d {

class Touch : public Ref {
 public:
  Touch() = default;

  // The old current point becomes the previous one; the first call also
  // makes (x, y) the start and the previous point.
  void setTouchInfo(int id, float x, float y) {
    _id = id;
    _prevPoint = _point;
    _point.set(x, y);
    if (!_startPointCaptured) {
      _startPoint = _point;
      _prevPoint = _point;
      _startPointCaptured = true;
    }
  }

  int getID() const { return _id; }
  Vec2 getLocation() const { return _point; }
  Vec2 getPreviousLocation() const { return _prevPoint; }
  Vec2 getStartLocation() const { return _startPoint; }
  Vec2 getDelta() const { return Vec2(_point.x - _prevPoint.x, _point.y - _prevPoint.y); }

 private:
  int _id = 0;
  bool _startPointCaptured = false;
  Vec2 _startPoint;
  Vec2 _point;
  Vec2 _prevPoint;
};

}  // namespace cocos2d
