// The nine-slice sprite: a node, not a widget.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {
namespace ui {

class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create() { return makeAutoreleased<Scale9Sprite>(); }
};

}  // namespace ui
}  // namespace cocos2d
