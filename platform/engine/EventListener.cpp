/*
 * Stores a listener's kind, id and callback and enables it, accepting even an empty callback.
 */
#include "EventListener.h"

namespace cocos2d {

bool EventListener::init(Type type, const ListenerID& listenerID,
                         const std::function<void(Event*)>& callback) {
  _type = type;
  _listenerID = listenerID;
  _onEvent = callback;
  _isEnabled = true;
  return true;
}

}  // namespace cocos2d
