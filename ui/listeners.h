// Widget event listeners for scripts. The function form hands the engine a
// closure; the older form (function and target) keeps a
// JSStudioEventListenerWrapper in the widget's "JSB_Callbacks" component,
// one per event kind, and registers it as the engine's target.
#pragma once

#include <jsapi.h>

#include <map>
#include <string>

#include "Component.h"
#include "Weak.h"
#include "kit/callback_wrapper.h"

class CallbacksComponent;

class JSStudioEventListenerWrapper : public JSCallbackWrapper {
 public:
  // Where the wrapper is kept. It hears events only while it is kept there
  // and the component is still attached: a removed component or a replaced
  // wrapper is silent at once, whoever else still holds it.
  void keptIn(CallbacksComponent* component, const std::string& key);

  // The this-value, rooted for the wrapper's life.
  void bindThisObject(const JS::Value& value);
  // Calls the callback with this = the this-value (when an object) and
  // (sender, type); a failure is reported and cleared.
  virtual void onWidgetEvent(cocos2d::Ref* sender, int type);

  // The engine's selectors, one per legacy event type.
  template <class Type>
  void onEvent(cocos2d::Ref* sender, Type type) {
    if (isKept()) onWidgetEvent(sender, static_cast<int>(type));
  }

 private:
  bool isKept() const;

  cocos2d::Weak<CallbacksComponent> _component;
  std::string _key;
};

class CallbacksComponent : public cocos2d::Component {
 public:
  static constexpr const char* kName = "JSB_Callbacks";

  CallbacksComponent() { setName(kName); }
  ~CallbacksComponent() override;

  // Keeps wrapper under key, letting go of the one kept there before.
  void store(const std::string& key, JSStudioEventListenerWrapper* wrapper);
  JSStudioEventListenerWrapper* find(const std::string& key) const;
  const std::map<std::string, JSStudioEventListenerWrapper*>& wrappers() const { return _wrappers; }

 private:
  std::map<std::string, JSStudioEventListenerWrapper*> _wrappers;  // each retained
};

bool js_cocos2dx_UIWidget_addTouchEventListener(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_UICheckBox_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_UISlider_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_UITextField_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_UIPageView_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_UIScrollView_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_UIListView_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp);
