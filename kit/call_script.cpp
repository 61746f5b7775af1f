#include "kit/call_script.h"

#include "host/end_interrupt.h"

namespace jsb {

ScriptScope::ScriptScope(const char* place) : place_(place) {
  JSContext* cx = runningContext();
  ScriptingCore* core = ScriptingCore::peekInstance();
  JSObject* global = cx && core ? core->getGlobalObject() : nullptr;
  // Once the end's stop is due, the engine's calls run none: the
  // frame's other timers, listeners and callbacks, and the end's own.
  if (!global || jsb_end_interrupt_stopped()) return;
  cx_ = cx;
  global_.emplace(cx, global);
  realm_.emplace(cx, global);
}

bool ScriptScope::report() {
  if (!cx_ || !reports_) return false;
  return jsb_report_pending_exception(cx_, place_);
}

}  // namespace jsb
