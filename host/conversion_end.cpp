#include "host/conversion_end.h"

#include <js/ErrorReport.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "host/report.h"

namespace jsb {

namespace {

// A refusal is an Error like any reported message; its report names this
// format, whose name no script can give an error it makes or throws.
constexpr char kRefusalName[] = "MV_CONVERSION_REFUSED";
const JSErrorFormatString kRefusal = {kRefusalName, "{0}", 1, JSEXN_ERR};

const JSErrorFormatString* refusalFormat(void*, const unsigned) { return &kRefusal; }

}  // namespace

void raiseRefusal(JSContext* cx, const char* format, ...) {
  if (jsb_end_interrupt_stopped()) return;
  va_list args;
  va_start(args, format);
  const std::string message = jsb_vformat(format, args);
  va_end(args);
  JS_ReportErrorNumberUTF8(cx, refusalFormat, nullptr, 0, message.c_str());
}

bool conversionEndedByScript(JSContext* cx) {
  if (jsb_end_interrupt_stopped()) return true;
  if (!JS_IsExceptionPending(cx)) return false;
  JS::RootedValue pending(cx);
  if (!JS_GetPendingException(cx, &pending) || !pending.isObject()) return true;
  JS::RootedObject error(cx, &pending.toObject());
  JSErrorReport* report = JS_ErrorFromException(cx, error);
  // Making a script error's report can fail for memory, which drops the
  // error: it is put back, as the native's failure needs it.
  if (!JS_IsExceptionPending(cx)) JS_SetPendingException(cx, pending);
  return !report || report->errorMessageName != kRefusalName;
}

}  // namespace jsb
