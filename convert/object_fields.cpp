// Value objects made from one template per layout and runtime.
#include "convert/object_fields.h"

#include <js/String.h>
#include <jsfriendapi.h>

#include <new>

#include "host/held.h"

namespace jsb::detail {

// What one layout has made in a runtime. The ids are made with the template
// and pinned, so they are valid (and never move) while the template reads
// as held: the holder empties when its runtime ends.
struct LayoutCache {
  HeldObject layout;
  JS::Realm* realm = nullptr;   // compared only: the template serves its own realm
  jsid ids[kMaxLayoutNames];
};

namespace {

// Objects copy the template's properties with its attributes.
constexpr unsigned kValueAttrs = JSPROP_ENUMERATE | JSPROP_PERMANENT;

// A plain object of the current realm with the names defined in order; the
// ids are left in ids. The copy wants a template without allocation
// metadata: the host sets no metadata builder, so a plain object is one.
JSObject* makeTemplate(JSContext* cx, const char* const* names, size_t count, jsid* ids) {
  JS::RootedObject layout(cx, JS_NewPlainObject(cx));
  if (!layout) return nullptr;
  JS::RootedId id(cx);
  for (size_t i = 0; i < count; ++i) {
    JSString* name = JS_AtomizeAndPinString(cx, names[i]);
    if (!name) return nullptr;
    ids[i] = JS::PropertyKey::fromPinnedString(name);
    id = ids[i];
    if (!JS_DefinePropertyById(cx, layout, id, JS::UndefinedHandleValue, kValueAttrs)) return nullptr;
  }
  return layout;
}

}  // namespace

JS::Value makeLaidOut(JSContext* cx, const char* const* names, size_t count, LayoutCache*& cache,
                      const JS::Value* values) {
  if (!cache) {
    // Once per layout for the whole process; never freed, so nothing runs
    // at exit against an ended runtime.
    cache = new (std::nothrow) LayoutCache;
    if (!cache) {
      JS_ReportOutOfMemory(cx);
      return JS::NullValue();
    }
  }
  JS::Realm* realm = js::GetContextRealm(cx);
  JS::RootedObject layout(cx);
  if (cache->realm == realm) layout = cache->layout.get();
  if (!layout) {
    // The ids are rewritten below: nothing made with the old ones is kept.
    cache->layout.reset();
    layout = makeTemplate(cx, names, count, cache->ids);
    if (!layout) return JS::NullValue();
    // Without a running host (or a root) the template serves this call only.
    if (cache->layout.root(layout, "value object template")) cache->realm = realm;
  }

  JS::RootedObject obj(cx, JS_NewPlainObject(cx));
  if (!obj || !JS_InitializePropertiesFromCompatibleNativeObject(cx, obj, layout)) return JS::NullValue();
  JS::RootedValue value(cx);
  for (size_t i = 0; i < count; ++i) {
    value = values[i];
    if (!JS_SetPropertyById(cx, obj, JS::HandleId::fromMarkedLocation(&cache->ids[i]), value)) {
      return JS::NullValue();
    }
  }
  return JS::ObjectValue(*obj);
}

}  // namespace jsb::detail
