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

// Every schedule wrapper alive. A walk that stops them holds them first
// (cocos2d::KeepAlive): a stop may free the wrapper it stops, or another.
std::vector<JSScheduleWrapper*> liveScheduleWrappers() {
  std::vector<JSScheduleWrapper*> live;
  JSCallbackWrapper::forEachLive([&live](JSCallbackWrapper* w) {
    if (auto* s = dynamic_cast<JSScheduleWrapper*>(w)) live.push_back(s);
  });
  return live;
}

// Runtime shutdown, while the context still lives: no scheduler may call a
// wrapper after this, then the tables go (wrappers only they held die).
// The wrappers' script values go with every other wrapper's.
void releaseSchedulesAtShutdown(JSContext*) {
  std::vector<JSScheduleWrapper*> live = liveScheduleWrappers();
  cocos2d::KeepAlive alive(live);
  for (JSScheduleWrapper* s : live) s->unscheduleEverywhere();
  JSScheduleWrapper::removeAllWrappers();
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
// timers.
void endTimersWith(const cocos2d::Ref* native) {
  if (!native) return;
  JSScheduleWrapper::droppedBy(native);
  JSProxyEntry* entry = jsb_find_proxy_by_native(native);
  if (JSObject* target = entry ? entry->obj.get() : nullptr) JSScheduleWrapper::endAllOf(target);
}

const jsb::OnForget timersEndWithTheirObject(endTimersWith);

// The wrappers of the target's entry that pick accepts, in a list of their
// own: stopping one changes the entry.
std::vector<JSScheduleWrapper*> pickedWrappers(JSObject* target, const JSScheduleWrapper::Pick& pick) {
  std::vector<JSScheduleWrapper*> found;
  if (JSScheduleWrapperArray* wrappers = JSScheduleWrapper::wrappersForTarget(target)) {
    for (JSScheduleWrapper* w : *wrappers) {
      if (!pick || pick(*w)) found.push_back(w);
    }
  }
  return found;
}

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
  cocos2d::KeepAlive alive(this);
  for (cocos2d::Scheduler* s : schedulers) {
    s->unscheduleAllForTarget(this);
    wrapperSchedulers.remove(s);
  }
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

void JSScheduleWrapper::stopOn(cocos2d::Scheduler* scheduler, JSObject* target,
                               const Pick& pick) {
  std::vector<JSScheduleWrapper*> wrappers = pickedWrappers(target, pick);
  cocos2d::KeepAlive alive(wrappers);
  for (JSScheduleWrapper* w : wrappers) {
    // Unscheduled whether or not noted: a wrapper's kind has one way onto a
    // scheduler, and a scheduler without it ignores the call.
    if (scheduler) scheduler->unscheduleAllForTarget(w);
    w->forgetScheduler(scheduler);
    if (w->_schedulers.empty()) removeWrapperOfTarget(target, w);
  }
}

void JSScheduleWrapper::droppedBy(const cocos2d::Ref* scheduler, const Pick& pick) {
  if (!scheduler || !wrapperSchedulers.hasRecordsOf(scheduler)) return;
  // Every wrapper alive, listed or not, so that the counts stay exact.
  std::vector<JSScheduleWrapper*> live = liveScheduleWrappers();
  cocos2d::KeepAlive alive(live);
  for (JSScheduleWrapper* w : live) {
    if ((!pick || pick(*w)) && w->forgetScheduler(scheduler)) {
      removeWrapperOfTarget(listedUnder(w), w);
    }
  }
}

void JSScheduleWrapper::endAllOf(JSObject* target) {
  std::vector<JSScheduleWrapper*> wrappers = pickedWrappers(target, {});
  if (wrappers.empty()) return;
  cocos2d::KeepAlive alive(wrappers);
  for (JSScheduleWrapper* w : wrappers) w->unscheduleEverywhere();
  removeWrappersOfTarget(target);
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
