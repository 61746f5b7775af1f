// A key press or release.
#pragma once

#include "Event.h"

namespace cocos2d {

class EventKeyboard : public Event {
 public:
  // The game's script turns key names into codes; the engine only passes
  // the numbers through, so it names none but the empty key.
  enum class KeyCode : int { KEY_NONE = 0 };

  explicit EventKeyboard(KeyCode keyCode = KeyCode::KEY_NONE, bool isPressed = false)
      : Event(Type::KEYBOARD), _keyCode(keyCode), _isPressed(isPressed) {}

  KeyCode getKeyCode() const { return _keyCode; }
  bool isPressed() const { return _isPressed; }

 protected:
  KeyCode _keyCode;
  bool _isPressed;
};

}  // namespace cocos2d
