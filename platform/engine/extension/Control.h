// The base of the extension's controls: a layer with a state, a registry of
// (target, action) pairs per control event and, once initialised and in the
// running scene, a swallowing touch listener.
#pragma once

#include <vector>

#include "Kept.h"
#include "nodes/Layer.h"

namespace cocos2d {

class EventListenerTouchOneByOne;
class Touch;
class Event;

namespace extension {

class Control : public Layer {
 public:
  enum class EventType {
    TOUCH_DOWN = 1 << 0,
    DRAG_INSIDE = 1 << 1,
    DRAG_OUTSIDE = 1 << 2,
    DRAG_ENTER = 1 << 3,
    DRAG_EXIT = 1 << 4,
    TOUCH_UP_INSIDE = 1 << 5,
    TOUCH_UP_OUTSIDE = 1 << 6,
    TOUCH_CANCEL = 1 << 7,
    VALUE_CHANGED = 1 << 8,
  };
  enum class State { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
  using Handler = void (Ref::*)(Ref* sender, EventType event);

  static Control* create();
  Control() = default;
  ~Control() override;
  bool init() override;

  // Calls, for each set bit from the lowest, every action registered for
  // that bit in registration order, with that bit as the event.
  virtual void sendActionsForControlEvents(EventType controlEvents);
  // One registration per set bit. A null target removes nothing.
  virtual void addTargetWithActionForControlEvents(Ref* target, Handler action,
                                                   EventType controlEvents);
  virtual void removeTargetWithActionForControlEvents(Ref* target, Handler action,
                                                      EventType controlEvents);
  // Holds target until the control dies, registered or not; one that would
  // keep the control alive is refused.
  void keepTarget(Ref* target);
  size_t keptTargetCount() const { return static_cast<size_t>(_keptTargets.size()); }

  virtual void setEnabled(bool enabled);
  virtual bool isEnabled() const { return _enabled; }
  virtual void setSelected(bool selected);
  virtual bool isSelected() const { return _selected; }
  virtual void setHighlighted(bool highlighted);
  virtual bool isHighlighted() const { return _highlighted; }
  State getState() const { return _state; }
  virtual void needsLayout() {}

  bool hasVisibleParents() const;
  // Against the bounding box, in the parent's space.
  virtual bool isTouchInside(Touch* touch);
  // In the control's space.
  virtual Vec2 getTouchLocation(Touch* touch);

  virtual bool onTouchBegan(Touch*, Event*) { return false; }
  virtual void onTouchMoved(Touch*, Event*) {}
  virtual void onTouchEnded(Touch*, Event*) {}
  virtual void onTouchCancelled(Touch*, Event*) {}

  void onEnter() override;
  void onExit() override;

 protected:
  struct Invocation {
    Ref* target;
    Handler action;
  };
  std::vector<Invocation>& invocationsFor(int bit);
  bool isRegistered(int bit, const Invocation& inv) const;
  // True when a began may go to this control: enabled, visible, touched.
  bool acceptsTouch(Touch* touch);

  bool _enabled = false;
  bool _selected = false;
  bool _highlighted = false;
  bool _initialised = false;
  State _state = State::NORMAL;

 private:
  std::vector<std::vector<Invocation>> _dispatch;  // by bit index
  KeptVector<Ref*> _keptTargets{this};
  EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};

}  // namespace extension
}  // namespace cocos2d
