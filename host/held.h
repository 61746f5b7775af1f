// One holder of a script value that C++ keeps.
//
// A Held is empty, or holds a value stamped with the runtime it was made in,
// in one of three ways:
//   root(v, name)  keeps v alive by itself, rooted under name in the root
//                  registry (callbacks, delegates, prototypes, bindings);
//   hold(v)        does not keep v alive: a key of a table that moves with
//                  its object, or a value an owner traces (trace below);
//   rootInPlace    roots the value already held (a key that must live).
// The root registry empties every rooted slot before its context dies, and
// a holder of an ended runtime neither reads, calls nor unroots: get() is
// empty and destruction only forgets the slot. So a holder is safe to
// destroy on any path, before or after a restart, on any floor.
#pragma once

#include <js/RootingAPI.h>
#include <js/TracingAPI.h>
#include <jsapi.h>

#include <cstdint>

#include "host/running.h"

namespace jsb {

// A root in the running runtime's registry: its index, or kNoRoot.
constexpr uint32_t kNoRoot = UINT32_MAX;
uint32_t addRoot(JS::Heap<JSObject*>* slot, const char* name);
uint32_t addRoot(JS::Heap<JS::Value>* slot, const char* name);
void removeRoot(uint32_t index);

template <class T>
struct HeldEmpty;
template <>
struct HeldEmpty<JSObject*> {
  static JSObject* value() { return nullptr; }
};
template <>
struct HeldEmpty<JS::Value> {
  static JS::Value value() { return JS::UndefinedValue(); }
};

// Whether a read of a held value needs its barrier now. The barrier marks
// what is read while an incremental collection marks; at any other time it
// only unmarks gray things, and nothing is ever gray here (the host traces
// no gray roots). Anything that may collect makes the answer stale.
inline bool readBarrierNeeded(JSContext* cx) { return JS::IsIncrementalBarrierNeeded(cx); }

template <class T>
class Held {
 public:
  Held() = default;
  ~Held() { reset(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  // Keeps value alive under name (null: an unnamed root) until reset. False
  // (and empty) when no runtime runs or the root could not be added.
  bool root(const T& value, const char* name) {
    if (hold(value) && rootInPlace(name)) return true;
    // A value held but not rooted would be read after the collector freed it.
    reset();
    return false;
  }
  bool rootInPlace(const char* name) {
    if (!isLive()) return false;
    if (root_ == kNoRoot) root_ = addRoot(&slot_, name);
    return root_ != kNoRoot;
  }
  // Holds value without keeping it alive. False (and empty) when no runtime runs.
  bool hold(const T& value) {
    reset();
    generation_ = runningGeneration();
    if (!generation_) return false;
    slot_ = value;
    return true;
  }
  // For an owner that traces its holders.
  void trace(JSTracer* trc, const char* name) {
    if (isLive()) JS::TraceEdge(trc, &slot_, name);
  }
  // Empty again, unrooted.
  void reset() {
    if (!generation_) return;
    if (isLive()) {
      if (root_ != kNoRoot) removeRoot(root_);
      slot_ = HeldEmpty<T>::value();
    } else {
      // The runtime it was made in is gone, and with it the store buffer
      // that the slot's barrier would touch.
      slot_.unbarrieredSet(HeldEmpty<T>::value());
    }
    root_ = kNoRoot;
    generation_ = 0;
  }

  T get() const { return get(true); }
  // get() for a loop over many holders with nothing collecting between the
  // reads: the read barrier runs only when `barrier` (readBarrierNeeded) says.
  T get(bool barrier) const {
    if (!isLive()) return HeldEmpty<T>::value();
    return barrier ? slot_.get() : slot_.unbarrieredGet();
  }
  operator T() const { return get(); }
  // Without a read barrier: for hashing and re-keying moved keys.
  T unbarrieredGet() const { return slot_.unbarrieredGet(); }
  // The bytes of the held pointer, for tables keyed by it.
  const void* keyAddress() const { return &slot_; }
  // Made in the running runtime.
  bool isLive() const { return generation_ != 0 && generation_ == runningGeneration(); }
  bool isRooted() const { return root_ != kNoRoot && isLive(); }

 private:
  JS::Heap<T> slot_;
  unsigned generation_ = 0;
  uint32_t root_ = kNoRoot;  // its place in the registry of its runtime
};

using HeldObject = Held<JSObject*>;
using HeldValue = Held<JS::Value>;

}  // namespace jsb
