// A camera: the view and projection through which its scene is seen.
#pragma once

#include "Autoreleased.h"
#include "Geometry.h"
#include "Node.h"
#include "Weak.h"
#include "math/Mat4.h"
#include "math/Vec3.h"

namespace cocos2d {

class AABB;
class Scene;

// Which cameras see a node: a node is drawn by the cameras whose flag is in
// its camera mask.
enum class CameraFlag {
  DEFAULT = 1,
  USER1 = 1 << 1,
  USER2 = 1 << 2,
  USER3 = 1 << 3,
  USER4 = 1 << 4,
  USER5 = 1 << 5,
  USER6 = 1 << 6,
  USER7 = 1 << 7,
  USER8 = 1 << 8,
};

// Choices of this engine that scripts can see:
// - A camera looks along its local -Z axis with +Y up; its view matrix is the
//   inverse of its node-to-world transform.
// - Perspective: field of view in degrees (vertical), the OpenGL projection
//   onto z in [-1, 1]. Orthographic: the box from (0, 0) to (zoomX, zoomY).
// - Screen coordinates of project and unproject have their origin at the
//   bottom left (as node space does) and the window's size; unproject's z is
//   the depth from 0 (near plane) to 1 (far plane).
// - The flag is kept in 16 bits; the depth orders a scene's cameras.
// - A new camera has identity matrices; create() and a scene's default camera
//   take initDefault: 60 degrees, the window's aspect, centred on the window
//   at the distance where it just fills the view.
class Camera : public Node {
 public:
  enum class Type { PERSPECTIVE = 1, ORTHOGRAPHIC = 2 };

  static Camera* create();
  static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane,
                                   float farPlane);
  static Camera* createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);
  // The running scene's default camera; null when no scene runs.
  static Camera* getDefaultCamera();
  // The camera the engine is visiting a scene with; null between visits.
  static Camera* getVisitingCamera() { return s_visitingCamera; }

  Camera();
  ~Camera() override;

  bool initDefault();
  bool initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
  bool initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);

  Type getType() const { return _type; }
  CameraFlag getCameraFlag() const { return static_cast<CameraFlag>(_cameraFlag); }
  // The low 16 bits of the flag.
  void setCameraFlag(CameraFlag flag);
  int getDepth() const { return _depth; }
  // Marks its scene's camera order dirty.
  void setDepth(int depth);
  // Not retained: reads null once the scene dies.
  void setScene(Scene* scene) { _scene = scene; }
  Scene* getCameraScene() const { return _scene.get(); }

  // Turns the camera (about its position) to face target, with up as the
  // direction that appears upwards; both in its parent's space.
  void lookAt(const Vec3& target, const Vec3& up = Vec3::UNIT_Y);

  const Mat4& getProjectionMatrix() const { return _projection; }
  Mat4 getViewMatrix() const;
  Mat4 getViewProjectionMatrix() const;
  // Multiplies the projection by additional (applied after it).
  void setAdditionalProjection(const Mat4& additional);

  // A world point to screen coordinates.
  Vec2 project(const Vec3& source) const;
  // Screen coordinates and depth (source.z) to a world point, for the
  // window's size or the given viewport. A point the camera cannot map
  // (a singular matrix, w = 0) gives zero.
  Vec3 unproject(const Vec3& source) const;
  void unproject(const Size& viewport, const Vec3* source, Vec3* out) const;
  // How far in front of the camera the translation of transform lies.
  float getDepthInView(const Mat4& transform) const;
  // False when the box lies wholly outside one plane of the view frustum.
  // The box is read during the call, never kept.
  bool isVisibleInFrustum(const AABB* aabb) const;

  // Set by Scene::render while it visits; cleared when that camera dies.
  static void setVisitingCamera(Camera* camera) { s_visitingCamera = camera; }

 protected:
  static Camera* s_visitingCamera;

  Type _type = Type::PERSPECTIVE;
  float _fieldOfView = 60.0f;
  float _aspectRatio = 1.0f;
  float _zoom[2] = {0.0f, 0.0f};
  float _nearPlane = 1.0f;
  float _farPlane = 1000.0f;
  Mat4 _projection;
  unsigned short _cameraFlag = 1;
  int _depth = 0;
  Weak<Scene> _scene;
};

}  // namespace cocos2d
