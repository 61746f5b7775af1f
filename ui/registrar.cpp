// The hand-written UI natives, defined on the prototypes of the UI classes
// made just before: widget listeners, margins and the edit-box delegate.
#include "ui/registrar.h"

#include "kit/registrar_rows.h"
#include "kit/traits.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/LayoutParameter.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/TextField.h"
#include "ui/edit_box_delegate.h"
#include "ui/listeners.h"
#include "ui/margin.h"

namespace ui = cocos2d::ui;
using jsb::kRowProto;
using jsb::fn;
using jsb::On;

namespace {

namespace form = jsb::form;

// A widget's listener: a function called with the widget and the event's
// type, and the this-value it is called with, or the function alone, called
// on the widget.
template <JSNative native, class Widget>
constexpr jsb::Fn listenerFn(const char* name) {
  using Listener = form::Callback<void(Widget*, int)>;
  return fn<native, void(Listener, form::Object), void(Listener)>(name, 2);
}

}  // namespace

void js_cocos2dx_ui_manual_registerAll(JSContext* cx, JS::HandleObject global) {
  static const std::vector<jsb::Row> rows = {
      {On::Prototype, "ccui.Widget.prototype", &typeid(ui::Widget), kRowProto,
       {listenerFn<js_cocos2dx_UIWidget_addTouchEventListener, ui::Widget>(
           "addTouchEventListener")}},
      {On::Prototype, "ccui.CheckBox.prototype", &typeid(ui::CheckBox), kRowProto,
       {listenerFn<js_cocos2dx_UICheckBox_addEventListener, ui::CheckBox>("addEventListener")}},
      {On::Prototype, "ccui.Slider.prototype", &typeid(ui::Slider), kRowProto,
       {listenerFn<js_cocos2dx_UISlider_addEventListener, ui::Slider>("addEventListener")}},
      {On::Prototype, "ccui.TextField.prototype", &typeid(ui::TextField), kRowProto,
       {listenerFn<js_cocos2dx_UITextField_addEventListener, ui::TextField>("addEventListener")}},
      {On::Prototype, "ccui.PageView.prototype", &typeid(ui::PageView), kRowProto,
       {listenerFn<js_cocos2dx_UIPageView_addEventListener, ui::PageView>("addEventListener")}},
      {On::Prototype, "ccui.ScrollView.prototype", &typeid(ui::ScrollView), kRowProto,
       {listenerFn<js_cocos2dx_UIScrollView_addEventListener, ui::ScrollView>("addEventListener")}},
      {On::Prototype, "ccui.ListView.prototype", &typeid(ui::ListView), kRowProto,
       {listenerFn<js_cocos2dx_UIListView_addEventListener, ui::ListView>("addEventListener")}},
      {On::Prototype, "ccui.LayoutParameter.prototype", &typeid(ui::LayoutParameter), kRowProto,
       {fn<js_cocos2dx_LayoutParameter_setMargin, void(ui::Margin),
           void(float, float, float, float)>("setMargin", 1),
        fn<js_cocos2dx_LayoutParameter_getMargin, ui::Margin()>("getMargin", 0)}},
      {On::Prototype, "ccui.EditBox.prototype", &typeid(ui::EditBox), kRowProto,
       {fn<js_cocos2dx_CCEditBox_setDelegate, void(form::Object)>("setDelegate", 1)}},
  };
  jsb::defineRows(cx, global, "ccui", rows);
}
