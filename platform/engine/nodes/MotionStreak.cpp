/*
 * Sets up a streak's settings and manages its hold on the texture. Both create functions end in
 * the initWithFade overload that takes a texture, which resets the point count and flags, so
 * calling it again starts the streak afresh.
 */
#include "nodes/MotionStreak.h"

#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace cocos2d {

MotionStreak* MotionStreak::create(float timeToFade, float minSeg, float strokeWidth, const Color3B& strokeColor,
                                   const std::string& imagePath) {
  return makeAutoreleasedWith<MotionStreak>(
      [&](MotionStreak* s) { return s->initWithFade(timeToFade, minSeg, strokeWidth, strokeColor, imagePath); });
}

MotionStreak* MotionStreak::create(float timeToFade, float minSeg, float strokeWidth, const Color3B& strokeColor,
                                   Texture2D* texture) {
  return makeAutoreleasedWith<MotionStreak>(
      [&](MotionStreak* s) { return s->initWithFade(timeToFade, minSeg, strokeWidth, strokeColor, texture); });
}

MotionStreak::~MotionStreak() {
  // Gives back the reference that setTexture took through assignRetained.
  if (_texture) _texture->release();
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& path) {
  // The result goes on unchecked because the other overload accepts a null texture.
  return initWithFade(fade, minSeg, stroke, color, TextureCache::addImageToDirectorCache(path));
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
  if (!Node::init()) return false;
  // The point buffers the engine sizes from the fade are not kept here, so
  // no script number sizes an allocation.
  _fade = fade;
  // A stroke of 10 with -1 gives a segment of 2. Other values, 0 included, are kept as passed.
  _minSeg = minSeg == -1.0f ? stroke / 5.0f : minSeg;
  _stroke = stroke;
  _fastMode = false;
  _startingPositionInitialized = false;
  _pointCount = 0;
  _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  setTexture(texture);
  setColor(color);
  return true;
}

void MotionStreak::tintWithColor(const Color3B& colors) { setColor(colors); }

void MotionStreak::setTexture(Texture2D* texture) { assignRetained(_texture, texture); }

}  // namespace cocos2d
