// The one script object of an engine object, made on first use.
#pragma once

#include <jsapi.h>

#include <type_traits>

#include "host/class_registry.h"
#include "host/proxy.h"

// Makes a bare object of record's class, binds it to native and roots it
// unnamed. Null when the object or the binding cannot be made.
JSProxyEntry* jsb_make_bound_object(JSContext* cx, cocos2d::Ref* native, JSClassRecord* record);

// The existing binding of native, else a new bound and rooted object of the
// class registered for its dynamic type, else for T; null when neither is
// registered. native must not be null.
template <class T>
JSProxyEntry* jsb_script_object_for(JSContext* cx, T* native) {
  static_assert(std::is_base_of_v<cocos2d::Ref, T>, "only engine objects (Refs) are bound");
  auto* ref = static_cast<cocos2d::Ref*>(native);
  if (JSProxyEntry* e = jsb_find_proxy_by_native(ref)) return e;
  JSClassRecord* record = jsb_class_record_for<T>(native);
  if (!record) return nullptr;
  return jsb_make_bound_object(cx, ref, record);
}

// The form for results that reach script: null for a null native or when no
// script object can be made.
template <class T>
JS::Value jsb_script_value_for(JSContext* cx, T* native) {
  if (!native) return JS::NullValue();
  JSProxyEntry* e = jsb_script_object_for<T>(cx, native);
  return e ? JS::ObjectValue(*e->obj) : JS::NullValue();
}
