// How a conversion that failed ended: the value only did not convert, or
// something ended the native with it (script the conversion ran threw, the
// conversion refused the value with its own message, or the end stopped the
// script). Natives and conversions on every floor ask here.
#pragma once

#include <jsapi.h>

#include "host/end_interrupt.h"

namespace jsb {

// After a conversion failed: true when that ends the native, because an
// exception is pending (script it ran threw, or it raised its own message)
// or the end stopped it; false when the value only did not convert, which a
// native may read as a missing one. Also the guard before a further
// conversion: none runs script under a pending exception or after the stop.
inline bool conversionEnded(JSContext* cx) {
  return JS_IsExceptionPending(cx) || jsb_end_interrupt_stopped();
}

// A conversion's own message about a value it does not take ("array length
// error: 3, was expecting 16"), raised as the script's error; nothing once
// the end's stop is due. It is marked as a refusal, which a native choosing
// among several signatures replaces with its count message, as for any
// value no signature takes.
void raiseRefusal(JSContext* cx, const char* format, ...) __attribute__((format(printf, 2, 3)));

// After a conversion failed: true when script ended it, so the native ends
// with it: script the conversion ran threw (a getter, valueOf or proxy
// trap; the exception, or the engine's out of memory, is pending) or the
// end stopped the script. False when the value only did not convert or the
// conversion refused it (above).
bool conversionEndedByScript(JSContext* cx);

}  // namespace jsb
