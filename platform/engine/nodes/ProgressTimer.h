// Shows part of a sprite, radially or as a bar, by a percentage.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class ProgressTimer : public Node {
 public:
  static ProgressTimer* create() { return makeAutoreleased<ProgressTimer>(); }
};

}  // namespace cocos2d
