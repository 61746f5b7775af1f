/*
 * Scrolls content by touch or by call: a view moves an inner container, a list places items along
 * that container, and a pager shifts whole pages. Touches arrive in interceptTouchEvent, where a
 * drag tracker turns them into steps. The scroll view passes a step through dragBy to moveTo,
 * while the pager adds it to an offset and settles on a page at release. The container's position
 * runs from minX or minY up to 0. Items and pages are listed when added and dropped by a hook when
 * they leave, and both adjust the current index. Events may run script, so views are held alive
 * around them.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "KeepAlive.h"
#include "Log.h"
#include "Touch.h"

namespace cocos2d {
namespace ui {

// ---- drags -------------------------------------------------------------------------

DragTracker::Stage DragTracker::follow(const Widget* view, Widget::TouchEventType event, Widget* sender, Touch* touch,
                                       Vec2& step) {
  using Type = Widget::TouchEventType;
  // A view whose touches are off does not scroll under its children's either.
  if (!touch || !view->isTouchEnabled()) return Stage::NONE;
  // The point is in the view's own space, so a step has the same units as the container's
  // position, even in a scaled view.
  const Vec2 at = view->convertToNodeSpace(touch->getLocation());
  // The latest press is followed: one whose release never came (its widget
  // went) does not hold the view. A child that lets its touches through is
  // heard twice, by its own listener and the view's: the second press, move
  // or release of the same touch changes nothing.
  if (event == Type::BEGAN) {
    _touch = touch;
    _start = _last = at;
    _dragging = false;
    return Stage::NONE;
  }
  // Other touches are ignored. When a second finger presses, it takes over the drag and the moves
  // of the first no longer count.
  if (_touch.get() != touch) return Stage::NONE;
  if (event == Type::MOVED) {
    // The distance counts from the press until it is passed once; coming back near the start later
    // does not end the drag.
    if (!_dragging && at.distance(_start) <= kThreshold) return Stage::NONE;
    _dragging = true;
    // _last still holds the press at the first step, so the way to the threshold is not lost:
    // pressed at x 100 and first past the threshold at 120, the step is 20.
    step = at - _last;
    _last = at;
    // A pressed child stops looking pressed once the finger scrolls.
    sender->setHighlighted(false);
    return Stage::DRAG;
  }
  // Releases and cancels both get here. The touch is forgotten first, so a second report of the
  // same release stops at the check above.
  _touch = nullptr;
  if (!_dragging) return Stage::NONE;
  _dragging = false;
  sender->setHighlighted(false);
  return Stage::RELEASE;
}

// ---- scroll view -------------------------------------------------------------------

ScrollView::ScrollView() {
  setClippingEnabled(true);
  setTouchEnabled(true);
  Layout* inner = Layout::create();
  // The view can exist without a container, which is why later methods test _innerContainer.
  if (!inner || !_innerContainer.set(inner, "ScrollView::ScrollView")) return;
  inner->_containerOf = this;
  // The position is then the container's lower-left corner, on which the ranges of minX and minY
  // rest.
  inner->setAnchorPoint(Vec2(0, 0));
  addProtectedChild(inner);
}

ScrollView::~ScrollView() {
  // A script may keep the container past the view.
  if (_innerContainer) _innerContainer->_containerOf = nullptr;
}

const Size& ScrollView::getInnerContainerSize() const {
  // The method returns a reference, so an empty size has to outlive the call.
  static const Size none;
  return _innerContainer ? _innerContainer->getContentSize() : none;
}

void ScrollView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  // Setting the same size again stretches the container to a larger view and brings its position
  // back into range.
  if (_innerContainer) setInnerContainerSize(getInnerContainerSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  if (!_innerContainer) return;
  const Size view = getContentSize();
  // Negated tests, so that NaN takes the view's size too.
  const Size inner(!(size.width >= view.width) ? view.width : size.width,
                   !(size.height >= view.height) ? view.height : size.height);
  const Vec2 at = _innerContainer->getPosition();
  // The container grows from its lower-left corner, so its top edge is noted and kept. In a view
  // 100 high, a container of 200 at y -100 has its top at 100; resized to 300 it moves to 100 -
  // 300 = -200 and still shows its top.
  const float top = at.y + getInnerContainerSize().height;
  _innerContainer->setContentSize(inner);
  // The container has its new size by now, so minY is the new limit.
  const float y = std::clamp(top - inner.height, minY(), 0.0f);
  _innerContainer->setPosition(Vec2(std::clamp(at.x, minX(), 0.0f), y));
}

// At this position the right edges meet: a view of 100 and a container of 250 give -150. The min
// with 0 keeps the range valid for a container smaller than the view.
float ScrollView::minX() const { return std::min(0.0f, getContentSize().width - getInnerContainerSize().width); }
// At minY the top edges meet, at 0 the bottom ones.
float ScrollView::minY() const { return std::min(0.0f, getContentSize().height - getInnerContainerSize().height); }

// The caller names the edges to report; the position is not compared with them here. A jump to the
// top thus raises its event even when the view is already there.
void ScrollView::moveTo(float x, float y, int edges) {
  // A listener may drop the last other reference to the view.
  KeepAlive alive(this);
  if (!_innerContainer) return;
  // Negated tests: NaN (0 times an infinite percentage) stays at the start.
  if (!(x >= minX())) x = minX();
  if (!(y >= minY())) y = minY();
  _innerContainer->setPosition(Vec2(std::min(x, 0.0f), std::min(y, 0.0f)));
  raiseScrollViewEvent(EventType::SCROLLING);
  if (edges & TOP) raiseScrollViewEvent(EventType::SCROLL_TO_TOP);
  if (edges & BOTTOM) raiseScrollViewEvent(EventType::SCROLL_TO_BOTTOM);
  if (edges & LEFT) raiseScrollViewEvent(EventType::SCROLL_TO_LEFT);
  if (edges & RIGHT) raiseScrollViewEvent(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::dragBy(const Vec2& step) {
  const bool across = _direction == Direction::HORIZONTAL || _direction == Direction::BOTH;
  const bool down = _direction == Direction::VERTICAL || _direction == Direction::BOTH;
  const float x = currentX(), y = currentY();
  // An axis closed by the direction keeps its value, and so reports no edge below.
  const float toX = across ? std::clamp(x + step.x, minX(), 0.0f) : x;
  const float toY = down ? std::clamp(y + step.y, minY(), 0.0f) : y;
  // Pulling further at an edge moves nothing and raises no event.
  if (toX == x && toY == y) return;
  // An edge is reached by the step that brings the container to it.
  int edges = 0;
  // From y -10 a step of 15 is clamped to 0 and reports BOTTOM; the next step the same way has
  // already returned above.
  if (toY != y) edges |= toY == minY() ? TOP : toY == 0 ? BOTTOM : 0;
  if (toX != x) edges |= toX == minX() ? RIGHT : toX == 0 ? LEFT : 0;
  moveTo(toX, toY, edges);
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // The scroll events are script; they may let go of the view or the sender.
  KeepAlive alive(this, sender);
  Vec2 step;
  // A release needs nothing here, as the container stays where the last step put it.
  if (_drag.follow(this, event, sender, touch, step) == DragTracker::Stage::DRAG) dragBy(step);
  Layout::interceptTouchEvent(event, sender, touch);
}

// The percentage counts from the top while y counts from the bottom: with minY -200, 0 gives -200,
// 25 gives -150 and 100 gives 0.
void ScrollView::verticalPercent(float percent, float& y) const { y = minY() * (1 - percent / 100); }
// Here the percentage runs the same way as the scroll: with minX -200, 25 gives -50.
void ScrollView::horizontalPercent(float percent, float& x) const { x = minX() * percent / 100; }

namespace {
// Values beyond 0 and 100 count as the edge, in line with moveTo, which holds the position in
// range. NaN gives no edge.
int percentEdges(float percent, int start, int end) { return percent <= 0 ? start : percent >= 100 ? end : 0; }
}  // namespace

void ScrollView::jumpToTop() { moveTo(currentX(), minY(), TOP); }
void ScrollView::jumpToBottom() { moveTo(currentX(), 0, BOTTOM); }
void ScrollView::jumpToLeft() { moveTo(0, currentY(), LEFT); }
void ScrollView::jumpToRight() { moveTo(minX(), currentY(), RIGHT); }
// A corner is one move with two flags, so one SCROLLING event comes before the two edge events.
void ScrollView::jumpToTopLeft() { moveTo(0, minY(), TOP | LEFT); }
void ScrollView::jumpToTopRight() { moveTo(minX(), minY(), TOP | RIGHT); }
void ScrollView::jumpToBottomLeft() { moveTo(0, 0, BOTTOM | LEFT); }
void ScrollView::jumpToBottomRight() { moveTo(minX(), 0, BOTTOM | RIGHT); }

void ScrollView::jumpToPercentVertical(float percent) {
  float y;
  verticalPercent(percent, y);
  moveTo(currentX(), y, percentEdges(percent, TOP, BOTTOM));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  float x;
  horizontalPercent(percent, x);
  moveTo(x, currentY(), percentEdges(percent, LEFT, RIGHT));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
  float x, y;
  horizontalPercent(percent.x, x);
  verticalPercent(percent.y, y);
  // Each axis adds its own edge: (0, 100) reports LEFT and BOTTOM, (50, 100) BOTTOM alone.
  moveTo(x, y, percentEdges(percent.y, TOP, BOTTOM) | percentEdges(percent.x, LEFT, RIGHT));
}

// The scrollTo methods hand time and attenuated to remember and then jump, so the view is at its
// target, with the events raised, when they return.
void ScrollView::scrollToTop(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToTop();
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToBottom();
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToLeft();
}
void ScrollView::scrollToRight(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToRight();
}
void ScrollView::scrollToTopLeft(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToTopLeft();
}
void ScrollView::scrollToTopRight(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToTopRight();
}
void ScrollView::scrollToBottomLeft(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToBottomLeft();
}
void ScrollView::scrollToBottomRight(float time, bool attenuated) {
  remember(time, attenuated);
  jumpToBottomRight();
}
void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
  remember(time, attenuated);
  jumpToPercentVertical(percent);
}
void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
  remember(time, attenuated);
  jumpToPercentHorizontal(percent);
}
void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
  remember(time, attenuated);
  jumpToPercentBothDirection(percent);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
  // Children go into the container so that they move with it.
  if (_innerContainer) _innerContainer->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  if (_innerContainer) _innerContainer->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
  // Children of the container are removed there; other nodes, and null, are left to the base.
  if (_innerContainer && child && child->getParent() == _innerContainer) {
    _innerContainer->removeChild(child, cleanup);
  } else {
    Layout::removeChild(child, cleanup);
  }
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  if (_innerContainer) _innerContainer->removeAllChildrenWithCleanup(cleanup);
}

const Vector<Node*>& ScrollView::layoutChildren() const {
  return _innerContainer ? _innerContainer->getChildren() : getChildren();
}

void ScrollView::copyProperties(Widget* model) {
  Layout::copyProperties(model);
  auto* view = dynamic_cast<ScrollView*>(model);
  if (!view) return;
  _direction = view->_direction;
  _bounceEnabled = view->_bounceEnabled;
  _inertiaScrollEnabled = view->_inertiaScrollEnabled;
  setInnerContainerSize(view->getInnerContainerSize());
  copyClonedWidgetChildren(view);
}

void ScrollView::copyClonedWidgetChildren(ScrollView* model) {
  // The loop walks a copy, so a change to the model's children during cloning does not disturb it.
  // Children that are not widgets are left out.
  for (Node* child : Vector<Node*>(model->layoutChildren())) {
    if (auto* w = dynamic_cast<Widget*>(child)) {
      if (Widget* copy = w->clone()) addChild(copy);
    }
  }
}

// ---- list view ---------------------------------------------------------------------

ListView::~ListView() = default;

void ListView::setItemModel(Widget* model) {
  if (!model) {
    log("ListView::setItemModel: no model");
    return;
  }
  _model.set(model, "ListView::setItemModel");
}

bool ListView::acceptItem(Widget* item, const char* caller) const {
  if (!item) {
    log("ListView::%s: no item", caller);
    return false;
  }
  if (item->getParent()) {
    log("ListView::%s: the item already has a parent", caller);
    return false;
  }
  return true;
}

// A child that is not a widget stays in the container but has no item index, and refreshView does
// not place it. The parent test leaves out a child the container refused, and the contains test
// keeps an item from being listed twice.
void ListView::adopt(Node* child) {
  auto* item = dynamic_cast<Widget*>(child);
  if (item && item->getParent() == getInnerContainer() && !_items.contains(item)) {
    _items.pushBack(item);
    requestRefreshView();
  }
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
  ScrollView::addChild(child, localZOrder, tag);
  adopt(child);
}
void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
  ScrollView::addChild(child, localZOrder, name);
  adopt(child);
}

void ListView::pushBackDefaultItem() {
  if (!_model) return;
  // A null clone is logged and refused by acceptItem.
  pushBackCustomItem(_model->clone());
}

void ListView::insertDefaultItem(ssize_t index) {
  if (!_model) return;
  insertCustomItem(_model->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) {
  if (!acceptItem(item, "pushBackCustomItem")) return;
  // addChild lists the item through adopt, so _items is not touched here.
  addChild(item);
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
  if (index < 0) {
    log("ListView::insertCustomItem: index %zd is out of range", index);
    return;
  }
  if (!acceptItem(item, "insertCustomItem")) return;
  // With 3 items, indexes 3 and 7 both append.
  if (index >= _items.size()) {
    addChild(item);
    return;
  }
  // The base method is called by name, since this class's addChild would append the item to _items
  // instead of putting it at index.
  ScrollView::addChild(item, item->getLocalZOrder(), item->getTag());
  if (item->getParent() != getInnerContainer()) return;  // refused (a cycle, too deep)
  _items.insert(index, item);
  // The selection stays on the same item: with 2 selected, an insert at 1 or 2 makes it 3. An
  // index of -1, for no selection, is left alone.
  if (_curSelectedIndex >= index) ++_curSelectedIndex;
  requestRefreshView();
}

// removeItem and removeAllItems leave the bookkeeping to this hook.
void ListView::containerChildLeaving(Node* child) {
  const ssize_t index = _items.getIndex(child);
  if (index < 0) return;
  _items.erase(index);
  // With 2 selected, removing 2 clears the selection, removing 0 makes it 1 and removing 3 leaves
  // it.
  if (_curSelectedIndex == index) _curSelectedIndex = -1;
  else if (_curSelectedIndex > index) --_curSelectedIndex;
  requestRefreshView();
}

void ListView::removeItem(ssize_t index) {
  Widget* item = getItem(index);
  if (item) removeChild(item, true);
}

void ListView::removeLastItem() {
  // The test keeps an empty list from logging an index of -1.
  if (!_items.empty()) removeItem(_items.size() - 1);
}

void ListView::removeAllItems() {
  // An item's exit callbacks may let go of this list while others are still to go.
  KeepAlive alive(this);
  for (Widget* item : getItems()) removeChild(item, true);
}

Widget* ListView::getItem(ssize_t index) const {
  if (index < 0 || index >= _items.size()) {
    log("ListView::getItem: index %zd is out of range", index);
    return nullptr;
  }
  return _items.at(index);
}

ssize_t ListView::getIndex(Widget* item) const { return item ? _items.getIndex(item) : -1; }

void ListView::setGravity(Gravity gravity) {
  _gravity = gravity;
  // The placing itself is done by refreshView, so several changes in a row can share one refresh.
  requestRefreshView();
}

void ListView::setItemsMargin(float margin) {
  _itemsMargin = margin;
  requestRefreshView();
}

void ListView::refreshView() {
  KeepAlive alive(this);  // an item's content layout may run script
  // Content comes first, because it may change the item sizes that are summed below.
  updateChildrenContent();
  // Cleared before the items are placed, so a request made during the placing is kept for the next
  // layout.
  _refreshViewDirty = false;
  const bool horizontal = getDirection() == Direction::HORIZONTAL;
  const Vector<Widget*> items = getItems();
  float length = 0;
  for (Widget* item : items) {
    const Size& s = item->getContentSize();
    length += horizontal ? s.width : s.height;
  }
  // Three items of 50 with a margin of 10 take 150 + 2 * 10 = 170. Without the test an empty list
  // would come out one margin below zero.
  if (items.size() > 1) length += _itemsMargin * static_cast<float>(items.size() - 1);
  const Size inner = getInnerContainerSize();
  setInnerContainerSize(horizontal ? Size(length, inner.height) : Size(inner.width, length));
  // Read back, because the container is made at least as large as the view: a length of 170 in a
  // view 300 high gives a box of 300, and the items start from that top.
  const Size box = getInnerContainerSize();

  // y grows upward, so a vertical list starts at the upper edge and counts down.
  float along = horizontal ? 0 : box.height;
  for (Widget* item : items) {
    const Size& s = item->getContentSize();
    const Vec2& a = item->getAnchorPoint();
    if (horizontal) {
      // The position is that of the anchor: an item 40 high with anchor 0.5 in a box of 100 gets
      // 100 - 20 = 80, which puts its top at 100. A gravity meant for the other direction ends up
      // here too.
      float y = box.height - (1 - a.y) * s.height;  // top
      // Centring allows for the anchor's distance from the item's middle: with anchor 0, a height
      // of 40 in a box of 100 gives 50 - 20 = 30, so the item spans 30 to 70.
      if (_gravity == Gravity::BOTTOM) y = a.y * s.height;
      else if (_gravity == Gravity::CENTER_VERTICAL) y = box.height / 2 - (0.5f - a.y) * s.height;
      item->setPosition(Vec2(along + a.x * s.width, y));
      along += s.width + _itemsMargin;
    } else {
      float x = a.x * s.width;  // left
      if (_gravity == Gravity::RIGHT) x = box.width - (1 - a.x) * s.width;
      else if (_gravity == Gravity::CENTER_HORIZONTAL) x = box.width / 2 - (0.5f - a.x) * s.width;
      // along is the item's upper edge. In a box of 170, three items of 50 with a margin of 10
      // start at 170, 110 and 50, and the last ends at 0.
      item->setPosition(Vec2(x, along - (1 - a.y) * s.height));
      along -= s.height + _itemsMargin;
    }
  }
}

void ListView::doLayout() {
  KeepAlive alive(this);
  // Done before the flag is read, since updating the content may ask for a refresh.
  updateChildrenContent();
  if (_refreshViewDirty) refreshView();
  ScrollView::doLayout();
}

void ListView::forceDoLayout() {
  // Refreshes whether the flag is set or not.
  refreshView();
  ScrollView::forceDoLayout();
}

ssize_t ListView::itemIndexOf(Node* node) const {
  // Climbs to the ancestor that lies directly in the container, so a press on a widget inside an
  // item counts for the item. Outside the container the climb ends at null, which is no item.
  const Node* inner = getInnerContainer();
  while (node && node->getParent() != inner) node = node->getParent();
  return _items.getIndex(node);
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  KeepAlive alive(this);
  const ssize_t index = itemIndexOf(sender);
  if (index >= 0) {
    if (event == TouchEventType::BEGAN) {
      // Set before the event, so that a listener can read the new selection.
      _curSelectedIndex = index;
      raiseListViewEvent(EventType::ON_SELECTED_ITEM_START);
    } else if (event == TouchEventType::ENDED || event == TouchEventType::CANCELED) {
      // The drag is not asked here, so this comes after a scroll as well, and the index from the
      // press stays.
      raiseListViewEvent(EventType::ON_SELECTED_ITEM_END);
    }
  }
  ScrollView::interceptTouchEvent(event, sender, touch);
}

void ListView::copyProperties(Widget* model) {
  ScrollView::copyProperties(model);
  auto* list = dynamic_cast<ListView*>(model);
  if (!list) return;
  if (list->_model) setItemModel(list->_model);
  // The base call has already cloned the items; gravity and margin take effect when those items
  // are next placed.
  _gravity = list->_gravity;
  _itemsMargin = list->_itemsMargin;
}

void ListView::copyClonedWidgetChildren(ScrollView* model) {
  auto* list = dynamic_cast<ListView*>(model);
  if (!list) {
    ScrollView::copyClonedWidgetChildren(model);
    return;
  }
  // The item list is walked and not the children, because an item inserted in the middle was added
  // to the container after the others. The copies so get the same indexes.
  for (Widget* item : list->getItems()) {
    if (Widget* copy = item->clone()) pushBackCustomItem(copy);
  }
}

// ---- page view ---------------------------------------------------------------------

PageView::PageView() {
  setClippingEnabled(true);
  setTouchEnabled(true);
}

bool PageView::acceptPage(Layout* page) const {
  if (!page) return false;
  if (page->getParent()) {
    log("PageView: the page already has a parent");
    return false;
  }
  return true;
}

void PageView::addPage(Layout* page) {
  if (!acceptPage(page)) return;
  Layout::addChild(page);
  if (page->getParent() != this) return;  // refused (a cycle, too deep)
  _pages.pushBack(page);
  // -1 stands for no pages, so the first page becomes the current one.
  if (_curPageIdx < 0) _curPageIdx = 0;
  placePages();
}

void PageView::insertPage(Layout* page, int index) {
  if (index < 0) {
    log("PageView::insertPage: index %d is out of range", index);
    return;
  }
  if (index >= _pages.size()) {
    addPage(page);
    return;
  }
  if (!acceptPage(page)) return;
  Layout::addChild(page);
  if (page->getParent() != this) return;
  _pages.insert(index, page);
  // The page on show stays on show: with 1 current, an insert at 1 makes it 2 and the new page
  // lies to its left.
  if (_curPageIdx >= index) ++_curPageIdx;
  placePages();
}

void PageView::childLeaving(Node* child) {
  const ssize_t index = _pages.getIndex(child);
  if (index < 0) return;
  _pages.erase(index);
  // Of three pages with 2 current, removing page 0 or page 2 gives 1. Removing a current page 0
  // leaves 0, which is then the page that followed it.
  if (_pages.empty()) _curPageIdx = -1;
  else if (_curPageIdx > index || _curPageIdx >= _pages.size()) --_curPageIdx;
}

void PageView::removeChild(Node* child, bool cleanup) {
  // Its exit callbacks may let go of this view.
  KeepAlive alive(this);
  Layout::removeChild(child, cleanup);
  // Pages are placed after the base has finished, when the list and the current index are up to
  // date.
  placePages();
}

void PageView::removePage(Layout* page) {
  if (page && _pages.contains(page)) removeChild(page, true);
}

void PageView::removePageAtIndex(ssize_t index) {
  if (Layout* page = getPage(index)) removeChild(page, true);
}

void PageView::removeAllPages() {
  // A page's exit callbacks may let go of this view while others are still to go.
  KeepAlive alive(this);
  // The base method is called by name, as this class's own would place the remaining pages after
  // each removal.
  for (Layout* page : getPages()) Layout::removeChild(page, true);
}

void PageView::addWidgetToPage(Widget* widget, ssize_t pageIndex, bool forceCreate) {
  if (!widget || pageIndex < 0) {
    log("PageView::addWidgetToPage: no widget, or index %zd is out of range", pageIndex);
    return;
  }
  if (pageIndex < _pages.size()) {
    _pages.at(pageIndex)->addChild(widget);
    return;
  }
  if (!forceCreate) {
    log("PageView::addWidgetToPage: index %zd is out of range", pageIndex);
    return;
  }
  // The new page goes to the end whatever the index: with 2 pages, index 5 makes page 2.
  Layout* page = Layout::create();
  if (!page) return;
  page->setContentSize(getContentSize());
  page->addChild(widget);
  addPage(page);
}

Layout* PageView::getPage(ssize_t index) const {
  if (index < 0 || index >= _pages.size()) {
    log("PageView::getPage: index %zd is out of range", index);
    return nullptr;
  }
  return _pages.at(index);
}

void PageView::scrollToPage(ssize_t index) {
  if (index < 0 || index >= _pages.size()) {
    log("PageView::scrollToPage: index %zd is out of range", index);
    return;
  }
  _curPageIdx = index;
  // A drag's leftover offset would leave the page beside its place.
  _dragOffset = 0;
  placePages();
  // Raised last, with the pages in place, and also when the index has not changed, as after a
  // short drag that falls back.
  raisePageViewEvent(EventType::TURNING);
}

ssize_t PageView::releasedPage() const {
  const float threshold =
      _usingCustomScrollThreshold ? _customScrollThreshold : getContentSize().width / 2;
  ssize_t page = _curPageIdx;
  // A drag to the left gives a negative offset and leads to the next page. At a width of 300 with
  // the default threshold of 150, page 1 turns to 2 at -160 and to 0 at 160, and stays at -150.
  if (std::abs(_dragOffset) > threshold) page += _dragOffset < 0 ? 1 : -1;
  // The clamp needs at least one page, which interceptTouchEvent checks before it calls.
  return std::clamp<ssize_t>(page, 0, _pages.size() - 1);
}

void PageView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // The turn's event is script; it may let go of the view or the sender.
  KeepAlive alive(this, sender);
  Vec2 step;
  const DragTracker::Stage stage = _drag.follow(this, event, sender, touch, step);
  if (stage == DragTracker::Stage::DRAG && !_pages.empty()) {
    // No further than the first page's left edge or the last page's right one.
    const float width = getContentSize().width;
    // Three pages of 300 allow offsets from -300 to 300 at page 1, and from -600 to 0 at page 0.
    const float least = -static_cast<float>(_pages.size() - 1 - _curPageIdx) * width;
    const float most = static_cast<float>(_curPageIdx) * width;
    _dragOffset = std::clamp(_dragOffset + step.x, least, most);
    placePages();
  } else if (stage == DragTracker::Stage::RELEASE && !_pages.empty()) {
    scrollToPage(releasedPage());
  }
  Layout::interceptTouchEvent(event, sender, touch);
}

void PageView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  // Page positions are multiples of the width, so a new width moves them; the pages' own sizes are
  // not changed here.
  placePages();
}

void PageView::placePages() {
  const float width = getContentSize().width;
  for (ssize_t i = 0; i < _pages.size(); ++i) {
    Layout* page = _pages.at(i);
    page->setAnchorPoint(Vec2(0, 0));
    // Places are counted from the current page: at a width of 300, with page 1 current and an
    // offset of -40, three pages stand at -340, -40 and 260.
    page->setPosition(Vec2(static_cast<float>(i - _curPageIdx) * width + _dragOffset, 0));
  }
}

void PageView::copyProperties(Widget* model) {
  Layout::copyProperties(model);
  auto* view = dynamic_cast<PageView*>(model);
  if (!view) return;
  _customScrollThreshold = view->_customScrollThreshold;
  _usingCustomScrollThreshold = view->_usingCustomScrollThreshold;
}

}  // namespace ui
}  // namespace cocos2d
