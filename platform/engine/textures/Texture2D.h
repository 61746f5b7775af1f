// A texture: its size and pixels, kept in memory (nothing is uploaded).
#pragma once

#include "Ref.h"

namespace cocos2d {

class Texture2D : public Ref {};

}  // namespace cocos2d
