/*
 * Builds a camera's projection and combines it with its place in the node tree to map between
 * world space and the window. The init methods and setAdditionalProjection write _projection,
 * while the view is derived afresh from the node transform on each call, so moving the camera
 * needs no refresh here. Projecting, unprojecting and the frustum test go through
 * getViewProjectionMatrix. lookAt turns the node itself, through a quaternion made from three
 * axes.
 */
#include "nodes/Camera.h"

#include <cmath>

#include "Director.h"
#include "Scene.h"
#include "math/AABB.h"

namespace cocos2d {

Camera* Camera::s_visitingCamera = nullptr;

namespace {

// The rotation whose columns are the axes x, y and z (orthonormal).
Quaternion rotationOfAxes(const Vec3& x, const Vec3& y, const Vec3& z) {
  // The trace equals 4w² - 1, so a positive one means w is large enough to divide by; otherwise
  // the largest diagonal entry picks the component to take the root of. Unturned axes give trace
  // 3, s = 0.25 and w = 1. A half turn about y has the diagonal (-1, 1, -1), so the third branch
  // gives s = 4 and y = 1.
  float trace = x.x + y.y + z.z;
  Quaternion q;
  if (trace > 0.0f) {
    float s = 0.5f / std::sqrt(trace + 1.0f);
    q.set((y.z - z.y) * s, (z.x - x.z) * s, (x.y - y.x) * s, 0.25f / s);
  } else if (x.x > y.y && x.x > z.z) {
    float s = 2.0f * std::sqrt(1.0f + x.x - y.y - z.z);
    q.set(0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s);
  } else if (y.y > z.z) {
    float s = 2.0f * std::sqrt(1.0f + y.y - x.x - z.z);
    q.set((y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s);
  } else {
    float s = 2.0f * std::sqrt(1.0f + z.z - x.x - y.y);
    q.set((z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s);
  }
  q.normalize();
  return q;
}

}  // namespace

Camera* Camera::create() {
  return makeAutoreleasedWith<Camera>([](Camera* c) { return c->initDefault(); });
}

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane,
                                  float farPlane) {
  return makeAutoreleasedWith<Camera>(
      [&](Camera* c) { return c->initPerspective(fieldOfView, aspectRatio, nearPlane, farPlane); });
}

Camera* Camera::createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane) {
  return makeAutoreleasedWith<Camera>(
      [&](Camera* c) { return c->initOrthographic(zoomX, zoomY, nearPlane, farPlane); });
}

Camera* Camera::getDefaultCamera() {
  Scene* scene = Director::getInstance()->getRunningScene();
  return scene ? scene->getDefaultCamera() : nullptr;
}

Camera::Camera() = default;

Camera::~Camera() {
  if (s_visitingCamera == this) s_visitingCamera = nullptr;
}

bool Camera::initDefault() {
  // The director's 3D projection: the window fills a 60 degree view.
  Director* director = Director::getInstance();
  const Size& size = director->getWinSize();
  float aspect = size.height > 0.0f ? size.width / size.height : 1.0f;
  float eye = director->getZEye();
  // The far plane lies half a window height behind z = 0: with a height of 640 and the eye at 550,
  // it is 870 away.
  initPerspective(60.0f, aspect, 10.0f, eye + size.height / 2.0f);
  // The position must be set before lookAt, which reads it as the eye.
  setPosition3D(Vec3(size.width / 2.0f, size.height / 2.0f, eye));
  lookAt(Vec3(size.width / 2.0f, size.height / 2.0f, 0.0f), Vec3::UNIT_Y);
  return true;
}

bool Camera::initPerspective(float fieldOfView, float aspectRatio, float nearPlane,
                             float farPlane) {
  _type = Type::PERSPECTIVE;
  _fieldOfView = fieldOfView;
  _aspectRatio = aspectRatio;
  _nearPlane = nearPlane;
  _farPlane = farPlane;
  Mat4::createPerspective(fieldOfView, aspectRatio, nearPlane, farPlane, &_projection);
  return true;
}

bool Camera::initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane) {
  _type = Type::ORTHOGRAPHIC;
  _zoom[0] = zoomX;
  _zoom[1] = zoomY;
  _nearPlane = nearPlane;
  _farPlane = farPlane;
  Mat4::createOrthographicOffCenter(0.0f, zoomX, 0.0f, zoomY, nearPlane, farPlane, &_projection);
  return true;
}

void Camera::setCameraFlag(CameraFlag flag) {
  _cameraFlag = static_cast<unsigned short>(static_cast<int>(flag));
}

