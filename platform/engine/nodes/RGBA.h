// The old colour-and-opacity node and layer, kept under their engine names.
#pragma once

#include "Autoreleased.h"
#include "Node.h"
#include "nodes/Layer.h"

namespace cocos2d {

class __NodeRGBA : public Node {
 public:
  static __NodeRGBA* create() { return makeAutoreleased<__NodeRGBA>(); }
};

class __LayerRGBA : public Layer {
 public:
  static __LayerRGBA* create() { return makeAutoreleased<__LayerRGBA>(); }
};

}  // namespace cocos2d
