// The edit box. Skeleton so far: construction and clone hooks.
#pragma once

#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class EditBox : public Widget {
 public:
  static EditBox* create() { return makeAutoreleased<EditBox>(); }

 protected:
  Widget* createCloneInstance() override { return EditBox::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
