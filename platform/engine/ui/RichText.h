// Rich text: a widget laid out from elements (text, image, custom node).
#pragma once

#include "Autoreleased.h"
#include "Ref.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class RichElement : public Ref {
 public:
  enum class Type { TEXT, IMAGE, CUSTOM };
};

class RichElementText : public RichElement {
 public:
  static RichElementText* create() { return makeAutoreleased<RichElementText>(); }
};

class RichElementImage : public RichElement {
 public:
  static RichElementImage* create() { return makeAutoreleased<RichElementImage>(); }
};

class RichElementCustomNode : public RichElement {
 public:
  static RichElementCustomNode* create() { return makeAutoreleased<RichElementCustomNode>(); }
};

class RichText : public Widget {
 public:
  static RichText* create() { return makeAutoreleased<RichText>(); }

 protected:
  Widget* createCloneInstance() override { return RichText::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
