// An event identified by its name, with optional user data.
#pragma once

#include <string>

#include "Event.h"

namespace cocos2d {

class EventCustom : public Event {
 public:
  explicit EventCustom(const std::string& eventName)
      : Event(Type::CUSTOM), _eventName(eventName) {}

  const std::string& getEventName() const { return _eventName; }
  void setUserData(void* data) { _userData = data; }
  void* getUserData() const { return _userData; }

 protected:
  std::string _eventName;
  void* _userData = nullptr;
};

}  // namespace cocos2d
