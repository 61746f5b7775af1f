#include "host/root_registry.h"

#include <cstring>

#include "host/scripting_core.h"

RootRegistry::RootRegistry(JSContext* cx) : cx_(cx) {
  JS_AddExtraGCRootsTracer(cx_, &RootRegistry::trace, this);
}

RootRegistry::~RootRegistry() {
  for (auto& [slot, e] : roots_) {
    if (e.kind == Kind::Object) {
      *static_cast<JS::Heap<JSObject*>*>(slot) = nullptr;
    } else {
      *static_cast<JS::Heap<JS::Value>*>(slot) = JS::UndefinedValue();
    }
  }
  JS_RemoveExtraGCRootsTracer(cx_, &RootRegistry::trace, this);
}

bool RootRegistry::add(JS::Heap<JSObject*>* slot, const char* name) {
  return roots_.insert_or_assign(slot, Entry{Kind::Object, name}).second;
}

bool RootRegistry::add(JS::Heap<JS::Value>* slot, const char* name) {
  return roots_.insert_or_assign(slot, Entry{Kind::Value, name}).second;
}

bool RootRegistry::remove(void* slot) { return roots_.erase(slot) != 0; }

size_t RootRegistry::countNamed(const char* name) const {
  size_t n = 0;
  for (const auto& [slot, e] : roots_) {
    if (e.name == name || (e.name && name && std::strcmp(e.name, name) == 0)) ++n;
  }
  return n;
}

void RootRegistry::dump(FILE* out) const {
  for (const auto& [slot, e] : roots_) {
    std::fprintf(out, "root %s (%s)\n", e.name ? e.name : "(unnamed)",
                 e.kind == Kind::Object ? "object" : "value");
  }
}

void RootRegistry::trace(JSTracer* trc, void* data) {
  auto* self = static_cast<RootRegistry*>(data);
  for (auto& [slot, e] : self->roots_) {
    const char* name = e.name ? e.name : "unnamed root";
    if (e.kind == Kind::Object) {
      JS::TraceEdge(trc, static_cast<JS::Heap<JSObject*>*>(slot), name);
    } else {
      JS::TraceEdge(trc, static_cast<JS::Heap<JS::Value>*>(slot), name);
    }
  }
}

namespace jsb {

unsigned runningGeneration() {
  ScriptingCore* core = ScriptingCore::peekInstance();
  return core && core->isRunning() ? core->generation() : 0;
}

JSContext* runningContext() {
  ScriptingCore* core = ScriptingCore::peekInstance();
  return core ? core->getGlobalContext() : nullptr;
}

bool addRoot(JS::Heap<JSObject*>* slot, const char* name) {
  RootRegistry* roots = jsb_root_registry();
  return roots && roots->add(slot, name);
}

bool addRoot(JS::Heap<JS::Value>* slot, const char* name) {
  RootRegistry* roots = jsb_root_registry();
  return roots && roots->add(slot, name);
}

void removeRoot(void* slot) {
  if (RootRegistry* roots = jsb_root_registry()) roots->remove(slot);
}

}  // namespace jsb
