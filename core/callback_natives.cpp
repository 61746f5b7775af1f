// Natives that keep a script function on the engine side: cc.CallFunc's
// action, a menu item's callback, and the menu-item create natives, which
// set the callback as setCallback does and keep it and its this-value with
// the new item's script object too.
#include <js/CallArgs.h>
#include <jsapi.h>

#include <memory>
#include <new>
#include <string>

#include "KeepAlive.h"
#include "actions/ActionInstant.h"
#include "convert/conversions.h"
#include "core/registrar.h"
#include "core/schedule_wrapper.h"
#include "host/script_object.h"
#include "kit/call_script.h"
#include "kit/callbacks.h"
#include "kit/hand_native.h"
#include "kit/object_arrays.h"
#include "kit/traits.h"
#include "nodes/MenuItem.h"
#include "nodes/RenderTexture.h"

using namespace cocos2d;

namespace form = jsb::form;

namespace {

// cc.CallFunc's function: the action's target, and the extra value where one was given.
using CallFuncCallback =
    form::Callback<form::Named<void(Node*, form::Optional<form::Any>), "target", "data">>;
// A menu item's function, called with the item chosen.
using MenuItemCallback = form::Callback<form::Named<void(MenuItem*), "sender">>;
// A saved render texture's function: the texture and the file it was saved to.
using SavedCallback =
    form::Callback<form::Named<void(RenderTexture*, const std::string&), "texture", "fileName">>;

// Slot 0 the callback, slot 1 its this-value, each when given; only on
// objects whose class has the slots (a script subclass bound through "ctor"
// may have none). Nothing reads them: they keep both values reachable from
// the object while it lives.
void setReservedCallbackSlots(JSObject* obj, const JS::Value& callback, const JS::Value& self) {
  ScriptingCore* core = ScriptingCore::getInstance();
  if (!callback.isUndefined()) (void)core->setObjectReservedSlot(0, obj, callback);
  if (!self.isUndefined()) (void)core->setObjectReservedSlot(1, obj, self);
}

}  // namespace

// The script object of a freshly made menu item, with the callback and its
// this-value in its reserved slots.
template <class T>
JSObject* jsb_script_object_with_callback_for(JSContext* cx, T* native, const JS::Value& callback,
                                              const JS::Value& self) {
  JSProxyEntry* entry = jsb_script_object_for<T>(cx, native);
  if (!entry) return nullptr;
  setReservedCallbackSlots(entry->obj, callback, self);
  return entry->obj;
}

