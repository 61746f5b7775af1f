#include "kit/call_script.h"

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
  return jsb_report_pending_exception(cx_, place_);
}

}  // namespace jsb
