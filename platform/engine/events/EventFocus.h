// Focus moving from one widget to another.
#pragma once

#include "Event.h"

namespace cocos2d {

namespace ui {
class Widget;
}  // namespace ui

// The widgets are not retained: the event lives as long as its dispatch.
class EventFocus : public Event {
 public:
  explicit EventFocus(ui::Widget* widgetLoseFocus = nullptr, ui::Widget* widgetGetFocus = nullptr)
      : Event(Type::FOCUS), _widgetLoseFocus(widgetLoseFocus), _widgetGetFocus(widgetGetFocus) {}

  ui::Widget* getWidgetLoseFocus() const { return _widgetLoseFocus; }
  ui::Widget* getWidgetGetFocus() const { return _widgetGetFocus; }

 protected:
  ui::Widget* _widgetLoseFocus;
  ui::Widget* _widgetGetFocus;
};

}  // namespace cocos2d
