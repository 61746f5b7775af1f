// Script timers and per-frame updates on nodes and on the scheduler.
//
// Node timers and every per-frame update are JSScheduleWrappers, entered in
// both wrapper tables so that scripts can name them later by object and
// callback; each native finds, reuses and removes only wrappers of its own
// kind (timer or per-frame), so a wrapper the engine still calls one way is
// never released through the other. The scheduler's `schedule` is the one
// exception: a closure on the engine's keyed timers, with no wrapper.
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Director.h"
#include "KeepAlive.h"
#include "Node.h"
#include "Scheduler.h"
#include "convert/conversions.h"
#include "convert/number.h"
#include "core/registrar.h"
#include "core/schedule_wrapper.h"
#include "host/hooks.h"
#include "host/moving_key_table.h"
#include "host/proxy.h"
#include "host/report.h"
#include "kit/function_wrapper.h"
#include "kit/hand_native.h"

using cocos2d::Node;
using cocos2d::Scheduler;

namespace form = jsb::form;

namespace {

// A timer's function, called with the seconds since its last call.
using TimerTick = form::Callback<form::Named<void(float), "dt">>;

const cocos2d::SEL_SCHEDULE kTick = CC_SCHEDULE_SELECTOR(JSScheduleWrapper::onScheduleTick);

using jsb::Bare;
using jsb::reportCount;
using jsb::reportLogged;
using jsb::reportPlain;

// The start of every node and scheduler native: `this` as a T, held while
// the native runs, since converting the arguments may run script that
// releases it. Null, reported in the native's form (jsb::resolveThis), when
// it is none.
template <class T>
class HeldThis {
 public:
  template <class... Form>
  HeldThis(JSContext* cx, const JS::CallArgs& args, const Form&... form)
      : native_(jsb::resolveThis<T>(cx, args, form...)), alive_(native_) {}

  operator T*() const { return native_; }
  T* operator->() const { return native_; }

