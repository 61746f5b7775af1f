// A node that keeps a list of primitives (dots, lines, polygons) to draw.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class DrawNode : public Node {
 public:
  static DrawNode* create() { return makeAutoreleased<DrawNode>(); }
};

}  // namespace cocos2d
