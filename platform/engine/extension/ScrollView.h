// The extension's scroll view: a layer showing a window (the view size) on a
// larger container node that touches drag and offsets and zooms move.
#pragma once

#include <string>

#include "Geometry.h"
#include "KeepAlive.h"
#include "Kept.h"
#include "Node.h"
#include "Weak.h"
#include "actions/ActionTween.h"
#include "nodes/Layer.h"

namespace cocos2d {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace extension {

class ScrollView;

// Told after every move of the container and every zoom.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) {}
  virtual void scrollViewDidZoom(ScrollView* view) {}
};

// Choices of this engine that scripts can see:
// - The content offset is the container's position. Without bounce an
//   offset is clamped per axis to [minContainerOffset, maxContainerOffset]
//   (the larger bound wins when the container is smaller than the view, so
//   such a container sits with its top edge at the view's top).
// - A delegate or data source that is a Ref is retained by the view while it
//   is installed; a new one of the same role, or the view's death, releases it.
// - A view made by its constructor alone has no container, delegate or
//   touch listener, direction BOTH, bounce and clipping off and both scale
//   limits 0; every member then leaves the missing parts alone.
class ScrollView : public Layer, public ActionTweenDelegate {
 public:
  enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

  // Seconds of the animated offset setContentOffset(offset, true) runs, and
  // the distance a touch must move before it drags.
  static constexpr float kBounceDuration = 0.15f;
  static constexpr float kMoveThreshold = 7.0f;

  // Autoreleased; null when allocation or initialisation fails.
  static ScrollView* create();
  static ScrollView* create(Size size, Node* container);

  ScrollView();
  ~ScrollView() override;

  // initWithViewSize of 200 by 200 without a container.
  bool init() override;
  // No container: a new layer at the origin. Direction BOTH, bounce on,
  // touches on, scale limits 1 and 1.
  virtual bool initWithViewSize(Size size, Node* container);

  // Moves the container (clamped when bounce is off) and tells the delegate;
  // animated, over kBounceDuration.
  void setContentOffset(Vec2 offset, bool animated);
  Vec2 getContentOffset();
  // An animation of the offset over dt seconds, telling the delegate on
  // every step; it replaces any running one.
  void setContentOffsetInDuration(Vec2 offset, float dt);
  Vec2 minContainerOffset();
  Vec2 maxContainerOffset();

  // Clamped to the scale limits, about the view's centre; the delegate hears
  // of the zoom, then of the offset that keeps the centre in place.
  void setZoomScale(float scale);
  void setZoomScale(float scale, bool animated);
  float getZoomScale();
  void setZoomScaleInDuration(float scale, float dt);
  void setMinScale(float minScale) { _minScale = minScale; }
  void setMaxScale(float maxScale) { _maxScale = maxScale; }

  // Whether node's box, in world space, meets the view's.
  bool isNodeVisible(Node* node);
  // The container's actions and timers (and its children's); the sender is
  // ignored.
  using Node::pause;
  using Node::resume;
  void pause(Ref* sender);
  void resume(Ref* sender);

  // A one-by-one touch listener with the view's scene-graph priority.
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return _touchListener != nullptr; }
  bool isDragging() const { return _dragging; }
  bool isTouchMoved() const { return _touchMoved; }
  bool isBounceable() const { return _bounceable; }
  void setBounceable(bool bounceable) { _bounceable = bounceable; }
  bool isClippingToBounds() { return _clippingToBounds; }
  void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }

  Size getViewSize() const { return _viewSize; }
  // The view's content size too.
  void setViewSize(Size size);
  Node* getContainer() { return _container; }
  // Replaces the container (removed with cleanup): the new one is placed at
  // the origin with its anchor at its origin.
  void setContainer(Node* container);
  Direction getDirection() const { return _direction; }
  virtual void setDirection(Direction direction) { _direction = direction; }
  ScrollViewDelegate* getDelegate() { return _delegate; }
  void setDelegate(ScrollViewDelegate* delegate);

  // The bounce insets: a fifth of the view beyond each end of the offsets.
  void updateInset();
  // Every ancestor is visible.
  bool hasVisibleParents() const;

  // "zoomScale" sets the zoom scale: the animated zoom's tween.
  void updateTweenAction(float value, const std::string& key) override;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

 protected:
  // Places the container and tells the delegate.
  void moveContainer(const Vec2& offset);
  Vec2 clampOffset(const Vec2& offset);
  // The view's rectangle in world space.
  Rect viewRectInWorld() const;
  void notifyScroll();
  void notifyZoom();
  // Back within the bounds after a drag, animated.
  void relocateContainer();
  // The Ref that keeps a delegate or data source alive; null when it is none
  // or the view itself (a table is its own scroll delegate).
  template <class I>
  Ref* keeperOf(I* role) {
    Ref* ref = role ? dynamic_cast<Ref*>(role) : nullptr;
    return ref == this ? nullptr : ref;
  }
  // Installs role in slot, its keeper in keeper; the old keeper goes once
  // the slot has changed. A keeper that would keep the view alive is
  // refused, and nothing changes.
  template <class I>
  void replaceRole(I*& slot, Kept<Ref>& keeper, I* role, const char* who) {
    KeepAlive old(keeper.get());
    if (!keeper.set(keeperOf(role), who)) return;
    slot = role;
  }

  Weak<Node> _container;  // a child; a script may remove it
  ScrollViewDelegate* _delegate = nullptr;
  Kept<Ref> _delegateKeeper{this};
  Size _viewSize;
  Direction _direction = Direction::BOTH;
  bool _bounceable = false;
  bool _clippingToBounds = false;
  bool _dragging = false;
  bool _touchMoved = false;
  float _minScale = 0.0f;
  float _maxScale = 0.0f;
  Vec2 _minInset;
  Vec2 _maxInset;
  Vec2 _touchPoint;  // the last point of the dragging touch, in the view
  Weak<Touch> _touch;  // the touch that drags
  EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};

}  // namespace extension
}  // namespace cocos2d
