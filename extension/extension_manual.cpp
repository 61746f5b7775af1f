#include "extension/extension_manual.h"

#include <typeinfo>
#include <vector>

#include "extension/AssetsManagerEx.h"
#include "extension/Control.h"
#include "extension/control_targets.h"
#include "extension/table_view.h"
#include "kit/references.h"
#include "kit/registrar_rows.h"
#include "kit/traits.h"
#include "textures/Texture2D.h"

bool js_cocos2dx_extension_retain(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::retainThis(cx, argc, vp);
}

bool js_cocos2dx_extension_release(JSContext* cx, unsigned argc, JS::Value* vp) {
  return jsb::releaseThis(cx, argc, vp);
}

namespace {

using jsb::fn;
using jsb::On;
using jsb::Row;
namespace form = jsb::form;
namespace ext = cocos2d::extension;

// A control's target function: called with the control and the event.
using ControlAction = form::Callback<void(ext::Control*, int)>;
// A remote image's function: whether it loaded, and then its texture.
using ImageLoaded = form::Callback<void(bool, form::Optional<cocos2d::Texture2D*>)>;

// In the order scripts see them made; later extension families append here.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {On::Prototype, "cc.AssetsManager.prototype", &typeid(cocos2d::extension::AssetsManagerEx),
       jsb::kRowProto,
       {fn<js_cocos2dx_extension_retain, void()>("retain", 0),
        fn<js_cocos2dx_extension_release, void()>("release", 0)}},
      {On::Prototype, "cc.Manifest.prototype", &typeid(cocos2d::extension::Manifest),
       jsb::kRowProto,
       {fn<js_cocos2dx_extension_retain, void()>("retain", 0),
        fn<js_cocos2dx_extension_release, void()>("release", 0)}},
      {On::Prototype, "cc.ScrollView.prototype", &typeid(cocos2d::extension::ScrollView),
       jsb::kRowProto,
       {fn<js_cocos2dx_CCScrollView_setDelegate, void(form::Object)>("setDelegate", 1)}},
      {On::Prototype, "cc.TableView.prototype", &typeid(cocos2d::extension::TableView),
       jsb::kRowProto,
       {fn<js_cocos2dx_CCTableView_setDelegate, void(form::Object)>("setDelegate", 1),
        fn<js_cocos2dx_CCTableView_setDataSource, void(form::Object)>("setDataSource", 1),
        // The data source, the view's size and, when given, its container.
        fn<js_cocos2dx_CCTableView_init,
           void(form::Object, cocos2d::Size, form::Optional<cocos2d::Node*>)>("_init", 1)}},
      {On::Constructor, "TableView", nullptr, jsb::kRowFixed,
       {fn<js_cocos2dx_CCTableView_create,
           ext::TableView*(form::Object, cocos2d::Size, form::Optional<cocos2d::Node*>)>(
            "create", 3)}},
      {On::Object, "jsb", nullptr, jsb::kRowFixed,
       {fn<js_load_remote_image, void(const std::string&, ImageLoaded)>("loadRemoteImg", 2)}},
      {On::Prototype, "cc.Control.prototype", &typeid(cocos2d::extension::Control),
       jsb::kRowProto,
       {fn<js_cocos2dx_CCControl_addTargetWithActionForControlEvents,
           void(form::Object, ControlAction, int)>("addTargetWithActionForControlEvents", 3),
        fn<js_cocos2dx_CCControl_removeTargetWithActionForControlEvents,
           void(form::Object, ControlAction, int)>("removeTargetWithActionForControlEvents", 3)}},
  };
  return table;
}

}  // namespace

void js_cocos2dx_extension_manual_registerAll(JSContext* cx, JS::HandleObject global) {
  jsb::defineRows(cx, global, "cc", rows());
}
