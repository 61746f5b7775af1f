// The engine's events into script: routing, node and component lifecycle,
// the script timers that follow the lifecycle, and parsed configurations.
#include <js/PropertyAndElement.h>
#include <jsfriendapi.h>

#include "Director.h"
#include "Node.h"
#include "Scheduler.h"
#include "manual/JSScheduleWrapper.h"
#include "manual/ScriptingCore.h"
#include "manual/js_manual_conversions.h"
#include "manual/js_proxy.h"
#include "manual/jsb_lifecycle.h"
#include "manual/jsb_report.h"

using cocos2d::BasicScriptData;

namespace {

enum class After { Nothing, Resume, Pause, Unschedule };

struct LifecycleRow {
  int action;
  const char* name;  // null: no script call
  JSNative native;   // the bound base method under that name
  After after;
};

const LifecycleRow kNodeRows[] = {
    {cocos2d::kNodeOnEnter, "onEnter", js_cocos2dx_CCNode_onEnter, After::Resume},
    {cocos2d::kNodeOnExit, "onExit", js_cocos2dx_CCNode_onExit, After::Pause},
    {cocos2d::kNodeOnEnterTransitionDidFinish, "onEnterTransitionDidFinish",
     js_cocos2dx_CCNode_onEnterTransitionDidFinish, After::Nothing},
    {cocos2d::kNodeOnExitTransitionDidStart, "onExitTransitionDidStart",
     js_cocos2dx_CCNode_onExitTransitionDidStart, After::Nothing},
    {cocos2d::kNodeOnCleanup, nullptr, nullptr, After::Unschedule},
};

// The update native is read at each event: it is weak (null until linked).
LifecycleRow componentRow(int action, bool* found) {
  *found = true;
  switch (action) {
    case cocos2d::kComponentOnEnter:
      return {action, "onEnter", js_cocos2dx_Component_onEnter, After::Resume};
    case cocos2d::kComponentOnExit:
      return {action, "onExit", js_cocos2dx_Component_onExit, After::Pause};
    case cocos2d::kComponentOnUpdate:
      return {action, "update", js_cocos2dx_Component_update, After::Nothing};
  }
  *found = false;
  return {};
}

// A component is no node: the timers of its script object are on the
// director's scheduler, where the scheduler natives put them.
cocos2d::Scheduler* schedulerOf(JSProxyEntry* entry) {
  if (auto* node = jsb_native_as<cocos2d::Node>(entry)) return node->getScheduler();
  return cocos2d::Director::getInstance()->getScheduler();
}

// One algorithm for node and component events: the override (when the script
// has one), then the object's timers whatever the override did.
int dispatchLifecycle(ScriptingCore* core, BasicScriptData* data, const LifecycleRow& row);

}  // namespace

int ScriptingCore::dispatchEngineEvent(cocos2d::ScriptEvent* event) {
  if (!event) return 0;
  if (event->type == cocos2d::kRestartGame) {
    restartRuntime();
    return 0;
  }
  if (!cx_ || !global_) return 0;
  JSAutoRealm realm(cx_, *global_);
  switch (event->type) {
    case cocos2d::kNodeEvent:
      return dispatchNodeEvent(static_cast<BasicScriptData*>(event->data));
    case cocos2d::kComponentEvent:
      return dispatchComponentEvent(static_cast<BasicScriptData*>(event->data));
    case cocos2d::kTouchEvent: {
      auto* data = static_cast<cocos2d::TouchScriptData*>(event->data);
      if (!data) return 0;
      return dispatchTouchEvent(static_cast<cocos2d::Ref*>(data->nativeObject), data->actionType,
                                data->touch, data->event)
                 ? 1
                 : 0;
    }
    case cocos2d::kTouchesEvent: {
      auto* data = static_cast<cocos2d::TouchesScriptData*>(event->data);
      if (!data || !data->touches) return 0;
      return dispatchTouchesEvent(static_cast<cocos2d::Ref*>(data->nativeObject),
                                  data->actionType, *data->touches, data->event)
                 ? 1
                 : 0;
    }
    default:
      return 0;
  }
}

