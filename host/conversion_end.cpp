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
// A list's refusal: its native's report takes its text.
constexpr char kUnlistedName[] = "MV_LIST_REFUSED";
const JSErrorFormatString kUnlisted = {kUnlistedName, "{0}", 1, JSEXN_ERR};

const JSErrorFormatString* refusalFormat(void*, const unsigned) { return &kRefusal; }
const JSErrorFormatString* unlistedFormat(void*, const unsigned) { return &kUnlisted; }

// The format name of the pending exception's report: null when nothing is
// pending or it is no error with a report. The exception stays pending.
const char* pendingErrorName(JSContext* cx, JSErrorReport** out = nullptr) {
  if (!JS_IsExceptionPending(cx)) return nullptr;
  JS::RootedValue pending(cx);
  if (!JS_GetPendingException(cx, &pending) || !pending.isObject()) return nullptr;
  JS::RootedObject error(cx, &pending.toObject());
  JSErrorReport* report = JS_ErrorFromException(cx, error);
  // Making a script error's report can fail for memory, which drops the
  // error: it is put back, as the native's failure needs it.
  if (!JS_IsExceptionPending(cx)) JS_SetPendingException(cx, pending);
  if (out) *out = report;
  return report ? report->errorMessageName : nullptr;
}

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
  const char* name = pendingErrorName(cx);
  return name != kRefusalName && name != kUnlistedName;
}

void raiseUnlisted(JSContext* cx, ListedAt at, uint32_t i, bool unbound, const char* wanted) {
  if (jsb_end_interrupt_stopped()) return;
  const std::string place = at == ListedAt::Argument ? "argument " + std::to_string(uint64_t(i) + 1)
                                                     : "element " + std::to_string(i) + " of the list";
  const std::string text = unbound ? "Invalid Native Object: " + place
                                   : "Error processing arguments: " + place + " is not a " + wanted;
  JS_ReportErrorNumberUTF8(cx, unlistedFormat, nullptr, 0, text.c_str());
}

bool unlistedPending(JSContext* cx) { return pendingErrorName(cx) == kUnlistedName; }

bool takeUnlisted(JSContext* cx, std::string* text) {
  JSErrorReport* report = nullptr;
  if (pendingErrorName(cx, &report) != kUnlistedName) return false;
  *text = report->message() ? report->message().c_str() : "";
  JS_ClearPendingException(cx);
  return true;
}

}  // namespace jsb
