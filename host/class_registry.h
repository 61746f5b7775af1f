// Script classes of engine types, keyed by the demangled run-time type name
// ("cocos2d::Node"). Filled by the registrations at every runtime start and
// emptied at shutdown; prototypes are rooted while the record lives.
#pragma once

#include <jsapi.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "host/held.h"

struct JSClassRecord {
  JSClass* jsclass = nullptr;  // owned
  jsb::HeldObject proto;
  jsb::HeldObject parentProto;
};

// "cocos2d::Node" for typeid(cocos2d::Node); cached per type.
const std::string& jsb_type_name(const std::type_info& type);

JSClassRecord* jsb_class_registry_find(std::string_view key);
// The record of an engine type, found by the type_info's address (no name
// hashed); remembered per type until the registry changes.
JSClassRecord* jsb_class_registry_find(const std::type_info& type);
// Stores a new record when key is absent (the first registration wins) and
// returns the record stored under key. The registry takes ownership of
// jsclass only when it stores a new record; *stored tells which happened.
JSClassRecord* jsb_class_registry_insert(const std::string& key, JSClass* jsclass,
                                         JS::HandleObject proto, JS::HandleObject parentProto,
                                         bool* stored = nullptr);
// A class no record owns (its registration lost to an earlier one, as when
// a registrar runs again on another namespace object): freed with the
// runtime's classes, once no object of it can be left.
void jsb_class_registry_retire(JSClass* jsclass);
// Shutdown, in two steps: release unroots and frees the records while the
// context lives; free_classes frees their JSClasses once it is destroyed.
void jsb_class_registry_release();
void jsb_class_registry_free_classes();
size_t jsb_class_registry_size();

template <class T>
JSClassRecord* jsb_class_record_for(const T* native) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (native) {
      if (JSClassRecord* r = jsb_class_registry_find(typeid(*native))) return r;
    }
  }
  return jsb_class_registry_find(typeid(T));
}

template <class T>
JSClassRecord* jsb_class_record_of() {
  return jsb_class_registry_find(typeid(T));
}
