// Named roots: a JS::Heap slot registered by address, traced by one tracer.
// Only holders (host/held.h) add and remove roots; the registry of the
// running runtime is also what tests and __jsc__.dumpRoot read.
#pragma once

#include <js/RootingAPI.h>
#include <js/TracingAPI.h>
#include <jsapi.h>

#include <cstdio>
#include <unordered_map>

class RootRegistry {
 public:
  explicit RootRegistry(JSContext* cx);
  // Must run before JS_DestroyContext: empties every slot still rooted, so
  // no holder keeps a pointer into the dying heap.
  ~RootRegistry();
  RootRegistry(const RootRegistry&) = delete;
  RootRegistry& operator=(const RootRegistry&) = delete;

  // A slot must keep its address while registered. A null name is an
  // unnamed root; a name must outlive the root (string literals).
  bool add(JS::Heap<JSObject*>* slot, const char* name);
  bool add(JS::Heap<JS::Value>* slot, const char* name);
  // True when the slot was registered.
  bool remove(void* slot);
  bool contains(const void* slot) const { return roots_.count(const_cast<void*>(slot)) != 0; }
  size_t size() const { return roots_.size(); }
  // How many roots carry this name (tests and diagnostics).
  size_t countNamed(const char* name) const;
  void dump(FILE* out) const;

 private:
  enum class Kind { Object, Value };
  struct Entry {
    Kind kind;
    const char* name;
  };
  static void trace(JSTracer* trc, void* data);

  JSContext* cx_;
  std::unordered_map<void*, Entry> roots_;
};

// The registry of the running runtime; null while no runtime runs.
RootRegistry* jsb_root_registry();
