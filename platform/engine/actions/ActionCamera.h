// Actions that move a node's camera.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

class ActionCamera : public ActionInterval {};

// Orbits the camera around the node's centre.
class OrbitCamera : public ActionCamera {};

}  // namespace cocos2d
