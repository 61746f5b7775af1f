// The engine's events that reach script objects, routed here by the host
// (host/engine_routes.cpp): node and component lifecycle, the engine's own
// touch events of nodes, and parsed configurations. Each call into script
// goes through the one call.
//
// A lifecycle override is called only when the script's property is a
// function other than the native bound under that name (the base method a
// script class calls); the bindings that define those natives name them
// here with a LifecycleBase row. On enter the object's script timers are
// resumed, on exit paused, on a node's cleanup unscheduled, whatever the
// override did; before a node takes another scheduler, unscheduled too.
#include "kit/lifecycle_dispatch.h"

#include "host/hooks.h"
#include "host/proxy.h"
#include "host/report.h"
#include "host/scripting_core.h"
#include "kit/call_script.h"

using cocos2d::BasicScriptData;

namespace jsb {

namespace {

enum class After { Nothing, Resume, Pause, Unschedule };

struct LifecycleRow {
  int action;
  const char* name;  // null: no script call
  After after;
};

const LifecycleRow kNodeRows[] = {
    {cocos2d::kNodeOnEnter, "onEnter", After::Resume},
    {cocos2d::kNodeOnExit, "onExit", After::Pause},
    {cocos2d::kNodeOnEnterTransitionDidFinish, "onEnterTransitionDidFinish", After::Nothing},
    {cocos2d::kNodeOnExitTransitionDidStart, "onExitTransitionDidStart", After::Nothing},
    {cocos2d::kNodeOnCleanup, nullptr, After::Unschedule},
    {cocos2d::kNodeOnSchedulerChange, nullptr, After::Unschedule},
};

const LifecycleRow kComponentRows[] = {
    {cocos2d::kComponentOnEnter, "onEnter", After::Resume},
    {cocos2d::kComponentOnExit, "onExit", After::Pause},
    {cocos2d::kComponentOnUpdate, "update", After::Nothing},
};

// The base natives by kind and action (of the rows that call script), named
// by the bindings that define them.
constexpr int kActions = 5;
JSNative baseNatives[2][kActions] = {};

template <size_t N>
const LifecycleRow* rowFor(const LifecycleRow (&rows)[N], int action) {
  for (const LifecycleRow& row : rows) {
    if (row.action == action) return &row;
  }
  return nullptr;
}

// One algorithm for node and component events: the override (when the
// script has one), then the object's timers whatever the override did.
int dispatchLifecycle(BasicScriptData* data, LifecycleKind kind, const LifecycleRow& row) {
  ScriptingCore* core = ScriptingCore::getInstance();
  auto* native = static_cast<cocos2d::Ref*>(data->nativeObject);
  JSContext* cx = core->getGlobalContext();
  if (!cx || !core->getGlobalObject()) return 0;
  JS::RootedObject obj(cx, scriptObjectOf(native));
  if (!obj) return 0;

  bool completed = false;
  if (row.name) {
    JSNative base = baseNatives[static_cast<int>(kind)][row.action];
    // Reading the override may run a getter: script the engine reaches, in
    // the scope every such call opens (closed once the end's stop is due).
    ScriptScope scope;
    jsb_silent_end_clear();
    if (scope && core->isScriptOverride(obj, row.name, base)) {
      completed = callScript(obj, row.name, 1);
    }
    // Reading the override (a getter) may have failed before the call.
    jsb_report_silent_end(cx, completed, row.name);
  }

  // The override may have changed or ended the binding.
  JSProxyEntry* entry = jsb_find_proxy_by_native(native);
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

int routeNode(BasicScriptData* data) {
  return ScriptingCore::getInstance()->dispatchNodeEvent(data);
}

int routeComponent(BasicScriptData* data) {
  return ScriptingCore::getInstance()->dispatchComponentEvent(data);
}

int routeTouch(cocos2d::TouchScriptData* data) {
  if (!data) return 0;
  return ScriptingCore::getInstance()->dispatchTouchEvent(
             static_cast<cocos2d::Ref*>(data->nativeObject), data->actionType, data->touch,
             data->event)
             ? 1
             : 0;
}

int routeTouches(cocos2d::TouchesScriptData* data) {
  if (!data || !data->touches) return 0;
  return ScriptingCore::getInstance()->dispatchTouchesEvent(
             static_cast<cocos2d::Ref*>(data->nativeObject), data->actionType, *data->touches,
             data->event)
             ? 1
             : 0;
}

// The engine passes a parsed configuration to the game's global handler.
bool routeParseConfig(int type, const std::string& text) {
  JSContext* cx = runningContext();
  JS::RootedObject global(cx, ScriptingCore::getInstance()->getGlobalObject());
  return callScript(global, "__onParseConfig", type, text);
}

const RouteEngineEvents routes({routeNode, routeComponent, routeTouch, routeTouches,
                                routeParseConfig});

}  // namespace

LifecycleBase::LifecycleBase(LifecycleKind kind, int action, CheckedNative native) {
  if (action >= 0 && action < kActions) {
    baseNatives[static_cast<int>(kind)][action] = native.native();
  }
}

}  // namespace jsb

int ScriptingCore::dispatchNodeEvent(BasicScriptData* data) {
  if (!data || !data->nativeObject || !data->value) return 0;
  const jsb::LifecycleRow* row = jsb::rowFor(jsb::kNodeRows, *static_cast<int*>(data->value));
  return row ? jsb::dispatchLifecycle(data, jsb::LifecycleKind::Node, *row) : 0;
}

int ScriptingCore::dispatchComponentEvent(BasicScriptData* data) {
  if (!data || !data->nativeObject || !data->value) return 0;
  const jsb::LifecycleRow* row =
      jsb::rowFor(jsb::kComponentRows, *static_cast<int*>(data->value));
  return row ? jsb::dispatchLifecycle(data, jsb::LifecycleKind::Component, *row) : 0;
}
