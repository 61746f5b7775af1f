/*
 * Grows, tests and transforms an axis-aligned box held as two corners. Growth goes through merge,
 * which takes a point as a box of zero size, and transform rebuilds the box from its eight moved
 * corners.
 */
#include "AABB.h"

#include <algorithm>
#include <cfloat>

namespace cocos2d {

void AABB::reset() {
  _min.set(FLT_MAX, FLT_MAX, FLT_MAX);
  _max.set(-FLT_MAX, -FLT_MAX, -FLT_MAX);
}

void AABB::getCorners(Vec3* dst) const {
  dst[0].set(_min.x, _max.y, _max.z);
  dst[1].set(_min.x, _min.y, _max.z);
  dst[2].set(_max.x, _min.y, _max.z);
  dst[3].set(_max.x, _max.y, _max.z);
  dst[4].set(_max.x, _max.y, _min.z);
  dst[5].set(_max.x, _min.y, _min.z);
  dst[6].set(_min.x, _min.y, _min.z);
  dst[7].set(_min.x, _max.y, _min.z);
}

bool AABB::intersects(const AABB& other) const {
  return _min.x <= other._max.x && _max.x >= other._min.x && _min.y <= other._max.y &&
         _max.y >= other._min.y && _min.z <= other._max.z && _max.z >= other._min.z;
}

bool AABB::containPoint(const Vec3& point) const {
  return point.x >= _min.x && point.x <= _max.x && point.y >= _min.y && point.y <= _max.y &&
         point.z >= _min.z && point.z <= _max.z;
}

// The empty check matters for a box inverted on one axis only: min (5,0,0) with max (1,9,9) would
// still stretch y and z.
void AABB::merge(const AABB& other) {
  if (other.isEmpty()) return;
  _min.set(std::min(_min.x, other._min.x), std::min(_min.y, other._min.y),
           std::min(_min.z, other._min.z));
  _max.set(std::max(_max.x, other._max.x), std::max(_max.y, other._max.y),
           std::max(_max.z, other._max.z));
}

void AABB::updateMinMax(const Vec3* points, ssize_t count) {
  for (ssize_t i = 0; i < count; ++i) merge(AABB(points[i], points[i]));
}

void AABB::transform(const Mat4& mat) {
  // An empty box has no real corners; transforming its sentinels could turn it into a huge box.
  if (isEmpty()) return;
  Vec3 corners[8];
  getCorners(corners);
  for (Vec3& corner : corners) mat.transformPoint(&corner);
  reset();
  updateMinMax(corners, 8);
}

}  // namespace cocos2d
