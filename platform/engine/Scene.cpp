#include "Scene.h"

namespace cocos2d {

Scene* Scene::create() {
  auto* scene = new Scene();
  scene->autorelease();
  return scene;
}

}  // namespace cocos2d
