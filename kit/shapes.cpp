/*
 * Supports the constructors and function tables of bound classes. callUnderscoreCtor passes a
 * construction's arguments on to the script's "_ctor"; where there is none, it logs those that
 * nothing took, once per class and call site in a runtime. Two further functions answer
 * constructors that cannot be used as such, one by a silent failure and one by a script error.
 * Table gathers function rows and builds the terminated array from them when specs is called.
 */
#include "kit/shapes.h"

#include <js/PropertyAndElement.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "Log.h"
#include "host/hooks.h"
#include "host/report.h"
#include "host/scripting_core.h"
#include "shown.h"

namespace jsb {

namespace {

// The classes and call sites whose line was written. Bounded: past the bound
// one last line says the rest go unwritten. A new runtime starts afresh.
constexpr size_t kMaxNowhereSites = 1024;
// said holds one key per class name and call site; once full is set, no further line is written
// until the runtime ends.
struct NowhereSites {
  std::unordered_set<std::string> said;
  bool full = false;
};
NowhereSites& nowhereSites() {
  // Never destroyed: a runtime may end (and forget them) after statics are gone.
  static NowhereSites* sites = new NowhereSites;
  return *sites;
}
void forgetNowhereSites(JSContext*) {
  NowhereSites& sites = nowhereSites();
  sites.said = {};
  sites.full = false;
}
// Without this, a site logged in one runtime would stay silent in the next.
const OnShutdown forgetNowhereSitesAtShutdown(forgetNowhereSites, ShutdownStage::Opening);

// Whether the class's constructor has a "create" of its own. Reads no
// getter; a failed lookup counts as none.
bool hasOwnCreate(JSContext* cx, const JSClassRecord& record) {
  JS::RootedObject proto(cx, record.proto);
  JS::Rooted<mozilla::Maybe<JS::PropertyDescriptor>> desc(cx);
  bool has = false;
  if (proto && JS_GetOwnPropertyDescriptor(cx, proto, "constructor", &desc) && desc.isSome() &&
      desc->isDataDescriptor() && desc->value().isObject()) {
    JS::RootedObject ctor(cx, &desc->value().toObject());
    // Own properties only: a create inherited from a parent class's constructor does not count.
    if (!JS_AlreadyHasOwnProperty(cx, ctor, "create", &has)) has = false;
  }
  if (JS_IsExceptionPending(cx)) JS_ClearPendingException(cx);
  return has;
}

// The line about arguments that reached neither the engine nor a "_ctor".
void noteArgumentsWentNowhere(JSContext* cx, const JS::CallArgs& args, const Construction& made) {
  JSClassRecord* record = jsb_class_registry_find(made.engineType);
  if (!record || !record->jsclass) return;
  const std::string name = scriptClassName(made.engineType);
  JS::AutoFilename file;
  unsigned line = 0;
  std::string where;
  // Without a scripted caller the location stays empty, so all such constructions of one class
  // share a key and are logged once.
  if (JS::DescribeScriptedCaller(cx, &file, &line) && file.get()) {
    where = std::string(file.get()) + ":" + std::to_string(line) + ": ";
  }
  NowhereSites& sites = nowhereSites();
  if (sites.full) return;
  std::string key = name + ' ' + where;
  if (sites.said.count(key)) return;
  // Repeats have returned above, so only a new site can hit the bound: 1024 sites get their own
  // line, and the next new one gets the closing line instead.
  if (sites.said.size() >= kMaxNowhereSites) {
    sites.full = true;
    cocos2d::log("jsb: more engine constructors were given arguments that went nowhere; "
                 "those lines are no longer written");
    return;
  }
  sites.said.insert(std::move(key));

  std::string call = made.via == Reached::Ctor       ? name + ".prototype.ctor(...)"
                     : made.via == Reached::Subclass ? "super(...) of a " + name + " subclass"
                                                     : "new " + name + "(...)";
  // Unsigned, so the caller must have checked that more arguments came than were taken. Three
  // arguments with one taken give 2 lost.
  const unsigned lost = args.length() - made.taken;
  const char* plural = lost == 1 ? "" : "s";
  if (made.taken > 0) {
    // The engine constructor converted the first ones; no create takes more.
    cocos2d::log("jsb: %s%s: %u argument%s past the first %u went nowhere: the engine "
                 "constructor takes %u and there is no _ctor",
                 where.c_str(), call.c_str(), lost, plural, made.taken, made.taken);
    return;
  }
  std::string maker =
      hasOwnCreate(cx, *record)
          ? name + ".create takes them"
          : name + " has no create: an init... method after construction takes them";
  cocos2d::log("jsb: %s%s: %u argument%s went nowhere: the engine object is made without "
               "arguments and there is no _ctor; %s",
               where.c_str(), call.c_str(), lost, plural, maker.c_str());
}

}  // namespace

// True lets the construction go on, false fails it. A "_ctor" inherited through the prototype
// chain counts as found.
bool callUnderscoreCtor(JSContext* cx, JS::HandleObject obj, const JS::CallArgs& args,
                        const Construction& made) {
  bool found = false;
  if (!JS_HasProperty(cx, obj, "_ctor", &found)) return false;
  if (!found) {
    if (args.length() > made.taken) noteArgumentsWentNowhere(cx, args, made);
    return true;
  }
  JS::RootedValue ignored(cx);
  ScriptingCore* core = ScriptingCore::getInstance();
  if (core->callOwnerMethod(obj, "_ctor", JS::HandleValueArray(args), &ignored)) return true;
  // A call that failed with nothing pending still counts as success; only a pending exception
  // fails the construction.
  return !JS_IsExceptionPending(cx);
}

// The prefix picks the namespace shown: "js_cocos2dx_ui_" with "Button" gives
// "js_cocos2dx_ui_noConstructor" and "new ccui.Button"; any other prefix gives "cc". Longer texts
// are cut to fit the buffers.
bool refuseConstructor(const char* prefix, const char* scriptName) {
  char native[64], detail[96];
  std::snprintf(native, sizeof native, "%snoConstructor", prefix);
  std::snprintf(detail, sizeof detail, "new %s.%s",
                std::strcmp(prefix, "js_cocos2dx_ui_") == 0 ? "ccui" : "cc", scriptName);
  return jsb_fail_silently(native, detail);
}

// While the global "initializing" is exactly true, the caller gets a bare object with the class's
// prototype and no constructor work done; a merely truthy value such as 1 raises the error.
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

// The row keeps the name's pointer, not a copy, so the text must outlive the table.
void Table::add(const char* name, CheckedNative native, unsigned nargs) {
  rows_.push_back(
      JS_FN(name, native.native(), uint16_t(nargs), JSPROP_ENUMERATE | JSPROP_PERMANENT));
  // Drops the built array so the next specs() includes this row; a pointer obtained from specs()
  // earlier must not be used after this.
  terminated_.clear();
}

void Table::setCtor(CheckedNative native) {
  ctor_ = native.native();
  terminated_.clear();
}

// Null when there is nothing to define. Otherwise the table owns the array, and repeated calls
// reuse it until a row or the ctor changes. Two rows and a ctor give four entries: the rows,
// "ctor", then the end marker.
const JSFunctionSpec* Table::specs() {
  if (rows_.empty() && !ctor_) return nullptr;
  if (terminated_.empty()) {
    terminated_ = rows_;
    if (ctor_) terminated_.push_back(JS_FN("ctor", ctor_, 0, JSPROP_ENUMERATE | JSPROP_PERMANENT));
    terminated_.push_back(JS_FS_END);
  }
  return terminated_.data();
}

// Reads the rows and the ctor directly, so it answers correctly before specs() has built anything.
bool Table::contains(const char* name) const {
  if (ctor_ && std::strcmp(name, "ctor") == 0) return true;
  for (const JSFunctionSpec& row : rows_) {
    if (row.name.string() && std::strcmp(row.name.string(), name) == 0) return true;
  }
  return false;
}

}  // namespace jsb
