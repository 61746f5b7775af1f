// A texture with the quads drawn from it.
#pragma once

#include "Ref.h"

namespace cocos2d {

class TextureAtlas : public Ref {};

}  // namespace cocos2d
