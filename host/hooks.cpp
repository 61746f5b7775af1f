#include "host/hooks.h"

namespace jsb {

namespace {

// Heads of the lists: constant-initialised, so a static object of any
// translation unit may add itself before main, and the lists outlive a
// host destroyed at exit.
OnShutdown* shutdownHooks = nullptr;
OnForget* forgetHooks = nullptr;
OnScheduleStep* scheduleHooks = nullptr;
EngineEventRoutes routes{};

// Appends at the tail: hooks run in the order they were made.
template <class Hook>
void append(Hook*& head, Hook* hook) {
  Hook** at = &head;
  while (*at) at = &(*at)->next;
  *at = hook;
}

}  // namespace

OnShutdown::OnShutdown(ShutdownHook h, ShutdownStage s) : hook(h), stage(s), next(nullptr) {
  append(shutdownHooks, this);
}

void runShutdownHooks(ShutdownStage stage, JSContext* cx) {
  for (const OnShutdown* h = shutdownHooks; h; h = h->next) {
    if (h->stage == stage) h->hook(cx);
  }
}

OnForget::OnForget(ForgetHook h) : hook(h), next(nullptr) { append(forgetHooks, this); }

void runForgetHooks(const cocos2d::Ref* native) {
  for (const OnForget* h = forgetHooks; h; h = h->next) h->hook(native);
}

OnScheduleStep::OnScheduleStep(ScheduleHook h) : hook(h), next(nullptr) {
  append(scheduleHooks, this);
}

void runScheduleHooks(ScheduleStep step, JSObject* target, cocos2d::Ref* native) {
  for (const OnScheduleStep* h = scheduleHooks; h; h = h->next) h->hook(step, target, native);
}

RouteEngineEvents::RouteEngineEvents(const EngineEventRoutes& r) { routes = r; }

const EngineEventRoutes& engineEventRoutes() { return routes; }

}  // namespace jsb
