// The script object an engine-side delegate or data source calls. A plain
// object lives only through the holder: it is rooted under the holder's
// name. One bound to an engine object is kept alive by its binding and so
// is not rooted by name; the holder may still call it after that native
// has gone, so it takes an unnamed root for as long as it refers to it.
#pragma once

#include <jsapi.h>

#include "host/held.h"
#include "host/proxy.h"

namespace jsb {

// Holds obj in held as above; null empties held.
inline void holdDelegate(HeldObject& held, JSObject* obj, const char* rootName) {
  if (!obj) {
    held.reset();
    return;
  }
  JSProxyEntry* entry = jsb_find_proxy_by_object(obj);
  held.root(obj, entry && entry->ptr ? nullptr : rootName);
}

}  // namespace jsb
