// Sliders and loading bars. Skeletons so far: construction and clone hooks.
#pragma once

#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class Slider : public Widget {
 public:
  static Slider* create() { return makeAutoreleased<Slider>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return Slider::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

class LoadingBar : public Widget {
 public:
  static LoadingBar* create() { return makeAutoreleased<LoadingBar>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return LoadingBar::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
