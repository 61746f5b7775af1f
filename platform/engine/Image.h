// A decoded image: size, format and pixels.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Image : public Ref {};

}  // namespace cocos2d
