// What every floor may ask of the running runtime without reaching the host
// object itself (which getInstance would make).
#pragma once

#include <jsapi.h>

namespace jsb {

// Set by the host at every runtime start and shutdown: holders read them on
// every access, so they are plain variables, not calls.
extern unsigned gRunningGeneration;
extern JSContext* gRunningContext;

// The generation of the running runtime; 0 while none runs.
inline unsigned runningGeneration() { return gRunningGeneration; }
// The running runtime's context; null while none runs.
inline JSContext* runningContext() { return gRunningContext; }

}  // namespace jsb
