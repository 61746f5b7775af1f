#include "core/schedule_wrapper.h"

#include <algorithm>
#include <vector>

#include "KeepAlive.h"
#include "Scheduler.h"
#include "host/hooks.h"
#include "host/proxy.h"
#include "host/moving_key_table.h"
#include "kit/call_script.h"
#include "kit/hand_native.h"

namespace {

const char kScriptTargetRoot[] = "Pure JS target";

struct ScheduleTargetEntry : JSObjectKeyed {
  JSScheduleWrapperArray wrappers;
};

JSObjectTable<ScheduleTargetEntry> scheduleWrappersByTarget;
JSObjectTable<ScheduleTargetEntry> scheduleWrappersByCallback;

void addWrapper(JSObjectTable<ScheduleTargetEntry>& table, JSObject* key,
                JSScheduleWrapper* wrapper) {
  if (!key || !wrapper) return;
  ScheduleTargetEntry* entry = table.find(key);
  if (!entry) {
    entry = new ScheduleTargetEntry;
    if (!entry->obj.hold(key) || !table.add(entry)) {
      delete entry;
      return;
    }
  }
  entry->wrappers.pushBack(wrapper);
}

// Releases the entry's wrappers and frees it.
void deleteEntry(JSObjectTable<ScheduleTargetEntry>& table, ScheduleTargetEntry* entry) {
  table.remove(entry);
  delete entry;
}

void removeAll(JSObjectTable<ScheduleTargetEntry>& table) {
  table.forEach([&table](ScheduleTargetEntry* e) { deleteEntry(table, e); });
}

// Runtime shutdown, while the context still lives: no scheduler may call a
// wrapper after this, then the tables go (wrappers only they held die).
// The wrappers' script values go with every other wrapper's.
void releaseSchedulesAtShutdown(JSContext*) {
  std::vector<JSScheduleWrapper*> held;
  JSCallbackWrapper::forEachLive([&held](JSCallbackWrapper* w) {
    if (auto* s = dynamic_cast<JSScheduleWrapper*>(w)) {
      s->retain();  // unscheduling must not free it under the walk
      held.push_back(s);
    }
  });
  for (JSScheduleWrapper* s : held) s->unscheduleEverywhere();
  JSScheduleWrapper::removeAllWrappers();
  for (JSScheduleWrapper* s : held) s->release();
}

const jsb::OnShutdown releaseSchedules(releaseSchedulesAtShutdown);

SchedulerRecords wrapperSchedulers;

// The key a wrapper is listed under: the object its timer belongs to, which
// is also its this-value.
JSObject* listedUnder(const JSScheduleWrapper* w) {
  JS::Value v = w->getThisObject();
  return v.isObject() ? &v.toObject() : nullptr;
}

// An object being destroyed takes its script timers with it: a node
// destroyed without its cleanup (never entered, or removed without it), a
// target of the scheduler natives. Nothing else would end them, and they
// keep its script object. A scheduler being destroyed has dropped its
// timers: a wrapper left on no scheduler leaves the tables.
void endTimersWith(const cocos2d::Ref* native) {
  if (!native) return;
  if (wrapperSchedulers.names(native)) {
    std::vector<JSScheduleWrapper*> on;
    JSCallbackWrapper::forEachLive([&on](JSCallbackWrapper* w) {
      if (auto* s = dynamic_cast<JSScheduleWrapper*>(w)) {
        s->retain();  // leaving the tables must not free it under the walk
        on.push_back(s);
      }
    });
    for (JSScheduleWrapper* w : on) {
      if (w->forgetScheduler(native)) JSScheduleWrapper::removeWrapperOfTarget(listedUnder(w), w);
      w->release();
    }
  }
  JSProxyEntry* entry = jsb_find_proxy_by_native(native);
  JSObject* target = entry ? entry->obj.get() : nullptr;
  if (!target || !JSScheduleWrapper::wrappersForTarget(target)) return;
  std::vector<JSScheduleWrapper*> wrappers;
  for (JSScheduleWrapper* w : *JSScheduleWrapper::wrappersForTarget(target)) {
    w->retain();
    wrappers.push_back(w);
  }
  for (JSScheduleWrapper* w : wrappers) w->unscheduleEverywhere();
  JSScheduleWrapper::removeWrappersOfTarget(target);
  for (JSScheduleWrapper* w : wrappers) w->release();
}

const jsb::OnForget timersEndWithTheirObject(endTimersWith);

}  // namespace

// ---- JSScheduleWrapper ---------------------------------------------------------

JSScheduleWrapper::~JSScheduleWrapper() {
  for (cocos2d::Scheduler* s : _schedulers) wrapperSchedulers.remove(s);
}

void JSScheduleWrapper::setScriptTarget(JSObject* target) {
  _scriptTarget.root(target, kScriptTargetRoot);
}

void JSScheduleWrapper::releaseScriptValues() {
  _scriptTarget.reset();
  JSCallbackWrapper::releaseScriptValues();
}

void JSScheduleWrapper::noteScheduler(cocos2d::Scheduler* scheduler) {
  if (!scheduler) return;
  if (std::find(_schedulers.begin(), _schedulers.end(), scheduler) != _schedulers.end()) return;
  _schedulers.push_back(scheduler);
  wrapperSchedulers.add(scheduler);
}

