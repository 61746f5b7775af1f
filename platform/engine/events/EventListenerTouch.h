// Touch listeners: one touch at a time (which may claim and swallow it) or
// all touches at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "EventListener.h"
#include "events/EventTouch.h"

namespace cocos2d {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  // Autoreleased and initialised; null when allocation fails.
  static EventListenerTouchOneByOne* create();

  // Not initialised: no type or id until init().
  EventListenerTouchOneByOne() = default;
  ~EventListenerTouchOneByOne() override;

  virtual bool init();

  // A swallowing listener that holds a touch hides it from the listeners
  // after it.
  void setSwallowTouches(bool needSwallow) { _needSwallow = needSwallow; }
  bool isSwallowTouches() { return _needSwallow; }

  // Needs onTouchBegan: without it no touch is ever claimed.
  bool checkAvailable() override;
  EventListenerTouchOneByOne* clone() override;

  // True claims the touch: its moved, ended and cancelled come here.
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  friend class EventDispatcher;

  // Hands one touch to the listener; true when the listener holds it
  // (claimed it now, or claimed it at its began).
  bool handleTouch(EventTouch::EventCode code, Touch* touch, Event* event);
  bool isClaiming(Touch* touch) const;
  // Claims hold a reference, so a claimed touch cannot be freed and its
  // address reused by a new touch while the claim lasts.
  void claim(Touch* touch);
  void unclaim(Touch* touch);
  void unclaimAll();
  void onRemoved() override { unclaimAll(); }

  std::vector<Touch*> _claimedTouches;
  bool _needSwallow = false;
};

class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  static EventListenerTouchAllAtOnce* create();
  EventListenerTouchAllAtOnce() = default;

  virtual bool init();

  // Any of the four callbacks set.
  bool checkAvailable() override;
  EventListenerTouchAllAtOnce* clone() override;

  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

 private:
  friend class EventDispatcher;

  void handleTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches, Event* event);
};

}  // namespace cocos2d
