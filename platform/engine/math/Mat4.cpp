/*
 * Builds, combines, inverts and applies 4x4 matrices stored column by column. The create functions
 * overwrite their target completely, while translate, scale and rotate build a temporary matrix
 * and multiply it on the right of the current one, so the newest step reaches a point first.
 * Results that depend on the old elements are gathered in local storage before being written back,
 * which lets a matrix be its own source and target. Determinant and inverse share one set of 2x2
 * minors.
 */
#include "Mat4.h"

#include <cmath>
#include <cstring>

namespace cocos2d {

const Mat4 Mat4::IDENTITY;
const Mat4 Mat4::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

Mat4::Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
           float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44) {
  set(m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44);
}

void Mat4::set(float m11, float m12, float m13, float m14, float m21, float m22, float m23,
               float m24, float m31, float m32, float m33, float m34, float m41, float m42,
               float m43, float m44) {
  const float rows[16] = {m11, m12, m13, m14, m21, m22, m23, m24,
                          m31, m32, m33, m34, m41, m42, m43, m44};
  // Transposes while copying: m14, the x translation, is rows[3] (r = 0, c = 3) and lands in
  // m[12].
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m[c * 4 + r] = rows[r * 4 + c];
}

// Takes 16 floats already in column-major order, so unlike the overload above it does not
// transpose.
void Mat4::set(const float* mat) { std::memcpy(m, mat, sizeof(m)); }

void Mat4::setIdentity() {
  setZero();
  m[0] = m[5] = m[10] = m[15] = 1.0f;
}

void Mat4::setZero() { std::memset(m, 0, sizeof(m)); }

bool Mat4::isIdentity() const { return *this == Mat4(); }

// Exact comparison without tolerance: a rotation undone with rounding error may not equal the
// identity, and a matrix holding NaN does not equal itself.
bool Mat4::operator==(const Mat4& mat) const {
  for (int i = 0; i < 16; ++i)
    if (m[i] != mat.m[i]) return false;
  return true;
}

void Mat4::createTranslation(const Vec3& t, Mat4* dst) { createTranslation(t.x, t.y, t.z, dst); }

void Mat4::createTranslation(float x, float y, float z, Mat4* dst) {
  dst->setIdentity();
  dst->m[12] = x;
  dst->m[13] = y;
  dst->m[14] = z;
}

void Mat4::createScale(const Vec3& s, Mat4* dst) { createScale(s.x, s.y, s.z, dst); }

void Mat4::createScale(float x, float y, float z, Mat4* dst) {
  dst->setIdentity();
  dst->m[0] = x;
  dst->m[5] = y;
  dst->m[10] = z;
}

// Expects a unit quaternion; another length would mix scaling into the result. For a quarter turn
// about z, z = w = 0.7071, so zz = wz = 1, giving m[0] = 0, m[1] = 1 and m[4] = -1: the x axis
// turns onto y.
void Mat4::createRotation(const Quaternion& q, Mat4* dst) {
  float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  dst->setIdentity();
  dst->m[0] = 1.0f - yy - zz;
  dst->m[1] = xy + wz;
  dst->m[2] = xz - wy;
  dst->m[4] = xy - wz;
  dst->m[5] = 1.0f - xx - zz;
  dst->m[6] = yz + wx;
  dst->m[8] = xz + wy;
  dst->m[9] = yz - wx;
  dst->m[10] = 1.0f - xx - yy;
}

void Mat4::createRotation(const Vec3& axis, float angle, Mat4* dst) {
  createRotation(Quaternion(axis, angle), dst);
}

void Mat4::createRotationX(float angle, Mat4* dst) { createRotation(Vec3::UNIT_X, angle, dst); }
void Mat4::createRotationY(float angle, Mat4* dst) { createRotation(Vec3::UNIT_Y, angle, dst); }
void Mat4::createRotationZ(float angle, Mat4* dst) { createRotation(Vec3::UNIT_Z, angle, dst); }

void Mat4::createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar,
                             Mat4* dst) {
  // Dividing by 360 instead of 180 halves the angle as it becomes radians. A field of 90 degrees
  // gives tan(45 degrees) = 1, so f = 1.
  const float f = 1.0f / std::tan(fieldOfView * 3.14159265358979f / 360.0f);
  dst->setZero();
  dst->m[0] = f / aspectRatio;
  dst->m[5] = f;
  dst->m[10] = (zFar + zNear) / (zNear - zFar);
  // Puts -z into w, so the later division by w shrinks distant things. With zNear 1 and zFar 3,
  // m[10] = -2 and m[14] = -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
  dst->m[11] = -1.0f;
  dst->m[14] = 2.0f * zFar * zNear / (zNear - zFar);
}

void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top,
                                       float zNear, float zFar, Mat4* dst) {
  dst->setZero();
  dst->m[0] = 2.0f / (right - left);
  dst->m[5] = 2.0f / (top - bottom);
  dst->m[10] = 2.0f / (zNear - zFar);
  // The reversed subtraction supplies the minus sign. For left 0 and right 200, m[0] = 0.01 and
  // m[12] = -1, so x = 0 maps to -1 and x = 200 to 1.
  dst->m[12] = (left + right) / (left - right);
  dst->m[13] = (top + bottom) / (bottom - top);
  dst->m[14] = (zNear + zFar) / (zNear - zFar);
  dst->m[15] = 1.0f;
}

void Mat4::multiply(const Mat4& a, const Mat4& b, Mat4* dst) {
  // Collects the product apart from dst, since dst may be a or b and their elements are read until
  // the last sum.
  float r[16];
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[c * 4 + k];
      r[c * 4 + row] = sum;
    }
  dst->set(r);
}

