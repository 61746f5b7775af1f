// Sprite frames by name, loaded from plist files.
#pragma once

#include "Ref.h"

namespace cocos2d {

class SpriteFrameCache : public Ref {
 public:
  // The shared cache, made on first use.
  static SpriteFrameCache* getInstance();
  static void destroyInstance();
};

}  // namespace cocos2d
