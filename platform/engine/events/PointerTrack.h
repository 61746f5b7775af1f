// Start, previous and current point of a touch or the mouse cursor. Points
// are kept as the window reports them (view coordinates, y down); the scene
// getters convert through the director's window size.
#pragma once

#include "Geometry.h"

namespace cocos2d {

class PointerTrack {
 public:
  // The old current point becomes the previous one; the first call also
  // makes (x, y) the start and the previous point.
  void moveTo(float x, float y) {
    _previous = _current;
    _current.set(x, y);
    if (!_started) {
      _start = _current;
      _previous = _current;
      _started = true;
    }
  }

  const Vec2& current() const { return _current; }
  const Vec2& previous() const { return _previous; }
  const Vec2& start() const { return _start; }

  Vec2 currentInScene() const;
  Vec2 previousInScene() const;
  Vec2 startInScene() const;
  // Current minus previous point, in scene coordinates.
  Vec2 deltaInScene() const;

 private:
  bool _started = false;
  Vec2 _start;
  Vec2 _current;
  Vec2 _previous;
};

}  // namespace cocos2d
