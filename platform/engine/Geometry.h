// Plain 2D value types: points, sizes and rectangles.
#pragma once

#include <algorithm>
#include <cmath>

namespace cocos2d {

// A mutable pair of floats used both as a point and as a direction. Methods such as add, scale,
// normalize, clamp and the two-argument rotate change the object in place, while the operators
// without assignment and getNormalized, getClampPoint or rotateByAngle work on a copy and return
// it. Check which kind you are calling: dropping the result of a copying form has no effect.
class Vec2 {
 public:
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}
  // Direction from p1 to p2.
  constexpr Vec2(const Vec2& p1, const Vec2& p2) : x(p2.x - p1.x), y(p2.y - p1.y) {}

  void set(float xx, float yy) { x = xx; y = yy; }
  void setZero() { x = y = 0.0f; }
  bool isZero() const { return x == 0.0f && y == 0.0f; }
  bool isOne() const { return x == 1.0f && y == 1.0f; }

  void add(const Vec2& v) { x += v.x; y += v.y; }
  void subtract(const Vec2& v) { x -= v.x; y -= v.y; }
  void scale(float s) { x *= s; y *= s; }
  void negate() { x = -x; y = -y; }

  // The squares are formed in float, so components beyond roughly 1.8e19 overflow to infinity.
  // When only comparing lengths, lengthSquared gives the same order without the square root.
  float length() const { return std::sqrt(x * x + y * y); }
  float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& v) const { return Vec2(*this, v).length(); }
  float distanceSquared(const Vec2& v) const { return Vec2(*this, v).lengthSquared(); }
  float getLength() const { return length(); }
  float getLengthSq() const { return lengthSquared(); }
  float getDistance(const Vec2& v) const { return distance(v); }
  float getDistanceSq(const Vec2& v) const { return distanceSquared(v); }
  float dot(const Vec2& v) const { return x * v.x + y * v.y; }
  // The z part of the 3D cross product. With y up it is positive when v lies counter-clockwise
  // from this vector: (1, 0) cross (0, 1) is 1, and swapping the two gives -1.
  float cross(const Vec2& v) const { return x * v.y - y * v.x; }

  // A zero vector stays zero rather than becoming NaN.
  void normalize() {
    float n = length();
    // This also catches components so small that their squares underflow to zero; such a vector
    // keeps its value instead of being divided by zero.
    if (n == 0.0f) return;
    x /= n;
    y /= n;
  }
  Vec2 getNormalized() const { Vec2 v(*this); v.normalize(); return v; }

  // A quarter turn counter-clockwise with y up, so (1, 0) becomes (0, 1); getRPerp turns the other
  // way and gives (0, -1).
  Vec2 getPerp() const { return Vec2(-y, x); }
  Vec2 getRPerp() const { return Vec2(y, -x); }
  Vec2 getMidpoint(const Vec2& v) const { return Vec2((x + v.x) / 2.0f, (y + v.y) / 2.0f); }
  // Complex multiplication: rotates by other's angle and scales by its length.
  Vec2 rotate(const Vec2& other) const { return Vec2(x * other.x - y * other.y, x * other.y + y * other.x); }
  // Multiplies by the complex conjugate of other, which undoes rotate(other) only when other has
  // length 1. Otherwise the result is scaled by the squared length: (1, 0) rotated by (0, 2) is
  // (0, 2), and unrotating that gives (4, 0).
  Vec2 unrotate(const Vec2& other) const { return Vec2(x * other.x + y * other.y, y * other.x - x * other.y); }
  // Rotates this point around `point` by `angle` radians.
  void rotate(const Vec2& point, float angle) {
    float s = std::sin(angle), c = std::cos(angle);
    // Both offsets are taken before x is written, because the new y still depends on the old x.
    float dx = x - point.x, dy = y - point.y;
    x = dx * c - dy * s + point.x;
    y = dx * s + dy * c + point.y;
  }
  Vec2 rotateByAngle(const Vec2& pivot, float angle) const { Vec2 v(*this); v.rotate(pivot, angle); return v; }
  // Projection onto `other`; projecting onto a zero vector gives zero.
  Vec2 project(const Vec2& other) const {
    float d = other.lengthSquared();
    if (d == 0.0f) return Vec2();
    // The factor is the share of other that this vector covers. Projecting (3, 4) onto (2, 0)
    // gives dot 6 and d 4, so 1.5 times (2, 0), which is (3, 0).
    return other * (dot(other) / d);
  }
  void clamp(const Vec2& min, const Vec2& max) {
    // The upper bound is applied last, so it wins if the bounds are crossed: 5 with min 8 and max
    // 3 becomes 8, then 3.
    x = std::min(std::max(x, min.x), max.x);
    y = std::min(std::max(y, min.y), max.y);
  }
  Vec2 getClampPoint(const Vec2& min, const Vec2& max) const { Vec2 v(*this); v.clamp(min, max); return v; }
  // Radians from the positive x axis, between -pi and pi; a default-constructed vector gives 0.
  float getAngle() const { return std::atan2(y, x); }
  // Signed angle from this vector to `other`.
  float getAngle(const Vec2& other) const { return std::atan2(cross(other), dot(other)); }
  // The unsigned counterpart of getAngle(other): fabs drops the turning direction, so the result
  // lies between 0 and pi. From (0, 1) to (1, 0) this gives pi/2 where getAngle gives -pi/2.
  static float angle(const Vec2& a, const Vec2& b) { return std::atan2(std::fabs(a.cross(b)), a.dot(b)); }
  // t is not clamped, so values outside 0 to 1 extrapolate: from (0, 0) to (10, 0), t = 1.5 gives
  // (15, 0).
  Vec2 lerp(const Vec2& to, float t) const { return *this * (1.0f - t) + to * t; }
  static Vec2 forAngle(float a) { return Vec2(std::cos(a), std::sin(a)); }

  // Exact comparison, which operator== and operator!= share; use fuzzyEquals for computed values.
  bool equals(const Vec2& v) const { return x == v.x && y == v.y; }
  // The variance applies to x and y separately, so the accepted area is a square around v, not a
  // circle, and its border counts as equal.
  bool fuzzyEquals(const Vec2& v, float variance) const {
    return std::fabs(x - v.x) <= variance && std::fabs(y - v.y) <= variance;
  }

  Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
  Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
  Vec2 operator-() const { return Vec2(-x, -y); }
  Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
  Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
  Vec2& operator+=(const Vec2& v) { add(v); return *this; }
  Vec2& operator-=(const Vec2& v) { subtract(v); return *this; }
  Vec2& operator*=(float s) { scale(s); return *this; }
  Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
  bool operator==(const Vec2& v) const { return equals(v); }
  bool operator!=(const Vec2& v) const { return !equals(v); }
  // Orders by x, then by y for equal x, which suits sorted containers as long as no component is
  // NaN.
  bool operator<(const Vec2& v) const { return x == v.x ? y < v.y : x < v.x; }

  // Only declared here because Vec2 is still incomplete inside its own body. The inline constexpr
  // definitions below let many source files include the header without duplicate symbols.
  static const Vec2 ZERO;
  static const Vec2 ONE;
  static const Vec2 UNIT_X;
  static const Vec2 UNIT_Y;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_TOP_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_LEFT;
  static const Vec2 ANCHOR_MIDDLE_TOP;
  static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ONE{1.0f, 1.0f};
