/*
 * A layer of menu items that turns one touch at a time into selection and activation, and lays its
 * items out. onEnter registers a touch listener whose callbacks lead to the touch methods; these
 * find the item under the finger and pass it to select(), and lifting the finger over an item
 * activates it. onExit cancels the touch and removes the listener. The align methods place the
 * children around the menu's origin, which init puts at the middle of the window.
 */
#include "nodes/Menu.h"

#include <algorithm>
#include <vector>

#include "EventDispatcher.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "events/EventListenerTouch.h"
#include "nodes/MenuItem.h"

namespace cocos2d {

namespace {

constexpr float kDefaultPadding = 5.0f;
constexpr float kColumnPadding = 5.0f;

// Counts of items per row or column; numbers only, negatives as zero.
std::vector<int> countsOf(const ValueVector& values) {
  std::vector<int> counts;
  for (const Value& v : values) {
    switch (v.getType()) {
      case Value::Type::BYTE:
      case Value::Type::INTEGER:
      case Value::Type::UNSIGNED:
      case Value::Type::FLOAT:
      case Value::Type::DOUBLE:
        // A negative count stays as an empty row or column, while a value that is not a number
        // adds none: 2, "x", 3 gives two entries.
        counts.push_back(std::max(0, v.asInt()));
        break;
      default:
        break;
    }
  }
  return counts;
}

}  // namespace

Menu* Menu::create() { return createWithArray(Vector<MenuItem*>()); }

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
  auto* menu = new (std::nothrow) Menu();
  if (!menu) return nullptr;
  if (!menu->initWithArray(items)) {
    // Gives up the reference that new created; autorelease has not been called yet on this path.
    menu->release();
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

Menu::~Menu() {
  // Still set only if the menu goes without an onExit. The callbacks hold a bare pointer to this
  // menu, so the listener must not outlive it in the dispatcher.
  if (_listener) {
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(_listener);
    _listener->release();
  }
}

bool Menu::init() { return initWithArray(Vector<MenuItem*>()); }

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  _enabled = true;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  const Size& win = getContentSize();
  setPosition(Vec2(win.width / 2, win.height / 2));
  int z = 0;
  for (MenuItem* item : items) {
    if (item && !item->getParent()) addChild(item, z);
    // Counts skipped items too, so an item's z order is its index in the array.
    ++z;
  }
  return true;
}

void Menu::onEnter() {
  Layer::onEnter();
  EventDispatcher* dispatcher = getEventDispatcher();
  // Entering again without an exit keeps the one listener instead of registering a second.
  if (!dispatcher || _listener) return;
  _listener = EventListenerTouchOneByOne::create();
  if (!_listener) return;
  // The menu's own reference, paired with the release in onExit or the destructor.
  _listener->retain();
  // A touch that touchBegan accepts is not passed on to listeners behind the menu.
  _listener->setSwallowTouches(true);
  _listener->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t); };
  _listener->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t); };
  _listener->onTouchEnded = [this](Touch* t, Event*) { touchEnded(t); };
  _listener->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
  dispatcher->addEventListenerWithSceneGraphPriority(_listener, this);
}

void Menu::onExit() {
  // Done first, so that an item held down at this moment does not stay selected with no touch left
  // to clear it.
  touchCancelled();
  if (_listener) {
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(_listener);
    _listener->release();
    _listener = nullptr;
  }
  Layer::onExit();
}

MenuItem* Menu::itemForTouch(Touch* touch) {
  Vec2 point = touch->getLocation();
  // Topmost first: the children's last entries draw last.
  const Vector<Node*>& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    // Tested in the item's own space, so its scale and rotation are allowed for. The edges count
    // as inside: a width of 100 accepts x from 0 to 100.
    Vec2 local = item->convertToNodeSpace(point);
    const Size& size = item->getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  // touchMoved calls this on every move, so staying on one item must not repeat selected().
  if (item == _selectedItem) return;
  if (MenuItem* old = _selectedItem) {
    // unselected() or clearing the slot may drop the last reference to the old item.
    KeepAlive alive(old);
    old->unselected();
    _selectedItem.set(nullptr, "Menu::select");
  }
  if (item && _selectedItem.set(item, "Menu::select")) item->selected();
}

