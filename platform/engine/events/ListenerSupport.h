// Small helpers shared by the input listeners' sources.
#pragma once

#include <new>
#include <utility>

namespace cocos2d {
namespace listener_support {

// A new listener, initialised and autoreleased; null when allocation fails.
template <class T>
T* makeInitialised() {
  T* listener = new (std::nothrow) T();
  if (!listener) return nullptr;
  listener->init();
  listener->autorelease();
  return listener;
}

// Calls through a copy: a callback may replace itself while it runs.
template <class Fn, class... Args>
void callIfSet(const Fn& callback, Args&&... args) {
  if (Fn copy = callback) copy(std::forward<Args>(args)...);
}

}  // namespace listener_support
}  // namespace cocos2d
