// Lights of a 3D scene: the common base and the four kinds. Headless, they
// light nothing: they keep what scripts set.
#pragma once

#include "Autoreleased.h"
#include "Color.h"
#include "Node.h"
#include "math/Vec3.h"

namespace cocos2d {

enum class LightType { DIRECTIONAL = 0, POINT = 1, SPOT = 2, AMBIENT = 3 };

// Which nodes a light lights: those whose light mask has its flag.
enum class LightFlag {
  LIGHT0 = 1,
  LIGHT1 = 1 << 1,
  LIGHT2 = 1 << 2,
  LIGHT3 = 1 << 3,
  LIGHT4 = 1 << 4,
  LIGHT5 = 1 << 5,
  LIGHT6 = 1 << 6,
  LIGHT7 = 1 << 7,
  LIGHT8 = 1 << 8,
  LIGHT9 = 1 << 9,
  LIGHT10 = 1 << 10,
  LIGHT11 = 1 << 11,
  LIGHT12 = 1 << 12,
};

// A light's colour is its node colour. New lights are enabled, of intensity
// 1 and flag LIGHT0.
class BaseLight : public Node {
 public:
  static BaseLight* create() { return makeAutoreleased<BaseLight>(); }

  // The kind of light this is; a bare base light (never made by the
  // engine, only by a bare new) answers as an ambient one.
  virtual LightType getLightType() const { return LightType::AMBIENT; }

  float getIntensity() const { return _intensity; }
  void setIntensity(float intensity) { _intensity = intensity; }
  bool isEnabled() const { return _enabled; }
  void setEnabled(bool enabled) { _enabled = enabled; }
  LightFlag getLightFlag() const { return _lightFlag; }
  // Kept whole: any 32-bit value.
  void setLightFlag(LightFlag flag) { _lightFlag = flag; }

 protected:
  float _intensity = 1.0f;
  bool _enabled = true;
  LightFlag _lightFlag = LightFlag::LIGHT0;
};

class AmbientLight : public BaseLight {
 public:
  static AmbientLight* create(const Color3B& color);
  LightType getLightType() const override { return LightType::AMBIENT; }
};

// Directions are in the light's parent space; in world space they turn with
// the node-to-world transform of the parent (length kept 1 unless zero).
class DirectionLight : public BaseLight {
 public:
  static DirectionLight* create(const Vec3& direction, const Color3B& color);
  LightType getLightType() const override { return LightType::DIRECTIONAL; }

  const Vec3& getDirection() const { return _direction; }
  void setDirection(const Vec3& direction) { _direction = direction; }
  Vec3 getDirectionInWorld() const;

 protected:
  Vec3 _direction{0.0f, 0.0f, -1.0f};
};

class PointLight : public BaseLight {
 public:
  static PointLight* create(const Vec3& position, const Color3B& color, float range);
  LightType getLightType() const override { return LightType::POINT; }

  float getRange() const { return _range; }
  void setRange(float range) { _range = range; }

 protected:
  float _range = 0.0f;
};

// Angles in radians; their cosines are kept beside them.
class SpotLight : public BaseLight {
 public:
  static SpotLight* create(const Vec3& direction, const Vec3& position, const Color3B& color,
                           float innerAngle, float outerAngle, float range);
  LightType getLightType() const override { return LightType::SPOT; }

  const Vec3& getDirection() const { return _direction; }
  void setDirection(const Vec3& direction) { _direction = direction; }
  Vec3 getDirectionInWorld() const;
  float getRange() const { return _range; }
  void setRange(float range) { _range = range; }
  float getInnerAngle() const { return _innerAngle; }
  void setInnerAngle(float angle);
  float getCosInnerAngle() const { return _cosInnerAngle; }
  float getOuterAngle() const { return _outerAngle; }
  void setOuterAngle(float angle);
  float getCosOuterAngle() const { return _cosOuterAngle; }

 protected:
  Vec3 _direction{0.0f, 0.0f, -1.0f};
  float _range = 0.0f;
  float _innerAngle = 0.0f;
  float _cosInnerAngle = 1.0f;
  float _outerAngle = 0.0f;
  float _cosOuterAngle = 1.0f;
};

}  // namespace cocos2d
