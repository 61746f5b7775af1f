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

}  // namespace cocos2d