namespace {

// A menu item's callback, as setCallback and every create that takes one
// set it: called with the item when it is chosen, `this` the target when
// that is an object, else the item's own script object. Anything but a
// function leaves the item without one. False when it could not be kept.
bool setItemCallback(JSContext* cx, MenuItem* item, JS::HandleValue itemObject,
                     JS::HandleValue callback, JS::HandleValue target) {
  JS::RootedValue self(cx, target.isObject() ? target : itemObject);
  ccMenuCallback call;
  if (jsb::Convert<ccMenuCallback>::load(jsb::Load{cx, self}, callback, call) != jsb::Conv::Ok)
    return false;
  item->setCallback(call);
  return true;
}

// A made item's script object, with its callback set and kept in its slots.
template <class T>
bool returnItem(JSContext* cx, const JS::CallArgs& args, T* item, JS::HandleValue callback,
                JS::HandleValue target) {
  if (!item) {
    args.rval().setNull();
    return true;
  }
  cocos2d::KeepAlive alive(item);
  JS::RootedValue obj(cx, JS::ObjectOrNullValue(
                              jsb_script_object_with_callback_for<T>(cx, item, callback, target)));
  if (obj.isObject() && !callback.isUndefined() && !setItemCallback(cx, item, obj, callback, target))
    return false;
  args.rval().set(obj);
  return true;
}

// The text of a string, "" for any other value; false when the conversion
// ended the native (memory, or the end's stop gave it up).
bool textOf(JSContext* cx, JS::HandleValue v, std::string* out) {
  return !v.isString() || jsval_to_string(cx, v, out);
}

// ---- cc.CallFunc

// The action's closure: the callback with (target[, extra]) and the wrapper's
// this-value as `this`; a failure is reported and cleared before the engine
// goes on.
std::function<void(Node*)> callFuncClosure(std::shared_ptr<JSCallbackWrapper> wrapper) {
  return [wrapper](Node* target) {
    if (!wrapper->isLive()) return;
    const jsb::HeldValue& fn = wrapper->callback();
    if (!target) {
      (void)jsb::callFunction(wrapper->thisObject(), fn);
      return;
    }
    if (fn.get().isUndefined()) return;
    if (wrapper->getExtraValue().isUndefined()) (void)jsb::callFunction(wrapper->thisObject(), fn, target);
    else (void)jsb::callFunction(wrapper->thisObject(), fn, target, wrapper->extraValue());
  };
}

std::shared_ptr<JSCallbackWrapper> callFuncWrapper(JSContext* cx, const JS::CallArgs& args) {
  std::shared_ptr<JSCallbackWrapper> wrapper;
  try {
    wrapper = std::shared_ptr<JSCallbackWrapper>(new JSCallbackWrapper(), [](JSCallbackWrapper* w) {
      w->release();
    });
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return nullptr;
  }
  wrapper->setCallbackFunction(args[0]);
  if (args.length() >= 2) wrapper->setThisObject(args[1]);
  if (args.length() == 3) wrapper->setExtraValue(args[2]);
  return wrapper;
}

void setCallFuncSlots(JSObject* obj, const JS::CallArgs& args) {
  ScriptingCore* core = ScriptingCore::getInstance();
  (void)core->setObjectReservedSlot(0, obj, args[0]);
  if (args.length() >= 2) (void)core->setObjectReservedSlot(1, obj, args[1]);
}

}  // namespace

bool js_cocos2dx_CCCallFunc_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 1 || argc > 3) return jsb::reportPlain(cx, jsb::Bare::InvalidNumberOfArguments);
  std::shared_ptr<JSCallbackWrapper> wrapper = callFuncWrapper(cx, args);
  if (!wrapper) return false;
  CallFuncN* action = CallFuncN::create(callFuncClosure(std::move(wrapper)));
  if (!action) {
    args.rval().setNull();
    return true;
  }
  JSProxyEntry* entry = jsb_script_object_for<CallFunc>(cx, action);
  if (!entry) {
    args.rval().setNull();
    return true;
  }
  setCallFuncSlots(entry->obj, args);
  args.rval().setObject(*entry->obj);
  return true;
}
JSB_FORMS(js_cocos2dx_CCCallFunc_create,
          form::Named<CallFuncN*(CallFuncCallback, form::Optional<form::Object>,
                                 form::Optional<form::Any>), "callback", "target", "data">);

bool js_cocos2dx_CallFunc_initWithFunction(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CallFunc_initWithFunction");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  CallFuncN* action = jsb::resolveThis<CallFuncN>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!action) return false;
  if (argc < 1 || argc > 3) return jsb::reportPlain(cx, jsb::Bare::InvalidNumberOfArguments);
  cocos2d::KeepAlive alive(action);
  std::shared_ptr<JSCallbackWrapper> wrapper = callFuncWrapper(cx, args);
  if (!wrapper) return false;
  action->initWithFunction(callFuncClosure(std::move(wrapper)));
  setCallFuncSlots(&args.thisv().toObject(), args);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CallFunc_initWithFunction,
          form::Named<void(CallFuncCallback, form::Optional<form::Object>,
                           form::Optional<form::Any>), "callback", "target", "data">);

// ---- menu items

bool js_cocos2dx_MenuItem_setCallback(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_MenuItem_setCallback");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  MenuItem* item = jsb::resolveThis<MenuItem>(cx, args, site);
  if (!item) return false;
  if (argc != 1 && argc != 2) return jsb::reportArgCount(cx, site, argc, 1);
  cocos2d::KeepAlive alive(item);
  if (!setItemCallback(cx, item, args.thisv(), args[0], args.get(1))) return false;
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_MenuItem_setCallback,
          form::Named<void(MenuItemCallback, form::Optional<form::Object>), "callback", "target">);

