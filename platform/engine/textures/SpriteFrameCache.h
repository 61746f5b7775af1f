// Sprite frames by name, loaded from plist files.
#pragma once

#include "Ref.h"
#include "SharedInstance.h"

namespace cocos2d {

class SpriteFrameCache : public Ref, public SharedInstance<SpriteFrameCache> {};

}  // namespace cocos2d