bool Menu::touchBegan(Touch* touch) {
  // While one touch is tracked, a second finger is refused.
  if (_tracking || !_enabled || !isVisible()) return false;
  // A node's visible flag says nothing about its ancestors, so a hidden parent has to be looked
  // for up the tree.
  for (Node* n = getParent(); n; n = n->getParent())
    if (!n->isVisible()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  _tracking = true;
  select(item);
  return true;
}

void Menu::touchMoved(Touch* touch) {
  if (!_tracking) return;
  // Null off the items, which deselects; sliding back onto an item, even another one, selects it.
  select(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch) {
  KeepAlive alive(this);
  if (!_tracking) return;
  _tracking = false;
  MenuItem* item = itemForTouch(touch);
  // The finger may lift over a different item than the last move found; that item gets selected()
  // and then unselected() before it is activated.
  select(item);
  if (!item) return;
  // The item's callback may remove the menu, and with it the item.
  alive.add(item);
  // Selection and tracking are cleared before the callback runs, so it finds the menu at rest, and
  // no member is touched after it.
  select(nullptr);
  item->activate();
}

void Menu::touchCancelled() {
  _tracking = false;
  select(nullptr);
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
  // Starting at minus one padding cancels the one too many that the loop adds. Heights 40 and 20
  // with padding 5 give 65, so y starts at 32.5 and the items land at 12.5 and -22.5.
  float height = -padding;
  for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2.0f;
  for (Node* child : getChildren()) {
    float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(Vec2(0, y - h / 2.0f));
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float width = -padding;
  for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
  // Runs from the left edge: widths 40 and 20 with padding 5 start at -32.5 and land at -12.5 and
  // 22.5.
  float x = -width / 2.0f;
  for (Node* child : getChildren()) {
    float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(Vec2(x + w / 2.0f, 0));
    x += w + padding;
  }
}

void Menu::alignItemsInColumnsWithArray(const ValueVector& rows) {
  std::vector<int> counts = countsOf(rows);
  const Vector<Node*>& children = getChildren();
  // Row heights: the tallest item of each row.
  std::vector<float> heights;
  float total = 0;
  // One index runs on through the children across all rows. Children beyond the sum of the counts
  // are not moved, and the loops stop when the children run out, however large a count is.
  ptrdiff_t index = 0;
  for (int count : counts) {
    float tallest = 0;
    for (int i = 0; i < count && index < children.size(); ++i, ++index)
      tallest = std::max(tallest, children.at(index)->getContentSize().height);
    heights.push_back(tallest);
    total += tallest + kColumnPadding;
  }
  total -= counts.empty() ? 0 : kColumnPadding;
  const float winWidth = getContentSize().width;
  float y = total / 2.0f;
  // The second pass must walk the children exactly as the first did, so that each row meets its
  // own height.
  index = 0;
  for (size_t row = 0; row < counts.size(); ++row) {
    int count = counts[row];
    if (count == 0) continue;
    // In floats: a count of INT_MAX must not overflow.
    float w = winWidth / (static_cast<float>(count) + 1.0f);
    // The width is cut into count + 1 equal parts with items on the inner cuts: a window 400 wide
    // and 3 items give -100, 0 and 100.
    for (int i = 0; i < count && index < children.size(); ++i, ++index)
      children.at(index)->setPosition(
          Vec2(w * (static_cast<float>(i) + 1.0f) - winWidth / 2.0f, y - heights[row] / 2.0f));
    y -= heights[row] + kColumnPadding;
  }
}

// Each count fills one column from the top down. A first pass measures the columns, a second
// places them from left to right.
void Menu::alignItemsInRowsWithArray(const ValueVector& columns) {
  std::vector<int> counts = countsOf(columns);
  const Vector<Node*>& children = getChildren();
  std::vector<float> widths;
  std::vector<float> heights;
  float total = 0;
  ptrdiff_t index = 0;
  for (int count : counts) {
    float widest = 0;
    float height = 0;
    for (int i = 0; i < count && index < children.size(); ++i, ++index) {
      const Size& s = children.at(index)->getContentSize();
      widest = std::max(widest, s.width);
      height += s.height + kColumnPadding;
    }
    widths.push_back(widest);
    // Takes off the padding after the last item: heights 40 and 20 give 45 + 25 - 5 = 65.
    heights.push_back(height - kColumnPadding);
    total += widest + kColumnPadding;
  }
  total -= counts.empty() ? 0 : kColumnPadding;
  float x = -total / 2.0f;
  index = 0;
  for (size_t col = 0; col < counts.size(); ++col) {
    // Each column is centred on its own height, so short and tall columns share the same middle.
    float y = heights[col] / 2.0f;
    for (int i = 0; i < counts[col] && index < children.size(); ++i, ++index) {
      Node* child = children.at(index);
      float h = child->getContentSize().height;
      // Items sit at the middle of their column: widths 100 and 60 total 165, so x starts at -82.5
      // and the columns are centred at -32.5 and 52.5.
      child->setPosition(Vec2(x + widths[col] / 2.0f, y - h / 2.0f));
      y -= h + kColumnPadding;
    }
    x += widths[col] + kColumnPadding;
  }
}

}  // namespace cocos2d
