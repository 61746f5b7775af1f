// A listener for one assets manager's events, under the manager's event name.
#pragma once

#include <functional>

#include "EventListenerCustom.h"

namespace cocos2d {
namespace extension {

class AssetsManagerEx;
class EventAssetsManagerEx;

class EventListenerAssetsManagerEx : public EventListenerCustom {
 public:
  using Callback = std::function<void(EventAssetsManagerEx*)>;

  // Autoreleased; null without a manager.
  static EventListenerAssetsManagerEx* create(AssetsManagerEx* manager, const Callback& callback);

  EventListenerAssetsManagerEx() = default;
  // True once bound to the manager's event name; an empty callback is kept
  // as it is and the dispatcher refuses the listener.
  bool init(const AssetsManagerEx* manager, const Callback& callback);

  bool checkAvailable() override;
  EventListenerAssetsManagerEx* clone() override;

 private:
  const AssetsManagerEx* _manager = nullptr;
  Callback _onAssetsManagerExEvent;
};

}  // namespace extension
}  // namespace cocos2d
