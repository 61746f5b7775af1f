#include "nodes/ProtectedNode.h"

#include <algorithm>
#include <iterator>

#include "KeepAlive.h"
#include "Log.h"

namespace cocos2d {

namespace {

bool drawsBefore(const Node* a, const Node* b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Searched from the back: a widget that removes what it added, last first
// (a rich text's renderers), finds each at once and shifts nothing. -1 when
// child is not in list.
ptrdiff_t findProtectedChildFromBack(const KeptVector<Node*>& list, Node* child) {
  const Vector<Node*>& nodes = list;
  auto found = std::find(nodes.rbegin(), nodes.rend(), child);
  return found == nodes.rend() ? -1 : nodes.rend() - found - 1;
}

}  // namespace

ProtectedNode::~ProtectedNode() {
  // Children read a null parent once this node is gone (their link is weak).
  _protectedChildren.clear();
}

void ProtectedNode::addProtectedChild(Node* child) {
  addProtectedChild(child, child ? child->getLocalZOrder() : 0);
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder) {
  addProtectedChild(child, localZOrder, child ? child->getTag() : INVALID_TAG);
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  if (child->getParent()) {
    log("ProtectedNode::addProtectedChild: the child already has a parent; refused");
    return;
  }
  // This node or one of its ancestors would make the tree a graph.
  if (isSelfOrDescendantOf(child)) return;
  if (!mayAdopt(child, "ProtectedNode::addProtectedChild")) return;
  child->setLocalZOrder(localZOrder);
  child->setTag(tag);
  // In its place at once, with a fresh order of arrival, as ordinary children
  // are: a widget adding thousands (a rich text's renderers) sorts nothing.
  insertChild(_protectedChildren, child, "ProtectedNode::addProtectedChild");
  child->setParent(this);
  if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
  if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
  enterChild(child);
}

Node* ProtectedNode::getProtectedChildByTag(int tag) {
  for (Node* child : _protectedChildren) {
    if (child->getTag() == tag) return child;
  }
  return nullptr;
}

void ProtectedNode::detachProtectedChild(Node* child, bool cleanup) {
  // The child's exit callbacks may let go of the child or of this node.
  KeepAlive alive(this, child);
  if (_running) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  if (child->getParent() == this) child->setParent(nullptr);
  const ptrdiff_t at = findProtectedChildFromBack(_protectedChildren, child);
  if (at >= 0) _protectedChildren.erase(at);
}

void ProtectedNode::removeProtectedChild(Node* child, bool cleanup) {
  if (!child || findProtectedChildFromBack(_protectedChildren, child) < 0) return;
  detachProtectedChild(child, cleanup);
}

void ProtectedNode::removeProtectedChildByTag(int tag, bool cleanup) {
  if (Node* child = getProtectedChildByTag(tag)) removeProtectedChild(child, cleanup);
}

void ProtectedNode::removeAllProtectedChildren() { removeAllProtectedChildrenWithCleanup(true); }

void ProtectedNode::removeAllProtectedChildrenWithCleanup(bool cleanup) {
  // An exit callback may let go of this node while others are still to go.
  KeepAlive alive(this);
  Vector<Node*> children = _protectedChildren;  // callbacks may change the list
  for (Node* child : children) {
    if (_protectedChildren.contains(child)) detachProtectedChild(child, cleanup);
  }
}

void ProtectedNode::reorderProtectedChild(Node* child, int localZOrder) {
  if (!child || !_protectedChildren.contains(child)) return;
  Node::reorderChild(child, localZOrder);
  sortAllProtectedChildren();
}

void ProtectedNode::reorderChild(Node* child, int localZOrder) {
  if (child && _protectedChildren.contains(child)) reorderProtectedChild(child, localZOrder);
  else Node::reorderChild(child, localZOrder);
}

void ProtectedNode::sortAllProtectedChildren() {
  _protectedChildren.stableSort(drawsBefore);
}

void ProtectedNode::disableCascadeColor() {
  Vector<Node*> children = _protectedChildren;
  for (Node* child : children) child->updateDisplayedColor(Color3B::WHITE);
}

void ProtectedNode::disableCascadeOpacity() {
  Vector<Node*> children = _protectedChildren;
  for (Node* child : children) child->updateDisplayedOpacity(255);
}

}  // namespace cocos2d
