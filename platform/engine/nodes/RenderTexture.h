// A node that draws other nodes into its own texture.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class RenderTexture : public Node {
 public:
  static RenderTexture* create() { return makeAutoreleased<RenderTexture>(); }
};

}  // namespace cocos2d
