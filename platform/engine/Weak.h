// A pointer the engine keeps without a reference (a child's parent set by
// setParent, an action's target, a sprite's batch node): it reads null once
// the object is destroyed, so a holder that outlives it finds nothing
// rather than freed memory.
#pragma once

#include "Ref.h"

namespace cocos2d {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) { reset(object); }  // NOLINT: reads like the pointer it replaces
  Weak(const Weak& other) { reset(other.get()); }
  Weak& operator=(const Weak& other) {
    reset(other.get());
    return *this;
  }
  Weak& operator=(T* object) {
    reset(object);
    return *this;
  }
  ~Weak() { reset(nullptr); }

  T* get() const { return _link && _link->object ? _object : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

  void reset(T* object) {
    if (object == _object && _link && _link->object) return;
    WeakLink* link = object ? static_cast<const Ref*>(object)->weakLink() : nullptr;
    if (link) ++link->handles;
    WeakLink::drop(_link);
    _link = link;
    _object = object;
  }

 private:
  WeakLink* _link = nullptr;
  T* _object = nullptr;  // as T: a Ref* may sit at another address in T
};

}  // namespace cocos2d
