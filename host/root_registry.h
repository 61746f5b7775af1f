// Named roots: a JS::Heap slot registered with its name, traced by one
// tracer. Roots sit in one array and are removed by the index add gave, so a
// root costs no allocation of its own and a collection walks memory in
// order. Only holders (host/held.h) add and remove roots; the registry of
// the running runtime is also what tests and __jsc__.dumpRoot read.
#pragma once

#include <js/RootingAPI.h>
#include <js/TracingAPI.h>
#include <jsapi.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RootRegistry {
 public:
  explicit RootRegistry(JSContext* cx);
  // Must run before JS_DestroyContext: empties every slot still rooted, so
  // no holder keeps a pointer into the dying heap.
  ~RootRegistry();
  RootRegistry(const RootRegistry&) = delete;
  RootRegistry& operator=(const RootRegistry&) = delete;

  static constexpr uint32_t kNone = UINT32_MAX;

  // A slot must keep its address while registered. A null name is an
  // unnamed root; a name must outlive the root (string literals). The root's
  // index, or kNone when memory ran out.
  uint32_t add(JS::Heap<JSObject*>* slot, const char* name);
  uint32_t add(JS::Heap<JS::Value>* slot, const char* name);
  // Removes the root add returned.
  void remove(uint32_t index);
  size_t size() const { return live_; }
  // How many roots carry this name (tests and diagnostics).
  size_t countNamed(const char* name) const;
  // How many roots carry each name, unnamed ones under "(unnamed)".
  std::map<std::string, size_t> countsByName() const;
  void dump(FILE* out) const;

 private:
  enum class Kind { Object, Value };
  struct Entry {
    void* slot;  // null: a free place
    const char* name;
    Kind kind;
  };
  uint32_t add(void* slot, const char* name, Kind kind);
  static void trace(JSTracer* trc, void* data);

  JSContext* cx_;
  std::vector<Entry> roots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

// The registry of the running runtime; null while no runtime runs.
RootRegistry* jsb_root_registry();
