// A rectangle of a texture that a sprite shows.
#pragma once

#include "Ref.h"

namespace cocos2d {

class SpriteFrame : public Ref {};

}  // namespace cocos2d
