/*
 * Finds where a ray enters an oriented box by narrowing one interval of ray distances, axis by
 * axis, until it is empty or all three axes are done.
 */
#include "Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cocos2d {

bool Ray::intersects(const OBB& obb, float* distance) const {
  const Vec3 axes[3] = {obb._xAxis.getNormalized(), obb._yAxis.getNormalized(),
                        obb._zAxis.getNormalized()};
  const float half[3] = {obb._extents.x, obb._extents.y, obb._extents.z};
  Vec3 d = _origin - obb._center;
  float tNear = 0.0f;
  float tFar = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    float o = d.dot(axes[i]);
    float dir = _direction.dot(axes[i]);
    // A ray parallel to these faces never crosses them, and dividing by dir would fail.
    if (dir == 0.0f) {
      if (o < -half[i] || o > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o) / dir;
    float t2 = (half[i] - o) / dir;
    // With o = 5, dir = -1 and half 1, t1 = 6 and t2 = 4 are swapped.
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (distance) *distance = tNear;
  return true;
}

}  // namespace cocos2d
