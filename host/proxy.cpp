/*
 * Keeps each binding's record in two hash tables, with a shortcut on either side: a slot in the
 * script object, if its class has one, and a hint on the engine object. Binding takes a record
 * from a pool, enters both tables and then sets the shortcuts. Ending a binding goes through
 * removeRecord, which undoes all of this and returns the record to the pool.
 */
#include "host/proxy.h"

#include <new>
#include <vector>

namespace {

// Blocks of records; freed records are reused, and the blocks live as long
// as the process (reachable, so no leak checker counts them).
class RecordPool {
 public:
  void* take() {
    if (!free_) grow();
    if (!free_) return nullptr;
    Free* f = free_;
    free_ = f->next;
    return f;
  }
  void give(void* p) {
    auto* f = static_cast<Free*>(p);
    f->next = free_;
    free_ = f;
  }

 private:
  // A free record's own bytes hold the link to the next, so the free list needs no memory of its
  // own.
  union Free {
    Free* next;
    alignas(JSProxyEntry) unsigned char record[sizeof(JSProxyEntry)];
  };
  static constexpr size_t kPerBlock = 256;
  void grow() {
    auto* block = new (std::nothrow) Free[kPerBlock];
    if (!block) return;
    try {
      // Listed before any record is handed out, so a failed push can still delete the whole block.
      blocks_.push_back(block);
    } catch (const std::bad_alloc&) {
      delete[] block;
      return;
    }
    for (size_t i = 0; i < kPerBlock; ++i) give(&block[i]);
  }
  Free* free_ = nullptr;
  std::vector<Free*> blocks_;
};

RecordPool& recordPool() {
  static RecordPool* pool = new RecordPool;  // never destroyed: records may outlive statics
  return *pool;
}

JSObjectTable<JSProxyEntry> proxiesByObject;
// Engine objects keep their address, so this table needs no re-keying.
JSProxyEntry* proxiesByNative = nullptr;

bool hasEntrySlot(JSObject* obj) { return JS::GetClass(obj)->flags & kJsbClassFlag; }

void removeRecord(JSProxyEntry* e) {
  if (JSObject* obj = e->obj.get(); obj && hasEntrySlot(obj)) {
    JS::SetReservedSlot(obj, kJsbEntrySlot, JS::UndefinedValue());
  }
  if (e->ptr->scriptBindingHint() == e) e->ptr->setScriptBindingHint(nullptr);
  // Removal reads the key and hash links inside the entry, so the delete must come last.
  proxiesByObject.remove(e);
  HASH_DELETE(hhNative, proxiesByNative, e);
  delete e;  // its holder unroots the object and drops any store-buffer edge
}

}  // namespace

JSProxyEntry* jsb_find_proxy_in_table(JSObject* obj) { return proxiesByObject.find(obj); }

// Being noexcept, a null from the pool makes the new expression yield null without running the
// constructor.
void* JSProxyEntry::operator new(size_t, const std::nothrow_t&) noexcept {
  return recordPool().take();
}

void JSProxyEntry::operator delete(void* p) noexcept {
  if (p) recordPool().give(p);
}

JSProxyEntry* jsb_find_proxy_in_native_table(const cocos2d::Ref* native) {
  if (!proxiesByNative || !native) return nullptr;
  JSProxyEntry* found = nullptr;
  HASH_FIND(hhNative, proxiesByNative, &native, sizeof(native), found);
  return found;
}

JSProxyEntry* jsb_bind_proxy(cocos2d::Ref* native, JSObject* obj) {
  if (!native || !obj) return nullptr;
  // One binding per native and per object: a stale one would be found first.
  if (JSProxyEntry* old = jsb_find_proxy_by_native(native)) removeRecord(old);
  // With A bound to X and B to Y, binding A to Y drops both records, leaving X and B unbound.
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
  // Nothing can fail from here on, so neither shortcut is left pointing to a freed record.
  if (hasEntrySlot(obj)) JS::SetReservedSlot(obj, kJsbEntrySlot, JS::PrivateValue(e));
  native->setScriptBindingHint(e);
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
  // The same record given twice must be freed only once.
  if (objectRecord && objectRecord != nativeRecord) removeRecord(objectRecord);
}

void jsb_forget_native(const cocos2d::Ref* native) {
  if (JSProxyEntry* e = jsb_find_proxy_by_native(native)) removeRecord(e);
}

void jsb_unroot_all_proxies(JSContext*) {
  proxiesByObject.forEach([](JSProxyEntry* e) { removeRecord(e); });
}

size_t jsb_proxy_count() { return proxiesByObject.size(); }
