/*
 * Sets up a clipping node with its stencil, by default none, and holds on to that stencil through
 * _stencil.
 */
#include "nodes/ClippingNode.h"

namespace cocos2d {

ClippingNode* ClippingNode::create() {
  return makeAutoreleasedWith<ClippingNode>([](ClippingNode* c) { return c->init(); });
}

ClippingNode* ClippingNode::create(Node* stencil) {
  return makeAutoreleasedWith<ClippingNode>([&](ClippingNode* c) { return c->init(stencil); });
}

ClippingNode::~ClippingNode() {
}

// Goes through the virtual overload, so a subclass overriding that one covers both.
bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
  setStencil(stencil);
  _alphaThreshold = 1.0f;
  _inverted = false;
  return true;
}

void ClippingNode::setStencil(Node* stencil) { _stencil.set(stencil, "ClippingNode::setStencil"); }

}  // namespace cocos2d
