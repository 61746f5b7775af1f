// A half-line from an origin along a unit direction.
#pragma once

#include "OBB.h"
#include "Vec3.h"

namespace cocos2d {

class Ray {
 public:
  Vec3 _origin;
  Vec3 _direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(const Vec3& origin, const Vec3& direction) { set(origin, direction); }

  // The direction is stored normalized (a zero direction stays zero).
  void set(const Vec3& origin, const Vec3& direction) {
    _origin = origin;
    _direction = direction.getNormalized();
  }

  // Slab test in the box's frame. A ray starting inside hits at distance 0;
  // `distance`, when given, receives the distance to the first hit.
  bool intersects(const OBB& obb, float* distance = nullptr) const;
};

}  // namespace cocos2d
