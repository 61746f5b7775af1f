// A node drawn as a grid of tiles from one texture atlas.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class AtlasNode : public Node {
 public:
  static AtlasNode* create() { return makeAutoreleased<AtlasNode>(); }
};

}  // namespace cocos2d