inline constexpr Vec2 Vec2::UNIT_X{1.0f, 0.0f};
inline constexpr Vec2 Vec2::UNIT_Y{0.0f, 1.0f};
// Anchors are fractions of a size, with (0, 0) at the bottom left and (1, 1) at the top right.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

// An alias, not a distinct type, so a function cannot be overloaded on Point and Vec2.
typedef Vec2 Point;

class Size {
 public:
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  // Conversion is explicit in both directions, so a point is not silently accepted where a size is
  // expected, or the reverse.
  explicit Size(const Vec2& p) : width(p.x), height(p.y) {}

  void setSize(float w, float h) { width = w; height = h; }
  bool equals(const Size& s) const { return width == s.width && height == s.height; }
  explicit operator Vec2() const { return Vec2(width, height); }

  Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
  Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
  Size operator*(float a) const { return Size(width * a, height * a); }
  Size operator/(float a) const { return Size(width / a, height / a); }
  bool operator==(const Size& s) const { return equals(s); }
  bool operator!=(const Size& s) const { return !equals(s); }

  static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.0f, 0.0f};

// An origin corner plus a size, stored as given. A negative size is not normalized, so getMaxX can
// be smaller than getMinX; unionWithRect allows for that, while containsPoint then finds no point
// inside.
class Rect {
 public:
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& pos, const Size& dimension) : origin(pos), size(dimension) {}

  void setRect(float x, float y, float w, float h) { origin.set(x, y); size.setSize(w, h); }

  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2.0f; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2.0f; }
  float getMaxY() const { return origin.y + size.height; }

  bool equals(const Rect& r) const { return origin.equals(r.origin) && size.equals(r.size); }
  // Edges count as inside.
  bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Rectangles that only touch at an edge intersect.
  bool intersectsRect(const Rect& r) const {
    // Tests for a gap on either axis and negates the result; the strict comparisons are what make
    // a shared edge count.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  bool intersectsCircle(const Vec2& center, float radius) const {
    // Clamping the centre gives the nearest point of the rectangle, or the centre itself when it
    // is inside. For a 10 by 10 rectangle at the origin and centre (13, 14), that point is (10,
    // 10); the squared distance 9 + 16 = 25 just meets radius 5.
    float cx = std::min(std::max(center.x, getMinX()), getMaxX());
    float cy = std::min(std::max(center.y, getMinY()), getMaxY());
    return Vec2(cx, cy).distanceSquared(center) <= radius * radius;
  }
  // Smallest rectangle holding both; negative sizes are taken as their normalized extent.
  Rect unionWithRect(const Rect& r) const {
    // Both ends of each side are compared, so (10, 0, -4, 5) counts as x from 6 to 10. Its union
    // with (0, 0, 2, 2) is (0, 0, 10, 5). An empty rectangle still contributes its origin, so
    // merging with ZERO stretches the result to (0, 0).
    float minX = std::min(std::min(getMinX(), getMaxX()), std::min(r.getMinX(), r.getMaxX()));
    float maxX = std::max(std::max(getMinX(), getMaxX()), std::max(r.getMinX(), r.getMaxX()));
    float minY = std::min(std::min(getMinY(), getMaxY()), std::min(r.getMinY(), r.getMaxY()));
    float maxY = std::max(std::max(getMinY(), getMaxY()), std::max(r.getMinY(), r.getMaxY()));
    return Rect(minX, minY, maxX - minX, maxY - minY);
  }
  void merge(const Rect& r) { *this = unionWithRect(r); }

  bool operator==(const Rect& r) const { return equals(r); }
  bool operator!=(const Rect& r) const { return !equals(r); }

  static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace cocos2d
