// ccui.EditBox.prototype.setDelegate: a script object hears the edit box's
// editing through a JSB_EditBoxDelegate, the edit box's user object.
#pragma once

#include <jsapi.h>

#include "Ref.h"
#include "host/held.h"
#include "ui/EditBox.h"

class JSB_EditBoxDelegate : public cocos2d::Ref, public cocos2d::ui::EditBoxDelegate {
 public:
  // A plain object is rooted ("TableViewDelegate"); one bound to an engine
  // object is kept alive by its binding (kit/kept_by_binding.h).
  void setScriptDelegate(JSObject* object);

  void editBoxEditingDidBegin(cocos2d::ui::EditBox* box) override;
  void editBoxEditingDidEnd(cocos2d::ui::EditBox* box) override;
  void editBoxTextChanged(cocos2d::ui::EditBox* box, const std::string& text) override;
  void editBoxReturn(cocos2d::ui::EditBox* box) override;

 private:
  template <class... A>
  void call(const char* method, cocos2d::ui::EditBox* box, const A&... args);

  jsb::HeldObject _obj;
};

bool js_cocos2dx_CCEditBox_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp);
