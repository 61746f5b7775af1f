// Focus moving from one widget to another.
#pragma once

#include "Event.h"

namespace cocos2d {

namespace ui {
class Widget;
}  // namespace ui

// The widgets are retained while the event lives.
class EventFocus : public Event {
 public:
  explicit EventFocus(ui::Widget* widgetLoseFocus = nullptr, ui::Widget* widgetGetFocus = nullptr);
  ~EventFocus() override;

  ui::Widget* getWidgetLoseFocus() const { return _widgetLoseFocus; }
  ui::Widget* getWidgetGetFocus() const { return _widgetGetFocus; }

 protected:
  ui::Widget* _widgetLoseFocus;
  ui::Widget* _widgetGetFocus;
};

}  // namespace cocos2d
