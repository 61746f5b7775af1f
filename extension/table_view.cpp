/*
 * Lets script objects act as the delegates of scroll and table views and as the data source of
 * table views. A view gets a small native role object that holds the script object; the engine
 * calls the role, and the role calls the script method of the same name. Delegate calls return
 * nothing, while data source answers are converted back, with zero or null standing in when there
 * is none. Scripts install roles through the set natives, or through _init and create, which share
 * one argument reader and one setup step. A view must have its script object before its role can
 * reach the script.
 */
#include "extension/table_view.h"

#include <new>

#include "KeepAlive.h"
#include "convert/conversions.h"
#include "host/report.h"
#include "host/running.h"
#include "host/script_object.h"
#include "kit/call_script.h"
#include "kit/hand_native.h"
#include "kit/kept_by_binding.h"
#include "kit/traits.h"

using cocos2d::Node;
using cocos2d::Size;
using cocos2d::extension::ScrollView;
using cocos2d::extension::TableView;
using cocos2d::extension::TableViewCell;

namespace form = jsb::form;

namespace {

// owner[name](natives...) when every native already has its script object.
template <class... N>
void notify(const jsb::HeldObject& held, const char* name, N*... natives) {
  // The fold stops at the first native without a script object and then drops the whole call: a
  // table that has one and a cell that has none give no tableCellTouched at all.
  if (((jsb::scriptObjectOf(natives) == nullptr) || ...)) return;
  jsb::callScript(held, name, natives...);
}

// Passed to holdDelegate with the held object; scroll view and table view delegates share the
// first one.
const char* const kDelegateRoot = "TableViewDelegate";
const char* const kDataSourceRoot = "TableViewDataSource";

}  // namespace

// ---- delegates ------------------------------------------------------------------

template <class Interface>
void jsb::ScrollForwarder<Interface>::setScriptDelegate(JSObject* obj) {
  jsb::holdDelegate(_obj, obj, kDelegateRoot);
}

template <class Interface>
void jsb::ScrollForwarder<Interface>::scrollViewDidScroll(ScrollView* view) {
  notify(_obj, "scrollViewDidScroll", view);
}

template <class Interface>
void jsb::ScrollForwarder<Interface>::scrollViewDidZoom(ScrollView* view) {
  notify(_obj, "scrollViewDidZoom", view);
}

// The member templates above are defined in this source file, so other sources can link only
// against the interfaces instantiated here. Another interface needs its own line.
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
  jsb::holdDelegate(_obj, obj, kDataSourceRoot);
}

// Asked by the engine, so nothing is thrown to the caller: without a running context, or for a
// table that has no script object, the answer is the zero size.
Size JSB_TableViewDataSource::tableCellSizeForIndex(TableView* table, ssize_t idx) {
  JSContext* cx = jsb::runningContext();
  if (!cx || !jsb::scriptObjectOf(table)) return Size::ZERO;
  // The fallback answers only when the per-index method was not called or
  // threw; an answer of it that is no size is the zero size.
  JS::RootedValue result(cx);
  // The || makes the second call only when the first returns false. A source that has just
  // cellSizeForTable is therefore asked for each index, but without being told which one.
  bool called = jsb::callScript(&result, _obj, "tableCellSizeForIndex", table, idx) ||
                jsb::callScript(&result, _obj, "cellSizeForTable", table);
  if (!called) return Size::ZERO;
  return jsb::fromScript<Size>(result).value_or(Size::ZERO);
}

// Null comes back when no runtime is running, the table has no script object, the method was not
// called, or its answer is not a bound TableViewCell. Only the last case is reported here.
TableViewCell* JSB_TableViewDataSource::tableCellAtIndex(TableView* table, ssize_t idx) {
  JSB_SITE("JSB_TableViewDataSource::tableCellAtIndex");
  JSContext* cx = jsb::runningContext();
  if (!cx || !jsb::scriptObjectOf(table)) return nullptr;
  JS::RootedValue result(cx);
  if (!jsb::callScript(&result, _obj, "tableCellAtIndex", table, idx)) return nullptr;
  // Bound to another class is refused like unbound.
  if (TableViewCell* cell = jsb::boundNative<TableViewCell>(result)) return cell;
  // The report needs a scope; if none opens, null is returned without a report. The result of
  // reportLogged is ignored because there is no native call here to fail, only an engine caller
  // waiting for a cell.
  jsb::ScriptScope scope;
  if (scope) jsb::reportLogged(cx, site, jsb::Bare::InvalidNativeObject);
  return nullptr;
}

