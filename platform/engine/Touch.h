// One touch: its id and its start, previous and current points.
#pragma once

#include "Geometry.h"
#include "Ref.h"
#include "events/PointerTrack.h"

namespace cocos2d {

// Points are kept as the window reports them (view coordinates, y down); the
// plain getters give them in scene coordinates.
class Touch : public Ref {
 public:
  Touch() = default;

  // The old current point becomes the previous one; the first call also
  // makes (x, y) the start and the previous point.
  void setTouchInfo(int id, float x, float y) {
    _id = id;
    _points.moveTo(x, y);
  }

  int getID() const { return _id; }
  Vec2 getLocationInView() const { return _points.current(); }
  Vec2 getPreviousLocationInView() const { return _points.previous(); }
  Vec2 getStartLocationInView() const { return _points.start(); }
  // Scene coordinates, through the director's window size.
  Vec2 getLocation() const { return _points.currentInScene(); }
  Vec2 getPreviousLocation() const { return _points.previousInScene(); }
  Vec2 getStartLocation() const { return _points.startInScene(); }
  // Current minus previous location, in scene coordinates.
  Vec2 getDelta() const { return _points.deltaInScene(); }

 private:
  int _id = 0;
  PointerTrack _points;
};

}  // namespace cocos2d
