// Oriented bounding box: a centre, three axes and the half-extents along them.
#pragma once

#include "Vec3.h"

namespace cocos2d {

class OBB {
 public:
  Vec3 _center;
  Vec3 _xAxis{1.0f, 0.0f, 0.0f};
  Vec3 _yAxis{0.0f, 1.0f, 0.0f};
  Vec3 _zAxis{0.0f, 0.0f, 1.0f};
  Vec3 _extentX;  // _xAxis scaled by the x half-extent
  Vec3 _extentY;
  Vec3 _extentZ;
  Vec3 _extents;  // the three half-extents

  OBB() = default;
  // An axis-aligned box from its two extreme corners.
  OBB(const Vec3& min, const Vec3& max);

  void reset() { *this = OBB(); }
  // Corner order: the +z face (-x+y, -x-y, +x-y, +x+y), then the -z face (+x+y, +x-y, -x-y, -x+y).
  void getCorners(Vec3* verts) const;
  bool containPoint(const Vec3& point) const;
  // Separating-axis test over the 15 candidate axes; touching boxes intersect.
  bool intersects(const OBB& other) const;
};

}  // namespace cocos2d
