// Focus moving from one widget to another.
#pragma once

#include "Event.h"
#include "Kept.h"

namespace cocos2d {

namespace ui {
class Widget;
}  // namespace ui

// The widgets are kept while the event lives.
class EventFocus : public Event {
 public:
  explicit EventFocus(ui::Widget* widgetLoseFocus = nullptr, ui::Widget* widgetGetFocus = nullptr);

  ui::Widget* getWidgetLoseFocus() const { return _widgetLoseFocus; }
  ui::Widget* getWidgetGetFocus() const { return _widgetGetFocus; }

 protected:
  Kept<ui::Widget> _widgetLoseFocus{this};
  Kept<ui::Widget> _widgetGetFocus{this};
};

}  // namespace cocos2d
