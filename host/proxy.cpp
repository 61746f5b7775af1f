#include "host/proxy.h"

#include <new>

namespace {

JSObjectTable<JSProxyEntry> proxiesByObject;
JSProxyEntry* proxiesByNative = nullptr;

bool hasEntrySlot(JSObject* obj) { return JS::GetClass(obj)->flags & kJsbClassFlag; }

void removeRecord(JSProxyEntry* e) {
  if (JSObject* obj = e->obj.get(); obj && hasEntrySlot(obj)) {
    JS::SetReservedSlot(obj, kJsbEntrySlot, JS::UndefinedValue());
  }
  proxiesByObject.remove(e);
  HASH_DELETE(hhNative, proxiesByNative, e);
  delete e;  // its holder unroots the object and drops any store-buffer edge
}

}  // namespace

JSProxyEntry* jsb_find_proxy_in_table(JSObject* obj) { return proxiesByObject.find(obj); }

JSProxyEntry* jsb_find_proxy_by_native(const cocos2d::Ref* native) {
  if (!proxiesByNative || !native) return nullptr;
  JSProxyEntry* found = nullptr;
  HASH_FIND(hhNative, proxiesByNative, &native, sizeof(native), found);
  return found;
}

JSProxyEntry* jsb_bind_proxy(cocos2d::Ref* native, JSObject* obj) {
  if (!native || !obj) return nullptr;
  // One binding per native and per object: a stale one would be found first.
  if (JSProxyEntry* old = jsb_find_proxy_by_native(native)) removeRecord(old);
  if (JSProxyEntry* old = jsb_find_proxy_by_object(obj)) removeRecord(old);

  auto* e = new (std::nothrow) JSProxyEntry;
  if (!e) return nullptr;
  e->ptr = native;
  if (!e->obj.hold(obj) || !proxiesByObject.add(e)) {
    delete e;
    return nullptr;
  }
  jsb_hash_oom = false;
  HASH_ADD(hhNative, proxiesByNative, ptr, sizeof(e->ptr), e);
  if (jsb_hash_oom) {
    proxiesByObject.remove(e);
    delete e;
    return nullptr;
  }
  if (hasEntrySlot(obj)) JS::SetReservedSlot(obj, kJsbEntrySlot, JS::PrivateValue(e));
  return e;
}

void jsb_root_proxy(JSProxyEntry* entry, const char* name) {
  if (entry) entry->obj.rootInPlace(name);
}

JSProxyEntry* jsb_bind_and_root_proxy(cocos2d::Ref* native, JSObject* obj, const char* name) {
  JSProxyEntry* e = jsb_bind_proxy(native, obj);
  jsb_root_proxy(e, name);
  return e;
}

void jsb_unbind_proxy(JSProxyEntry* nativeRecord, JSProxyEntry* objectRecord) {
  if (nativeRecord) removeRecord(nativeRecord);
  if (objectRecord && objectRecord != nativeRecord) removeRecord(objectRecord);
}

void jsb_forget_native(const cocos2d::Ref* native) {
  if (JSProxyEntry* e = jsb_find_proxy_by_native(native)) removeRecord(e);
}

void jsb_unroot_all_proxies(JSContext*) {
  proxiesByObject.forEach([](JSProxyEntry* e) { removeRecord(e); });
}

size_t jsb_proxy_count() { return proxiesByObject.size(); }
