#include "manual/jsb_class.h"

#include <js/PropertySpec.h>

#include <cstdlib>

#include "manual/RootRegistry.h"

jsb::ProtoSlot js_cocos2dx_none_prototype;

namespace jsb {

namespace {

ProtoSlot* slots = nullptr;

const JSPropertySpec nativeObjProperties[] = {
    JS_PSG("__nativeObj", nativeObjGetter, JSPROP_ENUMERATE | JSPROP_PERMANENT), JS_PS_END};

void releaseSlots(JSContext* cx) { ProtoSlot::resetAll(cx); }

}  // namespace

ProtoSlot::ProtoSlot() {
  next_ = slots;
  slots = this;
}

// Slots live for the process; their Heap must be empty before the engine goes.
ProtoSlot::~ProtoSlot() = default;

void ProtoSlot::set(JSObject* obj) {
  obj_ = obj;
  if (!rooted_) {
    if (RootRegistry* roots = jsb_root_registry()) rooted_ = roots->add(&obj_, "class prototype");
  }
}

void ProtoSlot::reset() {
  if (rooted_) {
    if (RootRegistry* roots = jsb_root_registry()) roots->remove(&obj_);
    rooted_ = false;
  }
  obj_ = nullptr;
}

void ProtoSlot::resetAll(JSContext*) {
  for (ProtoSlot* s = slots; s; s = s->next_) s->reset();
}

bool nativeObjGetter(JSContext*, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setBoolean(true);
  return true;
}

bool registerClass(JSContext* cx, JS::HandleObject ns, ClassDef& def) {
  jsb_add_shutdown_hook(releaseSlots);
  if (!ns) return false;
  def.ops.finalize = def.finalize;
  // A new class per runtime start, freed with its registry record.
  auto* jsclass = static_cast<JSClass*>(std::calloc(1, sizeof(JSClass)));
  if (!jsclass) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  jsclass->name = def.scriptName;
  jsclass->flags =
      JSCLASS_HAS_RESERVED_SLOTS(kJsbClassSlots) | kJsbClassFlag | JSCLASS_FOREGROUND_FINALIZE;
  jsclass->cOps = &def.ops;

  JS::RootedObject parent(cx, def.parent ? def.parent->get() : nullptr);
  JS::RootedObject proto(cx, JS_InitClass(cx, ns, parent, jsclass, def.constructor, 0,
                                          nativeObjProperties, def.methods.specs(), nullptr,
                                          def.statics.specs()));
  if (!proto) {
    std::free(jsclass);
    return false;
  }
  def.jsclass = jsclass;
  def.prototype.set(proto);
  // The first registration of a type wins; a second one's class stays with
  // its objects until the process ends (no type is registered twice here).
  jsb_class_registry_insert(jsb_type_name(def.engineType), jsclass, proto, parent);
  return true;
}

}  // namespace jsb
