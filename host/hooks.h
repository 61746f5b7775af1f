// How the floors above the host take part in its runtime without the host
// knowing them: lists of hooks (shutdown, a destroyed engine object, script
// timers following an object's lifecycle) and the routes of the engine's
// events. Each list is filled by static objects of the floor that owns the
// work, so the host never names a feature.
#pragma once

#include <jsapi.h>

#include <string>

namespace cocos2d {
class Ref;
struct BasicScriptData;
struct TouchScriptData;
struct TouchesScriptData;
}  // namespace cocos2d

namespace jsb {

// A runtime shutdown runs its hooks by stage, each stage in the order hooks
// were added. HostEnd runs once, when the host itself ends, before its last
// shutdown; Opening starts every shutdown, a context running or not. Then,
// while the context lives, holders of script values let go first, then the
// bindings and the class registry; AfterContext hooks run once it is
// destroyed (what must outlive every object, such as JSClasses).
enum class ShutdownStage { HostEnd, Opening, Holders, Bindings, AfterContext };
// cx is null at AfterContext, and at HostEnd and Opening when no context runs.
using ShutdownHook = void (*)(JSContext* cx);

// An entry of a hook list, made as a static object:
//   static const jsb::OnShutdown releaseTimers(endKeyedTimers);
struct OnShutdown {
  OnShutdown(ShutdownHook hook, ShutdownStage stage = ShutdownStage::Holders);
  ShutdownHook hook;
  ShutdownStage stage;
  OnShutdown* next;
};
void runShutdownHooks(ShutdownStage stage, JSContext* cx);

// The engine is destroying an object; its binding, if any, goes right after.
using ForgetHook = void (*)(const cocos2d::Ref* native);
struct OnForget {
  explicit OnForget(ForgetHook hook);
  ForgetHook hook;
  OnForget* next;
};
void runForgetHooks(const cocos2d::Ref* native);

// The script timers of a bound object follow its lifecycle: resumed on
// enter, paused on exit, unscheduled on a node's cleanup and before a node
// takes another scheduler.
enum class ScheduleStep { Resume, Pause, Unschedule };
using ScheduleHook = void (*)(ScheduleStep step, JSObject* target, cocos2d::Ref* native);
struct OnScheduleStep {
  explicit OnScheduleStep(ScheduleHook hook);
  ScheduleHook hook;
  OnScheduleStep* next;
};
void runScheduleHooks(ScheduleStep step, JSObject* target, cocos2d::Ref* native);

// The engine's events that reach script objects; the kit routes them.
struct EngineEventRoutes {
  int (*node)(cocos2d::BasicScriptData* data);
  int (*component)(cocos2d::BasicScriptData* data);
  int (*touch)(cocos2d::TouchScriptData* data);
  int (*touches)(cocos2d::TouchesScriptData* data);
  bool (*parseConfig)(int type, const std::string& text);
};
struct RouteEngineEvents {
  explicit RouteEngineEvents(const EngineEventRoutes& routes);
};
// The routes in place (all null before the kit is linked in).
const EngineEventRoutes& engineEventRoutes();

}  // namespace jsb
