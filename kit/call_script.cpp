#include "kit/call_script.h"

#include <js/ErrorReport.h>
#include <js/Exception.h>

namespace jsb {

ScriptScope::ScriptScope(const char* place) : place_(place) {
  JSContext* cx = runningContext();
  ScriptingCore* core = ScriptingCore::peekInstance();
  JSObject* global = cx && core ? core->getGlobalObject() : nullptr;
  if (!global) return;
  cx_ = cx;
  global_.emplace(cx, global);
  realm_.emplace(cx, global);
}

bool ScriptScope::report() {
  if (!cx_ || !reports_) return false;
  if (!place_) return jsb_report_pending_exception(cx_);
  if (!JS_IsExceptionPending(cx_)) return false;
  JS::ExceptionStack stack(cx_);
  JS::ErrorReportBuilder builder(cx_);
  if (!JS::StealPendingExceptionStack(cx_, &stack) ||
      !builder.init(cx_, stack, JS::ErrorReportBuilder::NoSideEffects)) {
    JS_ClearPendingException(cx_);
    return false;
  }
  // No script frame located it (a callback that is no function, a native
  // callee): the place says where.
  if (!builder.report() || !builder.report()->filename) {
    jsb_log_format("%s: %s\n", place_, builder.toStringResult().c_str());
  } else {
    jsb_report_script_error(cx_, builder.toStringResult().c_str(), builder.report());
  }
  return true;
}

}  // namespace jsb
