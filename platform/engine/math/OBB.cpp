/*
 * Builds boxes from two extreme corners and answers containment and overlap questions about them.
 * Corners are computed from the scaled axis vectors, while the containment test reads the axes and
 * half-extents, so code that changes one form must update the other. The overlap test compares the
 * projections of both boxes' corners.
 */
#include "OBB.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

OBB::OBB(const Vec3& min, const Vec3& max) {
  // For min (0,0,0) and max (4,2,2) the centre is (2,1,1) and the half-extents are (2,1,1).
  _center = (min + max) * 0.5f;
  _extents = (max - min) * 0.5f;
  _extentX = _xAxis * _extents.x;
  _extentY = _yAxis * _extents.y;
  _extentZ = _zAxis * _extents.z;
}

void OBB::getCorners(Vec3* verts) const {
  verts[0] = _center - _extentX + _extentY + _extentZ;
  verts[1] = _center - _extentX - _extentY + _extentZ;
  verts[2] = _center + _extentX - _extentY + _extentZ;
  verts[3] = _center + _extentX + _extentY + _extentZ;
  verts[4] = _center + _extentX + _extentY - _extentZ;
  verts[5] = _center + _extentX - _extentY - _extentZ;
  verts[6] = _center - _extentX - _extentY - _extentZ;
  verts[7] = _center - _extentX + _extentY - _extentZ;
}

bool OBB::containPoint(const Vec3& point) const {
  Vec3 d = point - _center;
  // Normalizing makes each dot product a distance in the units of _extents; points on a face count
  // as inside.
  return std::fabs(d.dot(_xAxis.getNormalized())) <= _extents.x &&
         std::fabs(d.dot(_yAxis.getNormalized())) <= _extents.y &&
         std::fabs(d.dot(_zAxis.getNormalized())) <= _extents.z;
}

namespace {
void project(const Vec3* corners, const Vec3& axis, float* lo, float* hi) {
  *lo = *hi = corners[0].dot(axis);
  for (int i = 1; i < 8; ++i) {
    float p = corners[i].dot(axis);
    *lo = std::min(*lo, p);
    *hi = std::max(*hi, p);
  }
}
}  // namespace

bool OBB::intersects(const OBB& other) const {
  Vec3 a[8], b[8];
  getCorners(a);
  other.getCorners(b);
  const Vec3 own[3] = {_xAxis, _yAxis, _zAxis};
  const Vec3 theirs[3] = {other._xAxis, other._yAxis, other._zAxis};
  Vec3 axes[15];
  int n = 0;
  for (const Vec3& v : own) axes[n++] = v;
  for (const Vec3& v : theirs) axes[n++] = v;
  for (const Vec3& u : own)
    for (const Vec3& v : theirs) axes[n++] = u.crossed(v);
  for (const Vec3& axis : axes) {
    // Parallel edge pairs give a zero axis, which separates nothing.
    if (axis.isZero()) continue;
    float aLo, aHi, bLo, bHi;
    // The axis need not be unit length: both projections scale alike, so their order holds.
    project(a, axis, &aLo, &aHi);
    project(b, axis, &bLo, &bHi);
    if (aHi < bLo || bHi < aLo) return false;
  }
  return true;
}

}  // namespace cocos2d
