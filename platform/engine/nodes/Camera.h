// A camera: the view and projection through which its scene is seen.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class Camera : public Node {
 public:
  static Camera* create() { return makeAutoreleased<Camera>(); }
};

}  // namespace cocos2d
