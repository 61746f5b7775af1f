// Scrolling layouts: scroll, list and page views.
//
// The stand-in moves at once: a scroll goes straight to its target as a jump
// does, and keeps its time and attenuation only as stored values. Every move
// raises SCROLLING, then the event of each edge it was sent to (top, bottom,
// left, right). Indexes outside the item or page lists give null or do
// nothing, with a log line; an insert index beyond the end appends.
//
// The views take touches and clip their children, for touches as for
// drawing. While its touches are on, a touch on the view, or on a child that
// passes its touches on, drags once it has moved DragTracker::kThreshold
// from where it began: a scroll view's container follows along its
// direction and stops at its edges, a page view's pages follow sideways and,
// on release, turn when the drag passed the scroll threshold and settle back
// otherwise. The child a drag began on is not clicked.
#pragma once

#include <functional>
#include <vector>

#include "Kept.h"
#include "Vector.h"
#include "Weak.h"
#include "ui/Layout.h"

namespace cocos2d {
namespace ui {

// One touch a view follows: what each stage of it means to the view.
class DragTracker {
 public:
  static constexpr float kThreshold = 7.0f;
  enum class Stage { NONE, DRAG, RELEASE };

  // DRAG with the step (in the view's space) since the last move once the
  // touch has gone past the threshold, and unhighlights the sender, so that
  // it is not clicked; RELEASE when a touch that dragged ends; NONE otherwise.
  Stage follow(const Widget* view, Widget::TouchEventType event, Widget* sender, Touch* touch, Vec2& step);

 private:
  Weak<Touch> _touch;
  Vec2 _start;
  Vec2 _last;
  bool _dragging = false;
};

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

// Some of a node's children in an order of their own, without a reference:
// the parent holds each, and its owner takes each out before it leaves.
template <class T>
class ChildOrder {
 public:
  ssize_t size() const { return static_cast<ssize_t>(_order.size()); }
  bool empty() const { return _order.empty(); }
  T* at(ssize_t index) const { return _order[static_cast<size_t>(index)]; }
  // -1 for a node not listed.
  ssize_t getIndex(const Node* node) const {
    for (size_t i = 0; i < _order.size(); ++i) {
      if (_order[i] == node) return static_cast<ssize_t>(i);
    }
    return -1;
  }
  bool contains(const Node* node) const { return node && getIndex(node) >= 0; }
  void pushBack(T* child) { _order.push_back(child); }
  void insert(ssize_t index, T* child) { _order.insert(_order.begin() + index, child); }
  void erase(ssize_t index) { _order.erase(_order.begin() + index); }
  void clear() { _order.clear(); }
  // A snapshot that keeps each until it goes.
  Vector<T*> kept() const {
    Vector<T*> all(size());
    for (T* child : _order) all.pushBack(child);
    return all;
  }

 private:
  std::vector<T*> _order;
};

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

  enum class Direction { NONE = 0, VERTICAL, HORIZONTAL, BOTH };

  static ScrollView* create() { return makeAutoreleased<ScrollView>(); }
  static Ref* createInstance() { return create(); }

  // Vertical, with its inner container made here, once.
  ScrollView();
  ~ScrollView() override;

  virtual void setDirection(Direction direction) { _direction = direction; }
  Direction getDirection() const { return _direction; }
  Layout* getInnerContainer() const { return _innerContainer.get(); }
  // Never smaller than the view; the container's top edge stays in view.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  void setContentSize(const Size& size) override;
  void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
  bool isBounceEnabled() const { return _bounceEnabled; }
  void setInertiaScrollEnabled(bool enabled) { _inertiaScrollEnabled = enabled; }
  bool isInertiaScrollEnabled() const { return _inertiaScrollEnabled; }

  // Percentages run from the top (vertical) or left (horizontal) edge, 0,
  // to the other, 100.
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  void jumpToTopLeft();
  void jumpToTopRight();
  void jumpToBottomLeft();
  void jumpToBottomRight();
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  void jumpToPercentBothDirection(const Vec2& percent);
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);
  void scrollToLeft(float time, bool attenuated);
  void scrollToRight(float time, bool attenuated);
  void scrollToTopLeft(float time, bool attenuated);
  void scrollToTopRight(float time, bool attenuated);
  void scrollToBottomLeft(float time, bool attenuated);
  void scrollToBottomRight(float time, bool attenuated);
  void scrollToPercentVertical(float percent, float time, bool attenuated);
  void scrollToPercentHorizontal(float percent, float time, bool attenuated);
  void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);
  float getLastScrollTime() const { return _scrollTime; }
  bool isLastScrollAttenuated() const { return _scrollAttenuated; }

  // Children go into, and come out of, the inner container (the shorter
  // forms end in these).
  using Layout::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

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
  void copyProperties(Widget* model) override;
  // The model's widget children, cloned into this view.
  virtual void copyClonedWidgetChildren(ScrollView* model);
  const Vector<Node*>& layoutChildren() const override;
  Size layoutBoxSize() const override { return getInnerContainerSize(); }
  // A child of the inner container is leaving it, whichever way (its
  // removeFromParent() too); it is still a child.
  virtual void containerChildLeaving(Node* child) { (void)child; }

 private:
  friend class Layout;
  enum Edge { TOP = 1, BOTTOM = 2, LEFT = 4, RIGHT = 8 };
  // Moves the container to (x, y), kept in range, and raises the events.
  void moveTo(float x, float y, int edges);
  // A drag's step along the direction, up to the edges it reaches.
  void dragBy(const Vec2& step);
  float minX() const;
  float minY() const;
  float currentX() const { return _innerContainer ? _innerContainer->getPosition().x : 0; }
  float currentY() const { return _innerContainer ? _innerContainer->getPosition().y : 0; }
  void verticalPercent(float percent, float& y) const;
  void horizontalPercent(float percent, float& x) const;
  void remember(float time, bool attenuated) {
    _scrollTime = time;
    _scrollAttenuated = attenuated;
  }

  Kept<Layout> _innerContainer{this};  // a protected child too
  Direction _direction = Direction::VERTICAL;
  bool _bounceEnabled = false;
  bool _inertiaScrollEnabled = true;
  float _scrollTime = 0;
  bool _scrollAttenuated = false;
  DragTracker _drag;

  ccScrollViewCallback _scrollViewEventCallback;
  LegacyListener<SEL_ScrollViewEvent> _scrollViewEventListener;
};

