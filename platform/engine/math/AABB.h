// Axis-aligned bounding box, given by its two extreme corners.
#pragma once

#include <sys/types.h>

#include "Mat4.h"
#include "Vec3.h"

namespace cocos2d {

class AABB {
 public:
  Vec3 _min;
  Vec3 _max;

  // An empty box (min above max), which merging any box replaces.
  AABB() { reset(); }
  AABB(const Vec3& min, const Vec3& max) { set(min, max); }

  void set(const Vec3& min, const Vec3& max) {
    _min = min;
    _max = max;
  }
  void reset();
  bool isEmpty() const { return _min.x > _max.x || _min.y > _max.y || _min.z > _max.z; }

  Vec3 getCenter() const { return (_min + _max) * 0.5f; }
  // Corner order, as OBB's: the max-z face (-x+y, -x-y, +x-y, +x+y), then the
  // min-z face (+x+y, +x-y, -x-y, -x+y).
  void getCorners(Vec3* dst) const;

  // Touching boxes intersect.
  bool intersects(const AABB& other) const;
  bool containPoint(const Vec3& point) const;

  // Grows to hold other (an empty box adds nothing).
  void merge(const AABB& other);
  // Grows to hold the points.
  void updateMinMax(const Vec3* points, ssize_t count);
  // The box around this box's corners transformed by mat (points: with the
  // translation).
  void transform(const Mat4& mat);
};

}  // namespace cocos2d
