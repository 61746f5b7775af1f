// The control points of a spline action.
#pragma once

#include <cstddef>
#include <vector>

#include "Geometry.h"
#include "Ref.h"

namespace cocos2d {

class PointArray : public Ref {
 public:
  // An empty array with room for capacity points; null when that much
  // memory cannot be had.
  static PointArray* create(ptrdiff_t capacity);

  bool initWithCapacity(ptrdiff_t capacity);
  void addControlPoint(const Vec2& point);
  // The point at index, clamped to the first and last; the origin when empty.
  Vec2 getControlPointAtIndex(ptrdiff_t index) const;
  ptrdiff_t count() const { return static_cast<ptrdiff_t>(_points.size()); }
  const std::vector<Vec2>& getControlPoints() const { return _points; }

  PointArray* clone() const;
  // A new array of the points in the other order.
  PointArray* reverse() const;

 private:
  std::vector<Vec2> _points;
};

}  // namespace cocos2d
