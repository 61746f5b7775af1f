/*
 * Keeps a process-wide map from demangled type name to record, with a second map in front that
 * answers repeated lookups by type_info address. A lookup by type tries the address, then the
 * name, and remembers the answer, so whatever changes the first map must empty the second.
 * Teardown queues the JSClasses and frees them in a later call.
 */
#include "host/class_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>


namespace {

// Together with equal_to<> this lets find take a string_view without building a std::string.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, JSClassRecord*, StringHash, std::equal_to<>> registry;
// Records by type_info address, misses included; emptied whenever the
// registry changes.
std::unordered_map<const std::type_info*, JSClassRecord*> byType;
// Classes of a runtime being shut down: freed once no object of them is left.
std::vector<JSClass*> retiredClasses;

}  // namespace

const std::string& jsb_type_name(const std::type_info& type) {
  // Keyed by type_index, which compares types rather than addresses. References handed out stay
  // valid as the map grows, since a rehash moves no element.
  static std::unordered_map<std::type_index, std::string> names;
  auto it = names.find(type);
  if (it != names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return names.emplace(type, std::move(name)).first->second;
}

JSClassRecord* jsb_class_registry_find(std::string_view key) {
  auto it = registry.find(key);
  return it == registry.end() ? nullptr : it->second;
}

JSClassRecord* jsb_class_registry_find(const std::type_info& type) {
  auto it = byType.find(&type);
  if (it != byType.end()) return it->second;
  JSClassRecord* record = jsb_class_registry_find(jsb_type_name(type));
  try {
    byType.emplace(&type, record);
  } catch (const std::bad_alloc&) {
    // Found again by name next time.
  }
  return record;
}

JSClassRecord* jsb_class_registry_insert(const std::string& key, JSClass* jsclass,
                                         JS::HandleObject proto, JS::HandleObject parentProto,
                                         bool* stored) {
  if (stored) *stored = false;
  if (JSClassRecord* existing = jsb_class_registry_find(key)) return existing;
  auto* record = new (std::nothrow) JSClassRecord;
  // Out of memory leaves *stored false, so jsclass stays the caller's.
  if (!record) return nullptr;
  record->jsclass = jsclass;
  record->proto.root(proto, "JSClassRecord prototype");
  record->parentProto.root(parentProto, "JSClassRecord parent prototype");
  registry.emplace(key, record);
  // A type looked up before its registration has null remembered, which would hide the new record.
  byType.clear();
  if (stored) *stored = true;
  return record;
}

void jsb_class_registry_retire(JSClass* jsclass) {
  if (jsclass) retiredClasses.push_back(jsclass);
}

void jsb_class_registry_release() {
  for (auto& [key, record] : registry) {
    retiredClasses.push_back(record->jsclass);
    delete record;  // its holders unroot while the context lives
  }
  registry.clear();
  byType.clear();
}

void jsb_class_registry_free_classes() {
  // Each class must come from the malloc family and be queued only once.
  for (JSClass* c : retiredClasses) std::free(c);
  retiredClasses.clear();
}

size_t jsb_class_registry_size() { return registry.size(); }
