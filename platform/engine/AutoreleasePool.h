// Objects handed over with autorelease(), released once when the pool drains
// at the end of each frame. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "SharedInstance.h"

namespace cocos2d {

class Ref;

class AutoreleasePool {
 public:
  AutoreleasePool() = default;
  ~AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  void addObject(Ref* object);
  // Releases every object once. Objects autoreleased while clearing are kept
  // for the next drain.
  void clear();
  bool contains(Ref* object) const;
  // Drops every release owed to an object that is being destroyed.
  void forget(Ref* object);
  // Hands one release the pool owes an object back to the caller, who then
  // makes it: false when the pool owes it none.
  bool takeBack(Ref* object);
  size_t size() const { return _objects.size(); }
  bool isClearing() const { return _clearing; }

 private:
  std::vector<Ref*> _objects;
  std::vector<Ref*> _draining;  // the objects of the drain in progress
  bool _clearing = false;
};

// destroyInstance drains the pool, then frees the manager.
class PoolManager : public SharedInstance<PoolManager> {
 public:
  AutoreleasePool* getCurrentPool() { return &_pool; }

 private:
  friend class SharedInstance<PoolManager>;
  PoolManager() = default;
  // Drained while still shared: objects a release autoreleases land here,
  // not in a new manager.
  void retireSharedInstance() { _pool.clear(); }

  AutoreleasePool _pool;
};

}  // namespace cocos2d
