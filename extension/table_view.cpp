#include "extension/table_view.h"

#include <new>

#include "convert/conversions.h"
#include "host/report.h"
#include "host/running.h"
#include "host/script_object.h"
#include "host/scripting_core.h"
#include "kit/call_script.h"
#include "kit/hand_native.h"

using cocos2d::Node;
using cocos2d::Size;
using cocos2d::extension::ScrollView;
using cocos2d::extension::TableView;
using cocos2d::extension::TableViewCell;

namespace {

// A plain object lives only through our root. A bound one lives through its
// binding, but the view may call it after its native has gone, so it takes
// an unnamed root for as long as the view refers to it.
void holdScriptObject(jsb::HeldObject& held, JSObject* obj, const char* rootName) {
  JSProxyEntry* entry = jsb_find_proxy_by_object(obj);
  held.root(obj, entry && entry->ptr ? nullptr : rootName);
}

// owner[name](natives...) when every native already has its script object.
template <class... N>
bool forward(const jsb::HeldObject& held, JS::MutableHandleValue result, const char* name,
             N... args) {
  JSContext* cx = jsb::runningContext();
  if (!cx) return false;
  JS::RootedObject owner(cx, held.get());
  if (!owner) return false;
  return jsb::callScript(result, owner, name, args...);
}

template <class... N>
void notify(const jsb::HeldObject& held, const char* name, N*... natives) {
  if (((jsb::scriptObjectOf(natives) == nullptr) || ...)) return;
  JSContext* cx = jsb::runningContext();
  if (!cx) return;
  JS::RootedValue ignored(cx);
  forward(held, &ignored, name, natives...);
}

// A script result through a conversion, in the global's realm; a conversion
// that ran script and threw is reported and cleared.
template <class T>
bool convertResult(JS::HandleValue v, bool (*convert)(JSContext*, JS::HandleValue, T*), T* out) {
  JSContext* cx = jsb::runningContext();
  ScriptingCore* core = ScriptingCore::peekInstance();
  if (!cx || !core || !core->getGlobalObject()) return false;
  JSAutoRealm realm(cx, core->getGlobalObject());
  bool ok = convert(cx, v, out);
  jsb_report_pending_exception(cx);
  return ok;
}

const char* const kDelegateRoot = "TableViewDelegate";
const char* const kDataSourceRoot = "TableViewDataSource";

}  // namespace

// ---- delegates ------------------------------------------------------------------

template <class Interface>
void jsb::ScrollForwarder<Interface>::setScriptDelegate(JSObject* obj) {
  holdScriptObject(_obj, obj, kDelegateRoot);
}

template <class Interface>
void jsb::ScrollForwarder<Interface>::scrollViewDidScroll(ScrollView* view) {
  notify(_obj, "scrollViewDidScroll", view);
}

template <class Interface>
void jsb::ScrollForwarder<Interface>::scrollViewDidZoom(ScrollView* view) {
  notify(_obj, "scrollViewDidZoom", view);
}

template class jsb::ScrollForwarder<cocos2d::extension::ScrollViewDelegate>;
template class jsb::ScrollForwarder<cocos2d::extension::TableViewDelegate>;

void JSB_TableViewDelegate::tableCellTouched(TableView* table, TableViewCell* cell) {
  notify(_obj, "tableCellTouched", table, cell);
}

void JSB_TableViewDelegate::tableCellHighlight(TableView* table, TableViewCell* cell) {
  notify(_obj, "tableCellHighlight", table, cell);
}

void JSB_TableViewDelegate::tableCellUnhighlight(TableView* table, TableViewCell* cell) {
  notify(_obj, "tableCellUnhighlight", table, cell);
}

void JSB_TableViewDelegate::tableCellWillRecycle(TableView* table, TableViewCell* cell) {
  notify(_obj, "tableCellWillRecycle", table, cell);
}

// ---- data source ----------------------------------------------------------------

void JSB_TableViewDataSource::setScriptDataSource(JSObject* obj) {
  holdScriptObject(_obj, obj, kDataSourceRoot);
}

Size JSB_TableViewDataSource::tableCellSizeForIndex(TableView* table, ssize_t idx) {
  JSContext* cx = jsb::runningContext();
  if (!cx || !jsb::scriptObjectOf(table)) return Size::ZERO;
  JS::RootedValue result(cx);
  bool called = forward(_obj, &result, "tableCellSizeForIndex", table, idx) ||
                forward(_obj, &result, "cellSizeForTable", table);
  Size size;
  if (!called || !convertResult<Size>(result, jsval_to_Size, &size)) return Size::ZERO;
  return size;
}

TableViewCell* JSB_TableViewDataSource::tableCellAtIndex(TableView* table, ssize_t idx) {
  JSB_SITE("JSB_TableViewDataSource::tableCellAtIndex");
  JSContext* cx = jsb::runningContext();
  if (!cx || !jsb::scriptObjectOf(table)) return nullptr;
  JS::RootedValue result(cx);
  if (!forward(_obj, &result, "tableCellAtIndex", table, idx)) return nullptr;
  // Bound to another class is refused like unbound.
  if (TableViewCell* cell = jsb::boundNative<TableViewCell>(result)) return cell;
  ScriptingCore* core = ScriptingCore::peekInstance();
  JSAutoRealm realm(cx, core->getGlobalObject());
  jsb::reportLogged(cx, site, "Invalid Native Object");
  jsb_report_pending_exception(cx);
  return nullptr;
}

