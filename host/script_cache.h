// The compiled-script cache: one compile per file and runtime.
#pragma once

#include <jsapi.h>

// Starts tracing the cache for a new context.
void jsb_script_cache_attach(JSContext* cx);
// Empties the cache and stops tracing it (before the context is destroyed).
void jsb_script_cache_release(JSContext* cx);
