#include "nodes/ParallaxNode.h"

#include <algorithm>

#include "Log.h"

namespace cocos2d {

void ParallaxNode::addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset) {
  if (!child) return;
  if (child->getParent()) {
    log("ParallaxNode::addChild: the child already has a parent; refused");
    return;
  }
  Node::addChild(child, z, child->getTag());
  // Node::addChild may refuse it (a cycle, the depth limit).
  if (child->getParent() != this) return;
  _records.push_back(Record{child, ratio, offset});
  const Vec2& p = getPosition();
  child->setPosition(Vec2(p.x * ratio.x + offset.x - p.x, p.y * ratio.y + offset.y - p.y));
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
  std::erase_if(_records, [child](const Record& r) { return r.child == child; });
  Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
  _records.clear();
  Node::removeAllChildrenWithCleanup(cleanup);
}

bool ParallaxNode::getParallax(const Node* child, Vec2* ratio, Vec2* offset) const {
  for (const Record& r : _records) {
    if (r.child != child) continue;
    if (ratio) *ratio = r.ratio;
    if (offset) *offset = r.offset;
    return true;
  }
  return false;
}

void ParallaxNode::placeChildren() {
  // A record whose child left by another road (removeFromParent of the
  // child through its own parent link) is dropped first.
  std::erase_if(_records, [this](const Record& r) { return !_children.contains(r.child); });
  const Vec2& p = getPosition();
  std::vector<Record> records = _records;  // setPosition of a child runs no script
  for (const Record& r : records) {
    r.child->setPosition(
        Vec2(p.x * r.ratio.x + r.offset.x - p.x, p.y * r.ratio.y + r.offset.y - p.y));
  }
}

void ParallaxNode::visit() {
  placeChildren();
  Node::visit();
}

void ParallaxNode::visit(Renderer* renderer, const Mat4& parentTransform,
                         unsigned int parentFlags) {
  placeChildren();
  Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace cocos2d
