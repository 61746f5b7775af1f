// A cell of a table view: a node that knows the index it shows.
#pragma once

#include <sys/types.h>

#include "Node.h"

namespace cocos2d {
namespace extension {

class TableViewCell : public Node {
 public:
  // Autoreleased; null when allocation fails.
  static TableViewCell* create();

  TableViewCell() = default;

  // -1 at first and after reset: a cell that shows no index.
  ssize_t getIdx() const { return _idx; }
  void setIdx(ssize_t idx) { _idx = idx; }
  void reset() { _idx = -1; }

 private:
  ssize_t _idx = -1;
};

}  // namespace extension
}  // namespace cocos2d
