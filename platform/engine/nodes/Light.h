// Lights of a 3D scene: the common base and the four kinds.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class BaseLight : public Node {
 public:
  static BaseLight* create() { return makeAutoreleased<BaseLight>(); }
};

class AmbientLight : public BaseLight {
 public:
  static AmbientLight* create() { return makeAutoreleased<AmbientLight>(); }
};

class DirectionLight : public BaseLight {
 public:
  static DirectionLight* create() { return makeAutoreleased<DirectionLight>(); }
};

class PointLight : public BaseLight {
 public:
  static PointLight* create() { return makeAutoreleased<PointLight>(); }
};

class SpotLight : public BaseLight {
 public:
  static SpotLight* create() { return makeAutoreleased<SpotLight>(); }
};

}  // namespace cocos2d
