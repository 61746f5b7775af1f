// Rotation quaternion (x, y, z vector part, w scalar part).
#pragma once

#include <cmath>

#include "Vec3.h"

namespace cocos2d {

class Quaternion {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
  Quaternion(const Vec3& axis, float angle) { createFromAxisAngle(axis, angle, this); }

  static const Quaternion& identity() {
    static const Quaternion q(0.0f, 0.0f, 0.0f, 1.0f);
    return q;
  }
  static Quaternion zero() { return Quaternion(0.0f, 0.0f, 0.0f, 0.0f); }

  void set(float xx, float yy, float zz, float ww) { x = xx; y = yy; z = zz; w = ww; }
  void setIdentity() { set(0.0f, 0.0f, 0.0f, 1.0f); }
  bool isIdentity() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f; }
  bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 0.0f; }

  // `axis` need not be normalized; `angle` is in radians.
  static void createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst) {
    Vec3 n = axis.getNormalized();
    float s = std::sin(angle * 0.5f);
    dst->set(n.x * s, n.y * s, n.z * s, std::cos(angle * 0.5f));
  }

  void conjugate() { x = -x; y = -y; z = -z; }
  Quaternion getConjugated() const { Quaternion q(*this); q.conjugate(); return q; }
  // A zero quaternion cannot be inverted: returns false and leaves it unchanged.
  bool inverse() {
    float n = x * x + y * y + z * z + w * w;
    if (n == 0.0f) return false;
    conjugate();
    x /= n; y /= n; z /= n; w /= n;
    return true;
  }
  void normalize() {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0.0f) return;
    x /= n; y /= n; z /= n; w /= n;
  }

  // Hamilton product: applying the result rotates by `q` first, then by this.
  static void multiply(const Quaternion& a, const Quaternion& b, Quaternion* dst) {
    dst->set(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
             a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
             a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
             a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
  }
  void multiply(const Quaternion& q) { multiply(*this, q, this); }
  Quaternion operator*(const Quaternion& q) const { Quaternion r; multiply(*this, q, &r); return r; }
  Quaternion& operator*=(const Quaternion& q) { multiply(q); return *this; }
  // Rotates `v` by this (unit) quaternion.
  Vec3 operator*(const Vec3& v) const {
    Vec3 u(x, y, z);
    Vec3 t = u.crossed(v) * 2.0f;
    return v + t * w + u.crossed(t);
  }
  bool operator==(const Quaternion& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
  bool operator!=(const Quaternion& q) const { return !(*this == q); }
};

}  // namespace cocos2d
