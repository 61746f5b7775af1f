/*
 * Keeps a table of target and action pairs indexed by event bit, and turns touches on a visible,
 * enabled control into calls a subclass can answer. Entering the scene hooks a listener to the
 * dispatcher, and its callbacks go to the virtual touch methods; a subclass tests a began with
 * acceptsTouch and reports through sendActionsForControlEvents. Leaving the scene unhooks the
 * listener but keeps it for the next entry. The state setters store their flag and then call the
 * virtual needsLayout, where a subclass redraws itself.
 */
#include "extension/Control.h"

#include <algorithm>

#include "Autoreleased.h"
#include "Director.h"
#include "EventDispatcher.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "events/EventListenerTouch.h"

namespace cocos2d {
namespace extension {

Control* Control::create() {
  return makeAutoreleasedWith<Control>([](Control* c) { return c->init(); });
}

// The callbacks capture this control, so the listener leaves the dispatcher before the reference
// taken in onEnter is given up.
Control::~Control() {
  if (_touchListener) {
    if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener);
    _touchListener->release();
  }
}

bool Control::init() {
  if (!Layer::init()) return false;
  _state = State::NORMAL;
  _enabled = true;
  _selected = false;
  _highlighted = false;
  _initialised = true;
  return true;
}

// Grows the table on demand: bit 8 on an empty table makes nine lists. The returned reference goes
// stale when a later call grows the table.
std::vector<Control::Invocation>& Control::invocationsFor(int bit) {
  if (_dispatch.size() <= static_cast<size_t>(bit)) _dispatch.resize(bit + 1);
  return _dispatch[bit];
}

bool Control::isRegistered(int bit, const Invocation& inv) const {
  if (_dispatch.size() <= static_cast<size_t>(bit)) return false;
  const auto& list = _dispatch[bit];
  return std::any_of(list.begin(), list.end(), [&](const Invocation& i) {
    return i.target == inv.target && i.action == inv.action;
  });
}

void Control::sendActionsForControlEvents(EventType controlEvents) {
  // An action may remove others, or the control's last owner: each is
  // checked against the live table before it runs.
  KeepAlive alive(this);
  const auto mask = static_cast<unsigned>(controlEvents);
  for (int bit = 0; bit < 32; ++bit) {
    if (!(mask & (1u << bit)) || _dispatch.size() <= static_cast<size_t>(bit)) continue;
    // Iterating a copy keeps the loop valid when an action adds or removes registrations. A pair
    // added to this bit during the send waits for the next one.
    const std::vector<Invocation> snapshot = _dispatch[bit];
    for (const Invocation& inv : snapshot) {
      if (!isRegistered(bit, inv)) continue;
      // Holds the target through its own call, in case the action drops its last other owner.
      KeepAlive target(inv.target);
      (inv.target->*inv.action)(this, static_cast<EventType>(1u << bit));
    }
  }
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action,
                                                  EventType controlEvents) {
  const auto mask = static_cast<unsigned>(controlEvents);
  for (int bit = 0; bit < 32; ++bit) {
    // Nothing filters duplicates: a pair added twice for a bit runs twice, and one removal takes
    // out both.
    if (mask & (1u << bit)) invocationsFor(bit).push_back({target, action});
  }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action,
                                                     EventType controlEvents) {
  if (!target) return;
  const auto mask = static_cast<unsigned>(controlEvents);
  for (int bit = 0; bit < 32 && static_cast<size_t>(bit) < _dispatch.size(); ++bit) {
    if (!(mask & (1u << bit))) continue;
    auto& list = _dispatch[bit];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Invocation& i) {
                                // A null action matches every registration of the target for this
                                // bit.
                                return i.target == target && (!action || i.action == action);
                              }),
               list.end());
  }
}

void Control::keepTarget(Ref* target) { _keptTargets.pushBack(target, "Control::keepTarget"); }

void Control::setEnabled(bool enabled) {
  _enabled = enabled;
  _state = enabled ? State::NORMAL : State::DISABLED;
  needsLayout();
}

void Control::setSelected(bool selected) {
  _selected = selected;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  _highlighted = highlighted;
  needsLayout();
}

// Starts at the parent, so the control's own flag is tested separately in acceptsTouch. Without a
// parent the answer is true.
bool Control::hasVisibleParents() const {
  for (const Node* p = getParent(); p; p = p->getParent()) {
    if (!p->isVisible()) return false;
  }
  return true;
}

bool Control::isTouchInside(Touch* touch) {
  if (!touch) return false;
  Vec2 location = touch->getLocation();
  // The bounding box is in the parent's space, so the touch must be too; without a parent the
  // location is used unconverted.
  if (Node* parent = getParent()) location = parent->convertToNodeSpace(location);
  return getBoundingBox().containsPoint(location);
}

Vec2 Control::getTouchLocation(Touch* touch) {
  if (!touch) return Vec2::ZERO;
  return convertToNodeSpace(touch->getLocation());
}

bool Control::acceptsTouch(Touch* touch) {
  return isEnabled() && isVisible() && hasVisibleParents() && isTouchInside(touch);
}

void Control::onEnter() {
  Layer::onEnter();
  if (!_initialised || !_eventDispatcher) return;
  if (!_touchListener) {
    _touchListener = EventListenerTouchOneByOne::create();
    if (!_touchListener) return;
    _touchListener->retain();
    // Once onTouchBegan returns true, the touch is kept from listeners of lower priority.
    _touchListener->setSwallowTouches(true);
    // The control removes its listener before it goes, so `this` outlives it.
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  }
  // The listener survives from one entry to the next, so this check prevents adding it twice.
  if (!_touchListener->isRegistered()) {
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
  }
}

void Control::onExit() {
  if (_touchListener && _eventDispatcher) _eventDispatcher->removeEventListener(_touchListener);
  Layer::onExit();
}

}  // namespace extension
}  // namespace cocos2d