// Needs no context of its own, since this form of callScript returns an optional and leaves no
// value to root. An empty optional counts as 0 cells.
ssize_t JSB_TableViewDataSource::numberOfCellsInTableView(TableView* table) {
  if (!jsb::scriptObjectOf(table)) return 0;
  return jsb::callScript<ssize_t>(_obj, "numberOfCellsInTableView", table).value_or(0);
}

// ---- natives --------------------------------------------------------------------

namespace {

// What a delegate or data source argument asks for.
enum class RoleArg { Remove, Install, Refused };

// A missing role and a wrong one are kept apart: undefined gives Remove, while 5 or a string gives
// Refused. A function is an object too, so it gives Install.
RoleArg roleArgument(JS::HandleValue v) {
  if (v.isNullOrUndefined()) return RoleArg::Remove;
  return v.isObject() ? RoleArg::Install : RoleArg::Refused;
}

// The role receives its script object before the view receives the role, so a call the view makes
// at once already finds it. obj is a bare pointer that the caller keeps rooted: through args[0] in
// setRole, through InitArgs::source in initTable.
template <class Role, class View, class Base>
void install(View* view, void (View::*set)(Base*), void (Role::*give)(JSObject*), JSObject* obj) {
  Role* role = new (std::nothrow) Role();
  if (!role) return;
  (role->*give)(obj);
  (view->*set)(role);
  // Gives up the reference that came with new; otherwise the role would outlive the view that owns
  // it.
  role->release();  // the view keeps it
}

// setDelegate and setDataSource: one object argument; null or undefined
// removes the current one.
template <class Role, class View, class Base>
bool setRole(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site, bool countedMessage,
             void (View::*set)(Base*), void (Role::*give)(JSObject*)) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  View* view = jsb::resolveThis<View>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!view) return false;
  if (argc != 1) {
    // Both setDelegate natives pass true, and their message gets the actual and the expected
    // count; setDataSource passes false and gets the plain one. `this` is resolved earlier, so a
    // wrong `this` is reported before a wrong count.
    return countedMessage ? jsb::reportCount(cx, argc, 1)
                          : jsb::reportPlain(cx, jsb::Bare::WrongCount);
  }
  switch (roleArgument(args[0])) {
    // Refusing happens before the setter is touched: setDelegate(5) fails and the current delegate
    // stays in place.
    case RoleArg::Refused: return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
    case RoleArg::Remove: (view->*set)(nullptr); break;
    case RoleArg::Install: install<Role>(view, set, give, &args[0].toObject()); break;
  }
  return jsb::returnUndefined(args);
}

// The arguments of _init and create: (source, size[, container]). False,
// reported, when they are refused; a size that does not convert is the zero
// size unless a container was given.
struct InitArgs {
  // Rooted because converting the size may run script, and with it a collection, before the source
  // is installed. The root also ties InitArgs to the stack, so it is filled by reference and not
  // returned.
  JS::RootedObject source;
  Size size;
  Node* container = nullptr;
  explicit InitArgs(JSContext* cx) : source(cx) {}
};

