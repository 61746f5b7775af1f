#include "EventDispatcher.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "Director.h"
#include "EventCustom.h"
#include "EventListenerCustom.h"
#include "KeepAlive.h"
#include "Scene.h"
#include "Touch.h"
#include "events/EventListenerAcceleration.h"
#include "events/EventListenerFocus.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerMouse.h"
#include "events/EventListenerTouch.h"
#include "events/EventTouch.h"
#include "mv_env.h"

namespace cocos2d {

namespace {

// Visit order of the running scene's nodes (children below z 0 before their
// parent, the rest after): a node visited later is drawn on top. Protected
// children are drawn too (a scroll view's container and what it holds).
void visitOrder(Node* node, std::unordered_map<Node*, int>& order) {
  const Vector<Node*> walked = node->getChildrenToWalk();
  std::vector<Node*> children(walked.begin(), walked.end());
  std::stable_sort(children.begin(), children.end(), [](Node* a, Node* b) {
    return a->getLocalZOrder() < b->getLocalZOrder();
  });
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    visitOrder(children[i], order);
  }
  order[node] = static_cast<int>(order.size());
  for (; i < children.size(); ++i) visitOrder(children[i], order);
}

bool isInSubtree(Node* node, Node* root) {
  for (; node; node = node->getParent()) {
    if (node == root) return true;
  }
  return false;
}

// The listeners that hear an event of a kind other than touch.
struct Route {
  EventListener::ListenerID id;
  EventListener::Type type;
};

std::optional<Route> routeFor(Event* event) {
  using LT = EventListener::Type;
  switch (event->getType()) {
    case Event::Type::KEYBOARD:
      return Route{EventListenerKeyboard::LISTENER_ID, LT::KEYBOARD};
    case Event::Type::MOUSE:
      return Route{EventListenerMouse::LISTENER_ID, LT::MOUSE};
    case Event::Type::FOCUS:
      return Route{EventListenerFocus::LISTENER_ID, LT::FOCUS};
    case Event::Type::ACCELERATION:
      return Route{EventListenerAcceleration::LISTENER_ID, LT::ACCELERATION};
    case Event::Type::CUSTOM:
      return Route{static_cast<EventCustom*>(event)->getEventName(), LT::CUSTOM};
    default:
      return std::nullopt;  // no listener kind hears game controllers
  }
}

}  // namespace

// The listeners of one id and kind in delivery order, held for a whole
// dispatch: a callback may remove any of them.
class EventDispatcher::Delivery {
 public:
  Delivery(const EventDispatcher& dispatcher, const EventListener::ListenerID& id,
           EventListener::Type type)
      : _listeners(dispatcher.orderedListeners(id)),
        _held(_listeners),
        _id(id),
        _type(type),
        _startedAt(dispatcher._registrations) {}

  // Calls fn(listener) for each listener that may hear the event now, until
  // fn returns true or the event is stopped.
  template <class Fn>
  void run(Event* event, Fn fn) {
    for (EventListener* listener : _listeners) {
      if (!hears(listener)) continue;
      event->setCurrentTarget(listener->getSceneGraphPriority());
      if (fn(listener) || event->isStopped()) return;
    }
  }

  // Every listener taken at the start, whether it may hear or not.
  const std::vector<EventListener*>& all() const { return _listeners; }

 private:
  bool hears(EventListener* listener) const {
    // The kind and id are checked again: a custom event may carry the name
    // of an input kind's id, and a listener may be initialised anew.
    return listener->isRegistered() && listener->_registeredAt <= _startedAt &&
           listener->isEnabled() && !listener->isPaused() && listener->getType() == _type &&
           listener->getListenerID() == _id;
  }

