// The engine's events into script, routed: the host restarts itself and
// hands the rest to the kit's routes (kit/lifecycle_dispatch.cpp), which make
// the calls into script; script timers follow their object's lifecycle
// through the schedule hooks.
#include <js/PropertyAndElement.h>
#include <jsfriendapi.h>

#include "host/hooks.h"
#include "host/proxy.h"
#include "host/scripting_core.h"

namespace {

// The route's answer for the event's data, 0 when no route is in place.
template <class Data>
int routeTo(int (*route)(Data*), void* data) {
  return route ? route(static_cast<Data*>(data)) : 0;
}

}  // namespace

int ScriptingCore::dispatchEngineEvent(cocos2d::ScriptEvent* event) {
  if (!event) return 0;
  if (event->type == cocos2d::kRestartGame) {
    restartRuntime();
    return 0;
  }
  if (!cx_ || !global_) return 0;
  const jsb::EngineEventRoutes& routes = jsb::engineEventRoutes();
  JSAutoRealm realm(cx_, *global_);
  switch (event->type) {
    case cocos2d::kNodeEvent:
      return routeTo(routes.node, event->data);
    case cocos2d::kComponentEvent:
      return routeTo(routes.component, event->data);
    case cocos2d::kTouchEvent:
      return routeTo(routes.touch, event->data);
    case cocos2d::kTouchesEvent:
      return routeTo(routes.touches, event->data);
    default:
      return 0;
  }
}

bool ScriptingCore::forwardParseConfig(int type, const std::string& text) {
  if (!cx_ || !global_) return false;
  const jsb::EngineEventRoutes& routes = jsb::engineEventRoutes();
  return routes.parseConfig && routes.parseConfig(type, text);
}

bool ScriptingCore::isScriptOverride(JS::HandleObject obj, const char* name, JSNative native) {
  if (!cx_ || !obj) return false;
  JSAutoRealm realm(cx_, obj);
  JS::RootedValue value(cx_);
  if (!JS_GetProperty(cx_, obj, name, &value)) return false;
  if (value.isNullOrUndefined()) return false;
  if (native && value.isObject() && JS_IsNativeFunction(&value.toObject(), native)) return false;
  return true;
}

void ScriptingCore::resumeScriptSchedules(JSProxyEntry* entry) {
  if (entry) jsb::runScheduleHooks(jsb::ScheduleStep::Resume, entry->obj, entry->ptr);
}

void ScriptingCore::pauseScriptSchedules(JSProxyEntry* entry) {
  if (entry) jsb::runScheduleHooks(jsb::ScheduleStep::Pause, entry->obj, entry->ptr);
}

void ScriptingCore::unscheduleScriptSchedules(JSProxyEntry* entry) {
  if (entry) jsb::runScheduleHooks(jsb::ScheduleStep::Unschedule, entry->obj, entry->ptr);
}
