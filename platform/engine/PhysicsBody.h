// A node's physics body; the stand-in runs no physics.
#pragma once

#include "Ref.h"

namespace cocos2d {

class PhysicsBody : public Ref {};

}  // namespace cocos2d
