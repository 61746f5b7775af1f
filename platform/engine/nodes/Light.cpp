/*
 * Creates the lights and turns their directions into world space. Each create function passes
 * through makeLight, which sets the colour and then runs the kind's own setters. Directions are
 * stored as given and converted on each request, so they follow the parent's current transform.
 */
#include "nodes/Light.h"

#include <cmath>

namespace cocos2d {

namespace {

// A light of the colour, then set up by init.
template <class T, class Init>
T* makeLight(const Color3B& color, Init init) {
  return makeAutoreleasedWith<T>([&](T* light) {
    light->setColor(color);
    init(light);
    return true;
  });
}

// A direction given in node's parent space, turned into world space.
Vec3 directionInWorld(const Node* node, const Vec3& direction) {
  Vec3 world = direction;
  if (const Node* parent = node->getParent()) {
    // Transformed as a vector, so the parent's position has no effect. Without a parent the
    // direction already counts as world space.
    parent->getNodeToWorldTransform().transformVector(&world);
  }
  // A scaled parent changes the length: at scale 2, (0, 0, -1) becomes (0, 0, -2) and is brought
  // back to length 1.
  world.normalize();
  return world;
}

}  // namespace

AmbientLight* AmbientLight::create(const Color3B& color) {
  return makeLight<AmbientLight>(color, [](AmbientLight*) {});
}

DirectionLight* DirectionLight::create(const Vec3& direction, const Color3B& color) {
  return makeLight<DirectionLight>(color, [&](DirectionLight* l) { l->setDirection(direction); });
}

Vec3 DirectionLight::getDirectionInWorld() const { return directionInWorld(this, _direction); }

PointLight* PointLight::create(const Vec3& position, const Color3B& color, float range) {
  return makeLight<PointLight>(color, [&](PointLight* l) {
    l->setPosition3D(position);
    l->setRange(range);
  });
}

SpotLight* SpotLight::create(const Vec3& direction, const Vec3& position, const Color3B& color,
                             float innerAngle, float outerAngle, float range) {
  return makeLight<SpotLight>(color, [&](SpotLight* l) {
    l->setDirection(direction);
    l->setPosition3D(position);
    l->setInnerAngle(innerAngle);
    l->setOuterAngle(outerAngle);
    l->setRange(range);
  });
}

Vec3 SpotLight::getDirectionInWorld() const { return directionInWorld(this, _direction); }

void SpotLight::setInnerAngle(float angle) {
  _innerAngle = angle;
  // Updated with the angle so that the two agree: about 1.047 radians gives 0.5.
  _cosInnerAngle = std::cos(angle);
}

void SpotLight::setOuterAngle(float angle) {
  _outerAngle = angle;
  _cosOuterAngle = std::cos(angle);
}

}  // namespace cocos2d
