// The body of the engine classes' parameterless create().
#pragma once

#include <new>

namespace cocos2d {

// A new T handed to the autorelease pool; null when allocation fails, so no
// exception leaves a create() that a script reached.
template <class T>
T* makeAutoreleased() {
  T* object = new (std::nothrow) T();
  if (object) object->autorelease();
  return object;
}

// A new T, set up by init(T*) and handed to the autorelease pool; null when
// allocation fails or init returns false.
template <class T, class Init>
T* makeAutoreleased(Init init) {
  T* object = new (std::nothrow) T();
  if (!object) return nullptr;
  if (!init(object)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// Points slot at value, retaining the new one and releasing the old one.
template <class T>
void setRetained(T*& slot, T* value) {
  if (slot == value) return;
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

}  // namespace cocos2d
