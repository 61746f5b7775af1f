// The hand-written UI natives, defined on the prototypes of the UI classes
// made just before: widget listeners, margins and the edit-box delegate.
#include "ui/registrar.h"

#include "kit/registrar_rows.h"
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

// Binds script method names to their C++ natives through one table: each row pairs a prototype
// path with the engine class's typeid and the functions to define there. The event widgets each
// get their own addEventListener native, because the legacy event type differs per widget; a
// prototype's own entry is found before an inherited one of the same name.
void js_cocos2dx_ui_manual_registerAll(JSContext* cx, JS::HandleObject global) {
  // Built on the first call and reused by later ones, so a row must hold nothing tied to one
  // context or global; literals, typeid addresses and function pointers outlive every runtime. The
  // number beside a name does not bound the arguments: setMargin is listed with 1 yet also accepts
  // four sides, as the native checks argc itself.
  static const std::vector<jsb::Row> rows = {
      {On::Prototype, "ccui.Widget.prototype", &typeid(ui::Widget), kRowProto,
       {fn<js_cocos2dx_UIWidget_addTouchEventListener>("addTouchEventListener", 2)}},
      {On::Prototype, "ccui.CheckBox.prototype", &typeid(ui::CheckBox), kRowProto,
       {fn<js_cocos2dx_UICheckBox_addEventListener>("addEventListener", 2)}},
      {On::Prototype, "ccui.Slider.prototype", &typeid(ui::Slider), kRowProto,
       {fn<js_cocos2dx_UISlider_addEventListener>("addEventListener", 2)}},
      {On::Prototype, "ccui.TextField.prototype", &typeid(ui::TextField), kRowProto,
       {fn<js_cocos2dx_UITextField_addEventListener>("addEventListener", 2)}},
      {On::Prototype, "ccui.PageView.prototype", &typeid(ui::PageView), kRowProto,
       {fn<js_cocos2dx_UIPageView_addEventListener>("addEventListener", 2)}},
      {On::Prototype, "ccui.ScrollView.prototype", &typeid(ui::ScrollView), kRowProto,
       {fn<js_cocos2dx_UIScrollView_addEventListener>("addEventListener", 2)}},
      {On::Prototype, "ccui.ListView.prototype", &typeid(ui::ListView), kRowProto,
       {fn<js_cocos2dx_UIListView_addEventListener>("addEventListener", 2)}},
      {On::Prototype, "ccui.LayoutParameter.prototype", &typeid(ui::LayoutParameter), kRowProto,
       {fn<js_cocos2dx_LayoutParameter_setMargin>("setMargin", 1),
        fn<js_cocos2dx_LayoutParameter_getMargin>("getMargin", 0)}},
      {On::Prototype, "ccui.EditBox.prototype", &typeid(ui::EditBox), kRowProto,
       {fn<js_cocos2dx_CCEditBox_setDelegate>("setDelegate", 1)}},
  };
  // The context and global are passed anew on each call, so a restarted runtime gets its own
  // definitions from the same rows.
  jsb::defineRows(cx, global, "ccui", rows);
}
