// Four-component float vector.
#pragma once

#include <cmath>

namespace cocos2d {

// Holds four floats whose dot product, length and equality treat w like the other three
// components. Length is derived from the vector's dot product with itself, and normalize divides
// by that length in place, while the arithmetic operators return new vectors.
class Vec4 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vec4() = default;
  constexpr Vec4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}

  void set(float xx, float yy, float zz, float ww) { x = xx; y = yy; z = zz; w = ww; }
  float dot(const Vec4& v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }
  float length() const { return std::sqrt(lengthSquared()); }
  float lengthSquared() const { return dot(*this); }
  // A zero vector stays zero rather than becoming NaN.
  void normalize() {
    // Since w counts, (3,0,0,4) has length 5 and becomes (0.6,0,0,0.8).
    float n = length();
    if (n == 0.0f) return;
    x /= n; y /= n; z /= n; w /= n;
  }

  Vec4 operator+(const Vec4& v) const { return Vec4(x + v.x, y + v.y, z + v.z, w + v.w); }
  Vec4 operator-(const Vec4& v) const { return Vec4(x - v.x, y - v.y, z - v.z, w - v.w); }
  Vec4 operator-() const { return Vec4(-x, -y, -z, -w); }
  Vec4 operator*(float s) const { return Vec4(x * s, y * s, z * s, w * s); }
  bool operator==(const Vec4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
  bool operator!=(const Vec4& v) const { return !(*this == v); }

  static const Vec4 ZERO;
  static const Vec4 ONE;
};

// Inline gives one shared definition across sources, placed here because the type must be complete
// first.
inline constexpr Vec4 Vec4::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vec4 Vec4::ONE{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace cocos2d
