// Three-component float vector.
#pragma once

#include <cmath>

namespace cocos2d {

// Holds three floats and the arithmetic the box, ray and quaternion code is built on. The named
// mutators change the vector in place, while the const methods and binary operators return new
// values, often by copying and calling a mutator. Lengths and distances all go through
// lengthSquared, and comparisons are exact, with no tolerance.
class Vec3 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

  void set(float xx, float yy, float zz) { x = xx; y = yy; z = zz; }
  void setZero() { x = y = z = 0.0f; }
  // Exact test: a tiny rounding residue is not zero, though -0.0f is.
  bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }

  void add(const Vec3& v) { x += v.x; y += v.y; z += v.z; }
  void subtract(const Vec3& v) { x -= v.x; y -= v.y; z -= v.z; }
  void scale(float s) { x *= s; y *= s; z *= s; }
  void negate() { x = -x; y = -y; z = -z; }

  float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
  static float dot(const Vec3& a, const Vec3& b) { return a.dot(b); }
  // Builds a separate result before anything is stored, so cross can write over its own operand
  // and dst may be a or b.
  Vec3 crossed(const Vec3& v) const { return Vec3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
  void cross(const Vec3& v) { *this = crossed(v); }
  static void cross(const Vec3& a, const Vec3& b, Vec3* dst) { *dst = a.crossed(b); }

  float length() const { return std::sqrt(lengthSquared()); }
  float lengthSquared() const { return x * x + y * y + z * z; }
  float distance(const Vec3& v) const { return (*this - v).length(); }
  float distanceSquared(const Vec3& v) const { return (*this - v).lengthSquared(); }

  // A zero vector stays zero rather than becoming NaN.
  void normalize() {
    // The length is taken once, before any component changes, so all three are divided by the same
    // value.
    float n = length();
    if (n == 0.0f) return;
    x /= n; y /= n; z /= n;
  }
  Vec3 getNormalized() const { Vec3 v(*this); v.normalize(); return v; }
  // t is not clamped: from 0 to 8, t = 0.25 gives 2 and t = 1.5 gives 12.
  Vec3 lerp(const Vec3& to, float t) const { return *this * (1.0f - t) + to * t; }

  Vec3 operator+(const Vec3& v) const { return Vec3(x + v.x, y + v.y, z + v.z); }
  Vec3 operator-(const Vec3& v) const { return Vec3(x - v.x, y - v.y, z - v.z); }
  Vec3 operator-() const { return Vec3(-x, -y, -z); }
  Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
  Vec3 operator/(float s) const { return Vec3(x / s, y / s, z / s); }
  Vec3& operator+=(const Vec3& v) { add(v); return *this; }
  Vec3& operator-=(const Vec3& v) { subtract(v); return *this; }
  Vec3& operator*=(float s) { scale(s); return *this; }
  bool operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const Vec3& v) const { return !(*this == v); }

  static const Vec3 ZERO;
  static const Vec3 ONE;
  static const Vec3 UNIT_X;
  static const Vec3 UNIT_Y;
  static const Vec3 UNIT_Z;
};

inline Vec3 operator*(float s, const Vec3& v) { return v * s; }

// Defined after the class because a constexpr object needs a complete type; inline lets several
// sources include the header without duplicate definitions.
inline constexpr Vec3 Vec3::ZERO{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::ONE{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Vec3::UNIT_X{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::UNIT_Y{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Vec3::UNIT_Z{0.0f, 0.0f, 1.0f};

}  // namespace cocos2d
