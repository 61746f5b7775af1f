// Registration as data: one routine makes a script class from its row.
#pragma once

#include <js/Class.h>
#include <jsapi.h>

#include <typeinfo>

#include "host/held.h"
#include "kit/shapes.h"

namespace jsb {

// A class's prototype slot (js_cocos2dx_<Class>_prototype): rooted while it
// holds the prototype of the running runtime, empty after it, so a raw
// pointer never outlives its runtime.
class ProtoSlot : public HeldObject {
 public:
  void set(JSObject* proto) { root(proto, "class prototype"); }
};

// Where a class's parent prototype comes from: the parent row's slot in the
// same table, or, for a class registered on another floor, the class
// registry's record of the parent's engine type. Neither: a root class.
struct ParentOf {
  const ProtoSlot* slot = nullptr;
  const std::type_info* engineType = nullptr;
  JSObject* prototype() const;
};

struct ClassDef {
  const char* scriptName;
  const std::type_info& engineType;
  ProtoSlot& prototype;
  JSClass*& jsclass;
  ParentOf parent;
  CheckedNative constructor;
  JSFinalizeOp finalize;
  Table& methods;
  Table& statics;
  JSClassOps ops{};  // filled at the first registration; lives with the process
};

// Every class row linked in adds itself here. Only its table's register-all
// list registers it, so a row the list leaves out keeps an empty prototype
// slot after a start: the class tests look for one.
struct ListedClassRow {
  ListedClassRow(const char* name, const ProtoSlot& prototype);
  const char* name;  // the row's native prefix and name, js_cocos2dx_ui_Widget
  const ProtoSlot* prototype;
  const ListedClassRow* next;
};
// The rows linked in, in no fixed order; null when there are none.
const ListedClassRow* firstListedClassRow();

// Makes the class on ns (the parent's prototype must be set), fills the two
// slots and records the engine type in the class registry. False when the
// engine refused; nothing half-made is recorded.
bool registerClass(JSContext* cx, JS::HandleObject ns, ClassDef& def);

// Shared getter of "__nativeObj": always true.
bool nativeObjGetter(JSContext* cx, unsigned argc, JS::Value* vp);

}  // namespace jsb

extern jsb::ProtoSlot js_cocos2dx_none_prototype;  // the parent of root classes

// One row of a class table: slots, finalizer, constructor and registration.
// Kind: generated, refuses, unavailable or custom (constructor defined elsewhere).
#define JSB_CTOR_KIND_generated(prefix, Type, Name, script)                          \
  bool prefix##Name##_constructor(JSContext* cx, unsigned argc, JS::Value* vp) {     \
    return jsb::construct<Type>(cx, argc, vp);                                       \
  }                                                                                  \
  static constexpr jsb::CheckedNative jsb_constructor_##Name =                       \
      jsb::checked<prefix##Name##_constructor, jsb::MadeBare<Type>>
#define JSB_CTOR_KIND_custom(prefix, Type, Name, script)                             \
  bool prefix##Name##_constructor(JSContext* cx, unsigned argc, JS::Value* vp);      \
  static constexpr jsb::CheckedNative jsb_constructor_##Name =                       \
      jsb::checked<prefix##Name##_constructor>
// A custom constructor's forms are declared where it is defined (JSB_FORMS).
// The refusing constructor is the table's one (prefix##noConstructor); each
// class has its own instance, so its failure can say which `new` it was.
#define JSB_CTOR_KIND_refuses(prefix, Type, Name, script)                           \
  static bool jsb_refuse_##Name(JSContext*, unsigned, JS::Value*) {                 \
    return jsb::refuseConstructor(#prefix, script);                                 \
  }                                                                                 \
  static constexpr jsb::CheckedNative jsb_constructor_##Name =                      \
      jsb::checked<jsb_refuse_##Name, jsb::RefusedForms>
#define JSB_CTOR_KIND_unavailable(prefix, Type, Name, script)  \
  static constexpr jsb::CheckedNative jsb_constructor_##Name = \
      jsb::checked<jsb::unavailableConstructorFor<Type>, jsb::RefusedForms>

#define JSB_CLASS_ROW_(prefix, script, Type, Name, parentOf, Kind)                           \
  jsb::ProtoSlot prefix##Name##_prototype;                                                   \
  static const jsb::ListedClassRow prefix##Name##_listed(#prefix #Name,                      \
                                                         prefix##Name##_prototype);          \
  JSClass* prefix##Name##_class = nullptr;                                                   \
  void prefix##Name##_finalize(JS::GCContext*, JSObject*) {}                                 \
  JSB_CTOR_KIND_##Kind(prefix, Type, Name, script);                                          \
  void prefix##Name##_register(JSContext* cx, JS::HandleObject ns) {                         \
    static jsb::ClassDef def{script,                                                         \
                             typeid(Type),                                                   \
                             prefix##Name##_prototype,                                       \
                             prefix##Name##_class,                                           \
                             parentOf,                                                       \
                             jsb_constructor_##Name,                                         \
                             prefix##Name##_finalize,                                        \
                             jsb::tableFor<Type, false>(),                                   \
                             jsb::tableFor<Type, true>()};                                   \
    jsb::registerClass(cx, ns, def);                                                         \
  }

// A row of a class table whose parent row (or none) is in the same table.
#define JSB_CLASS_T(prefix, script, Type, Name, Parent, Kind) \
  JSB_CLASS_ROW_(prefix, script, Type, Name, (jsb::ParentOf{&prefix##Parent##_prototype, nullptr}), Kind)

// A class registered by hand under a parent of another table, found by its
// engine type.
#define JSB_CLASS_UNDER(prefix, script, Type, Name, ParentType, Kind) \
  JSB_CLASS_ROW_(prefix, script, Type, Name, (jsb::ParentOf{nullptr, &typeid(ParentType)}), Kind)

// A root class (no parent prototype) of a table with another prefix.
#define JSB_CLASS_ROOT(prefix, script, Type, Name, Kind) \
  JSB_CLASS_ROW_(prefix, script, Type, Name, (jsb::ParentOf{}), Kind)

// Core rows: JSB_CLASS(ScriptName, EngineClass, ParentEngineClass|none, Kind).
#define JSB_CLASS(Script, Class, Parent, Kind) \
  JSB_CLASS_T(js_cocos2dx_, #Script, cocos2d::Class, Class, Parent, Kind)
