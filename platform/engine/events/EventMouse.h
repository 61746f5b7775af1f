// A mouse event: button, cursor and scroll.
#pragma once

#include "Event.h"
#include "Geometry.h"
#include "events/PointerTrack.h"

namespace cocos2d {

// The cursor is kept as the window reports it (view coordinates, y down);
// getLocation and its kin give it in scene coordinates.
class EventMouse : public Event {
 public:
  // Numbered as the mouse handlers are (down 1, up 2, move 3, scroll 4).
  enum class MouseEventType { MOUSE_NONE, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };

  explicit EventMouse(MouseEventType mouseEventType = MouseEventType::MOUSE_NONE)
      : Event(Type::MOUSE), _mouseEventType(mouseEventType) {}

  MouseEventType getMouseEventType() const { return _mouseEventType; }

  // -1 until a button is set.
  int getMouseButton() const { return _mouseButton; }
  void setMouseButton(int button) { _mouseButton = button; }

  // The cursor as last set (view coordinates).
  float getCursorX() const { return _points.current().x; }
  float getCursorY() const { return _points.current().y; }
  // The old point becomes the previous one; the first call also makes
  // (x, y) the start and the previous point.
  void setCursorPosition(float x, float y) { _points.moveTo(x, y); }

  void setScrollData(float scrollX, float scrollY) {
    _scrollX = scrollX;
    _scrollY = scrollY;
  }
  float getScrollX() const { return _scrollX; }
  float getScrollY() const { return _scrollY; }

  Vec2 getLocation() const { return _points.currentInScene(); }
  Vec2 getPreviousLocation() const { return _points.previousInScene(); }
  Vec2 getStartLocation() const { return _points.startInScene(); }
  Vec2 getLocationInView() const { return _points.current(); }
  Vec2 getPreviousLocationInView() const { return _points.previous(); }
  Vec2 getStartLocationInView() const { return _points.start(); }
  // Current minus previous location, in scene coordinates.
  Vec2 getDelta() const { return _points.deltaInScene(); }

 protected:
  MouseEventType _mouseEventType;
  int _mouseButton = -1;
  float _scrollX = 0.0f;
  float _scrollY = 0.0f;
  PointerTrack _points;
};

}  // namespace cocos2d
