// Draws all its particle-system children from one texture in one batch.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class ParticleBatchNode : public Node {
 public:
  static ParticleBatchNode* create() { return makeAutoreleased<ParticleBatchNode>(); }
};

}  // namespace cocos2d
