/*
 * Adds hand-written native functions to script classes through one table. Each row of the table
 * names a script object, gives the engine type where the row is a prototype, and lists functions
 * by script name with a number of arguments. The registrar hands the whole table to
 * jsb::defineRows in one call. The bodies of retain and release are here, and the other natives in
 * the table come from their own headers.
 */
#include "extension/extension_manual.h"

#include <typeinfo>
#include <vector>

#include "extension/AssetsManagerEx.h"
#include "extension/Control.h"
#include "extension/control_targets.h"
#include "extension/table_view.h"
#include "kit/references.h"
#include "kit/registrar_rows.h"

// Listed in both the AssetsManager and the Manifest row, so it names no engine class: retainThis
// works from the `this` in vp.
bool js_cocos2dx_extension_retain(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::retainThis(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_extension_retain, void());

bool js_cocos2dx_extension_release(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::releaseThis(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_extension_release, void());

namespace {

using jsb::fn;
using jsb::On;
using jsb::Row;

// In the order scripts see them made; later extension families append here.
const std::vector<Row>& rows() {
  // Built on the first call and kept for the life of the process, so a later runtime start reuses
  // it. That works because no context or script object goes into a row, only names, type_info
  // addresses and native functions.
  static const std::vector<Row> table = {
      {On::Prototype, "cc.AssetsManager.prototype", &typeid(cocos2d::extension::AssetsManagerEx),
       jsb::kRowProto,
       {fn<js_cocos2dx_extension_retain>("retain", 0),
        fn<js_cocos2dx_extension_release>("release", 0)}},
      {On::Prototype, "cc.Manifest.prototype", &typeid(cocos2d::extension::Manifest),
       jsb::kRowProto,
       {fn<js_cocos2dx_extension_retain>("retain", 0),
        fn<js_cocos2dx_extension_release>("release", 0)}},
      {On::Prototype, "cc.ScrollView.prototype", &typeid(cocos2d::extension::ScrollView),
       jsb::kRowProto,
       {fn<js_cocos2dx_CCScrollView_setDelegate>("setDelegate", 1)}},
      {On::Prototype, "cc.TableView.prototype", &typeid(cocos2d::extension::TableView),
       jsb::kRowProto,
       {fn<js_cocos2dx_CCTableView_setDelegate>("setDelegate", 1),
        fn<js_cocos2dx_CCTableView_setDataSource>("setDataSource", 1),
        fn<js_cocos2dx_CCTableView_init>("_init", 1)}},
      {On::Constructor, "TableView", nullptr, jsb::kRowFixed,
       {fn<js_cocos2dx_CCTableView_create>("create", 3)}},
      {On::Object, "jsb", nullptr, jsb::kRowFixed,
       {fn<js_load_remote_image>("loadRemoteImg", 2)}},
      {On::Prototype, "cc.Control.prototype", &typeid(cocos2d::extension::Control),
       jsb::kRowProto,
       {fn<js_cocos2dx_CCControl_addTargetWithActionForControlEvents>(
            "addTargetWithActionForControlEvents", 3),
        fn<js_cocos2dx_CCControl_removeTargetWithActionForControlEvents>(
            "removeTargetWithActionForControlEvents", 3)}},
  };
  return table;
}

}  // namespace

void js_cocos2dx_extension_manual_registerAll(JSContext* cx, JS::HandleObject global) {
  jsb::defineRows(cx, global, "cc", rows());
}
