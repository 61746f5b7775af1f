#include "events/EventFocus.h"

#include "ui/Widget.h"

namespace cocos2d {

EventFocus::EventFocus(ui::Widget* widgetLoseFocus, ui::Widget* widgetGetFocus)
    : Event(Type::FOCUS), _widgetLoseFocus(widgetLoseFocus), _widgetGetFocus(widgetGetFocus) {
  if (_widgetLoseFocus) _widgetLoseFocus->retain();
  if (_widgetGetFocus) _widgetGetFocus->retain();
}

EventFocus::~EventFocus() {
  if (_widgetLoseFocus) _widgetLoseFocus->release();
  if (_widgetGetFocus) _widgetGetFocus->release();
}

}  // namespace cocos2d
