#include "AsyncTaskPool.h"

namespace cocos2d {

namespace {
AsyncTaskPool* s_sharedTaskPool = nullptr;
}  // namespace

AsyncTaskPool* AsyncTaskPool::getInstance() {
  if (!s_sharedTaskPool) s_sharedTaskPool = new AsyncTaskPool();
  return s_sharedTaskPool;
}

void AsyncTaskPool::destoryInstance() {
  // Cleared before the release, so getInstance never hands out a dying pool.
  AsyncTaskPool* pool = s_sharedTaskPool;
  s_sharedTaskPool = nullptr;
  if (pool) pool->release();
}

}  // namespace cocos2d
