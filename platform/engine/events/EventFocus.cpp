/*
 * Holds the two widgets of a focus change in its Kept members while the event lives.
 */
#include "events/EventFocus.h"

#include "ui/Widget.h"

namespace cocos2d {

EventFocus::EventFocus(ui::Widget* widgetLoseFocus, ui::Widget* widgetGetFocus)
    : Event(Type::FOCUS) {
  _widgetLoseFocus.set(widgetLoseFocus, "EventFocus::EventFocus");
  _widgetGetFocus.set(widgetGetFocus, "EventFocus::EventFocus");
}

}  // namespace cocos2d
