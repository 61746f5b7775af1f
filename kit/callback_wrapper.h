// A script callback the engine calls later, held by a reference-counted
// wrapper: the callback, its this-value and an extra value, each rooted
// while stored. Subclasses are the engine's targets (timers, widget
// listeners); a runtime shutdown drops every wrapper's values.
#pragma once

#include <jsapi.h>

#include "Ref.h"
#include "host/held.h"

class JSCallbackWrapper : public cocos2d::Ref {
 public:
  JSCallbackWrapper();
  ~JSCallbackWrapper() override;

  // Each stores the value and roots it ("JSCallbackWrapper_callback_func",
  // "JSCallbackWrapper_callback_this", "JSCallbackWrapper_extra").
  void setCallbackFunction(const JS::Value& value);
  void setThisObject(const JS::Value& value);
  void setExtraValue(const JS::Value& value);

  JS::Value getCallbackFunction() const { return _callback.get(); }
  JS::Value getThisObject() const { return _this.get(); }
  JS::Value getExtraValue() const { return _extra.get(); }
  // The holders themselves, for the calls into script.
  const jsb::HeldValue& callback() const { return _callback; }
  const jsb::HeldValue& thisObject() const { return _this; }
  const jsb::HeldValue& extraValue() const { return _extra; }

  // True while it holds values of the running runtime: after a restart a
  // wrapper calls nothing and unroots nothing.
  bool isLive() const { return _callback.isLive() || _this.isLive() || _extra.isLive(); }

  // Drops every script value (runtime shutdown); the wrapper stays a valid,
  // inert engine object.
  virtual void releaseScriptValues();

 private:
  jsb::HeldValue _callback;
  jsb::HeldValue _this;
  jsb::HeldValue _extra;
  JSCallbackWrapper* _prevLive = nullptr;
  JSCallbackWrapper* _nextLive = nullptr;

  friend struct JSCallbackWrapperList;

 public:
  // Every wrapper alive, newest first (a runtime shutdown walks them).
  template <class F>
  static void forEachLive(F&& f) {
    for (JSCallbackWrapper* w = firstLive(); w; w = w->_nextLive) f(w);
  }

 private:
  static JSCallbackWrapper* firstLive();
};
