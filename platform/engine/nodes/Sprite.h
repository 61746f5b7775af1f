// A node that shows a texture or a sprite frame.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class Sprite : public Node {
 public:
  static Sprite* create() { return makeAutoreleased<Sprite>(); }
};

}  // namespace cocos2d