bool js_cocos2dx_CCMenuItem_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 1) return jsb::reportPlain(cx, jsb::Bare::WrongCount);
  return returnItem<MenuItem>(cx, args, MenuItem::create(), args[0],
                              argc == 2 ? args[1] : JS::UndefinedHandleValue);
}
JSB_FORMS(js_cocos2dx_CCMenuItem_create,
          form::Named<MenuItem*(MenuItemCallback, form::Optional<form::Object>), "callback",
                      "target">);

bool js_cocos2dx_CCMenuItemFont_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 1 || argc > 3) return jsb::reportCountOneOf(cx, nullptr, argc, {1, 2, 3});
  std::string value;
  if (!textOf(cx, args[0], &value)) return false;
  return returnItem<MenuItemFont>(cx, args, MenuItemFont::create(value), args.get(1),
                                  args.get(2));
}
JSB_FORMS(js_cocos2dx_CCMenuItemFont_create,
          form::Named<MenuItemFont*(const std::string&, form::Optional<MenuItemCallback>,
                                    form::Optional<form::Object>), "value", "callback", "target">);

bool js_cocos2dx_CCMenuItemLabel_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCMenuItemLabel_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 1 || argc > 3) return jsb::reportCountOneOf(cx, nullptr, argc, {1, 2, 3});
  Node* label = jsb::argumentAs<Node>(cx, args[0], site, jsb::Bare::InvalidNativeObject);
  if (!label) return false;
  return returnItem<MenuItemLabel>(cx, args, MenuItemLabel::create(label), args.get(1),
                                   args.get(2));
}
JSB_FORMS(js_cocos2dx_CCMenuItemLabel_create,
          form::Named<MenuItemLabel*(Node*, form::Optional<MenuItemCallback>,
                                     form::Optional<form::Object>), "label", "callback", "target">);

bool js_cocos2dx_CCMenuItemAtlasFont_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCMenuItemAtlasFont_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 5) return jsb::reportPlain(cx, jsb::Bare::WrongCount);
  std::string value, charMapFile;
  if (!textOf(cx, args[0], &value) || !textOf(cx, args[1], &charMapFile)) return false;
  int32_t width = 0, height = 0, start = 0;
  if (!jsval_to_int(cx, args[2], &width) || !jsval_to_int(cx, args[3], &height) ||
      !jsval_to_int(cx, args[4], &start))
    return jsb::reportBadArguments(cx, site);
  MenuItemAtlasFont* item =
      MenuItemAtlasFont::create(value, charMapFile, width, height, static_cast<char>(start));
  return returnItem<MenuItemAtlasFont>(cx, args, item, args.get(5),
                                       argc == 7 ? args[6] : JS::UndefinedHandleValue);
}
JSB_FORMS(js_cocos2dx_CCMenuItemAtlasFont_create,
          form::Named<MenuItemAtlasFont*(const std::string&, const std::string&, int, int, int,
                                         form::Optional<MenuItemCallback>,
                                         form::Optional<form::Object>), "value", "charMapFile",
                      "itemWidth", "itemHeight", "startCharMap", "callback", "target">);

bool js_cocos2dx_CCMenuItemSprite_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCMenuItemSprite_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 2 || argc > 5)
    return jsb::reportCountBetween(cx, 2, 5);
  Node* normal = jsb::argumentAs<Node>(cx, args[0], site, jsb::Bare::InvalidNativeObject);
  Node* selected = normal ? jsb::argumentAs<Node>(cx, args[1], site, jsb::Bare::InvalidNativeObject) : nullptr;
  if (!selected) return false;
  Node* disabled = nullptr;
  JS::RootedValue callback(cx);
  JS::RootedValue self(cx);
  if (argc >= 3) {
    if (args[2].isObject() && JS::IsCallable(&args[2].toObject())) {
      // The third is the callback; no disabled image.
      callback = args[2];
      if (argc == 4) self = args[3];
    } else {
      disabled = jsb::argumentAs<Node>(cx, args[2], site, jsb::Bare::InvalidNativeObject);
      if (!disabled) return false;
      if (argc >= 4) callback = args[3];
      if (argc == 5) self = args[4];
    }
  }
  return returnItem<MenuItemSprite>(cx, args, MenuItemSprite::create(normal, selected, disabled), callback,
                                    self);
}
JSB_FORMS(js_cocos2dx_CCMenuItemSprite_create,
          form::Named<MenuItemSprite*(Node*, Node*, MenuItemCallback, form::Optional<form::Object>),
                      "normalSprite", "selectedSprite", "callback", "target">,
          form::Named<MenuItemSprite*(Node*, Node*, form::Optional<Node*>,
                                      form::Optional<MenuItemCallback>,
                                      form::Optional<form::Object>),
                      "normalSprite", "selectedSprite", "disabledSprite", "callback", "target">);

