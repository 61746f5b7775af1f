#include "nodes/ClippingNode.h"

namespace cocos2d {

ClippingNode* ClippingNode::create() {
  auto* node = new (std::nothrow) ClippingNode();
  if (!node) return nullptr;
  node->init();
  node->autorelease();
  return node;
}

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new (std::nothrow) ClippingNode();
  if (!node) return nullptr;
  node->init(stencil);
  node->autorelease();
  return node;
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

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == _stencil) return;
  if (stencil) stencil->retain();
  if (_stencil) _stencil->release();
  _stencil = stencil;
}

}  // namespace cocos2d
