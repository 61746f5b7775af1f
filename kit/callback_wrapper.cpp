#include "kit/callback_wrapper.h"

#include "host/hooks.h"

namespace {

const char kCallbackRoot[] = "JSCallbackWrapper_callback_func";
const char kThisRoot[] = "JSCallbackWrapper_callback_this";
const char kExtraRoot[] = "JSCallbackWrapper_extra";

}  // namespace

// Every wrapper alive, so that a runtime shutdown can take the script values
// of those the engine still holds.
struct JSCallbackWrapperList {
  static JSCallbackWrapper*& head() {
    static JSCallbackWrapper* first = nullptr;
    return first;
  }
  static void link(JSCallbackWrapper* w) {
    w->_nextLive = head();
    if (head()) head()->_prevLive = w;
    head() = w;
  }
  static void unlink(JSCallbackWrapper* w) {
    if (w->_prevLive) w->_prevLive->_nextLive = w->_nextLive;
    else head() = w->_nextLive;
    if (w->_nextLive) w->_nextLive->_prevLive = w->_prevLive;
  }
  static void shutdown(JSContext*) {
    for (JSCallbackWrapper* w = head(); w; w = w->_nextLive) w->releaseScriptValues();
  }
};

const jsb::OnShutdown releaseWrappersAtShutdown(JSCallbackWrapperList::shutdown);

JSCallbackWrapper* JSCallbackWrapper::firstLive() { return JSCallbackWrapperList::head(); }

JSCallbackWrapper::JSCallbackWrapper() { JSCallbackWrapperList::link(this); }

JSCallbackWrapper::~JSCallbackWrapper() { JSCallbackWrapperList::unlink(this); }

// Each holder stamps its value with the running runtime (none when no
// runtime runs): a value of an ended one is neither read nor unrooted.
void JSCallbackWrapper::setCallbackFunction(const JS::Value& value) { _callback.root(value, kCallbackRoot); }

void JSCallbackWrapper::setThisObject(const JS::Value& value) { _this.root(value, kThisRoot); }

void JSCallbackWrapper::setExtraValue(const JS::Value& value) { _extra.root(value, kExtraRoot); }

void JSCallbackWrapper::releaseScriptValues() {
  _callback.reset();
  _this.reset();
  _extra.reset();
}