bool js_cocos2dx_CCMenuItemToggle_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCMenuItemToggle_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 1) return jsb::reportPlain(cx, jsb::Bare::WrongCount);
  Vector<MenuItem*> items;
  if (!jsb::listedObjects(cx, args, site, jsb::ListForm::Arguments, &items)) return false;
  MenuItemToggle* toggle = MenuItemToggle::create();
  if (!toggle) {
    args.rval().setNull();
    return true;
  }
  cocos2d::KeepAlive alive(toggle);
  for (MenuItem* item : items) toggle->addSubItem(item);
  toggle->setSelectedIndex(0);
  args.rval().set(jsb_script_value_for<MenuItemToggle>(cx, toggle));
  return true;
}
JSB_FORMS(js_cocos2dx_CCMenuItemToggle_create,
          form::Named<MenuItemToggle*(MenuItem*, form::Rest<MenuItem*>), "item", "items">);

// ---- render texture saves

bool js_cocos2dx_RenderTexture_saveToFile(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_RenderTexture_saveToFile");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  RenderTexture* texture = jsb::resolveThis<RenderTexture>(cx, args, site);
  if (!texture) return false;
  if (argc < 1 || argc > 4) return jsb::reportNoSignature(cx, site);
  cocos2d::KeepAlive alive(texture);
  std::string fileName;
  if (!jsval_to_string(cx, args[0], &fileName)) return jsb::reportNoSignature(cx, site);
  // The second argument is a format when it converts as an integer (a
  // boolean does), else the RGBA flag.
  int32_t format = 0;
  bool hasFormat = argc == 4;
  if (argc >= 2) {
    hasFormat = jsval_to_int(cx, args[1], &format);
    if (!hasFormat && (argc == 4 || jsb::conversionEnded(cx))) {
      return jsb::reportNoSignature(cx, site);
    }
  }
  JS::HandleValue callbackArg = argc == 4 ? args[3] : (argc == 3 && !hasFormat ? args[2] : JS::UndefinedHandleValue);
  RenderTexture::SaveCallback callback;
  if (!callbackArg.isUndefined() &&
      jsb::Convert<RenderTexture::SaveCallback>::load(jsb::Load{cx, args.thisv()}, callbackArg, callback) !=
          jsb::Conv::Ok)
    return false;
  bool ok;
  if (argc == 1) {
    ok = texture->saveToFile(fileName, true);
  } else if (hasFormat) {
    bool isRGBA = argc >= 3 ? JS::ToBoolean(args[2]) : true;
    ok = texture->saveToFile(fileName, static_cast<Image::Format>(format), isRGBA, callback);
  } else {
    ok = texture->saveToFile(fileName, JS::ToBoolean(args[1]), callback);
  }
  args.rval().setBoolean(ok);
  return true;
}
// The engine's (fileName, isRGBA, callback) is not declared: a boolean second argument
// converts as a format (true as PNG), so the callback given after it is never called, and an
// editor's checker is to flag such a call.
JSB_FORMS(js_cocos2dx_RenderTexture_saveToFile,
          form::Named<bool(const std::string&, form::Optional<int>, form::Optional<bool>,
                           form::Optional<SavedCallback>), "fileName", "format", "isRGBA",
                      "callback">);
