// The host's log formatting and error reports.
#pragma once

#include <jsapi.h>

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

// The whole text of a printf format and its arguments, however long.
std::string jsb_vformat(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// Formats into the host's one reused 16,385-byte buffer, always terminated.
// The text is kept as mv::shownText shows it, so no argument starts a line:
// only a format's own last newline (a report's) stays one. A longer text is
// cut before the first character or escape that does not fit, the line end
// kept. The text reaches no output unless MARROWVALE_SCRIPT_LOG=1 mirrors it
// to standard error as "script: <text>".
void jsb_log_format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A script's text into the same buffer, whole (a NUL shows as \u0000), shown
// and cut as jsb_log_format keeps text.
void jsb_log_line(std::string_view text);
// How many bytes of a line the log keeps; the rest is cut.
size_t jsb_log_capacity();
// The buffer's current text ("" before the first call); for tests.
const char* jsb_log_text();
// Frees the buffer (runtime shutdown).
void jsb_log_free();

// The host's error reporter: "<file>:<line>:<message>\n" through jsb_log_format.
void jsb_report_script_error(JSContext* cx, const char* message, JSErrorReport* report);

// Reports a pending exception through jsb_report_script_error and clears it.
// True when something was reported. Engine-driven code calls this before
// control returns to the engine. With a place, a failure no script frame
// locates is logged as "<place>: <message>\n" instead of naming no file.
bool jsb_report_pending_exception(JSContext* cx, const char* place = nullptr);
// How many exceptions jsb_report_pending_exception has reported: compared
// around a call, whether the call reported why it failed.
unsigned long jsb_reported_exceptions();

// The logged error form: two lines through the engine's log (where, then the
// message), then the message as a script error unless one is already pending.
void jsb_report_logged(JSContext* cx, const char* file, int line, const char* function,
                       const char* format, ...) __attribute__((format(printf, 5, 6)));

#define JSB_REPORT_LOGGED(cx, function, ...) \
  jsb_report_logged((cx), __FILE__, __LINE__, (function), __VA_ARGS__)

// ---- scripts ended by a native that fails without a message
// Such a native ends the running script uncatchably and leaves the host
// nothing to report. It names itself as it fails; the boundary that started
// the script (a file run, an engine-driven call) then writes one line naming
// it. Scripts see nothing of this.

// Notes native (with detail, e.g. the class a refusing constructor is for,
// when not null) as the one ending the running script. Always false: the
// native's own failure.
bool jsb_fail_silently(const char* native, const char* detail = nullptr);
// The same for a native whose reason was reported just before as a script
// error (a required file that cannot be read, does not compile or throws):
// its line points there instead of saying it has no message.
bool jsb_fail_after_report(const char* native, const char* detail = nullptr);
// A boundary's start: forgets a note left by a native called from C++.
void jsb_silent_end_clear();
// A boundary's end: when the run failed with nothing pending and a native
// named itself, writes "<where>: the script was ended by <native>, which
// fails without a message" (", which failed for the script error reported
// above" after jsb_fail_after_report) through the engine's log, once:
// boundaries around this one that end with it write nothing more.
void jsb_report_silent_end(JSContext* cx, bool ok, const char* where);
// The noted native as the line gives it, "" when none; also after its line
// was written, until the next boundary starts.
const char* jsb_silent_end_native();
