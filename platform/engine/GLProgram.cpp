#include "GLProgram.h"

namespace cocos2d {

namespace {
GLProgramCache* s_sharedProgramCache = nullptr;
}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
  if (!s_sharedProgramCache) s_sharedProgramCache = new GLProgramCache();
  return s_sharedProgramCache;
}

void GLProgramCache::destroyInstance() {
  // Cleared before the release, so getInstance never hands out a dying cache.
  GLProgramCache* cache = s_sharedProgramCache;
  s_sharedProgramCache = nullptr;
  if (cache) cache->release();
}

}  // namespace cocos2d
