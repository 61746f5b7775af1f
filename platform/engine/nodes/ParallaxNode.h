// Moves each child at its own ratio of the node's movement.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class ParallaxNode : public Node {
 public:
  static ParallaxNode* create() { return makeAutoreleased<ParallaxNode>(); }
};

}  // namespace cocos2d
