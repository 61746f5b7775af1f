// Draws all its sprite children from one texture in one batch.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class SpriteBatchNode : public Node {
 public:
  static SpriteBatchNode* create() { return makeAutoreleased<SpriteBatchNode>(); }
};

}  // namespace cocos2d