ssize_t JSB_TableViewDataSource::numberOfCellsInTableView(TableView* table) {
  JSContext* cx = jsb::runningContext();
  if (!cx || !jsb::scriptObjectOf(table)) return 0;
  JS::RootedValue result(cx);
  ssize_t count = 0;
  if (!forward(_obj, &result, "numberOfCellsInTableView", table)) return 0;
  if (!convertResult<ssize_t>(result, jsval_to_ssize_t, &count)) return 0;
  return count;
}

// ---- natives --------------------------------------------------------------------

namespace {

// What a delegate or data source argument asks for.
enum class RoleArg { Remove, Install, Refused };

RoleArg roleArgument(JS::HandleValue v) {
  if (v.isNullOrUndefined()) return RoleArg::Remove;
  return v.isObject() ? RoleArg::Install : RoleArg::Refused;
}

template <class Role, class View, class Base>
void install(View* view, void (View::*set)(Base*), void (Role::*give)(JSObject*), JSObject* obj) {
  Role* role = new (std::nothrow) Role();
  if (!role) return;
  (role->*give)(obj);
  (view->*set)(role);
  role->release();  // the view keeps it
}

// setDelegate and setDataSource: one object argument; null or undefined
// removes the current one.
template <class Role, class View, class Base>
bool setRole(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site, bool countedMessage,
             void (View::*set)(Base*), void (Role::*give)(JSObject*)) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  View* view = jsb::nativeThis<View>(args);
  if (!view) return jsb::reportLogged(cx, site, "Invalid Native Object");
  if (argc != 1) {
    return countedMessage ? jsb::reportCount(cx, argc, 1)
                          : jsb::reportPlain(cx, "wrong number of arguments");
  }
  switch (roleArgument(args[0])) {
    case RoleArg::Refused: return jsb::reportLogged(cx, site, "Error processing arguments");
    case RoleArg::Remove: (view->*set)(nullptr); break;
    case RoleArg::Install: install<Role>(view, set, give, &args[0].toObject()); break;
  }
  return jsb::returnUndefined(args);
}

// The arguments of _init and create: (source, size[, container]). False,
// reported, when they are refused; a size that does not convert is the zero
// size unless a container was given.
struct InitArgs {
  JS::RootedObject source;
  Size size;
  Node* container = nullptr;
  explicit InitArgs(JSContext* cx) : source(cx) {}
};

bool readInitArgs(JSContext* cx, const JS::CallArgs& args, const jsb::Site& site, InitArgs& out) {
  if (args.length() != 2 && args.length() != 3) return jsb::reportPlain(cx, "wrong number of arguments");
  if (!args[0].isObject()) return jsb::reportLogged(cx, site, "Error processing arguments");
  out.source = &args[0].toObject();
  bool sized = jsval_to_Size(cx, args[1], &out.size);
  if (!sized && JS_IsExceptionPending(cx)) return false;  // a getter threw
  if (args.length() == 3) {
    out.container = jsb::boundNative<Node>(args[2]);
    if (!out.container) return jsb::reportLogged(cx, site, "Invalid Native Object");
    if (!sized) return jsb::reportLogged(cx, site, "Error processing arguments");
  }
  return true;
}

// Installs the data source, then initialises and fills the view. A table
// delegate already installed stays.
void initTable(TableView* view, const InitArgs& in) {
  jsb::Hold hold(view, in.container);
  install<JSB_TableViewDataSource>(view, &TableView::setDataSource,
                                   &JSB_TableViewDataSource::setScriptDataSource, in.source.get());
  view->initWithViewSize(in.size, in.container);
  view->reloadData();
}

}  // namespace

bool js_cocos2dx_CCScrollView_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCScrollView_setDelegate");
  return setRole<JSB_ScrollViewDelegate, ScrollView>(cx, argc, vp, site, true, &ScrollView::setDelegate,
                                                     &JSB_ScrollViewDelegate::setScriptDelegate);
}

bool js_cocos2dx_CCTableView_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_setDelegate");
  return setRole<JSB_TableViewDelegate, TableView>(cx, argc, vp, site, true, &TableView::setDelegate,
                                                   &JSB_TableViewDelegate::setScriptDelegate);
}

bool js_cocos2dx_CCTableView_setDataSource(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_setDataSource");
  return setRole<JSB_TableViewDataSource, TableView>(cx, argc, vp, site, false,
                                                     &TableView::setDataSource,
                                                     &JSB_TableViewDataSource::setScriptDataSource);
}

bool js_cocos2dx_CCTableView_init(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_init");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  TableView* view = jsb::nativeThis<TableView>(args);
  if (!view) return jsb::reportLogged(cx, site, "Invalid Native Object");
  jsb::Hold hold(view);  // converting the size may run script
  InitArgs in(cx);
  if (!readInitArgs(cx, args, site, in)) return false;
  initTable(view, in);
  return jsb::returnUndefined(args);
}

bool js_cocos2dx_CCTableView_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  InitArgs in(cx);
  if (!readInitArgs(cx, args, site, in)) return false;
  jsb::Hold hold(in.container);
  auto* view = new (std::nothrow) TableView();
  if (!view) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  view->autorelease();
  // Bound before it is initialised: the data source's first calls need it.
  JS::RootedValue obj(cx, jsb_script_value_for<TableView>(cx, view));
  if (!obj.isObject()) {
    if (!JS_IsExceptionPending(cx)) JS_ReportOutOfMemory(cx);
    return false;
  }
  initTable(view, in);
  args.rval().set(obj);
  return true;
}
