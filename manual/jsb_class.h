// Registration as data: one routine makes a script class from its row.
#pragma once

#include <js/Class.h>
#include <jsapi.h>

#include <typeinfo>

#include "manual/jsb_kit.h"

namespace jsb {

// A class's prototype slot (js_cocos2dx_<Class>_prototype): rooted while it
// holds an object, emptied at every runtime shutdown, so a raw pointer never
// outlives its runtime.
class ProtoSlot {
 public:
  ProtoSlot();
  ~ProtoSlot();
  ProtoSlot(const ProtoSlot&) = delete;
  ProtoSlot& operator=(const ProtoSlot&) = delete;

  JSObject* get() const { return obj_.get(); }
  void set(JSObject* obj);
  void reset();

  // Empties every slot (runtime shutdown).
  static void resetAll(JSContext* cx);

 private:
  JS::Heap<JSObject*> obj_;
  bool rooted_ = false;
  ProtoSlot* next_ = nullptr;
};

struct ClassDef {
  const char* scriptName;
  const std::type_info& engineType;
  ProtoSlot& prototype;
  JSClass*& jsclass;
  const ProtoSlot* parent;  // null for a root class
  JSNative constructor;
  JSFinalizeOp finalize;
  Table& methods;
  Table& statics;
  JSClassOps ops{};  // filled at the first registration; lives with the process
};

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
#define JSB_CTOR_KIND_generated(prefix, Type, Name)                                  \
  bool prefix##Name##_constructor(JSContext* cx, unsigned argc, JS::Value* vp) {     \
    return jsb::construct<Type>(cx, argc, vp);                                       \
  }                                                                                  \
  static constexpr JSNative jsb_constructor_##Name = prefix##Name##_constructor
#define JSB_CTOR_KIND_custom(prefix, Type, Name)                                     \
  bool prefix##Name##_constructor(JSContext* cx, unsigned argc, JS::Value* vp);      \
  static constexpr JSNative jsb_constructor_##Name = prefix##Name##_constructor
#define JSB_CTOR_KIND_refuses(prefix, Type, Name) \
  static constexpr JSNative jsb_constructor_##Name = jsb::noConstructor
#define JSB_CTOR_KIND_unavailable(prefix, Type, Name) \
  static constexpr JSNative jsb_constructor_##Name = jsb::unavailableConstructorFor<Type>

#define JSB_CLASS_T(prefix, script, Type, Name, Parent, Kind)                                \
  jsb::ProtoSlot prefix##Name##_prototype;                                                   \
  JSClass* prefix##Name##_class = nullptr;                                                   \
  void prefix##Name##_finalize(JS::GCContext*, JSObject*) {}                                 \
  JSB_CTOR_KIND_##Kind(prefix, Type, Name);                                                  \
  void prefix##Name##_register(JSContext* cx, JS::HandleObject ns) {                         \
    static jsb::ClassDef def{script,                                                         \
                                   typeid(Type),                                             \
                                   prefix##Name##_prototype,                                 \
                                   prefix##Name##_class,                                     \
                                   &prefix##Parent##_prototype,                              \
                                   jsb_constructor_##Name,                                   \
                                   prefix##Name##_finalize,                                  \
                                   jsb::tableFor<Type, false>(),                             \
                                   jsb::tableFor<Type, true>()};                             \
    jsb::registerClass(cx, ns, def);                                                         \
  }

// Core rows: JSB_CLASS(ScriptName, EngineClass, ParentEngineClass|none, Kind).
#define JSB_CLASS(Script, Class, Parent, Kind) \
  JSB_CLASS_T(js_cocos2dx_, #Script, cocos2d::Class, Class, Parent, Kind)
