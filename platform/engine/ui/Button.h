// Buttons and check boxes. Skeletons so far: construction and clone hooks.
#pragma once

#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class Button : public Widget {
 public:
  static Button* create() { return makeAutoreleased<Button>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return Button::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

class CheckBox : public Widget {
 public:
  static CheckBox* create() { return makeAutoreleased<CheckBox>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return CheckBox::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
