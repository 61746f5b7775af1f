#include "AutoreleasePool.h"

#include <algorithm>

#include "Ref.h"

namespace cocos2d {

namespace {
PoolManager* g_poolManager = nullptr;
}

AutoreleasePool::~AutoreleasePool() { clear(); }

void AutoreleasePool::addObject(Ref* object) {
  if (object) _objects.push_back(object);
}

void AutoreleasePool::clear() {
  // Take the list first: a release may destroy objects that autorelease
  // others, and those belong to the next drain.
  std::vector<Ref*> draining;
  draining.swap(_objects);
  _clearing = true;
  for (Ref* object : draining) object->release();
  _clearing = false;
}

bool AutoreleasePool::contains(Ref* object) const {
  return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

PoolManager* PoolManager::getInstance() {
  if (!g_poolManager) g_poolManager = new PoolManager();
  return g_poolManager;
}

void PoolManager::destroyInstance() {
  PoolManager* manager = g_poolManager;
  if (!manager) return;
  manager->_pool.clear();
  g_poolManager = nullptr;
  delete manager;
}

}  // namespace cocos2d
