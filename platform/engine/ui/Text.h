// Text widgets: system-font, atlas and bitmap-font text. Skeletons so far.
#pragma once

#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class Text : public Widget {
 public:
  static Text* create() { return makeAutoreleased<Text>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return Text::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

class TextAtlas : public Widget {
 public:
  static TextAtlas* create() { return makeAutoreleased<TextAtlas>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return TextAtlas::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

class TextBMFont : public Widget {
 public:
  static TextBMFont* create() { return makeAutoreleased<TextBMFont>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return TextBMFont::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
