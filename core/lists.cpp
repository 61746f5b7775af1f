// Sequences, spawns, layer multiplexers and menus from lists of engine
// objects, and the menu layouts by counts.
#include <js/CallArgs.h>
#include <jsapi.h>

#include "KeepAlive.h"
#include "actions/ActionInterval.h"
#include "convert/conversions.h"
#include "core/registrar.h"
#include "host/script_object.h"
#include "kit/hand_native.h"
#include "kit/object_arrays.h"
#include "kit/traits.h"
#include "nodes/Layer.h"
#include "nodes/Menu.h"
#include "nodes/MenuItem.h"

using namespace cocos2d;

namespace form = jsb::form;

namespace {

// T is the type the script value is looked up by, not always the object's own class: sequences and
// spawns both come through here as FiniteTimeAction.
template <class T>
bool returnObject(JSContext* cx, const JS::CallArgs& args, T* native) {
  args.rval().set(jsb_script_value_for<T>(cx, native));
  return true;
}

// Sequence and spawn: the actions as arguments, or one list of them; an
// empty list is no action, as no argument is.
template <class Composite>
bool compositeCreate(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // A call without arguments is refused before any list is read.
  if (argc == 0) return jsb::reportPlain(cx, jsb::Bare::WrongCount);
  // The engine's Vector retains what it holds, so an action already collected stays alive while
  // the others are read.
  Vector<FiniteTimeAction*> actions;
  // create(a, b) and create([a, b]) both leave a and b in the vector, in that order.
  if (!jsb::listedObjects(cx, args, site, jsb::ListForm::ArgumentsOrList, &actions)) {
    return false;
  }
  // create([]) gets past the argc test with one argument and yields an empty vector; it is refused
  // here, so Composite::create is not handed an empty one.
  if (actions.empty()) return jsb::reportPlain(cx, jsb::Bare::WrongCount);
  return returnObject<FiniteTimeAction>(cx, args, Composite::create(actions));
}

}  // namespace

bool js_cocos2dx_CCSequence_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCSequence_create");
  return compositeCreate<Sequence>(cx, argc, vp, site);
}
// The second form splits off the first action from the rest to say that at least one is needed,
// which matches the two count checks in compositeCreate.
JSB_FORMS(js_cocos2dx_CCSequence_create,
          form::Named<Sequence*(Vector<FiniteTimeAction*>), "actions">,
          form::Named<Sequence*(FiniteTimeAction*, form::Rest<FiniteTimeAction*>), "action",
                      "actions">);

bool js_cocos2dx_CCSpawn_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCSpawn_create");
  return compositeCreate<Spawn>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_CCSpawn_create,
          form::Named<Spawn*(Vector<FiniteTimeAction*>), "actions">,
          form::Named<Spawn*(FiniteTimeAction*, form::Rest<FiniteTimeAction*>), "action",
                      "actions">);

bool js_cocos2dx_CCLayerMultiplex_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCLayerMultiplex_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Vector<Layer*> layers;
  // Only separate arguments are asked for here, unlike the sequence and spawn, which also take one
  // list. There is no count check either: a call without arguments goes the same way as the
  // others.
  if (!jsb::listedObjects(cx, args, site, jsb::ListForm::Arguments, &layers)) return false;
  return returnObject<LayerMultiplex>(cx, args, LayerMultiplex::createWithArray(layers));
}
JSB_FORMS(js_cocos2dx_CCLayerMultiplex_create,
          form::Named<LayerMultiplex*(form::Rest<Layer*>), "layers">);

bool js_cocos2dx_CCMenu_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCMenu_create");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // No arguments means a menu without items, not an error, and it takes the engine's own create
  // instead of passing an empty list.
  if (argc == 0) return returnObject<Menu>(cx, args, Menu::create());
  Vector<MenuItem*> items;
  if (!jsb::listedObjects(cx, args, site, jsb::ListForm::Arguments, &items)) return false;
  return returnObject<Menu>(cx, args, Menu::createWithArray(items));
}
JSB_FORMS(js_cocos2dx_CCMenu_create, form::Named<Menu*(form::Rest<MenuItem*>), "items">);

namespace {

// The counts as one value vector. An argument that does not convert (one
// holding itself, nested too deep, a getter that throws) fails the layout:
// its own error, or the native's "Error processing arguments".
template <void (Menu::*align)(const ValueVector&)>
bool menuAlign(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // The align method is a member of Menu, so nothing is converted until `this` has given a menu.
  Menu* menu = jsb::resolveThis<Menu>(cx, args, jsb::Bare::InvalidNativeObject);
  if (!menu) return false;
  // Reading the counts can run a script's getter, which could drop the last reference to the menu;
  // it has to live until the align call below.
  cocos2d::KeepAlive alive(menu);
  ValueVector counts;
  // The whole argument array is converted in one go: alignItemsInColumns(2, 3) gives a vector of
  // two values, 2 and then 3. The align method runs only if all of it converts, so a bad argument
  // leaves the layout as it was.
  if (!jsval_args_to_ValueVector(cx, args.array(), argc, &counts)) return jsb::reportBadArguments(cx, site);
  (menu->*align)(counts);
  return jsb::returnUndefined(args);
}

}  // namespace

bool js_cocos2dx_CCMenu_alignItemsInColumns(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCMenu_alignItemsInColumns");
  return menuAlign<&Menu::alignItemsInColumnsWithArray>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_CCMenu_alignItemsInColumns, form::Named<void(form::Rest<int>), "rows">);

bool js_cocos2dx_CCMenu_alignItemsInRows(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCMenu_alignItemsInRows");
  return menuAlign<&Menu::alignItemsInRowsWithArray>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_CCMenu_alignItemsInRows, form::Named<void(form::Rest<int>), "columns">);
