// Base of the events that the event dispatcher delivers.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Node;

class Event : public Ref {
 public:
  enum class Type {
    TOUCH,
    KEYBOARD,
    ACCELERATION,
    MOUSE,
    FOCUS,
    GAME_CONTROLLER,
    CUSTOM,
  };

  explicit Event(Type type) : _type(type) {}

  Type getType() const { return _type; }
  // Listeners after the current one do not receive the event.
  void stopPropagation() { _isStopped = true; }
  bool isStopped() const { return _isStopped; }
  // The node of the scene-graph listener being called; null for fixed ones.
  Node* getCurrentTarget() { return _currentTarget; }
  void setCurrentTarget(Node* target) { _currentTarget = target; }

 protected:
  Type _type;
  bool _isStopped = false;
  Node* _currentTarget = nullptr;
};

}  // namespace cocos2d
