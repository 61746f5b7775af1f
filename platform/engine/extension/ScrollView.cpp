/*
 * Moves a container node behind a fixed view, by touch, by offset or by zoom. Touches and
 * animations end in setContentOffset, which clamps when bounce is off and passes on to
 * moveContainer, and that tells the delegate. The container is held weakly and may vanish during a
 * delegate call, so methods check it and hold the view and the delegate with KeepAlive around
 * callbacks. The touch listener captures the view by plain pointer and must be removed before the
 * view dies.
 */
#include "extension/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Autoreleased.h"
#include "EventDispatcher.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "actions/ActionInterval.h"
#include "events/EventListenerTouch.h"

namespace cocos2d {
namespace extension {

namespace {

constexpr int kOffsetActionTag = 0x5c7011;
constexpr int kZoomActionTag = 0x5c7012;

// Moves the view's container from its offset to another over a duration,
// through the view, so the delegate hears every step. Runs on the container
// and ends quietly once the view is gone or has another container.
class OffsetTween : public ActionInterval {
 public:
  static OffsetTween* create(ScrollView* view, const Vec2& to, float duration) {
    return makeAutoreleasedWith<OffsetTween>([&](OffsetTween* t) {
      t->_view = view;
      t->_to = to;
      return t->initWithDuration(duration);
    });
  }
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    // The start is read when the action starts, not when it is created.
    _from = target->getPosition();
  }
  void update(float time) override {
    ScrollView* view = _view.get();
    // A tween left over from a replaced container must not move the new one.
    if (!view || view->getContainer() != getTarget()) return;
    // time is the finished fraction: from -100 to 0, a time of 0.25 gives -75. Going through the
    // view unanimated also applies the clamp on each step.
    view->setContentOffset(_from + (_to - _from) * time, false);
  }

