// The conversion traits that need the binding tables: engine objects and
// vectors of them. Value types are convert/traits.h's; callables are
// kit/callbacks.h's.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "Geometry.h"
#include "PointArray.h"
#include "Ref.h"
#include "Vector.h"
#include "convert/traits.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "kit/object_arrays.h"

namespace jsb {

template <class T>
inline constexpr bool is_engine_pointer_v =
    std::is_pointer_v<T> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>> &&
    std::is_base_of_v<cocos2d::Ref, std::remove_cv_t<std::remove_pointer_t<T>>>;

// A reference held from the moment an engine object is resolved until the
// native returns: converting a later argument may run script (valueOf, a
// getter, a proxy trap) that removes or releases the object.
template <class T>
class Kept {
 public:
  Kept() = default;
  ~Kept() {
    if (object_) object_->release();
  }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;
  void keep(T* object) {
    object->retain();
    if (object_) object_->release();
    object_ = object;
  }
  T* get() const { return object_; }

 private:
  T* object_ = nullptr;
};

// An engine object: an object bound to a native of the parameter's class. A
// non-object, or an object bound to a native of another class, fails the
// block: a wrong argument. An object with no native behind it (never bound,
// or its engine object gone) is Unbound (the native reports it and ends).
// Out, the object's one script object, made on first use; null for null.
template <class P>
struct Convert<P, std::enable_if_t<is_engine_pointer_v<P>>> {
  using T = std::remove_cv_t<std::remove_pointer_t<P>>;
  static constexpr ScriptType script{.kind = ScriptType::Kind::Class, .engine = &typeid(T)};
  using Storage = Kept<T>;
  static Conv load(const Load&, JS::HandleValue v, Storage& out) {
    T* native;
    Conv c = objectAs<T>(v, &native);
    if (c == Conv::Ok) [[likely]] {
      out.keep(native);
    }
    return c;
  }
  static T* get(const Storage& s) { return s.get(); }
  static JS::Value toScript(JSContext* cx, const T* value) {
    return jsb_script_value_for(cx, const_cast<T*>(value));
  }
};

// Point buffers (const Vec2*) and point arrays (PointArray*) are taken as
// engine-object arguments, but no script object is ever bound to one: a
// non-object fails the block, an unbound object is Unbound, and an object
// bound to any engine object fails the block rather than being read as
// points. It never yields a pointer.
template <class P>
struct PointsByObject {
  static constexpr const ScriptType& script = types::never;
  using Storage = P;
  static Conv load(const Load&, JS::HandleValue v, Storage& out) {
    out = nullptr;
    if (!v.isObject()) return Conv::Fail;
    const JSProxyEntry* entry = jsb_find_proxy_by_object(&v.toObject());
    return entry && entry->ptr ? Conv::Fail : Conv::Unbound;
  }
  static P get(const Storage& s) { return s; }
};
template <>
struct Convert<const cocos2d::Vec2*> : PointsByObject<const cocos2d::Vec2*> {};
template <>
struct Convert<cocos2d::PointArray*> : PointsByObject<cocos2d::PointArray*> {
  // Out, as any engine object: null, since the class has no script form.
  static JS::Value toScript(JSContext* cx, const cocos2d::PointArray* value) {
    return jsb_script_value_for(cx, const_cast<cocos2d::PointArray*>(value));
  }
};

// The out-place of a Value pointer (TMXTiledMap::getPropertiesForGID): the
// script passes an object bound to any native, which is neither read nor
// written; the engine writes to a place of the call's own, then dropped.
template <>
struct Convert<cocos2d::Value**> {
  static constexpr const ScriptType& script = types::anyEngineObject;
  struct Storage {
    cocos2d::Value* place = nullptr;
  };
  static Conv load(const Load&, JS::HandleValue v, Storage&) {
    if (!v.isObject()) return Conv::Fail;
    return jsb_native_as<cocos2d::Ref>(jsb_find_proxy_by_object(&v.toObject())) ? Conv::Ok : Conv::Unbound;
  }
  static cocos2d::Value** get(Storage& s) { return &s.place; }
  static JS::Value toScript(JSContext*, cocos2d::Value** const&) { return JS::NullValue(); }
};

// Arrays of engine objects (kit/object_arrays.h).
template <class T>
struct Convert<cocos2d::Vector<T*>> {
  static constexpr ScriptType script{.kind = ScriptType::Kind::List,
                                     .element = &Convert<T*>::script};
  using Storage = cocos2d::Vector<T*>;
  static Conv load(const Load& in, JS::HandleValue v, Storage& out) {
    return jsval_to_Vector<T>(in.cx, v, &out) ? Conv::Ok : Conv::Fail;
  }
  static Storage& get(Storage& s) { return s; }
  static JS::Value toScript(JSContext* cx, const Storage& value) { return Vector_to_jsval<T>(cx, value); }
};

}  // namespace jsb
