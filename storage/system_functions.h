// sys.localStorage: script access to the key/value store in "jsb.sqlite"
// under the writable path.
#pragma once

#include <jsapi.h>

// Makes sys and sys.localStorage anew and opens the store. Runs at every
// runtime start, after the core registrars; runtime shutdown closes the store.
void js_system_register(JSContext* cx, JS::HandleObject global);

bool JSB_localStorageGetItem(JSContext* cx, unsigned argc, JS::Value* vp);
bool JSB_localStorageRemoveItem(JSContext* cx, unsigned argc, JS::Value* vp);
bool JSB_localStorageSetItem(JSContext* cx, unsigned argc, JS::Value* vp);
