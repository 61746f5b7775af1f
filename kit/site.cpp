// The store's message forms; the other helpers of site.h are defined with
// hand_native.h's.
#include "kit/site.h"

namespace jsb {

bool reportNotSaved(JSContext* cx, const Site& site, const char* reason) {
  JS_ReportErrorUTF8(cx, "%s: could not save: %s", site.prefix(), reason);
  return false;
}

bool reportNotRead(JSContext* cx, const Site& site, const char* reason) {
  JS_ReportErrorUTF8(cx, "%s: could not read: %s", site.prefix(), reason);
  return false;
}

}  // namespace jsb
