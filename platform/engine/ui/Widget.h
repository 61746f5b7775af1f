// Base of the UI widgets. Only what the focus events need so far.
#pragma once

#include "Autoreleased.h"
#include "nodes/ProtectedNode.h"

namespace cocos2d {
namespace ui {

class Widget : public ProtectedNode {
 public:
  static Widget* create() { return makeAutoreleased<Widget>(); }
};

}  // namespace ui
}  // namespace cocos2d
