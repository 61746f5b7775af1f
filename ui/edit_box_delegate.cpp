/*
 * Forwards an edit box's editing events to a script object. The native creates a delegate, gives
 * it the script object and registers it on the box. The engine's callbacks then go through call,
 * which runs the script method of the same name with the box as its first argument.
 */
#include "ui/edit_box_delegate.h"

#include "KeepAlive.h"
#include "kit/call_script.h"
#include "kit/hand_native.h"
#include "kit/kept_by_binding.h"

using cocos2d::ui::EditBox;

void JSB_EditBoxDelegate::setScriptDelegate(JSObject* object) {
  jsb::holdDelegate(_obj, object, "TableViewDelegate");
}

template <class... A>
void JSB_EditBoxDelegate::call(const char* method, EditBox* box, const A&... args) {
  // An event is dropped without an error when no script object is held or the box has no script
  // object to pass.
  if (!_obj || !jsb::scriptObjectOf(box)) return;
  // The delegate may drop the edit box, and with it this delegate.
  cocos2d::KeepAlive alive(box, this);
  jsb::callScript(_obj, method, static_cast<cocos2d::Ref*>(box), args...);
}

void JSB_EditBoxDelegate::editBoxEditingDidBegin(EditBox* box) { call("editBoxEditingDidBegin", box); }
void JSB_EditBoxDelegate::editBoxEditingDidEnd(EditBox* box) { call("editBoxEditingDidEnd", box); }
void JSB_EditBoxDelegate::editBoxTextChanged(EditBox* box, const std::string& text) {
  call("editBoxTextChanged", box, text);
}
void JSB_EditBoxDelegate::editBoxReturn(EditBox* box) { call("editBoxReturn", box); }

bool js_cocos2dx_CCEditBox_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCEditBox_setDelegate");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  EditBox* box = jsb::computedThis<EditBox>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!box) return false;
  if (argc != 1) return jsb::reportCount(cx, argc, 1);
  auto* delegate = new (std::nothrow) JSB_EditBoxDelegate();
  if (!delegate) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  delegate->setScriptDelegate(args[0].isObject() ? &args[0].toObject() : nullptr);
  box->setUserObject(delegate);
  // The edit box keeps the delegate itself as well: a script replacing the
  // user object must not leave it calling a freed delegate.
  box->setDelegate(delegate, delegate);
  // Gives up the reference that new created. It must come after both registrations, which by then
  // hold the delegate; released earlier, it would be freed before the box had it.
  delegate->release();
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCEditBox_setDelegate, form::Named<void(jsb::form::Object), "delegate">);
