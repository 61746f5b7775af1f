#include "kit/shapes.h"

#include <js/PropertyAndElement.h>

#include <cstdio>
#include <cstring>

#include "host/report.h"
#include "host/scripting_core.h"

namespace jsb {

namespace {
// Constant-initialised, so natives linked in during start-up find it whatever
// their order.
const GeneratedNative* gFirstGeneratedNative = nullptr;
}  // namespace

GeneratedNative::GeneratedNative(const char* n, const FormList& f)
    : name(n), forms(&f), next(gFirstGeneratedNative) {
  gFirstGeneratedNative = this;
}

const GeneratedNative* firstGeneratedNative() { return gFirstGeneratedNative; }

bool callUnderscoreCtor(JSContext* cx, JS::HandleObject obj, const JS::CallArgs& args) {
  bool found = false;
  if (!JS_HasProperty(cx, obj, "_ctor", &found)) return false;
  if (!found) return true;
  JS::RootedValue ignored(cx);
  ScriptingCore* core = ScriptingCore::getInstance();
  if (core->callOwnerMethod(obj, "_ctor", JS::HandleValueArray(args), &ignored)) return true;
  return !JS_IsExceptionPending(cx);
}

bool refuseConstructor(const char* prefix, const char* scriptName) {
  char native[64], detail[96];
  std::snprintf(native, sizeof native, "%snoConstructor", prefix);
  std::snprintf(detail, sizeof detail, "new %s.%s",
                std::strcmp(prefix, "js_cocos2dx_ui_") == 0 ? "ccui" : "cc", scriptName);
  return jsb_fail_silently(native, detail);
}

bool unavailableConstructor(JSContext* cx, const JS::CallArgs& args, JSClassRecord* record) {
  JS::RootedObject global(cx, ScriptingCore::getInstance()->getGlobalObject());
  JS::RootedValue initializing(cx);
  if (global && record && JS_GetProperty(cx, global, "initializing", &initializing) &&
      initializing.isTrue()) {
    JS::RootedObject proto(cx, record->proto);
    JSObject* obj = JS_NewObjectWithGivenProto(cx, record->jsclass, proto);
    if (!obj) return false;
    args.rval().setObject(*obj);
    return true;
  }
  JS_ReportErrorUTF8(cx, "%s",
                     "Constructor for the requested class is not available, please refer to "
                     "the API reference.");
  return false;
}

void Table::add(const char* name, CheckedNative native, unsigned nargs) {
  rows_.push_back(
      JS_FN(name, native.native(), uint16_t(nargs), JSPROP_ENUMERATE | JSPROP_PERMANENT));
  terminated_.clear();
}

void Table::setCtor(CheckedNative native) {
  ctor_ = native.native();
  terminated_.clear();
}

const JSFunctionSpec* Table::specs() {
  if (rows_.empty() && !ctor_) return nullptr;
  if (terminated_.empty()) {
    terminated_ = rows_;
    if (ctor_) terminated_.push_back(JS_FN("ctor", ctor_, 0, JSPROP_ENUMERATE | JSPROP_PERMANENT));
    terminated_.push_back(JS_FS_END);
  }
  return terminated_.data();
}

bool Table::contains(const char* name) const {
  if (ctor_ && std::strcmp(name, "ctor") == 0) return true;
  for (const JSFunctionSpec& row : rows_) {
    if (row.name.string() && std::strcmp(row.name.string(), name) == 0) return true;
  }
  return false;
}

}  // namespace jsb
