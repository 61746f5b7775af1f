// Actions that move a node's camera.
#pragma once

#include "actions/Action.h"
#include "math/Vec3.h"

namespace cocos2d {

// Holds the eye, centre and up vectors of a camera looking at its target.
// Headless: the vectors are kept for scripts to read; the node's transform
// is left alone.
class ActionCamera : public ActionInterval {
 public:
  ActionCamera* clone() const override;

  void setEye(const Vec3& eye) { _eye = eye; }
  void setEye(float x, float y, float z) { _eye = Vec3(x, y, z); }
  const Vec3& getEye() const { return _eye; }
  void setCenter(const Vec3& center) { _center = center; }
  const Vec3& getCenter() const { return _center; }
  void setUp(const Vec3& up) { _up = up; }
  const Vec3& getUp() const { return _up; }

 protected:
  Vec3 _center{0.0f, 0.0f, 0.0f};
  Vec3 _eye{0.0f, 0.0f, 1.0f};
  Vec3 _up{0.0f, 1.0f, 0.0f};
};

// Orbits the camera around the centre: over its duration the radius, the
// angle from the z axis (angleZ) and the angle around it (angleX) move by
// their deltas, in degrees. Our formula: eye = centre + r * (sin z cos x,
// sin z sin x, cos z).
class OrbitCamera : public ActionCamera {
 public:
  // Autoreleased; null when allocation fails.
  static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                             float deltaAngleZ, float angleX, float deltaAngleX);

  bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                        float deltaAngleZ, float angleX, float deltaAngleX);

  // The eye's distance from the centre and its two angles, in radians.
  void sphericalRadius(float* newRadius, float* zenith, float* azimuth);

  OrbitCamera* clone() const override;
  void update(float time) override;

  float getRadius() const { return _radius; }
  float getDeltaRadius() const { return _deltaRadius; }
  float getAngleZ() const { return _angleZ; }
  float getDeltaAngleZ() const { return _deltaAngleZ; }
  float getAngleX() const { return _angleX; }
  float getDeltaAngleX() const { return _deltaAngleX; }

 protected:
  float _radius = 0.0f;
  float _deltaRadius = 0.0f;
  float _angleZ = 0.0f;
  float _deltaAngleZ = 0.0f;
  float _angleX = 0.0f;
  float _deltaAngleX = 0.0f;
};

}  // namespace cocos2d
