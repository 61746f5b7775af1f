#include "AutoreleasePool.h"

#include <algorithm>

#include "Ref.h"

namespace cocos2d {

AutoreleasePool::~AutoreleasePool() { clear(); }

void AutoreleasePool::addObject(Ref* object) {
  if (object) _objects.push_back(object);
}

void AutoreleasePool::clear() {
  // Take the list first: a release may destroy objects that autorelease
  // others, and those belong to the next drain.
  std::vector<Ref*> draining;
  draining.swap(_objects);
  bool nested = _clearing;
  if (!nested) _draining.swap(draining);
  std::vector<Ref*>& list = nested ? draining : _draining;
  _clearing = true;
  // By index: a destroyed object's later entries are nulled as we go.
  for (size_t i = 0; i < list.size(); ++i) {
    Ref* object = list[i];
    if (!object) continue;
    list[i] = nullptr;
    --object->_autoreleasePending;
    object->release();
  }
  if (!nested) {
    _draining.clear();
    _clearing = false;
  }
}

void AutoreleasePool::forget(Ref* object) {
  _objects.erase(std::remove(_objects.begin(), _objects.end(), object), _objects.end());
  std::replace(_draining.begin(), _draining.end(), object, static_cast<Ref*>(nullptr));
}

bool AutoreleasePool::takeBack(Ref* object) {
  if (!object) return false;
  auto queued = std::find(_objects.begin(), _objects.end(), object);
  if (queued != _objects.end()) {
    _objects.erase(queued);
  } else {
    // Not yet reached by the drain in progress.
    auto draining = std::find(_draining.begin(), _draining.end(), object);
    if (draining == _draining.end()) return false;
    *draining = nullptr;
  }
  --object->_autoreleasePending;
  return true;
}

bool AutoreleasePool::contains(Ref* object) const {
  return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace cocos2d
