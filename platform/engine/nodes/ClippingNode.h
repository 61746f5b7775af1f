// Shows its children only where its stencil node covers.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

// Headless: nothing is clipped; the stencil, threshold and inversion are kept.
// The stencil is retained, not a child.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  ~ClippingNode() override;

  bool init() override;
  virtual bool init(Node* stencil);

  Node* getStencil() const { return _stencil; }
  void setStencil(Node* stencil);
  // Pixels of the stencil more transparent than this do not show children
  // (1 shows where the stencil is drawn at all).
  float getAlphaThreshold() const { return _alphaThreshold; }
  void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
  // Inverted: children show where the stencil does not cover.
  bool isInverted() const { return _inverted; }
  void setInverted(bool inverted) { _inverted = inverted; }
  // Whether there is anything to clip: the node has children.
  virtual bool hasContent() const { return !_children.empty(); }

 protected:
  Kept<Node> _stencil{this};
  float _alphaThreshold = 1.0f;
  bool _inverted = false;
};

}  // namespace cocos2d
