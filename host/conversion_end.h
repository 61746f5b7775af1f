// How a conversion that failed ended: the value only did not convert, or
// something ended the native with it (script the conversion ran threw, the
// conversion refused the value with its own message, or the end stopped the
// script). Natives and conversions on every floor ask here.
#pragma once

#include <jsapi.h>

#include <cstdint>
#include <string>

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

// ---- lists a native takes
// A value of such a list that is not taken is never skipped: the list is
// refused, naming it. The refusal is raised where the value is read, which
// may not know the native; the native's report of its wrong arguments
// (kit/site.h) then names itself before it, so every list-taking native,
// generated or hand-written, refuses a list in one form.

// Where the value stands: an argument among several the native takes as a
// list, or an element of a list given as one value.
enum class ListedAt { Argument, ListElement };

// Raises the refusal of the value at i (counted from 0) that is no
// `wanted` ("cc.MenuItem", "string"): "Error processing arguments:
// element <i> of the list is not a <wanted>" ("argument <i + 1> is not
// ..."), or, for an object with no engine object behind it, "Invalid Native
// Object: element <i> of the list". Marked as a refusal (above); nothing
// once the end's stop is due.
void raiseUnlisted(JSContext* cx, ListedAt at, uint32_t i, bool unbound, const char* wanted);

// Whether the pending exception is such a refusal.
bool unlistedPending(JSContext* cx);
// The pending refusal's text, taken: nothing is pending after it. False,
// leaving the exception, when none is pending.
bool takeUnlisted(JSContext* cx, std::string* text);

}  // namespace jsb