// Scales the bottom row too, so w grows along with x, y and z.
void Mat4::multiply(float scalar) {
  for (float& v : m) v *= scalar;
}

// 2x2 minors of the top two and bottom two rows, shared by determinant and inverse.
namespace {
// In this storage the a values come from columns 0 and 1 and the b values from columns 2 and 3,
// each taken over one pair of rows.
struct Minors {
  float a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5;
  explicit Minors(const float* m)
      : a0(m[0] * m[5] - m[1] * m[4]), a1(m[0] * m[6] - m[2] * m[4]),
        a2(m[0] * m[7] - m[3] * m[4]), a3(m[1] * m[6] - m[2] * m[5]),
        a4(m[1] * m[7] - m[3] * m[5]), a5(m[2] * m[7] - m[3] * m[6]),
        b0(m[8] * m[13] - m[9] * m[12]), b1(m[8] * m[14] - m[10] * m[12]),
        b2(m[8] * m[15] - m[11] * m[12]), b3(m[9] * m[14] - m[10] * m[13]),
        b4(m[9] * m[15] - m[11] * m[13]), b5(m[10] * m[15] - m[11] * m[14]) {}
  // Each a is paired with the b of the two rows it leaves out: a1 uses rows 0 and 2, b4 rows 1 and
  // 3.
  float det() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};
}  // namespace

float Mat4::determinant() const { return Minors(m).det(); }

bool Mat4::inverse() {
  Minors k(m);
  float det = k.det();
  // Only an exact zero or a non-finite determinant is refused; a nearly singular matrix goes on
  // and can give very large elements.
  if (det == 0.0f || !std::isfinite(det)) return false;
  float r[16];
  // These are the cofactors already in transposed place, so dividing by det finishes the inverse.
  // They go to r because later entries still read the original m.
  r[0] = m[5] * k.b5 - m[6] * k.b4 + m[7] * k.b3;
  r[1] = -m[1] * k.b5 + m[2] * k.b4 - m[3] * k.b3;
  r[2] = m[13] * k.a5 - m[14] * k.a4 + m[15] * k.a3;
  r[3] = -m[9] * k.a5 + m[10] * k.a4 - m[11] * k.a3;
  r[4] = -m[4] * k.b5 + m[6] * k.b2 - m[7] * k.b1;
  r[5] = m[0] * k.b5 - m[2] * k.b2 + m[3] * k.b1;
  r[6] = -m[12] * k.a5 + m[14] * k.a2 - m[15] * k.a1;
  r[7] = m[8] * k.a5 - m[10] * k.a2 + m[11] * k.a1;
  r[8] = m[4] * k.b4 - m[5] * k.b2 + m[7] * k.b0;
  r[9] = -m[0] * k.b4 + m[1] * k.b2 - m[3] * k.b0;
  r[10] = m[12] * k.a4 - m[13] * k.a2 + m[15] * k.a0;
  r[11] = -m[8] * k.a4 + m[9] * k.a2 - m[11] * k.a0;
  r[12] = -m[4] * k.b3 + m[5] * k.b1 - m[6] * k.b0;
  r[13] = m[0] * k.b3 - m[1] * k.b1 + m[2] * k.b0;
  r[14] = -m[12] * k.a3 + m[13] * k.a1 - m[14] * k.a0;
  r[15] = m[8] * k.a3 - m[9] * k.a1 + m[10] * k.a0;
  for (float& v : r) v /= det;
  set(r);
  return true;
}

void Mat4::transpose() {
  for (int r = 0; r < 4; ++r)
    for (int c = r + 1; c < 4; ++c) {
      float t = m[c * 4 + r];
      m[c * 4 + r] = m[r * 4 + c];
      m[r * 4 + c] = t;
    }
}

void Mat4::translate(float x, float y, float z) {
  Mat4 t;
  createTranslation(x, y, z, &t);
  // Multiplying on the right moves points before the existing transform acts. After a scale by 2,
  // translate(3, 0, 0) leaves 6 in m[12], not 3.
  multiply(t);
}

void Mat4::scale(float x, float y, float z) {
  Mat4 s;
  createScale(x, y, z, &s);
  multiply(s);
}

void Mat4::rotate(const Quaternion& q) {
  Mat4 r;
  createRotation(q, &r);
  multiply(r);
}

void Mat4::rotate(const Vec3& axis, float angle) {
  Mat4 r;
  createRotation(axis, angle, &r);
  multiply(r);
}

void Mat4::transformPoint(const Vec3& p, Vec3* dst) const { transformVector(p.x, p.y, p.z, 1.0f, dst); }

void Mat4::transformVector(const Vec3& v, Vec3* dst) const { transformVector(v.x, v.y, v.z, 0.0f, dst); }

// Drops the fourth row and does not divide by w, so projecting a point needs the Vec4 overload.
// The sums are computed before dst is set, and the coordinates arrive by value, so dst may be the
// source vector.
void Mat4::transformVector(float x, float y, float z, float w, Vec3* dst) const {
  dst->set(x * m[0] + y * m[4] + z * m[8] + w * m[12],
           x * m[1] + y * m[5] + z * m[9] + w * m[13],
           x * m[2] + y * m[6] + z * m[10] + w * m[14]);
}

void Mat4::transformVector(const Vec4& v, Vec4* dst) const {
  dst->set(v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12],
           v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13],
           v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14],
           v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15]);
}

}  // namespace cocos2d