class ListView : public ScrollView {
 public:
  enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
  using ccListViewCallback = std::function<void(Ref*, EventType)>;

  enum class Gravity { LEFT = 0, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

  static ListView* create() { return makeAutoreleased<ListView>(); }
  static Ref* createInstance() { return create(); }

  ~ListView() override;

  // The model is retained; default items are clones of it (none without one).
  void setItemModel(Widget* model);
  Widget* getItemModel() const { return _model; }
  void pushBackDefaultItem();
  void insertDefaultItem(ssize_t index);
  // An item that already has a parent, or is null, is refused.
  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, ssize_t index);
  void removeLastItem();
  void removeItem(ssize_t index);
  void removeAllItems();
  Widget* getItem(ssize_t index) const;
  // The items in their order; each is a child of the inner container, and
  // leaves the list whenever it leaves the container.
  Vector<Widget*> getItems() const { return _items.kept(); }
  // -1 for an item not in the list.
  ssize_t getIndex(Widget* item) const;
  void setGravity(Gravity gravity);
  Gravity getGravity() const { return _gravity; }
  void setItemsMargin(float margin);
  float getItemsMargin() const { return _itemsMargin; }
  // The item last touched; -1 before any.
  ssize_t getCurSelectedIndex() const { return _curSelectedIndex; }
  // Places the items one after the other along the direction (top-down, or
  // left to right), the margin between them, across by the gravity, and
  // sizes the inner container to hold them.
  void refreshView();
  void requestRefreshView() { _refreshViewDirty = true; }
  void doLayout() override;
  void forceDoLayout() override;
  // Widget children become items at the end.
  using ScrollView::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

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
  void copyProperties(Widget* model) override;
  void copyClonedWidgetChildren(ScrollView* model) override;
  void requestLayoutForChildren() override {
    requestRefreshView();
    ScrollView::requestLayoutForChildren();
  }
  void containerChildLeaving(Node* child) override;

 private:
  // After the child went into the container: an item when it is a widget.
  void adopt(Node* child);
  bool acceptItem(Widget* item, const char* caller) const;
  // The item that node is or lies in; -1 for none.
  ssize_t itemIndexOf(Node* node) const;

  Kept<Widget> _model{this};
  // Each leaves the list as it leaves the inner container, which holds it.
  ChildOrder<Widget> _items;
  Gravity _gravity = Gravity::CENTER_VERTICAL;
  float _itemsMargin = 0;
  ssize_t _curSelectedIndex = -1;
  bool _refreshViewDirty = true;

  ccListViewCallback _listViewEventCallback;
  LegacyListener<SEL_ListViewEvent> _listViewEventListener;
};

class PageView : public Layout {
 public:
  enum class EventType { TURNING };
  using ccPageViewCallback = std::function<void(Ref*, EventType)>;

  static PageView* create() { return makeAutoreleased<PageView>(); }
  static Ref* createInstance() { return create(); }

  PageView();

  // Pages are children of the view, side by side one view width apart, the
  // current page at the origin. The current index is -1 while there are no
  // pages; the first page added becomes current.
  void addPage(Layout* page);
  void insertPage(Layout* page, int index);
  void removePage(Layout* page);
  void removePageAtIndex(ssize_t index);
  void removeAllPages();
  // Adds to the page at index; beyond the last page, a new page when
  // forceCreate says so.
  void addWidgetToPage(Widget* widget, ssize_t pageIndex, bool forceCreate);
  Layout* getPage(ssize_t index) const;
  // The pages in their order; each is a child of the view, and leaves the
  // list whenever it leaves the view.
  Vector<Layout*> getPages() const { return _pages.kept(); }
  ssize_t getCurPageIndex() const { return _curPageIdx; }
  // Makes the page current at once and raises TURNING.
  void scrollToPage(ssize_t index);
  // How far a drag must move the pages to turn one; half the view's width
  // while no custom threshold is used.
  void setCustomScrollThreshold(float threshold) { _customScrollThreshold = threshold; }
  float getCustomScrollThreshold() const { return _customScrollThreshold; }
  void setUsingCustomScrollThreshold(bool flag) { _usingCustomScrollThreshold = flag; }
  bool isUsingCustomScrollThreshold() const { return _usingCustomScrollThreshold; }
  void setContentSize(const Size& size) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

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
  void copyProperties(Widget* model) override;
  void childLeaving(Node* child) override;

 private:
  void placePages();
  bool acceptPage(Layout* page) const;
  // The page a drag that ends now turns to.
  ssize_t releasedPage() const;

  // Each leaves the list as it leaves the view, which holds it.
  ChildOrder<Layout> _pages;
  ssize_t _curPageIdx = -1;
  float _dragOffset = 0;  // how far a drag has moved the pages sideways
  DragTracker _drag;
  float _customScrollThreshold = 0;
  bool _usingCustomScrollThreshold = false;

  ccPageViewCallback _pageViewEventCallback;
  LegacyListener<SEL_PageViewEvent> _pageViewEventListener;
};

}  // namespace ui
}  // namespace cocos2d
