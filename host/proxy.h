// Bindings between engine objects and their script objects.
//
// One record per binding sits in both tables: proxiesByObject (keyed by the
// script object, re-keyed when the object moves) and proxiesByNative (keyed by
// the engine object as Ref*). While a binding lasts its script object is
// rooted at the record's obj slot; the engine object is not retained.
#pragma once

#include <js/Class.h>
#include <js/Object.h>
#include <jsapi.h>

#include <new>
#include <type_traits>
#include <typeinfo>

#include "Ref.h"
#include "host/moving_key_table.h"

struct JSProxyEntry : JSObjectKeyed {
  cocos2d::Ref* ptr = nullptr;
  UT_hash_handle hhNative;

  // Records come from a pool: a binding is one small fixed-size block.
  static void* operator new(size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;
};

// Objects of the registered classes carry their binding in a reserved slot
// (after the two the bindings use), so the common lookup needs no hashing;
// plain objects (the `this` of script subclasses) are found in the table.
constexpr uint32_t kJsbClassFlag = JSCLASS_USERBIT1;
constexpr size_t kJsbUserSlots = 2;
constexpr size_t kJsbEntrySlot = 2;
constexpr uint32_t kJsbClassSlots = 3;

// Every native resolves `this` through these: forced inline, so a call pays
// loads and compares, not calls.
#define JSB_ALWAYS_INLINE inline __attribute__((always_inline))

JSProxyEntry* jsb_find_proxy_in_table(JSObject* obj);

JSB_ALWAYS_INLINE JSProxyEntry* jsb_find_proxy_by_object(JSObject* obj) {
  if (obj && (JS::GetClass(obj)->flags & kJsbClassFlag)) {
    return JS::GetMaybePtrFromReservedSlot<JSProxyEntry>(obj, kJsbEntrySlot);
  }
  return jsb_find_proxy_in_table(obj);
}
JSProxyEntry* jsb_find_proxy_in_native_table(const cocos2d::Ref* native);

// The engine object keeps a hint to its record; it is validated (the record
// is the native's) and cleared with the record, so the table is asked only
// when the hint is empty.
JSB_ALWAYS_INLINE JSProxyEntry* jsb_find_proxy_by_native(const cocos2d::Ref* native) {
  if (!native) return nullptr;
  auto* hinted = static_cast<JSProxyEntry*>(native->scriptBindingHint());
  if (hinted && hinted->ptr == native) return hinted;
  return jsb_find_proxy_in_native_table(native);
}

// Binds native to obj and returns the record; the caller roots it at once
// (jsb_root_proxy). A native or object that is already bound loses its old
// binding and root first. Null on allocation failure (nothing bound).
JSProxyEntry* jsb_bind_proxy(cocos2d::Ref* native, JSObject* obj);
// Binds and roots under name (null: unnamed). Null when nothing was bound.
JSProxyEntry* jsb_bind_and_root_proxy(cocos2d::Ref* native, JSObject* obj, const char* name);
void jsb_root_proxy(JSProxyEntry* entry, const char* name);
// Removes the binding's records (the caller removes the root first). The two
// arguments are the records found by native and by object; either may be
// null, and the same record may be given twice.
void jsb_unbind_proxy(JSProxyEntry* nativeRecord, JSProxyEntry* objectRecord);
// Removes root and records of native's binding, if any.
void jsb_forget_native(const cocos2d::Ref* native);
// Ends every binding (runtime shutdown).
void jsb_unroot_all_proxies(JSContext* cx);

size_t jsb_proxy_count();

namespace jsb {
// The dynamic types already seen to be T's, and the slow path that adds one.
template <class T>
struct PassedTypes {
  static inline const std::type_info* types[4] = {};
  static inline unsigned next = 0;
  [[gnu::noinline]] static T* cast(cocos2d::Ref* native, const std::type_info* dynamic) {
    T* cast = dynamic_cast<T*>(native);
    if (cast) types[next++ & 3] = dynamic;
    return cast;
  }
};
}  // namespace jsb

// The bound engine object as a T, or null when the binding holds none or an
// object of another class. Runs on every call: the exact type, then the
// dynamic types already seen to be T's (type_info addresses are unique in
// this one executable; a miss still asks dynamic_cast), stay off the slow
// path of comparing mangled names.
template <class T>
JSB_ALWAYS_INLINE T* jsb_native_as(const JSProxyEntry* entry) {
  cocos2d::Ref* native = entry ? entry->ptr : nullptr;
  if (!native) return nullptr;
  if constexpr (!std::is_base_of_v<cocos2d::Ref, T>) {
    // An interface mixed in beside the Ref base: a cross-cast.
    return dynamic_cast<T*>(native);
  } else {
    const std::type_info* dynamic = &typeid(*native);
    if (dynamic == &typeid(T)) return static_cast<T*>(native);
    for (const std::type_info* known : jsb::PassedTypes<T>::types) {
      if (known == dynamic) return static_cast<T*>(native);
    }
    return jsb::PassedTypes<T>::cast(native, dynamic);
  }
}
