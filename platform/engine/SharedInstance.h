// The shared instance behind a class's getInstance, written once:
//
//   class AnimationCache : public Ref, public SharedInstance<AnimationCache> {...};
//
// gives AnimationCache::getInstance (made on first use), peekInstance (never
// makes one) and destroyInstance. List it after Ref, so the instance is
// unlisted before ~Ref tells the script side. A class whose constructor is
// not public befriends SharedInstance<T>; so does one with private hooks.
//
// Hooks a class may declare (found by name, defaults below):
//   static T* makeSharedInstance();  // how getInstance makes it
//   void retireSharedInstance();     // last work while still shared
#pragma once

#include <type_traits>

#include "Ref.h"

namespace cocos2d {

template <class T>
class SharedInstance {
 public:
  static T* getInstance() {
    if (!s_instance) s_instance = T::makeSharedInstance();
    return peekInstance();
  }

  // Safe during teardown: never makes one.
  static T* peekInstance() { return static_cast<T*>(s_instance); }

  // A Ref is released (script may still hold references of its own), any
  // other class deleted. The next getInstance makes a new one.
  static void destroyInstance() { replaceInstance(nullptr); }

 protected:
  SharedInstance() = default;
  // Freed another way (a script's unbalanced release, a plain delete): the
  // instance is forgotten rather than handed out dangling.
  ~SharedInstance() {
    if (s_instance == this) s_instance = nullptr;
  }

  // Makes next the shared instance, taking over the caller's reference; the
  // current one is a no-op. The old one is retired while still shared, then
  // unlisted before it is released, so getInstance never hands out a dying
  // object.
  static void replaceInstance(T* next) {
    T* old = peekInstance();
    if (old == next) return;
    if (old) old->retireSharedInstance();
    s_instance = next;
    if (!old) return;
    if constexpr (std::is_base_of_v<Ref, T>) {
      old->release();
    } else {
      delete old;
    }
  }

  static T* makeSharedInstance() { return new T(); }
  void retireSharedInstance() {}

 private:
  // The base subobject, so the destructor compares without touching the
  // already destroyed T.
  static inline SharedInstance* s_instance = nullptr;
};

}  // namespace cocos2d