namespace {

int dispatchLifecycle(ScriptingCore* core, BasicScriptData* data, const LifecycleRow& row) {
  auto* native = static_cast<cocos2d::Ref*>(data->nativeObject);
  JSProxyEntry* entry = jsb_find_proxy_by_native(native);
  JSContext* cx = core->getGlobalContext();
  if (!entry || !cx || !core->getGlobalObject()) return 0;

  JSAutoRealm realm(cx, core->getGlobalObject());
  JS::RootedObject obj(cx, entry->obj);
  bool completed = false;
  if (row.name && obj && core->isScriptOverride(obj, row.name, row.native)) {
    JS::RootedValue owner(cx, JS::ObjectValue(*obj));
    JS::RootedValueArray<1> args(cx);
    args[0].setInt32(1);
    JS::RootedValue result(cx);
    completed = core->callOwnerMethod(owner, row.name, args, &result);
  }
  // The engine started this call: a failed override ends here.
  jsb_report_pending_exception(cx);

  // The override may have changed or ended the binding.
  entry = jsb_find_proxy_by_native(native);
  switch (row.after) {
    case After::Resume:
      core->resumeScriptSchedules(entry);
      break;
    case After::Pause:
      core->pauseScriptSchedules(entry);
      break;
    case After::Unschedule:
      core->unscheduleScriptSchedules(entry);
      break;
    case After::Nothing:
      break;
  }
  return completed ? 1 : 0;
}

}  // namespace

int ScriptingCore::dispatchNodeEvent(BasicScriptData* data) {
  if (!data || !data->nativeObject || !data->value) return 0;
  int action = *static_cast<int*>(data->value);
  for (const LifecycleRow& row : kNodeRows) {
    if (row.action == action) return dispatchLifecycle(this, data, row);
  }
  return 0;
}

int ScriptingCore::dispatchComponentEvent(BasicScriptData* data) {
  if (!data || !data->nativeObject || !data->value) return 0;
  bool found = false;
  LifecycleRow row = componentRow(*static_cast<int*>(data->value), &found);
  return found ? dispatchLifecycle(this, data, row) : 0;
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
  if (!entry) return;
  JSScheduleWrapperArray* wrappers = JSScheduleWrapper::wrappersForTarget(entry->obj);
  if (!wrappers) return;
  // The count is read at every step: nothing here may shorten the array,
  // but the array is the live one.
  for (ptrdiff_t i = 0; i < wrappers->size(); ++i) {
    if (JSScheduleWrapper* wrapper = wrappers->at(i)) schedulerOf(entry)->resumeTarget(wrapper);
  }
}

void ScriptingCore::pauseScriptSchedules(JSProxyEntry* entry) {
  if (!entry) return;
  JSScheduleWrapperArray* wrappers = JSScheduleWrapper::wrappersForTarget(entry->obj);
  if (!wrappers) return;
  for (ptrdiff_t i = 0; i < wrappers->size(); ++i) {
    if (JSScheduleWrapper* wrapper = wrappers->at(i)) schedulerOf(entry)->pauseTarget(wrapper);
  }
}

void ScriptingCore::unscheduleScriptSchedules(JSProxyEntry* entry) {
  if (!entry) return;
  JSObject* target = entry->obj;
  JSScheduleWrapperArray* wrappers = JSScheduleWrapper::wrappersForTarget(target);
  if (!wrappers) return;
  cocos2d::Scheduler* scheduler = schedulerOf(entry);
  ptrdiff_t count = wrappers->size();
  for (ptrdiff_t i = 0; i < count; ++i) scheduler->unscheduleAllForTarget(wrappers->at(i));
  JSScheduleWrapper::removeWrappersOfTarget(target);
}

bool ScriptingCore::forwardParseConfig(int type, const std::string& text) {
  if (!cx_ || !global_) return false;
  JSAutoRealm realm(cx_, *global_);
  JS::RootedValueArray<2> args(cx_);
  args[0].setInt32(type);
  args[1].set(string_to_jsval(cx_, text));
  bool ok = false;
  if (!JS_IsExceptionPending(cx_)) {
    JS::RootedValue result(cx_);
    ok = callOwnerMethod(*global_, "__onParseConfig", args, &result);
  }
  // The engine started this call: its failure ends here.
  jsb_report_pending_exception(cx_);
  return ok;
}