 private:
  Weak<ScrollView> _view;
  Vec2 _from;
  Vec2 _to;
};

float clampTo(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

}  // namespace

ScrollView* ScrollView::create() {
  return makeAutoreleasedWith<ScrollView>([](ScrollView* v) { return v->init(); });
}

ScrollView* ScrollView::create(Size size, Node* container) {
  return makeAutoreleasedWith<ScrollView>(
      [&](ScrollView* v) { return v->initWithViewSize(size, container); });
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
  // The dispatcher's listener calls back into this object, so it is taken out before the view's
  // own reference is released.
  if (_touchListener) {
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
  }
  replaceRole(_delegate, _delegateKeeper, static_cast<ScrollViewDelegate*>(nullptr), "ScrollView::setDelegate");
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(Size size, Node* container) {
  if (!Layer::init()) return false;
  if (!container) {
    container = Layer::create();
    if (!container) return false;
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2::ZERO);
  }
  // Set before the view size, because setViewSize computes the insets from the container's size
  // and scale.
  setContainer(container);
  setViewSize(size);
  setTouchEnabled(true);
  _direction = Direction::BOTH;
  _bounceable = true;
  _clippingToBounds = true;
  // With both limits at 1, a zoom is clamped to 1 until a caller widens them.
  _minScale = _maxScale = 1.0f;
  return true;
}

void ScrollView::setContainer(Node* container) {
  // The view itself or one of its ancestors would make a cycle.
  if (!container || container == _container || isSelfOrDescendantOf(container)) return;
  // Taking the new container from its old parent could otherwise drop its last reference.
  KeepAlive alive(this, container);
  if (_container) removeChild(_container, true);
  // No cleanup here, as the node is only moving: its actions and timers are kept, unlike those of
  // the old container.
  if (container->getParent()) container->removeFromParentAndCleanup(false);
  // Cleared before addChild, so a refused container leaves the view with none instead of a stale
  // one.
  _container = nullptr;
  addChild(container);
  if (container->getParent() != this) return;  // refused: too deep or a cycle
  _container = container;
  _container->ignoreAnchorPointForPosition(false);
  _container->setAnchorPoint(Vec2::ZERO);
  _container->setPosition(Vec2::ZERO);
}

void ScrollView::setViewSize(Size size) {
  _viewSize = size;
  Node::setContentSize(size);
  updateInset();
}

void ScrollView::setDelegate(ScrollViewDelegate* delegate) {
  replaceRole(_delegate, _delegateKeeper, delegate, "ScrollView::setDelegate");
}

void ScrollView::setTouchEnabled(bool enabled) {
  if (enabled && _touchListener) return;
  if (_touchListener) {
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
    _touchListener = nullptr;
  }
  // Switching the listener on or off forgets the current drag; enabling it when it is already on
  // returns earlier and leaves the drag alone.
  _dragging = false;
  _touchMoved = false;
  _touch = nullptr;
  if (!enabled) return;
  auto* listener = EventListenerTouchOneByOne::create();
  if (!listener) return;
  // A touch this view claims does not go on to listeners behind it.
  listener->setSwallowTouches(true);
  // The view outlives its listener: its destructor removes it.
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  // The view's own reference, released in the destructor or when touches are switched off.
  listener->retain();
  _touchListener = listener;
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

Vec2 ScrollView::getContentOffset() { return _container ? _container->getPosition() : Vec2::ZERO; }

Vec2 ScrollView::maxContainerOffset() { return Vec2::ZERO; }

// The offset that puts the container's top right corner on the view's. A view 200 high over a
// container 500 high gives -300 at scale 1 and -800 at scale 2; a container 100 high gives +100,
// above the maximum of 0.
Vec2 ScrollView::minContainerOffset() {
  if (!_container) return Vec2::ZERO;
  const Size& size = _container->getContentSize();
  return Vec2(_viewSize.width - size.width * _container->getScaleX(),
              _viewSize.height - size.height * _container->getScaleY());
}

Vec2 ScrollView::clampOffset(const Vec2& offset) {
  Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  // The lower bound wins where the container is smaller than the view.
  return Vec2(std::max(lo.x, std::min(hi.x, offset.x)), std::max(lo.y, std::min(hi.y, offset.y)));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (!_container) return;
  // An animated move is not clamped here: its steps come back with animated false and are clamped
  // then.
  if (animated) {
    setContentOffsetInDuration(offset, kBounceDuration);
    return;
  }
  if (!_bounceable) offset = clampOffset(offset);
  moveContainer(offset);
}

// Does not check the container, so callers must have done so.
void ScrollView::moveContainer(const Vec2& offset) {
  _container->setPosition(offset);
  notifyScroll();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float dt) {
  if (!_container) return;
  // Stopped before the new tween is made, so two tweens never pull at the same container.
  _container->stopActionByTag(kOffsetActionTag);
  OffsetTween* tween = OffsetTween::create(this, offset, dt);
  if (!tween) return;
  tween->setTag(kOffsetActionTag);
  _container->runAction(tween);
}

void ScrollView::notifyScroll() {
  // The delegate may replace itself or drop the view during the call, so both are held until it
  // returns.
  KeepAlive alive(this, keeperOf(_delegate));
  if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::notifyZoom() {
  KeepAlive alive(this, keeperOf(_delegate));
  if (_delegate) _delegate->scrollViewDidZoom(this);
}

float ScrollView::getZoomScale() { return _container ? _container->getScale() : 1.0f; }

void ScrollView::setZoomScale(float scale) {
  KeepAlive alive(this);
  if (!_container) return;
  scale = clampTo(scale, _minScale, _maxScale);
  // An unchanged scale tells the delegate nothing.
  if (scale == _container->getScale()) return;
  // The container point under the view's centre stays there.
  Vec2 centre(_viewSize.width / 2, _viewSize.height / 2);
  Vec2 offset = getContentOffset();
  float old = _container->getScale();
  // For a view 200 wide at offset -100 and scale 1, the centre 100 lies over container point 200.
  // At scale 2 the new offset is 100 - 200 * 2 = -300, which puts that point at 100 again. An old
  // scale of 0 has no such point, and the origin is used.
  Vec2 local = old != 0.0f ? (centre - offset) * (1.0f / old) : Vec2::ZERO;
  _container->setScale(scale);
  notifyZoom();
  // Checked again, as the delegate may have removed the container when told of the zoom.
  if (_container) setContentOffset(centre - local * scale, false);
}

void ScrollView::setZoomScale(float scale, bool animated) {
  if (animated) setZoomScaleInDuration(scale, kBounceDuration);
  else setZoomScale(scale);
}

void ScrollView::setZoomScaleInDuration(float scale, float dt) {
  if (!_container) return;
  stopActionByTag(kZoomActionTag);
  // Runs on the view, not the container, since it works through updateTweenAction. The target
  // scale is not clamped, but the steps are: from 1 to 4 with a maximum of 2, the zoom reaches 2
  // after a third of the time and stays there.
  ActionTween* tween = ActionTween::create(dt, "zoomScale", getZoomScale(), scale);
  if (!tween) return;
  tween->setTag(kZoomActionTag);
  runAction(tween);
}

void ScrollView::updateTweenAction(float value, const std::string& key) {
  if (key == "zoomScale") setZoomScale(value);
}

void ScrollView::updateInset() {
  // For a view 200 high the insets lie 40 beyond the ends: offsets from -300 to 0 give -340 and
  // 40. They are stored values, so they need updating when the view or the container changes size.
  _maxInset = maxContainerOffset() + Vec2(_viewSize.width, _viewSize.height) * 0.2f;
  _minInset = minContainerOffset() - Vec2(_viewSize.width, _viewSize.height) * 0.2f;
}

bool ScrollView::hasVisibleParents() const {
  for (const Node* p = getParent(); p; p = p->getParent()) {
    if (!p->isVisible()) return false;
  }
  return true;
}

// Converts two opposite corners; min and fabs keep the size positive when an ancestor flips an
// axis.
Rect ScrollView::viewRectInWorld() const {
  Vec2 a = convertToWorldSpace(Vec2::ZERO);
  Vec2 b = convertToWorldSpace(Vec2(_viewSize.width, _viewSize.height));
  return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool ScrollView::isNodeVisible(Node* node) {
  if (!node || !_container) return false;
  // The box is in the parent's space, so the parent converts it. A node without a parent is taken
  // to be in world space already. The node's visible flag is not looked at.
  Rect box = node->getBoundingBox();
  const Node* parent = node->getParent();
  Vec2 a = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
  Vec2 far(box.origin.x + box.size.width, box.origin.y + box.size.height);
  Vec2 b = parent ? parent->convertToWorldSpace(far) : far;
  Rect world(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
  return viewRectInWorld().intersectsRect(world);
}

void ScrollView::pause(Ref*) {
  if (!_container) return;
  _container->pause();
  // Direct children only; deeper nodes are not paused here.
  for (Node* child : _container->getChildrenToWalk()) child->pause();
}

void ScrollView::resume(Ref*) {
  if (!_container) return;
  for (Node* child : _container->getChildrenToWalk()) child->resume();
  _container->resume();
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  // One touch drags at a time: a second finger is refused while the first is still held in _touch.
  if (!_container || !isVisible() || !hasVisibleParents() || _touch.get()) return false;
  if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
  _touch = touch;
  _touchPoint = convertTouchToNodeSpace(touch);
  _touchMoved = false;
  _dragging = true;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (!_container || touch != _touch.get() || !_dragging) return;
  Vec2 point = convertTouchToNodeSpace(touch);
  Vec2 delta = point - _touchPoint;
  // The start point is kept until the threshold is passed, so small moves add up: two moves of 4
  // are ignored at 4, then drag by 8. The distance counts both axes, even when one is dropped
  // below.
  if (!_touchMoved && delta.length() < kMoveThreshold) return;
  _touchMoved = true;
  _touchPoint = point;
  switch (_direction) {
    case Direction::VERTICAL: delta.x = 0; break;
    case Direction::HORIZONTAL: delta.y = 0; break;
    // The touch still counts as moved, though nothing scrolls.
    case Direction::NONE: return;
    case Direction::BOTH: break;
  }
  setContentOffset(getContentOffset() + delta, false);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
  // Other touches are ignored, so only the one that began the drag can end it.
  if (touch != _touch.get()) return;
  _touch = nullptr;
  bool dragged = _dragging;
  _dragging = false;
  _touchMoved = false;
  if (dragged && _container) relocateContainer();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void ScrollView::relocateContainer() {
  Vec2 offset = getContentOffset();
  Vec2 inside = clampOffset(offset);
  // A drag with bounce on can leave the offset outside its bounds: at 30 over a maximum of 0 it
  // slides back to 0. An offset inside starts no animation.
  if (!inside.equals(offset)) setContentOffset(inside, true);
}

}  // namespace extension
}  // namespace cocos2d
