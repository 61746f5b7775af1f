// Layouts: widgets that place their children. Skeletons so far: each class
// with its construction, clone hooks and clipping flag.
#pragma once

#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class Layout : public Widget {
 public:
  static Layout* create() { return makeAutoreleased<Layout>(); }
  static Ref* createInstance() { return create(); }

  void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
  bool isClippingEnabled() const { return _clippingEnabled; }

 protected:
  Widget* createCloneInstance() override { return Layout::create(); }
  void copyProperties(Widget* model) override;
  bool clipsChildren() const override { return _clippingEnabled; }

 private:
  bool _clippingEnabled = false;
};

class HBox : public Layout {
 public:
  static HBox* create() { return makeAutoreleased<HBox>(); }

 protected:
  Widget* createCloneInstance() override { return HBox::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

class VBox : public Layout {
 public:
  static VBox* create() { return makeAutoreleased<VBox>(); }

 protected:
  Widget* createCloneInstance() override { return VBox::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

class RelativeBox : public Layout {
 public:
  static RelativeBox* create() { return makeAutoreleased<RelativeBox>(); }

 protected:
  Widget* createCloneInstance() override { return RelativeBox::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