 private:
  T* native_;
  cocos2d::KeepAlive alive_;
};

// The key of a value in the tables: its object; any other value has no entry.
JSObject* keyOf(const JS::Value& v) { return v.isObject() ? &v.toObject() : nullptr; }

// ---- argument reads: each leaves its default when the argument is absent;
// a read that throws leaves the exception pending and stops the rest.

bool readFloat(JSContext* cx, const JS::CallArgs& args, unsigned i, float* out) {
  if (i >= args.length()) return true;
  double d;
  if (!jsval_to_number(cx, args[i], &d)) return false;
  *out = jsb_double_to_float(d);
  return true;
}

// The fraction is dropped; the engine's repeat count is unsigned.
bool readRepeat(JSContext* cx, const JS::CallArgs& args, unsigned i, unsigned* out) {
  if (i >= args.length()) return true;
  double d;
  if (!jsval_to_number(cx, args[i], &d)) return false;
  *out = jsb_wrap_uint32(d);
  return true;
}

bool readPriority(JSContext* cx, const JS::CallArgs& args, unsigned i, int* out) {
  if (i >= args.length()) return true;
  int32_t n;
  if (!jsval_to_int(cx, args[i], &n)) return false;
  *out = n;
  return true;
}

void readFlag(const JS::CallArgs& args, unsigned i, bool* out) {
  if (i < args.length()) *out = JS::ToBoolean(args[i]);
}

// ---- wrappers

std::vector<JSScheduleWrapper*> wrappersOf(JSObject* target) {
  JSScheduleWrapperArray* wrappers = JSScheduleWrapper::wrappersForTarget(target);
  if (!wrappers) return {};
  return std::vector<JSScheduleWrapper*>(wrappers->begin(), wrappers->end());
}

// The target's first wrapper of the kind; with callback, the first whose
// callback value is that very value.
JSScheduleWrapper* findWrapper(JSObject* target, bool perFrame, const JS::Value* callback) {
  for (JSScheduleWrapper* w : wrappersOf(target)) {
    if (w->isPerFrameUpdate() != perFrame) continue;
    if (callback && w->getCallbackFunction() != *callback) continue;
    return w;
  }
  return nullptr;
}

// What the update natives stop: a target's per-frame wrappers (one for each
// update function it was scheduled with).
bool pickUpdates(const JSScheduleWrapper& w) { return w.isPerFrameUpdate(); }

// What the natives that name one timer stop: that wrapper.
JSScheduleWrapper::Pick pickWrapper(const JSScheduleWrapper* one) {
  return [one](const JSScheduleWrapper& w) { return &w == one; };
}

// What the scheduler's sweep by priority drops, as the engine reads it:
// every timer, and the updates at or above the minimum that are not the
// system's (a script may give an update the system priority).
JSScheduleWrapper::Pick pickSwept(int minPriority) {
  minPriority = std::max(minPriority, Scheduler::PRIORITY_NON_SYSTEM_MIN);
  return [minPriority](const JSScheduleWrapper& w) {
    return !w.isPerFrameUpdate() || w.getSchedulePriority() >= minPriority;
  };
}

// A new wrapper, autoreleased: once entered, the tables hold it.
JSScheduleWrapper* makeWrapper(JSContext* cx, JS::HandleValue thisValue, JS::HandleValue callback,
                               bool perFrame) {
  auto* w = new (std::nothrow) JSScheduleWrapper();
  if (!w) {
    JS_ReportOutOfMemory(cx);
    return nullptr;
  }
  w->autorelease();
  w->setThisObject(thisValue);
  w->setCallbackFunction(callback);
  w->setPerFrameUpdate(perFrame);
  return w;
}

void enterWrapper(JSObject* target, JS::HandleValue callback, JSScheduleWrapper* w) {
  JSScheduleWrapper::addWrapperForCallback(keyOf(callback), w);
  JSScheduleWrapper::addWrapperForTarget(target, w);
}

// A wrapper for a target object that the scheduler natives were given.
JSScheduleWrapper* targetWrapper(JSContext* cx, JS::HandleObject target, JS::HandleValue callback,
                                 bool perFrame) {
  if (JSScheduleWrapper* w = findWrapper(target, perFrame, callback.address())) return w;
  JS::RootedValue thisValue(cx, JS::ObjectValue(*target));
  JSScheduleWrapper* w = makeWrapper(cx, thisValue, callback, perFrame);
  if (!w) return nullptr;
  // Nothing else keeps an object alive that exists only in script.
  if (!jsb_find_proxy_by_object(target)) w->setScriptTarget(target);
  enterWrapper(target, callback, w);
  return w;
}

// A wrapper for a node's own timer or update.
JSScheduleWrapper* nodeWrapper(JSContext* cx, JS::HandleObject self, Node* node,
                               JS::HandleValue callback, bool perFrame) {
  if (JSScheduleWrapper* w = findWrapper(self, perFrame, callback.address())) return w;
  JS::RootedValue thisValue(cx, JS::ObjectValue(*self));
  JSScheduleWrapper* w = makeWrapper(cx, thisValue, callback, perFrame);
  if (!w) return nullptr;
  w->setNativeTarget(node);
  enterWrapper(self, callback, w);
  return w;
}

// The per-frame call handed to the scheduler. It holds the wrapper as a
// selector timer holds its target, so no frame can call a freed wrapper.
cocos2d::ccSchedulerFunc perFrameCall(JSScheduleWrapper* w) {
  w->retain();
  std::shared_ptr<JSScheduleWrapper> held(w, [](JSScheduleWrapper* x) { x->release(); });
  return [held](float dt) { held->update(dt); };
}

// Hands the wrapper's per-frame call to the scheduler at the wrapper's own
// priority, which is what the tables' minimum-priority sweep reads: a reused
// wrapper keeps the two in step.
void schedulePerFrame(Scheduler* scheduler, JSScheduleWrapper* w, bool paused) {
  scheduler->scheduleUpdateFunction(perFrameCall(w), w, w->getSchedulePriority(), paused);
  w->noteScheduler(scheduler);
}

// obj.update when obj has one, else undefined. False when asking threw (the
// exception is dropped: the natives then succeed doing nothing).
bool readUpdate(JSContext* cx, JS::HandleObject obj, JS::MutableHandleValue out) {
  out.setUndefined();
  bool has = false;
  if (!JS_HasProperty(cx, obj, "update", &has) ||
      (has && !JS_GetProperty(cx, obj, "update", out))) {
    JS_ClearPendingException(cx);
    return false;
  }
  return true;
}

// ---- keyed timers
//
// The engine names a keyed timer's target by address, and a young script
// object moves at the next minor GC. So each target object gets a stand-in
// that never moves, its entry here (found through a table that follows the
// object), and the engine keys on the stand-in. The entry lists its timers
// so that a runtime shutdown can end them. A key is a name, as a node's is
// (kit/names.h): the halves of two emoji key two timers.

constexpr jsb::LoneSurrogates kTimerKey = jsb::LoneSurrogates::Kept;

struct KeyedTarget : JSObjectKeyed {
  std::vector<std::pair<Scheduler*, std::string>> timers;  // schedulers counted, not retained
};

JSObjectTable<KeyedTarget> keyedTargets;
SchedulerRecords keyedSchedulers;

void dropKeyedTarget(KeyedTarget* t) {
  keyedTargets.remove(t);
  delete t;
}

// Forgets the timers the engine no longer runs (repeats used up, or ended by
// the scheduler's unscheduleAll). An entry without timers goes: nothing keeps
// its object alive any more, and the address may be reused.
void forgetEndedKeyedTimers() {
  keyedTargets.forEach([](KeyedTarget* t) {
    auto& timers = t->timers;
    for (auto it = timers.begin(); it != timers.end();) {
      if (it->first->isScheduled(it->second, t)) {
        ++it;
        continue;
      }
      keyedSchedulers.remove(it->first);
      it = timers.erase(it);
    }
    if (timers.empty()) dropKeyedTarget(t);
  });
}

// Runtime shutdown: the closures hold values of the ending runtime.
void endKeyedTimers(JSContext*);
const jsb::OnShutdown endKeyedTimersAtShutdown(endKeyedTimers);

void endKeyedTimers(JSContext*) {
  keyedTargets.forEach([](KeyedTarget* t) {
    for (auto& [scheduler, key] : t->timers) {
      scheduler->unschedule(key, t);
      keyedSchedulers.remove(scheduler);
    }
    dropKeyedTarget(t);
  });
}

// A scheduler being destroyed has dropped its keyed timers: their records go.
void forgetKeyedTimersOn(const cocos2d::Ref* native) {
  if (!native || !keyedSchedulers.hasRecordsOf(native)) return;
  keyedTargets.forEach([native](KeyedTarget* t) {
    std::erase_if(t->timers, [native](const auto& timer) {
      if (timer.first != native) return false;
      keyedSchedulers.remove(native);
      return true;
    });
    if (t->timers.empty()) dropKeyedTarget(t);
  });
}
const jsb::OnForget keyedTimersEndWithTheirScheduler(forgetKeyedTimersOn);

KeyedTarget* findKeyedTarget(JSObject* obj) {
  forgetEndedKeyedTimers();
  return keyedTargets.find(obj);
}

KeyedTarget* makeKeyedTarget(JSObject* obj) {
  if (KeyedTarget* t = findKeyedTarget(obj)) return t;
  auto* t = new (std::nothrow) KeyedTarget();
  if (!t) return nullptr;
  if (!t->obj.hold(obj) || !keyedTargets.add(t)) {
    delete t;
    return nullptr;
  }
  return t;
}

void noteKeyedTimer(KeyedTarget* t, Scheduler* scheduler, const std::string& key) {
  for (auto& [s, k] : t->timers) {
    if (s == scheduler && k == key) return;
  }
  t->timers.emplace_back(scheduler, key);
  keyedSchedulers.add(scheduler);
}

// A keyed timer's tick; the engine started it, so a failure ends here.
void keyedTick(JSFunctionWrapper& fn, float dt) { fn.invoke(jsb::aTimerCallback, dt); }

// ---- timers following their object's lifecycle

// A component is no node: the timers of its script object are on the
// director's scheduler, where the scheduler natives put them.
Scheduler* schedulerOf(cocos2d::Ref* native) {
  if (auto* node = dynamic_cast<Node*>(native)) return node->getScheduler();
  return cocos2d::Director::getInstance()->getScheduler();
}

// Enter resumes, exit pauses the timers listed for the object's script
// object. A node's cleanup, and a node about to take another scheduler (the
// old one still its own), take them off its scheduler, as the engine takes
// the node's own timers off.
void followLifecycle(jsb::ScheduleStep step, JSObject* target, cocos2d::Ref* native) {
  JSScheduleWrapperArray* wrappers = JSScheduleWrapper::wrappersForTarget(target);
  if (!wrappers) return;
  Scheduler* scheduler = schedulerOf(native);
  if (step == jsb::ScheduleStep::Unschedule) {
    JSScheduleWrapper::stopOn(scheduler, target);
    return;
  }
  // The count is read at every step: nothing here may shorten the array,
  // but the array is the live one.
  for (ptrdiff_t i = 0; i < wrappers->size(); ++i) {
    JSScheduleWrapper* wrapper = wrappers->at(i);
    if (!wrapper) continue;
    if (step == jsb::ScheduleStep::Resume) scheduler->resumeTarget(wrapper);
    else scheduler->pauseTarget(wrapper);
  }
}

const jsb::OnScheduleStep timersFollowLifecycle(followLifecycle);

// ---- node natives

bool nodeScheduleUpdate(JSContext* cx, const JS::CallArgs& args, const jsb::Site& site,
                        bool withPriority) {
  HeldThis<Node> node(cx, args, site, Bare::InvalidNativeObject);
  if (!node) return false;
  unsigned expected = withPriority ? 1 : 0;
  if (args.length() != expected) return reportCount(cx, args.length(), expected);
  int priority = 0;
  if (withPriority && !readPriority(cx, args, 0, &priority)) {
    return reportLogged(cx, site, Bare::BadArguments);
  }
  JS::RootedObject self(cx, &args.thisv().toObject());
  JS::RootedValue update(cx);
  if (!readUpdate(cx, self, &update)) return jsb::returnUndefined(args);
  JSScheduleWrapper* w = nodeWrapper(cx, self, node, update, true);
  if (!w) return false;
  // scheduleUpdate leaves a reused wrapper's priority as it was.
  if (withPriority) w->setSchedulePriority(priority);
  if (Scheduler* scheduler = node->getScheduler()) {
    schedulePerFrame(scheduler, w, !node->isRunning());
  }
  return jsb::returnUndefined(args);
}

// pause and resume: the node's script timers, then the node itself.
bool nodePauseOrResume(JSContext* cx, const JS::CallArgs& args, const jsb::Site& site,
                       bool pause) {
  HeldThis<Node> node(cx, args, site);
  if (!node) return false;
  if (args.length() != 0) return jsb::reportArgCount(cx, site, args.length(), 0);
  if (Scheduler* scheduler = node->getScheduler()) {
    for (JSScheduleWrapper* w : wrappersOf(&args.thisv().toObject())) {
      if (pause) scheduler->pauseTarget(w);
      else scheduler->resumeTarget(w);
    }
  }
  if (pause) node->pause();
  else node->resume();
  return jsb::returnUndefined(args);
}

// ---- scheduler natives

// The target argument; a value that is not an object fails the conversion.
JSObject* targetArg(const JS::CallArgs& args, unsigned i) {
  return i < args.length() ? keyOf(args[i]) : nullptr;
}

bool schedulerPauseOrResume(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site,
                            bool pause) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Scheduler> scheduler(cx, args, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  // Only the target's script timers: the target itself is no engine target.
  for (JSScheduleWrapper* w : wrappersOf(keyOf(args[0]))) {
    if (pause) scheduler->pauseTarget(w);
    else scheduler->resumeTarget(w);
  }
  return jsb::returnUndefined(args);
}

}  // namespace

