// A node with a second list of children that the public child API does not touch.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class ProtectedNode : public Node {
 public:
  static ProtectedNode* create() { return makeAutoreleased<ProtectedNode>(); }
};

}  // namespace cocos2d
