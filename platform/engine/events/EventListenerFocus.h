// Listener for widget focus changes.
#pragma once

#include <functional>

#include "EventListener.h"

namespace cocos2d {

namespace ui {
class Widget;
}  // namespace ui

class EventListenerFocus : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  // Autoreleased and initialised; null when allocation fails.
  static EventListenerFocus* create();
  // Not initialised: no type or id until init().
  EventListenerFocus() = default;

  virtual bool init();

  // onFocusChanged set.
  bool checkAvailable() override;
  EventListenerFocus* clone() override;

  // (widget losing focus, widget getting focus); either may be null.
  std::function<void(ui::Widget*, ui::Widget*)> onFocusChanged;
};

}  // namespace cocos2d
