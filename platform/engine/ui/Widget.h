// Base of the UI widgets: sizes and positions in absolute or percent terms,
// touch, focus, highlight and brightness state, the widget's callbacks, and
// touch handling through the node's event dispatcher.
#pragma once

#include <functional>
#include <string>

#include "Autoreleased.h"
#include "nodes/ProtectedNode.h"
#include "ui/WidgetListeners.h"

namespace cocos2d {

class EventListenerTouchOneByOne;
class Touch;
class Event;

namespace ui {

class LayoutParameter;

// The older target-and-selector form of the touch events.
enum TouchEventType { TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_ENDED, TOUCH_EVENT_CANCELED };
using SEL_TouchEvent = void (Ref::*)(Ref*, TouchEventType);

class Widget : public ProtectedNode {
 public:
  enum class FocusDirection { LEFT, RIGHT, UP, DOWN };
  enum class PositionType { ABSOLUTE, PERCENT };
  enum class SizeType { ABSOLUTE, PERCENT };
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  enum class TextureResType { LOCAL = 0, PLIST = 1 };
  enum class BrightStyle { NONE = -1, NORMAL, HIGHLIGHT };

  using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ccWidgetClickCallback = std::function<void(Ref*)>;
  using ccWidgetEventCallback = std::function<void(Ref*, int)>;

  static Widget* create() { return makeAutoreleased<Widget>(); }

  // A widget made by the default constructor is what init() makes: anchor
  // (0.5, 0.5), enabled, bright (normal style), sized by its content.
  Widget();
  ~Widget() override;

  bool init() override;

  // ---- size and position
  void setContentSize(const Size& size) override;
  virtual void setSizePercent(const Vec2& percent);
  const Vec2& getSizePercent() const { return _sizePercent; }
  void setSizeType(SizeType type) { _sizeType = type; }
  SizeType getSizeType() const { return _sizeType; }
  const Size& getCustomSize() const { return _customSize; }
  virtual Size getLayoutSize() { return _contentSize; }
  void setPositionPercent(const Vec2& percent);
  const Vec2& getPositionPercent() const { return _positionPercent; }
  void setPositionType(PositionType type) { _positionType = type; }
  PositionType getPositionType() const { return _positionType; }
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
  void setUnifySizeEnabled(bool enable) { _unifySize = enable; }
  bool isUnifySizeEnabled() const { return _unifySize; }
  // Applies the size and position types against the widget parent's layout
  // size (the plain parent's content size when the parent is no widget).
  void updateSizeAndPosition();
  void updateSizeAndPosition(const Size& parentSize);

  // The edges of the widget's box in its parent's space.
  float getLeftBoundary() const;
  float getBottomBoundary() const;
  float getRightBoundary() const;
  float getTopBoundary() const;
  Vec2 getWorldPosition() const;

  // A widget that lays out content of its own (a rich text) says here when
  // that layout is out of date, and brings it up to date in
  // updateContentLayout, which may change its size and may run script. A
  // layout asks before it places its children.
  virtual bool isContentLayoutStale() const { return false; }
  virtual void updateContentLayout() {}

  // The node that draws the widget (the widget itself for a bare widget).
  virtual Node* getVirtualRenderer() { return this; }
  virtual Size getVirtualRendererSize() const { return _contentSize; }

  // ---- state
  virtual void setEnabled(bool enabled) { _enabled = enabled; }
  bool isEnabled() const { return _enabled; }
  void setBright(bool bright);
  bool isBright() const { return _bright; }
  void setBrightStyle(BrightStyle style) { _brightStyle = style; }
  BrightStyle getBrightStyle() const { return _brightStyle; }
  void setHighlighted(bool highlight);
  bool isHighlighted() const { return _highlight; }
  virtual void setFlippedX(bool flipped) { _flippedX = flipped; }
  virtual bool isFlippedX() const { return _flippedX; }
  virtual void setFlippedY(bool flipped) { _flippedY = flipped; }
  virtual bool isFlippedY() const { return _flippedY; }
  void setActionTag(int tag) { _actionTag = tag; }
  int getActionTag() const { return _actionTag; }
  void setCallbackName(const std::string& name) { _callbackName = name; }
  const std::string& getCallbackName() const { return _callbackName; }
  void setCallbackType(const std::string& type) { _callbackType = type; }
  const std::string& getCallbackType() const { return _callbackType; }
  void setLayoutComponentEnabled(bool enable) { _usingLayoutComponent = enable; }
  bool isLayoutComponentEnabled() const { return _usingLayoutComponent; }

  // The parameter is retained; null clears it.
  void setLayoutParameter(LayoutParameter* parameter);
  virtual LayoutParameter* getLayoutParameter() const { return _layoutParameter; }

