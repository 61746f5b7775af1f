// The image widget. Skeleton so far: construction and clone hooks.
#pragma once

#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class ImageView : public Widget {
 public:
  static ImageView* create() { return makeAutoreleased<ImageView>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return ImageView::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
