// 4x4 float matrix, column-major: element (row r, column c) is m[c * 4 + r],
// so the translation sits in m[12], m[13], m[14].
#pragma once

#include "Quaternion.h"
#include "Vec3.h"
#include "Vec4.h"

namespace cocos2d {

class Mat4 {
 public:
  float m[16];

  Mat4() { setIdentity(); }
  Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
       float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44);
  explicit Mat4(const float* mat) { set(mat); }

  static const Mat4 IDENTITY;
  static const Mat4 ZERO;

  // Row-major arguments (mRC = row R, column C), stored column-major.
  void set(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
           float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44);
  void set(const float* mat);
  void setIdentity();
  void setZero();
  bool isIdentity() const;

  static void createTranslation(const Vec3& translation, Mat4* dst);
  static void createTranslation(float x, float y, float z, Mat4* dst);
  static void createScale(const Vec3& scale, Mat4* dst);
  static void createScale(float x, float y, float z, Mat4* dst);
  static void createRotation(const Quaternion& q, Mat4* dst);
  // `axis` need not be normalized; `angle` is in radians.
  static void createRotation(const Vec3& axis, float angle, Mat4* dst);
  static void createRotationX(float angle, Mat4* dst);
  static void createRotationY(float angle, Mat4* dst);
  static void createRotationZ(float angle, Mat4* dst);

  // The OpenGL projections onto the cube from -1 to 1: a perspective with a
  // vertical field of view in degrees, and the box left..right, bottom..top,
  // -zNear..-zFar. Degenerate parameters give infinities or NaN.
  static void createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar,
                                Mat4* dst);
  static void createOrthographicOffCenter(float left, float right, float bottom, float top,
                                          float zNear, float zFar, Mat4* dst);

  // dst = a * b: transforming by dst applies b first, then a. dst may alias a or b.
  static void multiply(const Mat4& a, const Mat4& b, Mat4* dst);
  void multiply(const Mat4& mat) { multiply(*this, mat, this); }
  void multiply(float scalar);

  float determinant() const;
  // A singular matrix is left unchanged and false is returned.
  bool inverse();
  Mat4 getInversed() const { Mat4 r(*this); r.inverse(); return r; }
  void transpose();
  Mat4 getTransposed() const { Mat4 r(*this); r.transpose(); return r; }

  void translate(float x, float y, float z);
  void translate(const Vec3& t) { translate(t.x, t.y, t.z); }
  void scale(float x, float y, float z);
  void scale(float s) { scale(s, s, s); }
  void rotate(const Quaternion& q);
  void rotate(const Vec3& axis, float angle);

  Vec3 getTranslation() const { return Vec3(m[12], m[13], m[14]); }
  void getTranslation(Vec3* t) const { *t = getTranslation(); }

  // Points take the translation (w = 1), vectors do not (w = 0).
  void transformPoint(Vec3* point) const { transformPoint(*point, point); }
  void transformPoint(const Vec3& point, Vec3* dst) const;
  void transformVector(Vec3* vector) const { transformVector(*vector, vector); }
  void transformVector(const Vec3& vector, Vec3* dst) const;
  void transformVector(float x, float y, float z, float w, Vec3* dst) const;
  void transformVector(Vec4* vector) const { transformVector(*vector, vector); }
  void transformVector(const Vec4& vector, Vec4* dst) const;

  Mat4 operator*(const Mat4& mat) const { Mat4 r; multiply(*this, mat, &r); return r; }
  Mat4& operator*=(const Mat4& mat) { multiply(mat); return *this; }
  Vec3 operator*(const Vec3& v) const { Vec3 r; transformVector(v, &r); return r; }
  Vec4 operator*(const Vec4& v) const { Vec4 r; transformVector(v, &r); return r; }
  bool operator==(const Mat4& mat) const;
  bool operator!=(const Mat4& mat) const { return !(*this == mat); }
};

}  // namespace cocos2d
