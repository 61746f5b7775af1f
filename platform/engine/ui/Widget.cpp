/*
 * Turns size and position settings, touches and focus changes into widget state and callbacks.
 * Absolute and percent values are kept side by side, and updateSizeAndPosition derives one from
 * the other against the parent's size. A touch passes from the dispatcher's listener through
 * visibility and hit checks to the widget's parents and then to its own callbacks, with the
 * highlight flag recording whether it is still inside. Focus is a flag on each widget plus one
 * shared static pointer. Cloning asks the class for a bare object, copies the properties and then
 * clones the widget children.
 */
#include "ui/Widget.h"

#include "EventDispatcher.h"
#include "KeepAlive.h"
#include "events/EventFocus.h"
#include "events/EventListenerTouch.h"
#include "Touch.h"
#include "ui/Layout.h"
#include "ui/LayoutParameter.h"

namespace cocos2d {
namespace ui {

// Not retained, so the destructor has to clear it when the focused widget goes.
Widget* Widget::_focusedWidget = nullptr;
bool Widget::_dpadNavigation = false;

Widget::Widget() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Widget::~Widget() {
  if (_focusedWidget == this) _focusedWidget = nullptr;
  // The listener's callables capture this, so it must leave the dispatcher before the object is
  // gone.
  if (_touchListener) {
    _eventDispatcher->removeEventListener(_touchListener);
    _touchListener->release();
  }
  if (_layoutParameter) _layoutParameter->release();
}

bool Widget::init() {
  setBright(true);
  return true;
}

// ---- size and position ---------------------------------------------------------------

void Widget::setContentSize(const Size& size) {
  // Remembered apart from the node's current size, so that ignoreContentAdaptWithSize(false) can
  // return to it.
  _customSize = size;
  ProtectedNode::setContentSize(size);
  if (const Node* parent = getParent()) {
    const Size& p = parent->getContentSize();
    // A width of 50 in a parent 200 wide gives 0.25; a parent without width gives 0 instead of a
    // division by zero.
    _sizePercent = Vec2(p.width > 0 ? size.width / p.width : 0.0f,
                        p.height > 0 ? size.height / p.height : 0.0f);
  }
}

void Widget::setSizePercent(const Vec2& percent) {
  _sizePercent = percent;
  // The percentage is stored even when it cannot be applied yet; updateSizeAndPosition uses it
  // once the type is PERCENT.
  if (_sizeType != SizeType::PERCENT || !getParent()) return;
  const Size& p = getParent()->getContentSize();
  _customSize = Size(p.width * percent.x, p.height * percent.y);
  // Calling the base directly skips this class's setContentSize, which would work the percentage
  // out again from the rounded result.
  ProtectedNode::setContentSize(_customSize);
}

void Widget::setPositionPercent(const Vec2& percent) {
  _positionPercent = percent;
  if (_positionType != PositionType::PERCENT || !getParent()) return;
  const Size& p = getParent()->getContentSize();
  setPosition(Vec2(p.width * percent.x, p.height * percent.y));
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  _ignoreSize = ignore;
  ProtectedNode::setContentSize(ignore ? getVirtualRendererSize() : _customSize);
}

void Widget::updateSizeAndPosition() {
  Size parentSize;
  if (Widget* parent = getWidgetParent()) {
    parentSize = parent->getLayoutSize();
  } else if (const Node* parent = getParent()) {
    parentSize = parent->getContentSize();
  }
  updateSizeAndPosition(parentSize);
}

// The type decides which value is the source. In a parent 400 wide, a PERCENT size of 0.25 gives a
// width of 100, while an ABSOLUTE custom width of 100 gives a percentage of 0.25. Position works
// the same way, independently of size.
void Widget::updateSizeAndPosition(const Size& parentSize) {
  auto ratio = [](float part, float whole) { return whole > 0 ? part / whole : 0.0f; };
  if (_sizeType == SizeType::PERCENT) {
    ProtectedNode::setContentSize(
        Size(parentSize.width * _sizePercent.x, parentSize.height * _sizePercent.y));
  } else {
    _sizePercent = Vec2(ratio(_customSize.width, parentSize.width),
                        ratio(_customSize.height, parentSize.height));
  }
  if (_positionType == PositionType::PERCENT) {
    setPosition(Vec2(parentSize.width * _positionPercent.x, parentSize.height * _positionPercent.y));
  } else {
    const Vec2& at = getPosition();
    _positionPercent = Vec2(ratio(at.x, parentSize.width), ratio(at.y, parentSize.height));
  }
}

// The position marks the anchor, so at x 100 with anchor 0.5 and width 40 the left edge is 80 and
// the right edge 120. The widget's own scale and rotation are not counted.
float Widget::getLeftBoundary() const {
  return getPosition().x - getAnchorPoint().x * _contentSize.width;
}
float Widget::getBottomBoundary() const {
  return getPosition().y - getAnchorPoint().y * _contentSize.height;
}
float Widget::getRightBoundary() const { return getLeftBoundary() + _contentSize.width; }
float Widget::getTopBoundary() const { return getBottomBoundary() + _contentSize.height; }

Vec2 Widget::getWorldPosition() const {
  const Vec2& a = getAnchorPoint();
  return convertToWorldSpace(Vec2(a.x * _contentSize.width, a.y * _contentSize.height));
}

// ---- state ------------------------------------------------------------------------

void Widget::setBright(bool bright) {
  _bright = bright;
  // The highlight flag survives while the widget is not bright, so turning brightness back on
  // restores the HIGHLIGHT style if it is still set.
  _brightStyle = !bright ? BrightStyle::NONE
                         : (_highlight ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
}

void Widget::setHighlighted(bool highlight) {
  _highlight = highlight;
  if (_bright) _brightStyle = highlight ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL;
}

void Widget::setLayoutParameter(LayoutParameter* parameter) {
  assignRetained(_layoutParameter, parameter);
}

// ---- touch ------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
  // Returning on an unchanged value keeps a second enable from registering another listener and
  // losing track of the first.
  if (enabled == _touchEnabled) return;
  _touchEnabled = enabled;
  if (!enabled) {
    if (_touchListener) {
      _eventDispatcher->removeEventListener(_touchListener);
      _touchListener->release();
      // The pointer doubles as the sign that a listener exists: setSwallowTouches, onEnter and the
      // destructor all test it.
      _touchListener = nullptr;
    }
    return;
  }
  _touchListener = EventListenerTouchOneByOne::create();
  if (!_touchListener) return;
  // create() returns an autoreleased object; this reference is the widget's own and is released on
  // disabling or destruction.
  _touchListener->retain();
  _touchListener->setSwallowTouches(_swallowTouches);
  // The widget removes its listener before it goes, so `this` outlives it.
  _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

// Works before or after touch is enabled: the stored flag is applied when the listener is made,
// and an existing listener is updated at once.
void Widget::setSwallowTouches(bool swallow) {
  _swallowTouches = swallow;
  if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

void Widget::onEnter() {
  // A cleanup removed the listener with the node's others; entering again
  // brings it back.
  if (_touchListener && !_touchListener->isRegistered()) {
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
  }
  ProtectedNode::onEnter();
}

void Widget::onExit() {
  // If a touch is in progress when the widget leaves, a later end without another move finds the
  // highlight off and reports CANCELED, not a click.
  setHighlighted(false);
  ProtectedNode::onExit();
}

bool Widget::hitTest(const Vec2& pt) {
  // Testing in the node's own space makes the box follow the widget's scale and rotation.
  Vec2 local = convertToNodeSpace(pt);
  return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& pt) {
  // Goes through the whole chain, because the layout that clips may be several levels up, with
  // plain nodes in between.
  for (Node* p = getParent(); p; p = p->getParent()) {
    auto* w = dynamic_cast<Widget*>(p);
    if (w && w->clipsChildren() && !w->hitTest(pt)) return false;
  }
  return true;
}

// Looks at the direct parent only. A plain node in between gives null, so touch events stop
// climbing there.
Widget* Widget::getWidgetParent() const {
  return dynamic_cast<Widget*>(const_cast<Node*>(getParent()));
}

bool Widget::isAncestorsEnabled() const {
  for (const Node* p = getParent(); p; p = p->getParent()) {
    auto* w = dynamic_cast<const Widget*>(p);
    // Plain nodes have no enabled state and are passed over, whereas isAncestorsVisible counts
    // every ancestor.
    if (w && !w->isEnabled()) return false;
  }
  return true;
}

bool Widget::isAncestorsVisible() const {
  for (const Node* p = getParent(); p; p = p->getParent()) {
    if (!p->isVisible()) return false;
  }
  return true;
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

// Runs on the sender first and then on each widget parent in turn, until one has propagation
// turned off or its parent is no widget.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  if (_propagateTouchEvents) propagateTouchEvent(event, sender, touch);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  // A callable may release the last other reference to the widget.
  KeepAlive alive(this);
  if (!isVisible() || !isEnabled() || !isAncestorsEnabled() || !isAncestorsVisible()) {
    touchMissed();
    // Refusing the touch here means the listener gets no moved, ended or cancelled call for it.
    return false;
  }
  _touchBeganPosition = touch->getLocation();
  if (!hitTest(_touchBeganPosition) || !isClippingParentContainsPoint(_touchBeganPosition)) {
    touchMissed();
    return false;
  }
  setHighlighted(true);
  // Parents hear of the touch before the widget's own callbacks run.
  interceptTouchEvent(TouchEventType::BEGAN, this, touch);
  touchEvent(TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  KeepAlive alive(this);
  _touchMovePosition = touch->getLocation();
  // The highlight follows the finger in and out of the box, and onTouchEnded reads it to tell a
  // tap from a release outside.
  setHighlighted(hitTest(_touchMovePosition));
  interceptTouchEvent(TouchEventType::MOVED, this, touch);
  touchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  KeepAlive alive(this);
  _touchEndPosition = touch->getLocation();
  interceptTouchEvent(TouchEventType::ENDED, this, touch);
  // Read after the parents have had the event, so an ancestor that clears the highlight while
  // handling it turns the tap into a cancel. It must also be read before the next line resets it.
  bool inside = _highlight;
  setHighlighted(false);
  if (inside) releaseUpEvent();
  else touchEvent(TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  KeepAlive alive(this);
  interceptTouchEvent(TouchEventType::CANCELED, this, touch);
  setHighlighted(false);
  touchEvent(TouchEventType::CANCELED);
}

// Callables are called through copies: one may replace itself while it runs.
void Widget::touchEvent(TouchEventType type) {
  KeepAlive alive(this);
  raiseWidgetEvent(this, _touchEventListener, static_cast<ui::TouchEventType>(type), _touchEventCallback, type);
  if (auto ccs = _ccEventCallback) ccs(this, static_cast<int>(type));
}

void Widget::releaseUpEvent() {
  KeepAlive alive(this);
  // Touch listeners get ENDED before the click listener runs, so a tap raises both, in this order.
  touchEvent(TouchEventType::ENDED);
  if (auto click = _clickEventListener) click(this);
}

// ---- focus ------------------------------------------------------------------------

void Widget::setFocused(bool focus) {
  // Changes this widget's flag only. Another widget that held the focus keeps its own flag until
  // dispatchFocusEvent clears it through onFocusChange.
  _focused = focus;
  if (focus) _focusedWidget = this;
  else if (_focusedWidget == this) _focusedWidget = nullptr;
}

Widget* Widget::findNextFocusedWidget(FocusDirection direction, Widget* current) {
  if (!isFocused()) return current;
  for (Node* p = getParent(); p; p = p->getParent()) {
    if (auto* layout = dynamic_cast<Layout*>(p)) return layout->findNextFocusedWidget(direction, current);
  }
  // Reached when no ancestor is a layout: the focus stays where it is.
  return _focusedWidget;
}

void Widget::requestFocus() {
  if (this == _focusedWidget) return;
  dispatchFocusEvent(_focusedWidget, this);
}

void Widget::dispatchFocusEvent(Widget* widgetLoseFocus, Widget* widgetGetFocus) {
  // A caller may name a widget that does not hold the focus; the current holder takes its place,
  // so it is the one that gets cleared.
  if (widgetLoseFocus && !widgetLoseFocus->isFocused()) widgetLoseFocus = _focusedWidget;
  // Compared after the substitution, so asking for the widget that already has the focus, or
  // passing null when nothing has it, does nothing.
  if (widgetGetFocus == widgetLoseFocus) return;
  // The focus listeners are script: keep both widgets through them.
  KeepAlive alive(this, widgetLoseFocus, widgetGetFocus);
  // Each call updates both widgets, so the change is made even when one side is null. When both
  // exist, the second call repeats the same result.
  if (widgetLoseFocus) widgetLoseFocus->onFocusChange(widgetLoseFocus, widgetGetFocus);
  if (widgetGetFocus) widgetGetFocus->onFocusChange(widgetLoseFocus, widgetGetFocus);
  EventFocus event(widgetLoseFocus, widgetGetFocus);
  // Sent after the flags have moved, so listeners already see the new focus.
  _eventDispatcher->dispatchEvent(&event);
}

void Widget::onFocusChange(Widget* widgetLostFocus, Widget* widgetGetFocus) {
  if (widgetLostFocus) widgetLostFocus->setFocused(false);
  if (widgetGetFocus) widgetGetFocus->setFocused(true);
}

// ---- clone ------------------------------------------------------------------------

Widget* Widget::createCloneInstance() { return Widget::create(); }

Widget* Widget::clone() {
  Widget* copy = createCloneInstance();
  if (!copy) return nullptr;
  copy->copyProperties(this);
  // Only widget children are copied, each through its own clone() and so with its own subtree;
  // plain nodes are left out.
  for (Node* child : getChildren()) {
    if (auto* w = dynamic_cast<Widget*>(child)) {
      if (Widget* c = w->clone()) copy->addChild(c);
    }
  }
  return copy;
}

void Widget::copyProperties(Widget* model) {
  setVisible(model->isVisible());
  setName(model->getName());
  setTag(model->getTag());
  setLocalZOrder(model->getLocalZOrder());
  setPosition(model->getPosition());
  setAnchorPoint(model->getAnchorPoint());
  setScaleX(model->getScaleX());
  setScaleY(model->getScaleY());
  setRotationSkewX(model->getRotationSkewX());
  setRotationSkewY(model->getRotationSkewY());
  setColor(model->getColor());
  setOpacity(model->getOpacity());
  _customSize = model->_customSize;
  // The base call keeps the custom size just copied; this class's setContentSize would overwrite
  // it with the current size.
  ProtectedNode::setContentSize(model->getContentSize());
  _sizeType = model->_sizeType;
  _sizePercent = model->_sizePercent;
  _positionType = model->_positionType;
  _positionPercent = model->_positionPercent;
  _ignoreSize = model->_ignoreSize;
  _unifySize = model->_unifySize;
  _enabled = model->_enabled;
  _bright = model->_bright;
  _brightStyle = model->_brightStyle;
  _flippedX = model->_flippedX;
  _flippedY = model->_flippedY;
  _actionTag = model->_actionTag;
  _callbackName = model->_callbackName;
  _callbackType = model->_callbackType;
  _usingLayoutComponent = model->_usingLayoutComponent;
  _focusEnabled = model->_focusEnabled;
  _propagateTouchEvents = model->_propagateTouchEvents;
  setSwallowTouches(model->_swallowTouches);
  // Goes through the setter, not the field, because the copy needs a listener of its own bound to
  // itself.
  setTouchEnabled(model->_touchEnabled);
  _touchEventCallback = model->_touchEventCallback;
  _touchEventListener = model->_touchEventListener;
  _clickEventListener = model->_clickEventListener;
  _ccEventCallback = model->_ccEventCallback;
  // Cloned, not shared, so that later changes to the copy's parameter do not reach the model.
  if (model->_layoutParameter) setLayoutParameter(model->_layoutParameter->clone());
}

}  // namespace ui
}  // namespace cocos2d
