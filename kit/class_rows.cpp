#include "kit/class_rows.h"

#include <js/PropertySpec.h>

#include <cstdlib>

jsb::ProtoSlot js_cocos2dx_none_prototype;

namespace jsb {

namespace {

const JSPropertySpec nativeObjProperties[] = {
    JS_PSG("__nativeObj", checked<nativeObjGetter>.native(), JSPROP_ENUMERATE | JSPROP_PERMANENT),
    JS_PS_END};

// Constant-initialised: rows of any translation unit add themselves before main.
const ListedClassRow* listedRows = nullptr;

}  // namespace

ListedClassRow::ListedClassRow(const char* n, const ProtoSlot& slot)
    : name(n), prototype(&slot), next(listedRows) {
  listedRows = this;
}

const ListedClassRow* firstListedClassRow() { return listedRows; }

bool nativeObjGetter(JSContext*, unsigned argc, JS::Value* vp) {
  JS::CallArgsFromVp(argc, vp).rval().setBoolean(true);
  return true;
}

JSObject* ParentOf::prototype() const {
  if (slot) return slot->get();
  if (engineType) {
    if (JSClassRecord* record = jsb_class_registry_find(jsb_type_name(*engineType))) {
      return record->proto;
    }
  }
  return nullptr;
}

bool registerClass(JSContext* cx, JS::HandleObject ns, ClassDef& def) {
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

  JS::RootedObject parent(cx, def.parent.prototype());
  JS::RootedObject proto(cx, JS_InitClass(cx, ns, parent, jsclass, def.constructor.native(), 0,
                                          nativeObjProperties, def.methods.specs(), nullptr,
                                          def.statics.specs()));
  if (!proto) {
    std::free(jsclass);
    return false;
  }
  def.jsclass = jsclass;
  def.prototype.set(proto);
  // The first registration of a type wins; a second one's class stays with
  // its objects until the runtime ends.
  bool stored = false;
  jsb_class_registry_insert(jsb_type_name(def.engineType), jsclass, proto, parent, &stored);
  if (!stored) jsb_class_registry_retire(jsclass);
  return true;
}

}  // namespace jsb
