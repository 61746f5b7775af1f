// Hash tables keyed by a script object's address.
//
// The nursery moves young objects at every minor GC (compacting is off, so a
// tenured object never moves). A table keyed by address must therefore re-key
// the entries whose object was young when added. Each table keeps those on a
// short list, and the host's GC callbacks re-key every table after each
// nursery collection and each GC, so the cost follows the young keys only.
#pragma once

#include <js/HeapAPI.h>
#include <js/RootingAPI.h>

#include "host/held.h"

// A failed bucket allocation must fail the insertion, not end the process.
extern bool jsb_hash_oom;
#define HASH_NONFATAL_OOM 1
#define uthash_nonfatal_oom(elt) (jsb_hash_oom = true)
#include <uthash.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// Base of every entry: the key (held, not kept alive unless an entry roots
// it) and its place on the young list.
struct JSObjectKeyed {
  static constexpr uint32_t kNotYoung = UINT32_MAX;
  jsb::HeldObject obj;
  UT_hash_handle hh;
  uint32_t youngIndex = kNotYoung;
};

// Every live table is listed so the GC callbacks can reach it.
class JSMovingKeyTable {
 public:
  JSMovingKeyTable();
  virtual ~JSMovingKeyTable();
  JSMovingKeyTable(const JSMovingKeyTable&) = delete;
  JSMovingKeyTable& operator=(const JSMovingKeyTable&) = delete;
  virtual void rekeyMoved() = 0;

  // Called by the host's nursery and GC callbacks.
  static void rekeyAll();

 private:
  JSMovingKeyTable* next_ = nullptr;
  JSMovingKeyTable* prev_ = nullptr;
};

template <class Entry>
class JSObjectTable : public JSMovingKeyTable {
 public:
  ~JSObjectTable() override = default;

  // A small direct-mapped cache sits in front of the hash: a hit is the
  // entry whose key is obj. It is cleared where an entry it names goes and
  // whenever keys move, so it never answers otherwise than the table.
  Entry* find(JSObject* obj) const {
    if (!head_ || !obj) return nullptr;
    Entry*& cached = cache_[cacheIndex(obj)];
    if (cached && cached->obj.unbarrieredGet() == obj) return cached;
    Entry* found = nullptr;
    HASH_FIND(hh, head_, &obj, sizeof(JSObject*), found);
    if (found) cached = found;
    return found;
  }

  // The entry's obj must be held; the table does not own the entry. False
  // when the table could not grow (the entry is then not in the table).
  bool add(Entry* e) {
    jsb_hash_oom = false;
    HASH_ADD_KEYPTR(hh, head_, e->obj.keyAddress(), sizeof(JSObject*), e);
    if (jsb_hash_oom) return false;
    if (js::gc::IsInsideNursery(e->obj.unbarrieredGet())) {
      e->youngIndex = static_cast<uint32_t>(young_.size());
      young_.push_back(e);
    }
    return true;
  }

  void remove(Entry* e) {
    Entry*& cached = cache_[cacheIndex(e->obj.unbarrieredGet())];
    if (cached == e) cached = nullptr;
    HASH_DELETE(hh, head_, e);
    if (e->youngIndex != JSObjectKeyed::kNotYoung) {
      Entry* last = young_.back();
      young_[e->youngIndex] = last;
      last->youngIndex = e->youngIndex;
      young_.pop_back();
      e->youngIndex = JSObjectKeyed::kNotYoung;
    }
  }

  // Each entry in insertion order; f may remove the entry it is given.
  template <class F>
  void forEach(F&& f) {
    Entry *e, *tmp;
    HASH_ITER(hh, head_, e, tmp) { f(e); }
  }

  size_t size() const { return head_ ? HASH_COUNT(head_) : 0; }
  bool empty() const { return head_ == nullptr; }
  size_t youngCount() const { return young_.size(); }

  void rekeyMoved() override {
    if (young_.empty()) return;
    std::fill(std::begin(cache_), std::end(cache_), nullptr);
    std::vector<Entry*> stillYoung;
    for (Entry* e : young_) {
      e->youngIndex = JSObjectKeyed::kNotYoung;
      JSObject* key = e->obj.unbarrieredGet();
      unsigned hash;
      HASH_VALUE(&key, sizeof(JSObject*), hash);
      if (hash != e->hh.hashv) {
        // HASH_DELETE finds the bucket by the stored hash.
        HASH_DELETE(hh, head_, e);
        HASH_ADD_KEYPTR(hh, head_, e->obj.keyAddress(), sizeof(JSObject*), e);
      }
      if (key && js::gc::IsInsideNursery(key)) stillYoung.push_back(e);
    }
    young_.swap(stillYoung);
    for (size_t i = 0; i < young_.size(); ++i) young_[i]->youngIndex = static_cast<uint32_t>(i);
  }

 private:
  static constexpr unsigned kCacheBits = 8;
  static size_t cacheIndex(JSObject* obj) {
    return (reinterpret_cast<uintptr_t>(obj) * 0x9E3779B97F4A7C15ull) >> (64 - kCacheBits);
  }

  Entry* head_ = nullptr;
  std::vector<Entry*> young_;
  mutable Entry* cache_[size_t(1) << kCacheBits] = {};
};