bool js_CCNode_schedule(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CCNode_schedule");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc == 0) return reportPlain(cx, Bare::WrongCount);
  HeldThis<Node> node(cx, args, Bare::InvalidNativeObject);
  if (!node) return false;
  float interval = 0, delay = 0;
  unsigned repeat = 0;
  if (!(readFloat(cx, args, 1, &interval) && readRepeat(cx, args, 2, &repeat) &&
        readFloat(cx, args, 3, &delay))) {
    return reportLogged(cx, site, Bare::BadArguments);
  }
  JS::RootedObject self(cx, &args.thisv().toObject());
  JSScheduleWrapper* w = nodeWrapper(cx, self, node, args[0], false);
  if (!w) return false;
  Scheduler* scheduler = node->getScheduler();
  bool paused = !node->isRunning();
  // Five or more arguments schedule nothing; the wrapper stays registered.
  if (scheduler && argc <= 4) {
    if (argc <= 2) scheduler->schedule(kTick, w, interval, paused);
    else scheduler->schedule(kTick, w, interval, repeat, delay, paused);
    w->noteScheduler(scheduler);
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_CCNode_schedule,
          form::Named<void(TimerTick, form::Optional<float>, form::Optional<unsigned>,
                           form::Optional<float>), "callback", "interval", "repeat", "delay">);

bool js_CCNode_scheduleOnce(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CCNode_scheduleOnce");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc == 0) return reportPlain(cx, Bare::WrongCount);
  HeldThis<Node> node(cx, args, Bare::InvalidNativeObject);
  if (!node) return false;
  float delay = 0;
  if (!readFloat(cx, args, 1, &delay)) {
    return reportLogged(cx, site, Bare::BadArguments);
  }
  JS::RootedObject self(cx, &args.thisv().toObject());
  JSScheduleWrapper* w = nodeWrapper(cx, self, node, args[0], false);
  if (!w) return false;
  if (Scheduler* scheduler = node->getScheduler()) {
    scheduler->schedule(kTick, w, 0, 0, delay, !node->isRunning());
    w->noteScheduler(scheduler);
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_CCNode_scheduleOnce,
          form::Named<void(TimerTick, form::Optional<float>), "callback", "delay">);

bool js_CCNode_unschedule(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CCNode_unschedule");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return jsb::returnUndefined(args);
  HeldThis<Node> node(cx, args, site, Bare::InvalidNativeObject);
  if (!node) return false;
  JSScheduleWrapperArray* wrappers = JSScheduleWrapper::wrappersForCallback(keyOf(args[0]));
  if (!wrappers) return jsb::returnUndefined(args);
  // Only this node's own timers: the scheduler natives' have no native target.
  JSScheduleWrapper* found = nullptr;
  for (JSScheduleWrapper* w : *wrappers) {
    if (!w->isPerFrameUpdate() && w->getNativeTarget() == node) {
      found = w;
      break;
    }
  }
  if (found) {
    JSScheduleWrapper::stopOn(node->getScheduler(), &args.thisv().toObject(), pickWrapper(found));
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_CCNode_unschedule, form::Named<void(form::Function), "callback">);

bool js_cocos2dx_CCNode_scheduleUpdate(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCNode_scheduleUpdate");
  return nodeScheduleUpdate(cx, JS::CallArgsFromVp(argc, vp), site, false);
}
JSB_FORMS(js_cocos2dx_CCNode_scheduleUpdate, void());

bool js_cocos2dx_CCNode_scheduleUpdateWithPriority(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCNode_scheduleUpdateWithPriority");
  return nodeScheduleUpdate(cx, JS::CallArgsFromVp(argc, vp), site, true);
}
JSB_FORMS(js_cocos2dx_CCNode_scheduleUpdateWithPriority, form::Named<void(int), "priority">);

bool js_cocos2dx_CCNode_unscheduleUpdate(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Node> node(cx, args, Bare::InvalidNativeObject);
  if (!node) return false;
  if (argc != 0) return reportCount(cx, argc, 0);
  Scheduler* scheduler = node->getScheduler();
  if (!scheduler) return jsb::returnUndefined(args);
  scheduler->unscheduleUpdate(node);
  JSScheduleWrapper::stopOn(scheduler, &args.thisv().toObject(), pickUpdates);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCNode_unscheduleUpdate, void());

bool js_cocos2dx_CCNode_unscheduleAllCallbacks(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Node> node(cx, args, Bare::InvalidNativeObject);
  if (!node) return false;
  if (argc != 0) return reportCount(cx, argc, 0);
  Scheduler* scheduler = node->getScheduler();
  if (scheduler) scheduler->unscheduleAllForTarget(node);
  JSScheduleWrapper::stopOn(scheduler, &args.thisv().toObject());
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCNode_unscheduleAllCallbacks, void());

bool js_cocos2dx_CCNode_pause(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("js_cocos2dx_CCNode_pause", "js_cocos2dx_Node_pause");
  return nodePauseOrResume(cx, JS::CallArgsFromVp(argc, vp), site, true);
}
JSB_FORMS(js_cocos2dx_CCNode_pause, void());

bool js_cocos2dx_CCNode_resume(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE_AS("js_cocos2dx_CCNode_resume", "js_cocos2dx_Node_resume");
  return nodePauseOrResume(cx, JS::CallArgsFromVp(argc, vp), site, false);
}
JSB_FORMS(js_cocos2dx_CCNode_resume, void());

bool js_CCScheduler_schedule(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CCScheduler_schedule");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 2) return reportPlain(cx, Bare::WrongCount);
  HeldThis<Scheduler> scheduler(cx, args, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  JS::RootedObject target(cx, targetArg(args, 1));
  float interval = 0, delay = 0;
  unsigned repeat = CC_REPEAT_FOREVER;
  bool paused = false;
  std::string key;
  bool ok = JS_TypeOfValue(cx, args[0]) == JSTYPE_FUNCTION && target &&
            readFloat(cx, args, 2, &interval) && readRepeat(cx, args, 3, &repeat) &&
            readFloat(cx, args, 4, &delay);
  readFlag(args, 5, &paused);
  if (ok && argc > 6) ok = jsval_to_string(cx, args[6], &key, kTimerKey);
  if (!ok) return reportLogged(cx, site, Bare::BadArguments);

  KeyedTarget* stand = makeKeyedTarget(target);
  if (!stand) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  auto fn = std::make_shared<JSFunctionWrapper>(cx, target, args[0]);
  scheduler->schedule([fn](float dt) { keyedTick(*fn, dt); }, stand, interval, repeat, delay,
                      paused, key);
  noteKeyedTimer(stand, scheduler, key);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_CCScheduler_schedule,
          form::Named<void(TimerTick, form::Object, form::Optional<float>, form::Optional<unsigned>,
                           form::Optional<float>, form::Optional<bool>,
                           form::Optional<jsb::KeptText>), "callback", "target", "interval",
                      "repeat", "delay", "paused", "key">);

bool js_CCScheduler_scheduleCallbackForTarget(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CCScheduler_scheduleCallbackForTarget");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 2) return reportPlain(cx, Bare::WrongCount);
  HeldThis<Scheduler> scheduler(cx, args, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  JS::RootedObject target(cx, targetArg(args, 0));
  float interval = 0, delay = 0;
  unsigned repeat = CC_REPEAT_FOREVER;
  bool paused = false;
  bool ok = target && readFloat(cx, args, 2, &interval) && readRepeat(cx, args, 3, &repeat) &&
            readFloat(cx, args, 4, &delay);
  readFlag(args, 5, &paused);
  if (!ok) return reportLogged(cx, site, Bare::BadArguments);
  JSScheduleWrapper* w = targetWrapper(cx, target, args[1], false);
  if (!w) return false;
  scheduler->schedule(kTick, w, interval, repeat, delay, paused);
  w->noteScheduler(scheduler);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_CCScheduler_scheduleCallbackForTarget,
          form::Named<void(form::Object, TimerTick, form::Optional<float>, form::Optional<unsigned>,
                           form::Optional<float>, form::Optional<bool>), "target", "callback",
                      "interval", "repeat", "delay", "paused">);

bool js_CCScheduler_scheduleUpdateForTarget(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CCScheduler_scheduleUpdateForTarget");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc < 1) return reportPlain(cx, Bare::WrongCount);
  HeldThis<Scheduler> scheduler(cx, args, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  JS::RootedObject target(cx, targetArg(args, 0));
  if (!target) return reportLogged(cx, site, Bare::BadArguments);
  JS::RootedValue update(cx);
  if (!readUpdate(cx, target, &update)) return jsb::returnUndefined(args);
  int priority = 0;
  bool paused = false;
  if (!readPriority(cx, args, 1, &priority)) {
    return reportLogged(cx, site, Bare::BadArguments);
  }
  readFlag(args, 2, &paused);
  JSScheduleWrapper* w = targetWrapper(cx, target, update, true);
  if (!w) return false;
  w->setSchedulePriority(priority);
  schedulePerFrame(scheduler, w, paused);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_CCScheduler_scheduleUpdateForTarget,
          form::Named<void(form::Object, form::Optional<int>, form::Optional<bool>), "target",
                      "priority", "paused">);

bool js_CCScheduler_unscheduleCallbackForTarget(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_CCScheduler_unscheduleCallbackForTarget");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Scheduler> scheduler(cx, args, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  if (argc != 2) return reportCount(cx, argc, 2);
  // A string first is the key of a keyed timer; anything else a target.
  if (args[0].isString()) {
    std::string key;
    if (!jsval_to_string(cx, args[0], &key, kTimerKey)) {
      return reportLogged(cx, site, "Error processing argument: key");
    }
    if (KeyedTarget* stand = findKeyedTarget(keyOf(args[1]))) {
      scheduler->unschedule(key, stand);
      forgetEndedKeyedTimers();
    }
    return jsb::returnUndefined(args);
  }
  JSObject* target = keyOf(args[0]);
  if (JSScheduleWrapper* w = findWrapper(target, false, args[1].address())) {
    JSScheduleWrapper::stopOn(scheduler, target, pickWrapper(w));
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_CCScheduler_unscheduleCallbackForTarget,
          form::Named<void(jsb::KeptText, form::Object), "key", "target">,
          form::Named<void(form::Object, form::Function), "target", "callback">);

bool js_cocos2dx_CCScheduler_unscheduleUpdateForTarget(JSContext* cx, unsigned argc,
                                                       JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Scheduler> scheduler(cx, args, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  JSScheduleWrapper::stopOn(scheduler, keyOf(args[0]), pickUpdates);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCScheduler_unscheduleUpdateForTarget,
          form::Named<void(form::Object), "target">);

bool js_cocos2dx_CCScheduler_unscheduleAllForTarget(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Scheduler> scheduler(cx, args, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  JSScheduleWrapper::stopOn(scheduler, keyOf(args[0]));
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCScheduler_unscheduleAllForTarget,
          form::Named<void(form::Object), "target">);

bool js_cocos2dx_CCScheduler_unscheduleAll(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCScheduler_unscheduleAll");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Scheduler> scheduler(cx, args, site, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  if (argc != 0) return reportCount(cx, argc, 0);
  scheduler->unscheduleAll();
  JSScheduleWrapper::droppedBy(scheduler, pickSwept(Scheduler::PRIORITY_NON_SYSTEM_MIN));
  forgetEndedKeyedTimers();
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCScheduler_unscheduleAll, void());

bool js_cocos2dx_CCScheduler_unscheduleAllCallbacksWithMinPriority(JSContext* cx, unsigned argc,
                                                                   JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCScheduler_unscheduleAllCallbacksWithMinPriority");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Scheduler> scheduler(cx, args, site, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  int minPriority = 0;
  if (!readPriority(cx, args, 0, &minPriority)) return reportLogged(cx, site, Bare::BadArguments);
  scheduler->unscheduleAllWithMinPriority(minPriority);
  JSScheduleWrapper::droppedBy(scheduler, pickSwept(minPriority));
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCScheduler_unscheduleAllCallbacksWithMinPriority,
          form::Named<void(int), "minPriority">);

bool js_cocos2dx_CCScheduler_pauseTarget(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCScheduler_pauseTarget");
  return schedulerPauseOrResume(cx, argc, vp, site, true);
}
JSB_FORMS(js_cocos2dx_CCScheduler_pauseTarget, form::Named<void(form::Object), "target">);

bool js_cocos2dx_CCScheduler_resumeTarget(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCScheduler_resumeTarget");
  return schedulerPauseOrResume(cx, argc, vp, site, false);
}
JSB_FORMS(js_cocos2dx_CCScheduler_resumeTarget, form::Named<void(form::Object), "target">);

bool js_cocos2dx_CCScheduler_isTargetPaused(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCScheduler_isTargetPaused");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  HeldThis<Scheduler> scheduler(cx, args, site, Bare::InvalidNativeObject);
  if (!scheduler) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  std::vector<JSScheduleWrapper*> wrappers = wrappersOf(keyOf(args[0]));
  args.rval().setBoolean(!wrappers.empty() && scheduler->isTargetPaused(wrappers.front()));
  return true;
}
JSB_FORMS(js_cocos2dx_CCScheduler_isTargetPaused, form::Named<bool(form::Object), "target">);
