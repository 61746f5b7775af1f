// The component that lays its owner out against the owner's parent.
#pragma once

#include "Autoreleased.h"
#include "Component.h"

namespace cocos2d {
namespace ui {

class LayoutComponent : public Component {
 public:
  static LayoutComponent* create() { return makeAutoreleased<LayoutComponent>(); }
};

}  // namespace ui
}  // namespace cocos2d
