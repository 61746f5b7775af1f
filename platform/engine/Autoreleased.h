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

// The body of the engine's create(args...): a new T that init(T*) sets up,
// autoreleased; null when allocation or init fails.
template <class T, class Init>
T* makeAutoreleasedWith(Init init) {
  T* object = new (std::nothrow) T();
  if (!object) return nullptr;
  if (!init(object)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

// Stores value in a member that holds a reference: value retained, the old one released.
template <class T>
void assignRetained(T*& slot, T* value) {
  if (value == slot) return;
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

}  // namespace cocos2d
