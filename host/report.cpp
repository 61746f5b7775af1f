#include "host/report.h"

#include <js/ErrorReport.h>
#include <js/Exception.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Log.h"
#include "common/mv_env.h"
#include "host/end_interrupt.h"
#include "shown.h"

namespace {

constexpr size_t kLogBufferSize = 16385;
char* logBuffer = nullptr;
// A format's text before it is shown: as much as the buffer keeps and the 3
// bytes past it, so a character across the limit stays whole and the line
// ends before it. Shown text is never shorter, so no more is needed.
constexpr size_t kFormattedSize = kLogBufferSize + 3;
char* formatted = nullptr;

bool mirrorScriptLog() {
  static const bool on = mv::env("MARROWVALE_SCRIPT_LOG") == "1";
  return on;
}

bool haveBuffers() {
  if (!logBuffer) logBuffer = static_cast<char*>(std::calloc(kLogBufferSize, 1));
  if (!formatted) formatted = static_cast<char*>(std::calloc(kFormattedSize, 1));
  return logBuffer && formatted;
}

// text as mv::shownText shows it, so nothing in it starts a line, cut before
// what does not fit; with lineEnd, the host's own line end after it, which
// the cut leaves in place.
void keep(std::string_view text, bool lineEnd) {
  const size_t room = kLogBufferSize - 1 - (lineEnd ? 1 : 0);
  size_t length = mv::shownTextInto(text, logBuffer, room);
  if (lineEnd) logBuffer[length++] = '\n';
  logBuffer[length] = '\0';
  // The mirror is a line of the one writer, which shows the text as kept.
  if (mirrorScriptLog()) mv::writeShownLine(stderr, "script: ", text, room);
}

}  // namespace

std::string jsb_vformat(const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

void jsb_log_format(const char* format, ...) {
  if (!haveBuffers()) return;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(formatted, kFormattedSize, format, args);
  va_end(args);
  size_t length = n < 0 ? 0 : std::min(static_cast<size_t>(n), kFormattedSize - 1);
  // A format's own last newline (a report's) ends the line; any other is
  // text and shows escaped.
  const size_t formatLength = std::strlen(format);
  const bool lineEnd = formatLength > 0 && format[formatLength - 1] == '\n';
  if (lineEnd && n >= 0 && length == static_cast<size_t>(n)) --length;
  keep(std::string_view(formatted, length), lineEnd);
}

void jsb_log_line(std::string_view text) {
  if (haveBuffers()) keep(text, false);
}

size_t jsb_log_capacity() { return kLogBufferSize - 1; }

const char* jsb_log_text() { return logBuffer ? logBuffer : ""; }

void jsb_log_free() {
  std::free(logBuffer);
  logBuffer = nullptr;
  std::free(formatted);
  formatted = nullptr;
}

void jsb_report_script_error(JSContext*, const char* message, JSErrorReport* report) {
  const char* file = report && report->filename ? report->filename : "<no filename=\"filename\">";
  jsb_log_format("%s:%u:%s\n", file, report ? report->lineno : 0u, message ? message : "");
}

namespace {

unsigned long reportedExceptions = 0;

}  // namespace

unsigned long jsb_reported_exceptions() { return reportedExceptions; }

bool jsb_report_pending_exception(JSContext* cx, const char* place) {
  if (!cx || !JS_IsExceptionPending(cx)) return false;
  JS::ExceptionStack stack(cx);
  if (!JS::StealPendingExceptionStack(cx, &stack)) {
    JS_ClearPendingException(cx);
    return false;
  }
  // NoSideEffects: reporting never runs script (a thrown object's toString).
  JS::ErrorReportBuilder builder(cx);
  if (!builder.init(cx, stack, JS::ErrorReportBuilder::NoSideEffects)) {
    JS_ClearPendingException(cx);
    return false;
  }
  // No script frame located it (a callback that is no function, a native
  // callee): the place, when given, says where.
  if (place && (!builder.report() || !builder.report()->filename)) {
    jsb_log_format("%s: %s\n", place, builder.toStringResult().c_str());
  } else {
    jsb_report_script_error(cx, builder.toStringResult().c_str(), builder.report());
  }
  ++reportedExceptions;
  return true;
}

void jsb_report_logged(JSContext* cx, const char* file, int line, const char* function,
                       const char* format, ...) {
  // A failure the end's stop caused is that stop: no lines, nothing raised.
  if (jsb_end_interrupt_stopped()) return;
  va_list args;
  va_start(args, format);
  const std::string message = jsb_vformat(format, args);
  va_end(args);
  cocos2d::log("jsb: ERROR: File %s: Line: %d, Function: %s", file, line, function);
  cocos2d::logLine(message);
  if (cx && !JS_IsExceptionPending(cx)) JS_ReportErrorUTF8(cx, "%s", message.c_str());
}

namespace {

// The one note: natives run on the main thread only.
char silentNative[192] = "";
bool silentReasonReported = false;
bool silentReported = false;

bool noteEnd(const char* native, const char* detail, bool reasonReported) {
  if (detail) std::snprintf(silentNative, sizeof silentNative, "%s (%s)", native, detail);
  else std::snprintf(silentNative, sizeof silentNative, "%s", native);
  silentReasonReported = reasonReported;
  silentReported = false;
  return false;
}

}  // namespace

bool jsb_fail_silently(const char* native, const char* detail) { return noteEnd(native, detail, false); }

bool jsb_fail_after_report(const char* native, const char* detail) { return noteEnd(native, detail, true); }

void jsb_silent_end_clear() {
  silentNative[0] = '\0';
  silentReasonReported = false;
  silentReported = false;
}

void jsb_report_silent_end(JSContext* cx, bool ok, const char* where) {
  // A native that gave up because the end stopped its script is not to blame.
  if (ok || silentReported || !silentNative[0] || jsb_end_interrupt_stopped()) return;
  if (cx && JS_IsExceptionPending(cx)) {
    // The run ended by a throw; a note from a script it ran and survived is stale.
    jsb_silent_end_clear();
    return;
  }
  cocos2d::log("%s: the script was ended by %s, which %s", where ? where : "", silentNative,
               silentReasonReported ? "failed for the script error reported above"
                                    : "fails without a message");
  silentReported = true;
}

const char* jsb_silent_end_native() { return silentNative; }