bool readInitArgs(JSContext* cx, const JS::CallArgs& args, const jsb::Site& site, InitArgs& out) {
  if (args.length() != 2 && args.length() != 3) return jsb::reportPlain(cx, jsb::Bare::WrongCount);
  if (!args[0].isObject()) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  out.source = &args[0].toObject();
  // A failure here is not final yet. If script threw or was stopped, the call ends; otherwise the
  // verdict waits for the argument count. With two arguments a second one that is no size is
  // accepted, with three the same value is refused.
  bool sized = jsval_to_Size(cx, args[1], &out.size);
  if (!sized && jsb::conversionEnded(cx)) return false;  // a getter threw or was stopped
  if (args.length() == 3) {
    // Checked before the size verdict, so when both are wrong the container is what gets reported.
    out.container = jsb::argumentAs<Node>(cx, args[2], site);
    if (!out.container) return false;
    if (!sized) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  return true;
}

// Installs the data source, then initialises and fills the view. A table
// delegate already installed stays.
void initTable(TableView* view, const InitArgs& in) {
  // reloadData asks the data source, whose script may drop the last other reference to the view or
  // the container while they are still in use here.
  cocos2d::KeepAlive alive(view, in.container);
  // Comes first so that the calls below already find a source to ask.
  install<JSB_TableViewDataSource>(view, &TableView::setDataSource,
                                   &JSB_TableViewDataSource::setScriptDataSource, in.source.get());
  view->initWithViewSize(in.size, in.container);
  view->reloadData();
}

}  // namespace

bool js_cocos2dx_CCScrollView_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCScrollView_setDelegate");
  // Role and View are named here, and Base is deduced from the parameter of the setter.
  return setRole<JSB_ScrollViewDelegate, ScrollView>(cx, argc, vp, site, true, &ScrollView::setDelegate,
                                                     &JSB_ScrollViewDelegate::setScriptDelegate);
}
JSB_FORMS(js_cocos2dx_CCScrollView_setDelegate, form::Named<void(form::Object), "delegate">);

bool js_cocos2dx_CCTableView_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_setDelegate");
  return setRole<JSB_TableViewDelegate, TableView>(cx, argc, vp, site, true, &TableView::setDelegate,
                                                   &JSB_TableViewDelegate::setScriptDelegate);
}
JSB_FORMS(js_cocos2dx_CCTableView_setDelegate, form::Named<void(form::Object), "delegate">);

bool js_cocos2dx_CCTableView_setDataSource(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_setDataSource");
  return setRole<JSB_TableViewDataSource, TableView>(cx, argc, vp, site, false,
                                                     &TableView::setDataSource,
                                                     &JSB_TableViewDataSource::setScriptDataSource);
}
JSB_FORMS(js_cocos2dx_CCTableView_setDataSource, form::Named<void(form::Object), "dataSource">);

bool js_cocos2dx_CCTableView_init(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_init");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  TableView* view = jsb::resolveThis<TableView>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!view) return false;
  cocos2d::KeepAlive alive(view);  // converting the size may run script
  InitArgs in(cx);
  if (!readInitArgs(cx, args, site, in)) return false;
  // The view was found through its script object, so unlike in create there is nothing to bind
  // before the source is called.
  initTable(view, in);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCTableView_init,
          form::Named<void(form::Object, cocos2d::Size, form::Optional<cocos2d::Node*>),
                      "dataSource", "size", "container">);

bool js_cocos2dx_CCTableView_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTableView_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  InitArgs in(cx);
  // Read before the view is made, so refused arguments leave nothing to undo.
  if (!readInitArgs(cx, args, site, in)) return false;
  // Covers the time until initTable takes its own hold, while the view is allocated and bound.
  cocos2d::KeepAlive alive(in.container);
  auto* view = new (std::nothrow) TableView();
  if (!view) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  // From here the autorelease pool owns the first reference, so the failure return below needs no
  // release.
  view->autorelease();
  // Bound before it is initialised: the data source's first calls need it.
  JS::RootedValue obj(cx, jsb_script_value_for<TableView>(cx, view));
  if (!obj.isObject()) {
    // An exception already pending is left as it is. Returning false with none pending would end
    // the script without an error it could catch, so one is raised.
    if (!JS_IsExceptionPending(cx)) JS_ReportOutOfMemory(cx);
    return false;
  }
  initTable(view, in);
  return jsb::returnMade(cx, args, obj);
}
JSB_FORMS(js_cocos2dx_CCTableView_create,
          form::Named<cocos2d::extension::TableView*(form::Object, cocos2d::Size,
                                                     form::Optional<cocos2d::Node*>), "dataSource",
                      "size", "container">);
