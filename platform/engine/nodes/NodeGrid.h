// A node whose children are drawn through a grid that grid actions deform.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class NodeGrid : public Node {
 public:
  static NodeGrid* create() { return makeAutoreleased<NodeGrid>(); }
};

}  // namespace cocos2d
