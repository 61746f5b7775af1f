// Listener for custom events of one name.
#pragma once

#include <functional>
#include <string>

#include "EventListener.h"

namespace cocos2d {

class EventCustom;

class EventListenerCustom : public EventListener {
 public:
  // Autoreleased; null when the callback is empty.
  static EventListenerCustom* create(const std::string& eventName,
                                     const std::function<void(EventCustom*)>& callback);

  EventListenerCustom() = default;
  bool init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback);

  bool checkAvailable() override;
  EventListenerCustom* clone() override;

 protected:
  std::function<void(EventCustom*)> _onCustomEvent;
};

}  // namespace cocos2d