  // ---- touch
  // Enabling registers a one-by-one touch listener with scene-graph
  // priority (it hears touches while the widget runs); disabling removes it.
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return _touchEnabled; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return _swallowTouches; }
  void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
  bool isPropagateTouchEvents() const { return _propagateTouchEvents; }
  // pt in world space, inside the widget's box.
  virtual bool hitTest(const Vec2& pt);
  // No ancestor layout that clips its children leaves pt (world space) out.
  bool isClippingParentContainsPoint(const Vec2& pt);
  const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
  const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
  const Vec2& getTouchEndPosition() const { return _touchEndPosition; }
  // Hands a child's touch event to the nearest widget ancestor.
  void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
  // A touch event of this widget's own or of a child's; the base passes it
  // on up while it propagates. Views follow drags here.
  virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  // The callables: touch events (began 0, moved 1, ended 2, canceled 3),
  // a click after an ended inside the widget, and the same events for the
  // editor's callback. An empty callable clears one.
  void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchEventCallback = callback; }
  void addClickEventListener(const ccWidgetClickCallback& callback) { _clickEventListener = callback; }
  virtual void addCCSEventListener(const ccWidgetEventCallback& callback) { _ccEventCallback = callback; }
  // The older form; the target is not retained (a freed one is not called).
  void addTouchEventListener(Ref* target, SEL_TouchEvent selector) { _touchEventListener.set(target, selector); }

  // ---- focus
  bool isFocused() const { return _focused; }
  // Focusing makes this the current focused widget.
  void setFocused(bool focus);
  void setFocusEnabled(bool enable) { _focusEnabled = enable; }
  bool isFocusEnabled() const { return _focusEnabled; }
  // A focused widget asks its nearest layout ancestor; an unfocused one
  // keeps current.
  virtual Widget* findNextFocusedWidget(FocusDirection direction, Widget* current);
  void requestFocus();
  Widget* getCurrentFocusedWidget() const { return _focusedWidget; }
  // Moves the focus and tells the dispatcher's focus listeners.
  void dispatchFocusEvent(Widget* widgetLoseFocus, Widget* widgetGetFocus);
  void onFocusChange(Widget* widgetLostFocus, Widget* widgetGetFocus);
  static void enableDpadNavigation(bool enable) { _dpadNavigation = enable; }
  static bool isDpadNavigationEnabled() { return _dpadNavigation; }

  // A copy of the widget's class with its properties and widget children.
  Widget* clone();

  void onEnter() override;
  void onExit() override;

 protected:
  // Each class makes a bare object of its own class and copies its own state.
  virtual Widget* createCloneInstance();
  virtual void copyProperties(Widget* model);
  // Layouts that clip their children say so.
  virtual bool clipsChildren() const { return false; }
  Widget* getWidgetParent() const;
  // A touch that ended inside the widget; classes that act on a tap add to it.
  virtual void releaseUpEvent();
  // A touch began that the widget does not take (outside it, or while it or
  // an ancestor is hidden or disabled); a widget holding the keyboard gives it up.
  virtual void touchMissed() {}
  // Raises a touch event to every registered form.
  void touchEvent(TouchEventType type);

 private:
  bool isAncestorsEnabled() const;
  bool isAncestorsVisible() const;

  // Where a widget's box lies in percent of its parent.
  Vec2 _sizePercent;
  Vec2 _positionPercent;
  Size _customSize;
  SizeType _sizeType = SizeType::ABSOLUTE;
  PositionType _positionType = PositionType::ABSOLUTE;
  bool _ignoreSize = true;
  bool _unifySize = false;

  bool _enabled = true;
  bool _bright = true;
  BrightStyle _brightStyle = BrightStyle::NORMAL;
  bool _highlight = false;
  bool _flippedX = false;
  bool _flippedY = false;
  int _actionTag = 0;
  std::string _callbackName;
  std::string _callbackType;
  bool _usingLayoutComponent = false;
  LayoutParameter* _layoutParameter = nullptr;  // retained

  bool _touchEnabled = false;
  bool _swallowTouches = true;
  bool _propagateTouchEvents = true;
  EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
  Vec2 _touchBeganPosition;
  Vec2 _touchMovePosition;
  Vec2 _touchEndPosition;
  ccWidgetTouchCallback _touchEventCallback;
  ccWidgetClickCallback _clickEventListener;
  ccWidgetEventCallback _ccEventCallback;
  LegacyListener<SEL_TouchEvent> _touchEventListener;

  bool _focused = false;
  bool _focusEnabled = true;
  static Widget* _focusedWidget;  // cleared when that widget goes
  static bool _dpadNavigation;
};

}  // namespace ui
}  // namespace cocos2d
