// Small helpers the actions share: making them and keeping what they hold.
#pragma once

#include <type_traits>

#include "Autoreleased.h"
#include "Ref.h"

namespace cocos2d {

// A new T set up by init(args...) and autoreleased; null when either fails.
template <class T, class C, class... A>
T* makeWith(bool (C::*init)(A...), std::type_identity_t<A>... args) {
  return makeAutoreleasedWith<T>([&](T* made) { return (made->*init)(args...); });
}

// A new T set up by its initWithDuration(args...) (overloads resolved as at a
// call) and autoreleased; null when either fails.
template <class T, class... A>
T* makeTimed(const A&... args) {
  return makeAutoreleasedWith<T>([&](T* made) { return made->initWithDuration(args...); });
}

// Keeps an object alive for a scope: an inner action may run a callback
// that drops the last other reference to the composite or to itself.
class KeepAlive {
 public:
  explicit KeepAlive(Ref* object) : _object(object) {
    if (_object) _object->retain();
  }
  ~KeepAlive() {
    if (_object) _object->release();
  }
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;

 private:
  Ref* _object;
};

}  // namespace cocos2d
