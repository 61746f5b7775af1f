#include "storage/system_functions.h"

#include <string>

#include "FileUtils.h"
#include "LocalStorage.h"
#include "convert/conversions.h"
#include "convert/traits.h"
#include "kit/hand_native.h"

namespace form = jsb::form;

namespace {
// Keys and values keep lone surrogates whole (host/text.h): a save packed
// into text comes back unit for unit, and "k\ud800" and "k\udc00" are two
// keys. All other text is stored as the UTF-8 other tools read.
constexpr jsb::LoneSurrogates kStoredText = jsb::LoneSurrogates::Kept;
}  // namespace

// What the store could not carry out is the script's to know: raised with
// the store's reason (the store has logged it), and named as scripts call it.
// A read that failed throws rather than give null: null is "no such key", and
// a game that takes it so starts anew and saves over the player's save.
bool JSB_localStorageGetItem(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("JSB_localStorageGetItem", "getItem");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return jsb::reportLogged(cx, site, jsb::Bare::InvalidNumberOfArguments);
  std::string key;
  if (!jsval_to_string(cx, args[0], &key, kStoredText)) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  std::string value, reason;
  switch (cocos2d::localStorageGetItem(key, &value, &reason)) {
    case cocos2d::LocalStorageRead::Found:
      return jsb::returnMade(cx, args, string_to_jsval(cx, value, kStoredText));
    case cocos2d::LocalStorageRead::Absent: args.rval().setNull(); return true;
    case cocos2d::LocalStorageRead::Failed: break;
  }
  return jsb::reportNotRead(cx, site, reason.c_str());
}
// Null for a key the store has not.
JSB_FORMS(JSB_localStorageGetItem, form::Named<form::OrNull<jsb::KeptText>(jsb::KeptText), "key">);

bool JSB_localStorageRemoveItem(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("JSB_localStorageRemoveItem", "removeItem");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return jsb::reportLogged(cx, site, jsb::Bare::InvalidNumberOfArguments);
  std::string key;
  if (!jsval_to_string(cx, args[0], &key, kStoredText)) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  std::string reason;
  if (!cocos2d::localStorageRemoveItem(key, &reason)) return jsb::reportNotSaved(cx, site, reason.c_str());
  return jsb::returnUndefined(args);
}
JSB_FORMS(JSB_localStorageRemoveItem, form::Named<void(jsb::KeptText), "key">);

bool JSB_localStorageSetItem(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("JSB_localStorageSetItem", "setItem");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 2) return jsb::reportLogged(cx, site, jsb::Bare::InvalidNumberOfArguments);
  // Both are converted before either result is tested.
  std::string key, value;
  bool keyOk = jsval_to_string(cx, args[0], &key, kStoredText);
  bool valueOk = jsval_to_string(cx, args[1], &value, kStoredText);
  if (!keyOk || !valueOk) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  std::string reason;
  if (!cocos2d::localStorageSetItem(key, value, &reason)) return jsb::reportNotSaved(cx, site, reason.c_str());
  return jsb::returnUndefined(args);
}
JSB_FORMS(JSB_localStorageSetItem,
          form::Named<void(jsb::KeptText, jsb::KeptText), "key", "value">);

void js_system_register(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject sys(cx, JS_NewPlainObject(cx));
  JS::RootedObject storage(cx, JS_NewPlainObject(cx));
  if (!sys || !storage) {
    JS_ClearPendingException(cx);
    return;
  }
  JS::RootedValue value(cx, JS::ObjectValue(*sys));
  JS_SetProperty(cx, global, "sys", value);
  value.setObject(*storage);
  JS_SetProperty(cx, sys, "localStorage", value);
  JS_ClearPendingException(cx);

  constexpr unsigned attrs = JSPROP_ENUMERATE | JSPROP_READONLY | JSPROP_PERMANENT;
  jsb::defineNative(cx, storage, "getItem", jsb::checked<JSB_localStorageGetItem>, 1, attrs);
  jsb::defineNative(cx, storage, "removeItem", jsb::checked<JSB_localStorageRemoveItem>, 1, attrs);
  jsb::defineNative(cx, storage, "setItem", jsb::checked<JSB_localStorageSetItem>, 2, attrs);
  JS_ClearPendingException(cx);

  // The writable path already ends with "/". With none, the store is kept in
  // memory ("") for this run, never in the folder the game runs from.
  const std::string folder = cocos2d::FileUtils::getInstance()->getWritablePath();
  cocos2d::localStorageInit(folder.empty() ? "" : folder + "jsb.sqlite");
}