  std::vector<EventListener*> _listeners;
  KeepAlive _held;
  EventListener::ListenerID _id;
  EventListener::Type _type;
  std::uint64_t _startedAt;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addListener(EventListener* listener) {
  listener->retain();
  listener->setRegistered(true);
  listener->_registeredAt = ++_registrations;
  _listeners[listener->getListenerID()].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
  if (!listener || fixedPriority == 0 || listener->isRegistered() ||
      listener->getType() == EventListener::Type::UNKNOWN || !listener->checkAvailable()) {
    return;
  }
  listener->setFixedPriority(fixedPriority);
  listener->setSceneGraphPriority(nullptr);
  listener->setPaused(false);
  addListener(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener,
                                                             Node* node) {
  if (!listener || !node || listener->isRegistered() ||
      listener->getType() == EventListener::Type::UNKNOWN || !listener->checkAvailable()) {
    return;
  }
  listener->setFixedPriority(0);
  listener->setSceneGraphPriority(node);
  listener->setPaused(!node->isRunning());
  addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
  if (listener) addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

template <class Pred>
void EventDispatcher::removeListenersIf(Pred pred) {
  // Released only after our tables are consistent: a listener's destruction
  // may run arbitrary destructors that come back here.
  std::vector<EventListener*> removed;
  for (auto it = _listeners.begin(); it != _listeners.end();) {
    auto& list = it->second;
    for (auto l = list.begin(); l != list.end();) {
      if (pred(*l)) {
        (*l)->setRegistered(false);
        removed.push_back(*l);
        l = list.erase(l);
      } else {
        ++l;
      }
    }
    it = list.empty() ? _listeners.erase(it) : std::next(it);
  }
  for (EventListener* listener : removed) {
    listener->onRemoved();
    listener->release();
  }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->isRegistered()) return;
  removeListenersIf([listener](EventListener* l) { return l == listener; });
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
  removeListenersIf([type](EventListener* l) { return l->getType() == type; });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
  if (!target) return;
  removeListenersIf([target, recursive](EventListener* l) {
    Node* node = l->getSceneGraphPriority();
    return node && (recursive ? isInSubtree(node, target) : node == target);
  });
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
  removeListenersIf([&customEventName](EventListener* l) {
    return l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == customEventName;
  });
}

void EventDispatcher::removeAllEventListeners() {
  removeListenersIf([](EventListener*) { return true; });
}

template <class Fn>
void EventDispatcher::forEachListenerOfTarget(Node* target, bool recursive, Fn fn) {
  if (!target) return;
  for (auto& [id, list] : _listeners) {
    for (EventListener* l : list) {
      Node* node = l->getSceneGraphPriority();
      if (node && (recursive ? isInSubtree(node, target) : node == target)) fn(l);
    }
  }
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  forEachListenerOfTarget(target, recursive, [](EventListener* l) { l->setPaused(true); });
}

// An explicit resume holds even for a node that is not running; its next
// exit pauses the listeners again.
void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  forEachListenerOfTarget(target, recursive, [](EventListener* l) { l->setPaused(false); });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
  if (!listener || !listener->isRegistered() || listener->getSceneGraphPriority() ||
      fixedPriority == 0) {
    return;
  }
  listener->setFixedPriority(fixedPriority);
}

std::vector<EventListener*> EventDispatcher::orderedListeners(
    const EventListener::ListenerID& id) const {
  auto found = _listeners.find(id);
  if (found == _listeners.end()) return {};
  std::vector<EventListener*> list = found->second;

  std::unordered_map<Node*, int> order;
  bool sceneGraph = std::any_of(list.begin(), list.end(),
                                [](EventListener* l) { return l->getSceneGraphPriority(); });
  if (sceneGraph) {
    if (Scene* scene = Director::getInstance()->getRunningScene()) visitOrder(scene, order);
  }
  auto rank = [&order](EventListener* l) {
    if (Node* node = l->getSceneGraphPriority()) {
      auto it = order.find(node);
      // Front-most first; nodes outside the running scene last.
      return std::make_tuple(1, it == order.end() ? 1 : -it->second);
    }
    return std::make_tuple(l->getFixedPriority() < 0 ? 0 : 2, l->getFixedPriority());
  };
  std::stable_sort(list.begin(), list.end(),
                   [&rank](EventListener* a, EventListener* b) { return rank(a) < rank(b); });
  return list;
}

void EventDispatcher::dispatchEvent(Event* event) {
  // A callback may drop every other reference to this dispatcher, or to
  // the event, which is read again after each listener.
  KeepAlive alive(this, event);
  if (!_isEnabled || !event) return;
  if (event->getType() == Event::Type::TOUCH) {
    dispatchTouchEvent(static_cast<EventTouch*>(event));
    return;
  }
  std::optional<Route> route = routeFor(event);
  if (!route) return;
  Delivery delivery(*this, route->id, route->type);
  delivery.run(event, [event](EventListener* l) {
    l->invoke(event);
    return false;
  });
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  using Code = EventTouch::EventCode;
  const Code code = event->getEventCode();
  if (code != Code::BEGAN && code != Code::MOVED && code != Code::ENDED &&
      code != Code::CANCELLED) {
    return;
  }
  // A copy, held: callbacks may change the event's touches or drop theirs.
  const std::vector<Touch*> touches = event->getTouches();
  KeepAlive heldTouches(touches);
  std::vector<Touch*> left = touches;
  {
    Delivery oneByOne(*this, EventListenerTouchOneByOne::LISTENER_ID,
                      EventListener::Type::TOUCH_ONE_BY_ONE);
    for (Touch* touch : touches) {
      bool swallowed = false;
      oneByOne.run(event, [&](EventListener* l) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        swallowed = listener->handleTouch(code, touch, event) && listener->isSwallowTouches();
        return swallowed;
      });
      if (swallowed) std::erase(left, touch);
      if (event->isStopped()) break;
    }
    // An ended touch leaves no claim behind, whoever heard it.
    if (code == Code::ENDED || code == Code::CANCELLED) {
      for (EventListener* l : oneByOne.all()) {
        if (l->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        for (Touch* touch : touches) {
          static_cast<EventListenerTouchOneByOne*>(l)->unclaim(touch);
        }
      }
    }
  }
  if (left.empty() || event->isStopped()) return;
  Delivery allAtOnce(*this, EventListenerTouchAllAtOnce::LISTENER_ID,
                     EventListener::Type::TOUCH_ALL_AT_ONCE);
  allAtOnce.run(event, [&](EventListener* l) {
    static_cast<EventListenerTouchAllAtOnce*>(l)->handleTouches(code, left, event);
    return false;
  });
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
  mv::trace("custom-event %s", eventName.c_str());
  // On the heap: a listener may keep the event beyond the dispatch.
  auto* event = new EventCustom(eventName);
  event->setUserData(optionalUserData);
  dispatchEvent(event);
  event->release();
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
  auto it = _listeners.find(listenerID);
  return it != _listeners.end() && !it->second.empty();
}

size_t EventDispatcher::getListenerCount() const {
  size_t count = 0;
  for (const auto& [id, list] : _listeners) count += list.size();
  return count;
}

}  // namespace cocos2d
