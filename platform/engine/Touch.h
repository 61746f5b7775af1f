// One touch: its id and its start, previous and current points.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Touch : public Ref {};

}  // namespace cocos2d
