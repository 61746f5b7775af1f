#include "nodes/ClippingNode.h"

namespace cocos2d {

ClippingNode* ClippingNode::create() {
  return makeAutoreleased<ClippingNode>([](ClippingNode* c) { return c->init(); });
}

ClippingNode* ClippingNode::create(Node* stencil) {
  return makeAutoreleased<ClippingNode>([&](ClippingNode* c) { return c->init(stencil); });
}

ClippingNode::~ClippingNode() {
  if (_stencil) _stencil->release();
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
  setStencil(stencil);
  _alphaThreshold = 1.0f;
  _inverted = false;
  return true;
}

void ClippingNode::setStencil(Node* stencil) { setRetained(_stencil, stencil); }

}  // namespace cocos2d
