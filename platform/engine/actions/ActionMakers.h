// How the actions are made: a new one set up by its init, autoreleased.
#pragma once

#include <type_traits>

#include "Autoreleased.h"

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

}  // namespace cocos2d
