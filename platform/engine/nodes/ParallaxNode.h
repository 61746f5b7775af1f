// Moves each child at its own ratio of the node's movement.
#pragma once

#include <vector>

#include "Autoreleased.h"
#include "Node.h"

// The engine's untyped array of the children's parallax records; it has no
// script form in either direction.
struct _ccArray;

namespace cocos2d {

// A child added with a ratio and an offset is placed, whenever the node is
// visited (and when it is added), where its world position is the parallax
// node's position times the ratio plus the offset: its own position is that
// less the parallax node's position. Children added by the plain addChild
// are not moved.
class ParallaxNode : public Node {
 public:
  static ParallaxNode* create() { return makeAutoreleased<ParallaxNode>(); }

  using Node::addChild;
  // A child that already has a parent is refused (logged).
  void addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset);
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  void visit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags) override;

  // The records as the engine keeps them: no script conversion exists.
  _ccArray* getParallaxArray() { return nullptr; }
  void setParallaxArray(_ccArray*) {}

  // The ratio and offset of child; false when it has none.
  bool getParallax(const Node* child, Vec2* ratio, Vec2* offset) const;

 protected:
  struct Record {
    Node* child;  // a child of this node while the record exists
    Vec2 ratio;
    Vec2 offset;
  };
  void placeChildren();

  std::vector<Record> _records;
};

}  // namespace cocos2d
