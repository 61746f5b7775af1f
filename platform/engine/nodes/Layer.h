// Layers: nodes that fill the screen, plain, coloured, graded or switched.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class Layer : public Node {
 public:
  static Layer* create() { return makeAutoreleased<Layer>(); }
};

class LayerColor : public Layer {
 public:
  static LayerColor* create() { return makeAutoreleased<LayerColor>(); }
};

class LayerGradient : public LayerColor {
 public:
  static LayerGradient* create() { return makeAutoreleased<LayerGradient>(); }
};

// Shows one of its layers at a time.
class LayerMultiplex : public Layer {
 public:
  static LayerMultiplex* create() { return makeAutoreleased<LayerMultiplex>(); }
};

}  // namespace cocos2d
