#include "ui/Layout.h"

namespace cocos2d {
namespace ui {

void Layout::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  if (auto* layout = dynamic_cast<Layout*>(model)) _clippingEnabled = layout->_clippingEnabled;
}

}  // namespace ui
}  // namespace cocos2d
