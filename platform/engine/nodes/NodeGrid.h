// A node whose children are drawn through a grid that grid actions deform.
#pragma once

#include "Autoreleased.h"
#include "Grid.h"
#include "Node.h"
#include "Weak.h"

namespace cocos2d {

class NodeGrid : public Node {
 public:
  static NodeGrid* create() { return makeAutoreleased<NodeGrid>(); }

  ~NodeGrid() override {
    if (_grid) _grid->release();
  }

  GridBase* getGrid() { return _grid; }
  const GridBase* getGrid() const { return _grid; }
  // Retained; null removes the grid.
  void setGrid(GridBase* grid) { assignRetained(_grid, grid); }

  // The node drawn through the grid. Not retained, so a target that holds
  // this node (or itself) makes no cycle; it reads null once destroyed.
  void setTarget(Node* target) { _gridTarget = target; }
  Node* getTarget() const { return _gridTarget.get(); }

 protected:
  GridBase* _grid = nullptr;  // retained
  Weak<Node> _gridTarget;
};

}  // namespace cocos2d
