// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include <algorithm>
#include <cmath>

#include "Geometry.h"

namespace cocos2d {

// (a, b) is where the x unit vector goes, (c, d) where the y unit vector goes, and (tx, ty) where
// the origin goes.
struct AffineTransform {
  float a, b, c, d;
  float tx, ty;

  static const AffineTransform IDENTITY;
};

// Defined outside the struct because the type is incomplete until its closing brace.
inline constexpr AffineTransform AffineTransform::IDENTITY{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

inline AffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
  return AffineTransform{a, b, c, d, tx, ty};
}
inline AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
  return AffineTransform{a, b, c, d, tx, ty};
}
inline AffineTransform AffineTransformMakeIdentity() { return AffineTransform::IDENTITY; }

inline Vec2 __CCPointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
  return Vec2(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}
inline Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
  return __CCPointApplyAffineTransform(p, t);
}
// Sizes are vectors: the translation does not apply.
inline Size __CCSizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
  return Size(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}
inline Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
  return __CCSizeApplyAffineTransform(s, t);
}
// The axis-aligned bounds of the transformed corners.
inline Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
  // All four corners are needed, as a rotation can make any of them an extreme. A quarter turn
  // (a=0, b=1, c=-1, d=0) takes the rect at (0, 0) sized 2x1 to the one at (-1, 0) sized 1x2.
  Vec2 p[4] = {PointApplyAffineTransform(Vec2(r.getMinX(), r.getMinY()), t),
               PointApplyAffineTransform(Vec2(r.getMaxX(), r.getMinY()), t),
               PointApplyAffineTransform(Vec2(r.getMinX(), r.getMaxY()), t),
               PointApplyAffineTransform(Vec2(r.getMaxX(), r.getMaxY()), t)};
  // Starting from a corner rather than from 0 keeps the origin out of bounds that do not reach it.
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The translation is applied before `t`.
inline AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty) {
  // The offset passes through t's linear part: under a scale of 2, a tx of 3 moves the result by
  // 6.
  return AffineTransform{t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty};
}
// `angle` in radians, applied before `t`.
inline AffineTransform AffineTransformRotate(const AffineTransform& t, float angle) {
  // On the identity, a positive angle turns the x axis towards the y axis: a quarter turn takes
  // (1, 0) to (0, 1).
  float s = std::sin(angle), c = std::cos(angle);
  return AffineTransform{t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s,
                         t.d * c - t.b * s, t.tx, t.ty};
}
inline AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy) {
  // The scale also acts before t, so t's own translation stays unscaled.
  return AffineTransform{t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty};
}
// The result applies t1 first, then t2.
inline AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
  // Order matters: a scale of 2 and then a move of 3 gives tx = 3, while the move first gives tx =
  // 6.
  return AffineTransform{t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                         t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                         t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}
inline bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2) {
  // Exact float comparison: transforms that differ only by rounding are unequal, and a NaN in any
  // field makes the result false.
  return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx &&
         t1.ty == t2.ty;
}
// A singular transform has no inverse; we return it unchanged.
inline AffineTransform AffineTransformInvert(const AffineTransform& t) {
  float det = t.a * t.d - t.b * t.c;
  // Keeps the divisions below from dividing by zero, as for a scale with sx = 0.
  if (det == 0.0f) return t;
  // The new translation is the old one sent through the inverted linear part and negated: x' = 2x
  // + 6 (with d = 2, det = 4) gives a = 0.5 and tx = -12 / 4 = -3.
  return AffineTransform{t.d / det, -t.b / det, -t.c / det, t.a / det,
                         (t.c * t.ty - t.d * t.tx) / det, (t.b * t.tx - t.a * t.ty) / det};
}

}  // namespace cocos2d
