// Shows its children only where its stencil node covers.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class ClippingNode : public Node {
 public:
  static ClippingNode* create() { return makeAutoreleased<ClippingNode>(); }
};

}  // namespace cocos2d
