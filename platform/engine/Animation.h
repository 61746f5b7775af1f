// Frame animations and the shared cache of named animations.
#pragma once

#include "Autoreleased.h"
#include "Ref.h"
#include "SharedInstance.h"

namespace cocos2d {

// One frame of an animation: a sprite frame, its delay units and user info.
class AnimationFrame : public Ref {};

class Animation : public Ref {
 public:
  // An empty animation.
  static Animation* create() { return makeAutoreleased<Animation>(); }
};

class AnimationCache : public Ref, public SharedInstance<AnimationCache> {};

}  // namespace cocos2d
