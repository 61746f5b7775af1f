// One touch: its id and its start, previous and current points.
#pragma once

#include "Geometry.h"
#include "Ref.h"

namespace cocos2d {

// Points are kept as the window reports them (view coordinates, y down); the
// plain getters give them in scene coordinates.
class Touch : public Ref {
 public:
  Touch() = default;

  // The old current point becomes the previous one; the first call also
  // makes (x, y) the start and the previous point.
  void setTouchInfo(int id, float x, float y);

  int getID() const { return _id; }
  Vec2 getLocationInView() const { return _point; }
  Vec2 getPreviousLocationInView() const { return _prevPoint; }
  Vec2 getStartLocationInView() const { return _startPoint; }
  // Scene coordinates, through the director's window size.
  Vec2 getLocation() const;
  Vec2 getPreviousLocation() const;
  Vec2 getStartLocation() const;
  // Current minus previous location, in scene coordinates.
  Vec2 getDelta() const;

 private:
  int _id = 0;
  bool _startPointCaptured = false;
  Vec2 _startPoint;
  Vec2 _point;
  Vec2 _prevPoint;
};

}  // namespace cocos2d
