/*
 * Computes the eye of a camera circling a centre point. Each OrbitCamera update derives the radius
 * and both angles from their start values, deltas and the time, then writes only _eye, so no
 * update depends on the one before. The centre is read afresh each time, so moving it shifts the
 * orbit from the next update. sphericalRadius goes the other way, from eye and centre back to
 * distance and angles.
 */
#include "actions/ActionCamera.h"

#include <cmath>
#include <numbers>

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

namespace {
float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

ActionCamera* ActionCamera::clone() const {
  return makeAutoreleasedWith<ActionCamera>([this](ActionCamera* a) {
    a->initWithDuration(_duration);
    a->_eye = _eye;
    a->_center = _center;
    a->_up = _up;
    return true;
  });
}

OrbitCamera* OrbitCamera::create(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
  return makeAutoreleasedWith<OrbitCamera>([=](OrbitCamera* a) {
    return a->initWithDuration(t, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
  });
}

bool OrbitCamera::initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                   float angleX, float deltaAngleX) {
  if (!ActionInterval::initWithDuration(t)) return false;
  _radius = radius;
  _deltaRadius = deltaRadius;
  _angleZ = angleZ;
  _deltaAngleZ = deltaAngleZ;
  _angleX = angleX;
  _deltaAngleX = deltaAngleX;
  return true;
}

void OrbitCamera::sphericalRadius(float* newRadius, float* zenith, float* azimuth) {
  const Vec3 d(_eye.x - _center.x, _eye.y - _center.y, _eye.z - _center.z);
  const float r = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float s = std::sqrt(d.x * d.x + d.y * d.y);
  if (newRadius) *newRadius = r;
  // An eye exactly at the centre has no direction; the test avoids dividing 0 by 0 and reports 0.
  // Any of the three output pointers may be null.
  if (zenith) *zenith = r > 0.0f ? std::acos(d.z / r) : 0.0f;
  if (azimuth) *azimuth = s > 0.0f ? std::atan2(d.y, d.x) : 0.0f;
}

OrbitCamera* OrbitCamera::clone() const {
  OrbitCamera* copy = create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX);
  if (copy) {
    // Centre and up are not parameters of create, so they are copied by hand. The eye is not
    // copied: update recomputes it.
    copy->_center = _center;
    copy->_up = _up;
  }
  return copy;
}

void OrbitCamera::update(float time) {
  const float r = _radius + _deltaRadius * time;
  const float z = radians(_angleZ + _deltaAngleZ * time);
  const float x = radians(_angleX + _deltaAngleX * time);
  // With radius 2, angleX 0 and angleZ going from 0 to 90, the eye moves from centre + (0, 0, 2)
  // to centre + (2, 0, 0).
  _eye = Vec3(_center.x + r * std::sin(z) * std::cos(x), _center.y + r * std::sin(z) * std::sin(x),
              _center.z + r * std::cos(z));
}

}  // namespace cocos2d
