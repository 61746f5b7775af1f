/*
 * Binds a typed callback to the event name of one assets manager. Both create and clone wrap the
 * callback in a closure that casts the custom event to the manager's event type, and both return
 * an autoreleased listener. The manager is held as a plain pointer and is not retained.
 */
#include "extension/EventListenerAssetsManagerEx.h"

#include "extension/AssetsManagerEx.h"
#include "extension/EventAssetsManagerEx.h"

namespace cocos2d {
namespace extension {

EventListenerAssetsManagerEx* EventListenerAssetsManagerEx::create(AssetsManagerEx* manager,
                                                                   const Callback& callback) {
  auto* listener = new EventListenerAssetsManagerEx();
  if (!listener->init(manager, callback)) {
    // Deleted directly, as it has not been autoreleased yet.
    delete listener;
    return nullptr;
  }
  listener->autorelease();
  return listener;
}

bool EventListenerAssetsManagerEx::init(const AssetsManagerEx* manager,
                                        const Callback& callback) {
  if (!manager) return false;
  _manager = manager;
  _onAssetsManagerExEvent = callback;
  // The callable is copied into the closure: a listener's own callback may
  // release the listener while it runs.
  return EventListenerCustom::init(manager->getEventName(), [callback](EventCustom* event) {
    // The cast is unchecked, so whatever is dispatched under this name must be an
    // EventAssetsManagerEx.
    if (callback) callback(static_cast<EventAssetsManagerEx*>(event));
  });
}

bool EventListenerAssetsManagerEx::checkAvailable() {
  return _manager != nullptr && static_cast<bool>(_onAssetsManagerExEvent) &&
         EventListener::checkAvailable();
}

EventListenerAssetsManagerEx* EventListenerAssetsManagerEx::clone() {
  auto* copy = new EventListenerAssetsManagerEx();
  copy->_manager = _manager;
  copy->_onAssetsManagerExEvent = _onAssetsManagerExEvent;
  // Reuses the stored listener ID, so cloning does not call the manager.
  copy->EventListenerCustom::init(_listenerID, [callback = _onAssetsManagerExEvent](EventCustom* event) {
    if (callback) callback(static_cast<EventAssetsManagerEx*>(event));
  });
  copy->autorelease();
  return copy;
}

}  // namespace extension
}  // namespace cocos2d
