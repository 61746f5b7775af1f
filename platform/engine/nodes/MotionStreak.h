// A fading ribbon drawn behind a moving node. Nothing is drawn: the streak
// keeps its settings, texture and blend function.
#pragma once

#include <string>

#include "Autoreleased.h"
#include "Color.h"
#include "Node.h"

namespace cocos2d {

class Texture2D;

class MotionStreak : public Node {
 public:
  static MotionStreak* create() { return makeAutoreleased<MotionStreak>(); }
  // A texture file that does not load gives a streak without a texture.
  static MotionStreak* create(float timeToFade, float minSeg, float strokeWidth, const Color3B& strokeColor,
                              const std::string& imagePath);
  static MotionStreak* create(float timeToFade, float minSeg, float strokeWidth, const Color3B& strokeColor,
                              Texture2D* texture);

  MotionStreak() = default;
  ~MotionStreak() override;
  MotionStreak(const MotionStreak&) = delete;
  MotionStreak& operator=(const MotionStreak&) = delete;

  bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, const std::string& path);
  // A minimum segment of -1 is a fifth of the stroke.
  bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

  void tintWithColor(const Color3B& colors);
  // Forgets the points laid so far.
  void reset() { _pointCount = 0; }

  float getFadeTime() const { return _fade; }
  float getMinSeg() const { return _minSeg; }
  float getStroke() const { return _stroke; }
  void setStroke(float stroke) { _stroke = stroke; }
  bool isFastMode() const { return _fastMode; }
  void setFastMode(bool fastMode) { _fastMode = fastMode; }
  bool isStartingPositionInitialized() const { return _startingPositionInitialized; }
  void setStartingPositionInitialized(bool value) { _startingPositionInitialized = value; }
  int getPointCount() const { return _pointCount; }

  virtual Texture2D* getTexture() const { return _texture; }
  virtual void setTexture(Texture2D* texture);
  virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
  virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

 private:
  Texture2D* _texture = nullptr;  // retained
  BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  float _fade = 0.0f;
  float _minSeg = 0.0f;
  float _stroke = 0.0f;
  bool _fastMode = false;
  bool _startingPositionInitialized = false;
  int _pointCount = 0;
};

}  // namespace cocos2d
