#include "Scene.h"

#include "Director.h"
#include "KeepAlive.h"
#include "nodes/Camera.h"

namespace cocos2d {

Scene* Scene::create() {
  auto* scene = new (std::nothrow) Scene();
  if (!scene) return nullptr;
  scene->init();
  scene->autorelease();
  return scene;
}

Scene* Scene::createWithSize(const Size& size) {
  auto* scene = new (std::nothrow) Scene();
  if (!scene) return nullptr;
  scene->initWithSize(size);
  scene->autorelease();
  return scene;
}

Scene::Scene() {
  _ignoreAnchorPointForPosition = true;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  _defaultCamera = new (std::nothrow) Camera();
  if (_defaultCamera) {
    _defaultCamera->initDefault();
    _defaultCamera->setScene(this);
  }
}

Scene::~Scene() {
  if (_defaultCamera) _defaultCamera->release();
}

bool Scene::init() { return initWithSize(Director::getInstance()->getWinSize()); }

bool Scene::initWithSize(const Size& size) {
  setContentSize(size);
  return true;
}

void Scene::render(Renderer* renderer) {
  // A visited node's callback may let go of the scene.
  KeepAlive alive(this);
  _cameraOrderDirty = false;
  // The default camera is the visiting one only while the tree is visited
  // (a render from inside a visit restores the outer camera).
  Weak<Camera> outer = Camera::getVisitingCamera();
  Camera::setVisitingCamera(_defaultCamera);
  visit(renderer, Mat4::IDENTITY, 0);
  Camera::setVisitingCamera(outer.get());
}

}  // namespace cocos2d