bool JSScheduleWrapper::forgetScheduler(const cocos2d::Ref* scheduler) {
  auto it = std::find(_schedulers.begin(), _schedulers.end(), scheduler);
  if (it == _schedulers.end()) return false;
  _schedulers.erase(it);
  wrapperSchedulers.remove(scheduler);
  return _schedulers.empty();
}

void JSScheduleWrapper::unscheduleEverywhere() {
  std::vector<cocos2d::Scheduler*> schedulers;
  schedulers.swap(_schedulers);
  retain();
  for (cocos2d::Scheduler* s : schedulers) {
    s->unscheduleAllForTarget(this);
    wrapperSchedulers.remove(s);
  }
  release();
}

// The timer's and the per-frame update's call. The wrapper is held across
// it: the script may unschedule its own timer, which can free the wrapper.
void JSScheduleWrapper::onScheduleTick(float dt) {
  if (getCallbackFunction().isNullOrUndefined()) return;  // also once its runtime ended
  cocos2d::KeepAlive alive(this);
  jsb::callFunction(jsb::aTimerCallback, thisObject(), callback(), dt);
}

void JSScheduleWrapper::update(float dt) {
  if (!getThisObject().isObject()) return;  // also once its runtime ended
  cocos2d::KeepAlive alive(this);
  jsb::callScript(thisObject(), "update", dt);
}

// ---- tables ----------------------------------------------------------------------

JSScheduleWrapperArray* JSScheduleWrapper::wrappersForTarget(JSObject* target) {
  ScheduleTargetEntry* entry = scheduleWrappersByTarget.find(target);
  return entry ? &entry->wrappers : nullptr;
}

JSScheduleWrapperArray* JSScheduleWrapper::wrappersForCallback(JSObject* callback) {
  ScheduleTargetEntry* entry = scheduleWrappersByCallback.find(callback);
  return entry ? &entry->wrappers : nullptr;
}

std::vector<JSScheduleWrapper*> JSScheduleWrapper::registeredWrappers() {
  std::vector<JSScheduleWrapper*> all;
  scheduleWrappersByTarget.forEach([&all](ScheduleTargetEntry* e) {
    all.insert(all.end(), e->wrappers.begin(), e->wrappers.end());
  });
  return all;
}

void JSScheduleWrapper::addWrapperForTarget(JSObject* target, JSScheduleWrapper* wrapper) {
  addWrapper(scheduleWrappersByTarget, target, wrapper);
}

void JSScheduleWrapper::addWrapperForCallback(JSObject* callback, JSScheduleWrapper* wrapper) {
  addWrapper(scheduleWrappersByCallback, callback, wrapper);
}

void JSScheduleWrapper::removeAllWrappers() {
  removeAll(scheduleWrappersByCallback);
  removeAll(scheduleWrappersByTarget);
}

void JSScheduleWrapper::removeWrappersOfTarget(JSObject* target) {
  ScheduleTargetEntry* targetEntry = scheduleWrappersByTarget.find(target);
  if (!targetEntry) return;
  scheduleWrappersByTarget.remove(targetEntry);
  const JSScheduleWrapperArray& ours = targetEntry->wrappers;
  scheduleWrappersByCallback.forEach([&ours](ScheduleTargetEntry* e) {
    std::vector<JSScheduleWrapper*> found;
    for (JSScheduleWrapper* w : e->wrappers) {
      if (ours.contains(w)) found.push_back(w);
    }
    for (JSScheduleWrapper* w : found) e->wrappers.eraseObject(w);
    if (e->wrappers.empty()) deleteEntry(scheduleWrappersByCallback, e);
  });
  delete targetEntry;
}

void JSScheduleWrapper::removeWrappersWithMinPriority(int minPriority) {
  auto sweep = [minPriority](JSObjectTable<ScheduleTargetEntry>& table) {
    table.forEach([&table, minPriority](ScheduleTargetEntry* e) {
      std::vector<JSScheduleWrapper*> found;
      for (JSScheduleWrapper* w : e->wrappers) {
        if (!(w->isPerFrameUpdate() && w->getSchedulePriority() < minPriority)) found.push_back(w);
      }
      for (JSScheduleWrapper* w : found) e->wrappers.eraseObject(w);
      if (e->wrappers.empty()) deleteEntry(table, e);
    });
  };
  sweep(scheduleWrappersByCallback);
  sweep(scheduleWrappersByTarget);
}

void JSScheduleWrapper::removeWrapperOfTarget(JSObject* target, JSScheduleWrapper* wrapper) {
  if (!wrapper) return;
  // Held until both tables are done with it.
  wrapper->retain();
  if (ScheduleTargetEntry* entry = scheduleWrappersByTarget.find(target)) {
    entry->wrappers.eraseObject(wrapper);
    if (entry->wrappers.empty()) deleteEntry(scheduleWrappersByTarget, entry);
  }
  ScheduleTargetEntry* holder = nullptr;
  scheduleWrappersByCallback.forEach([&holder, wrapper](ScheduleTargetEntry* e) {
    if (!holder && e->wrappers.contains(wrapper)) holder = e;
  });
  if (holder) {
    holder->wrappers.eraseObject(wrapper);
    if (holder->wrappers.empty()) deleteEntry(scheduleWrappersByCallback, holder);
  }
  wrapper->release();
}
