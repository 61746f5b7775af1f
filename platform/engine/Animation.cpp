#include "Animation.h"

namespace cocos2d {

namespace {
AnimationCache* s_sharedAnimationCache = nullptr;
}  // namespace

AnimationCache* AnimationCache::getInstance() {
  if (!s_sharedAnimationCache) s_sharedAnimationCache = new AnimationCache();
  return s_sharedAnimationCache;
}

void AnimationCache::destroyInstance() {
  // Cleared before the release, so getInstance never hands out a dying cache.
  AnimationCache* cache = s_sharedAnimationCache;
  s_sharedAnimationCache = nullptr;
  if (cache) cache->release();
}

}  // namespace cocos2d
