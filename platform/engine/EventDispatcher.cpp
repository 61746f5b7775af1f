#include "EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "Director.h"
#include "EventCustom.h"
#include "EventListenerCustom.h"
#include "Scene.h"
#include "mv_env.h"

namespace cocos2d {

namespace {

// Visit order of the running scene's nodes (children below z 0 before their
// parent, the rest after): a node visited later is drawn on top.
void visitOrder(Node* node, std::unordered_map<Node*, int>& order) {
  std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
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

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

EventListener::ListenerID EventDispatcher::listenerIdFor(Event* event) {
  if (event->getType() == Event::Type::CUSTOM) {
    return static_cast<EventCustom*>(event)->getEventName();
  }
  return EventListener::ListenerID();  // input events come with their listeners
}

void EventDispatcher::addListener(EventListener* listener) {
  listener->retain();
  listener->setRegistered(true);
  _listeners[listener->getListenerID()].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
  if (!listener || fixedPriority == 0 || listener->isRegistered() ||
      !listener->checkAvailable()) {
    return;
  }
  listener->setFixedPriority(fixedPriority);
  listener->setSceneGraphPriority(nullptr);
  listener->setPaused(false);
  addListener(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener,
                                                             Node* node) {
  if (!listener || !node || listener->isRegistered() || !listener->checkAvailable()) return;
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
  for (EventListener* listener : removed) listener->release();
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

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  for (auto& [id, list] : _listeners) {
    for (EventListener* l : list) {
      Node* node = l->getSceneGraphPriority();
      if (node && (recursive ? isInSubtree(node, target) : node == target)) l->setPaused(true);
    }
  }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  for (auto& [id, list] : _listeners) {
    for (EventListener* l : list) {
      Node* node = l->getSceneGraphPriority();
      if (node && (recursive ? isInSubtree(node, target) : node == target)) l->setPaused(false);
    }
  }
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
  if (!_isEnabled || !event) return;
  std::vector<EventListener*> listeners = orderedListeners(listenerIdFor(event));
  // Held for the whole dispatch: a callback may remove any of them.
  for (EventListener* l : listeners) l->retain();
  for (EventListener* l : listeners) {
    if (!l->isRegistered() || !l->isEnabled() || l->isPaused()) continue;
    event->setCurrentTarget(l->getSceneGraphPriority());
    l->invoke(event);
    if (event->isStopped()) break;
  }
  for (EventListener* l : listeners) l->release();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
  mv::trace("custom-event %s", eventName.c_str());
  EventCustom event(eventName);
  event.setUserData(optionalUserData);
  dispatchEvent(&event);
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
