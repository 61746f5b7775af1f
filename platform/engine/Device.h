// Device services; the engine reaches them through static functions only.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Device : public Ref {};

}  // namespace cocos2d
