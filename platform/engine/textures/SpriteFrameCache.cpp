#include "textures/SpriteFrameCache.h"

namespace cocos2d {

namespace {
SpriteFrameCache* s_sharedSpriteFrameCache = nullptr;
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!s_sharedSpriteFrameCache) s_sharedSpriteFrameCache = new SpriteFrameCache();
  return s_sharedSpriteFrameCache;
}

void SpriteFrameCache::destroyInstance() {
  // Cleared before the release, so getInstance never hands out a dying cache.
  SpriteFrameCache* cache = s_sharedSpriteFrameCache;
  s_sharedSpriteFrameCache = nullptr;
  if (cache) cache->release();
}

}  // namespace cocos2d
