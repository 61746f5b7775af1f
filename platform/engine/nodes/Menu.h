// A layer that routes touches to its menu items.
#pragma once

#include "Autoreleased.h"
#include "nodes/Layer.h"

namespace cocos2d {

class Menu : public Layer {
 public:
  static Menu* create() { return makeAutoreleased<Menu>(); }
};

}  // namespace cocos2d
