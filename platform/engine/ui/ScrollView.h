// Scrolling layouts: scroll, list and page views. Skeletons so far.
#pragma once

#include <functional>

#include "ui/Layout.h"

namespace cocos2d {
namespace ui {

// The older target-and-selector forms of the views' events.
enum ScrollviewEventType {
  SCROLLVIEW_EVENT_SCROLL_TO_TOP,
  SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM,
  SCROLLVIEW_EVENT_SCROLL_TO_LEFT,
  SCROLLVIEW_EVENT_SCROLL_TO_RIGHT,
  SCROLLVIEW_EVENT_SCROLLING,
  SCROLLVIEW_EVENT_BOUNCE_TOP,
  SCROLLVIEW_EVENT_BOUNCE_BOTTOM,
  SCROLLVIEW_EVENT_BOUNCE_LEFT,
  SCROLLVIEW_EVENT_BOUNCE_RIGHT,
};
using SEL_ScrollViewEvent = void (Ref::*)(Ref*, ScrollviewEventType);
enum ListViewEventType { LISTVIEW_ONSELECTEDITEM_START, LISTVIEW_ONSELECTEDITEM_END };
using SEL_ListViewEvent = void (Ref::*)(Ref*, ListViewEventType);
enum PageViewEventType { PAGEVIEW_EVENT_TURNING };
using SEL_PageViewEvent = void (Ref::*)(Ref*, PageViewEventType);

class ScrollView : public Layout {
 public:
  enum class EventType {
    SCROLL_TO_TOP,
    SCROLL_TO_BOTTOM,
    SCROLL_TO_LEFT,
    SCROLL_TO_RIGHT,
    SCROLLING,
    BOUNCE_TOP,
    BOUNCE_BOTTOM,
    BOUNCE_LEFT,
    BOUNCE_RIGHT,
    CONTAINER_MOVED,
    AUTOSCROLL_ENDED,
  };
  using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

  static ScrollView* create() { return makeAutoreleased<ScrollView>(); }
  static Ref* createInstance() { return create(); }

  void addEventListener(const ccScrollViewCallback& callback) { _scrollViewEventCallback = callback; }
  // The target is not retained (a freed one is not called).
  void addEventListenerScrollView(Ref* target, SEL_ScrollViewEvent selector) {
    _scrollViewEventListener.set(target, selector);
  }

 protected:
  // Every scroll event goes out through here; the older form has no
  // container-moved or auto-scroll-ended event.
  void raiseScrollViewEvent(EventType type) {
    LegacyListener<SEL_ScrollViewEvent> none;
    raiseWidgetEvent(this, type <= EventType::BOUNCE_RIGHT ? _scrollViewEventListener : none,
                     static_cast<ScrollviewEventType>(type), _scrollViewEventCallback, type);
  }
  Widget* createCloneInstance() override { return ScrollView::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }

 private:
  ccScrollViewCallback _scrollViewEventCallback;
  LegacyListener<SEL_ScrollViewEvent> _scrollViewEventListener;
};

class ListView : public ScrollView {
 public:
  enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
  using ccListViewCallback = std::function<void(Ref*, EventType)>;

  static ListView* create() { return makeAutoreleased<ListView>(); }
  static Ref* createInstance() { return create(); }

  // A list view also tells the scroll view's events.
  using ScrollView::addEventListener;
  void addEventListener(const ccListViewCallback& callback) { _listViewEventCallback = callback; }
  // The target is not retained (a freed one is not called).
  void addEventListenerListView(Ref* target, SEL_ListViewEvent selector) {
    _listViewEventListener.set(target, selector);
  }

 protected:
  void raiseListViewEvent(EventType type) {
    raiseWidgetEvent(this, _listViewEventListener, static_cast<ListViewEventType>(type), _listViewEventCallback,
                     type);
  }
  Widget* createCloneInstance() override { return ListView::create(); }
  void copyProperties(Widget* model) override { ScrollView::copyProperties(model); }

 private:
  ccListViewCallback _listViewEventCallback;
  LegacyListener<SEL_ListViewEvent> _listViewEventListener;
};

class PageView : public Layout {
 public:
  enum class EventType { TURNING };
  using ccPageViewCallback = std::function<void(Ref*, EventType)>;

  static PageView* create() { return makeAutoreleased<PageView>(); }
  static Ref* createInstance() { return create(); }

  void addEventListener(const ccPageViewCallback& callback) { _pageViewEventCallback = callback; }
  // The target is not retained (a freed one is not called).
  void addEventListenerPageView(Ref* target, SEL_PageViewEvent selector) {
    _pageViewEventListener.set(target, selector);
  }

 protected:
  void raisePageViewEvent(EventType type) {
    raiseWidgetEvent(this, _pageViewEventListener, static_cast<PageViewEventType>(type), _pageViewEventCallback,
                     type);
  }
  Widget* createCloneInstance() override { return PageView::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }

 private:
  ccPageViewCallback _pageViewEventCallback;
  LegacyListener<SEL_PageViewEvent> _pageViewEventListener;
};

}  // namespace ui
}  // namespace cocos2d
