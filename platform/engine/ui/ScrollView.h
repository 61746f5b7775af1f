// Scrolling layouts: scroll, list and page views. Skeletons so far.
#pragma once

#include "ui/Layout.h"

namespace cocos2d {
namespace ui {

class ScrollView : public Layout {
 public:
  static ScrollView* create() { return makeAutoreleased<ScrollView>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return ScrollView::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

class ListView : public ScrollView {
 public:
  static ListView* create() { return makeAutoreleased<ListView>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return ListView::create(); }
  void copyProperties(Widget* model) override { ScrollView::copyProperties(model); }
};

class PageView : public Layout {
 public:
  static PageView* create() { return makeAutoreleased<PageView>(); }
  static Ref* createInstance() { return create(); }

 protected:
  Widget* createCloneInstance() override { return PageView::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
