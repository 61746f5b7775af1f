// Textures by file name; the director owns the engine's one.
#pragma once

#include "Ref.h"

namespace cocos2d {

class TextureCache : public Ref {};

}  // namespace cocos2d
