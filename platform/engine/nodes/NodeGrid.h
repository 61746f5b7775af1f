// A node whose children are drawn through a grid that grid actions deform.
#pragma once

#include "Autoreleased.h"
#include "Grid.h"
#include "Node.h"

namespace cocos2d {

class NodeGrid : public Node {
 public:
  static NodeGrid* create() { return makeAutoreleased<NodeGrid>(); }

  ~NodeGrid() override {
    if (_grid) _grid->release();
  }

  GridBase* getGrid() const { return _grid; }
  // Retained; null removes the grid.
  void setGrid(GridBase* grid) { assignRetained(_grid, grid); }

 protected:
  GridBase* _grid = nullptr;  // retained
};

}  // namespace cocos2d