void Camera::setDepth(int depth) {
  if (_depth == depth) return;
  _depth = depth;
  if (Scene* scene = _scene.get()) scene->setCameraOrderDirty();
}

void Camera::lookAt(const Vec3& target, const Vec3& up) {
  Vec3 eye = getPosition3D();
  Vec3 z = eye - target;  // the camera looks along -z
  z.normalize();
  // With the eye at (0, 0, 10), the target at the origin and up (0, 1, 0), z is (0, 0, 1), x is
  // (1, 0, 0) and y is (0, 1, 0): no turn.
  Vec3 x = up.crossed(z);
  x.normalize();
  // A target at the eye or an up vector along the view: nothing to turn to.
  if (z.isZero() || x.isZero()) return;
  Vec3 y = z.crossed(x);
  setRotationQuat(rotationOfAxes(x, y, z));
}

Mat4 Camera::getViewMatrix() const { return getNodeToWorldTransform().getInversed(); }

Mat4 Camera::getViewProjectionMatrix() const { return _projection * getViewMatrix(); }

// Calls add up: each multiplies the matrix left by the one before, until an init method replaces
// it whole.
void Camera::setAdditionalProjection(const Mat4& additional) {
  _projection = additional * _projection;
}

Vec2 Camera::project(const Vec3& source) const {
  const Size& size = Director::getInstance()->getWinSize();
  Vec4 clip;
  getViewProjectionMatrix().transformVector(Vec4(source.x, source.y, source.z, 1.0f), &clip);
  if (clip.w == 0.0f) return Vec2();
  // Clip coordinates over w run from -1 to 1 across the window: on a width of 960, 0.5 lands at
  // 1.5 / 2 * 960 = 720.
  return Vec2((clip.x / clip.w + 1.0f) / 2.0f * size.width,
              (clip.y / clip.w + 1.0f) / 2.0f * size.height);
}

Vec3 Camera::unproject(const Vec3& source) const {
  Vec3 out;
  unproject(Director::getInstance()->getWinSize(), &source, &out);
  return out;
}

void Camera::unproject(const Size& viewport, const Vec3* source, Vec3* out) const {
  if (!source || !out) return;
  // Reverses the mapping of project and takes the depth from 0..1 to -1..1. The source is read in
  // full before out is written, so both may point to the same vector.
  Vec4 ndc(2.0f * source->x / viewport.width - 1.0f, 2.0f * source->y / viewport.height - 1.0f,
           2.0f * source->z - 1.0f, 1.0f);
  Mat4 inverse = getViewProjectionMatrix();
  if (!inverse.inverse()) {
    *out = Vec3();
    return;
  }
  Vec4 world;
  inverse.transformVector(ndc, &world);
  if (world.w == 0.0f) {
    *out = Vec3();
    return;
  }
  *out = Vec3(world.x / world.w, world.y / world.w, world.z / world.w);
}

float Camera::getDepthInView(const Mat4& transform) const {
  Vec3 point = transform.getTranslation();
  getViewMatrix().transformPoint(&point);
  // A point in front has a negative view z: -500 gives a depth of 500.
  return -point.z;
}

// Planes are tested one at a time, so a box just outside a corner of the frustum can still give
// true.
bool Camera::isVisibleInFrustum(const AABB* aabb) const {
  if (!aabb || aabb->isEmpty()) return false;
  // The six planes of the frustum from the view-projection's rows:
  // row 3 plus or minus rows 0, 1 and 2, with the inside where they are >= 0.
  const Mat4 vp = getViewProjectionMatrix();
  // Mat4 stores its columns one after another, so a row is every fourth element starting at r.
  auto row = [&vp](int r) { return Vec4(vp.m[r], vp.m[4 + r], vp.m[8 + r], vp.m[12 + r]); };
  const Vec4 w = row(3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 a = row(axis);
    for (const Vec4& plane : {w + a, w - a}) {
      // The corner farthest along the plane's normal.
      Vec3 corner(plane.x >= 0.0f ? aabb->_max.x : aabb->_min.x,
                  plane.y >= 0.0f ? aabb->_max.y : aabb->_min.y,
                  plane.z >= 0.0f ? aabb->_max.z : aabb->_min.z);
      // Only the sign counts, so the planes need no normalising. If even this corner is behind the
      // plane, the whole box is.
      float distance = plane.x * corner.x + plane.y * corner.y + plane.z * corner.z + plane.w;
      if (distance < 0.0f) return false;
    }
  }
  return true;
}

}  // namespace cocos2d
