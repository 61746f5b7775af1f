// What every floor may ask of the running runtime without reaching the host
// object itself (which getInstance would make).
#pragma once

#include <jsapi.h>

namespace jsb {

// The generation of the running runtime; 0 while none runs.
unsigned runningGeneration();
// The running runtime's context; null while none runs.
JSContext* runningContext();

}  // namespace jsb
