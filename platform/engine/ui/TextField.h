// The text-field widget and the IME text field it types into.
#pragma once

#include "nodes/Label.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

// The field's inner text node: an engine text field of its own class.
class UICCTextField : public TextFieldTTF {
 public:
  static UICCTextField* create() { return makeAutoreleased<UICCTextField>(); }
};

class TextField : public Widget {
 public:
  static TextField* create() { return makeAutoreleased<TextField>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return TextField::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
