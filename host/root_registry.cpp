/*
 * Keeps a table of script-heap slots owned elsewhere and has the collector trace them as roots.
 * Adding stores a slot's address in a freed place or a new one and returns its index; removing
 * clears the place and queues the index for reuse. A null slot marks a free place, which every
 * walk over the table skips. The jsb functions at the end forward to the running runtime's
 * registry and do nothing without one.
 */
#include "host/root_registry.h"

#include <cstring>
#include <new>

#include "host/scripting_core.h"

RootRegistry::RootRegistry(JSContext* cx) : cx_(cx) {
  JS_AddExtraGCRootsTracer(cx_, &RootRegistry::trace, this);
}

RootRegistry::~RootRegistry() {
  for (Entry& e : roots_) {
    if (!e.slot) continue;
    if (e.kind == Kind::Object) {
      *static_cast<JS::Heap<JSObject*>*>(e.slot) = nullptr;
    } else {
      *static_cast<JS::Heap<JS::Value>*>(e.slot) = JS::UndefinedValue();
    }
  }
  JS_RemoveExtraGCRootsTracer(cx_, &RootRegistry::trace, this);
}

uint32_t RootRegistry::add(void* slot, const char* name, Kind kind) {
  try {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
      roots_[index] = Entry{slot, name, kind};
    } else {
      // kNone is the failure answer, so no real index may reach it.
      if (roots_.size() >= kNone) return kNone;
      index = static_cast<uint32_t>(roots_.size());
      roots_.push_back(Entry{slot, name, kind});
    }
    ++live_;
    return index;
  } catch (const std::bad_alloc&) {
    return kNone;
  }
}

uint32_t RootRegistry::add(JS::Heap<JSObject*>* slot, const char* name) {
  return add(slot, name, Kind::Object);
}

uint32_t RootRegistry::add(JS::Heap<JS::Value>* slot, const char* name) {
  return add(slot, name, Kind::Value);
}

void RootRegistry::remove(uint32_t index) {
  // kNone is never below the size, so passing on a failed add's index does nothing. A removed
  // index must not be used again: after remove(2) the next add may hand 2 to another slot.
  if (index >= roots_.size() || !roots_[index].slot) return;
  roots_[index].slot = nullptr;
  --live_;
  try {
    free_.push_back(index);
  } catch (const std::bad_alloc&) {
    // The place stays unused; the registry is still right.
  }
}

size_t RootRegistry::countNamed(const char* name) const {
  size_t n = 0;
  for (const Entry& e : roots_) {
    // The pointer test also matches null with null, so countNamed(nullptr) counts the unnamed
    // roots.
    if (e.slot && (e.name == name || (e.name && name && std::strcmp(e.name, name) == 0))) ++n;
  }
  return n;
}

namespace {

const char* shownRootName(const char* name) { return name ? name : "(unnamed)"; }

}  // namespace

std::map<std::string, size_t> RootRegistry::countsByName() const {
  std::map<std::string, size_t> counts;
  for (const Entry& e : roots_) {
    if (e.slot) ++counts[shownRootName(e.name)];
  }
  return counts;
}

void RootRegistry::dump(FILE* out) const {
  for (const Entry& e : roots_) {
    if (!e.slot) continue;
    std::fprintf(out, "root %s (%s)\n", shownRootName(e.name), e.kind == Kind::Object ? "object" : "value");
  }
}

void RootRegistry::trace(JSTracer* trc, void* data) {
  auto* self = static_cast<RootRegistry*>(data);
  // A minor collection moves young objects, and TraceEdge then writes the new address back into
  // the slot.
  for (Entry& e : self->roots_) {
    if (!e.slot) continue;
    const char* name = e.name ? e.name : "unnamed root";
    if (e.kind == Kind::Object) {
      JS::TraceEdge(trc, static_cast<JS::Heap<JSObject*>*>(e.slot), name);
    } else {
      JS::TraceEdge(trc, static_cast<JS::Heap<JS::Value>*>(e.slot), name);
    }
  }
}

namespace jsb {

uint32_t addRoot(JS::Heap<JSObject*>* slot, const char* name) {
  RootRegistry* roots = jsb_root_registry();
  return roots ? roots->add(slot, name) : RootRegistry::kNone;
}

uint32_t addRoot(JS::Heap<JS::Value>* slot, const char* name) {
  RootRegistry* roots = jsb_root_registry();
  return roots ? roots->add(slot, name) : RootRegistry::kNone;
}

void removeRoot(uint32_t index) {
  if (RootRegistry* roots = jsb_root_registry()) roots->remove(index);
}

}  // namespace jsb
