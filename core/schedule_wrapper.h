// Script functions the engine calls later, held by reference-counted
// wrappers, and the two tables through which scripts name their timers.
//
// JSScheduleWrapper is the scheduler's
// target for one script timer or one script per-frame update. Every
// registered schedule wrapper sits in scheduleWrappersByTarget (keyed by the
// script object the timer belongs to) and in scheduleWrappersByCallback
// (keyed by the callback's function object); each table's array retains it.
//
// A wrapper leaves the tables only once no scheduler runs it any more (or
// its object's timers all end): a timer that still runs somewhere can always
// be named, and so stopped, by the natives that stop it there.
#pragma once

#include <jsapi.h>

#include <functional>
#include <unordered_map>
#include <vector>

#include "Ref.h"
#include "Vector.h"
#include "host/held.h"
#include "kit/callback_wrapper.h"

class JSScheduleWrapper;

namespace cocos2d {
class Scheduler;
}  // namespace cocos2d

// The live array of one table entry, in the order the wrappers were added.
typedef cocos2d::Vector<JSScheduleWrapper*> JSScheduleWrapperArray;

// The schedulers a file's records of script timers name (a wrapper's, a
// keyed timer's), counted, without a reference: a scheduler a script made
// and let go of would otherwise be kept by the record of its timers, and
// they by it, for the rest of the runtime. When a counted scheduler is
// destroyed its timers have gone with it, and its records must go too.
class SchedulerRecords {
 public:
  void add(const cocos2d::Ref* scheduler) { ++_counts[scheduler]; }
  void remove(const cocos2d::Ref* scheduler) {
    auto it = _counts.find(scheduler);
    if (it != _counts.end() && --it->second == 0) _counts.erase(it);
  }
  bool hasRecordsOf(const cocos2d::Ref* scheduler) const { return _counts.count(scheduler) != 0; }

 private:
  std::unordered_map<const cocos2d::Ref*, unsigned> _counts;
};

class JSScheduleWrapper : public JSCallbackWrapper {
 public:
  JSScheduleWrapper() = default;
  ~JSScheduleWrapper() override;

  // The engine node of a node timer (not retained).
  void setNativeTarget(cocos2d::Ref* target) { _nativeTarget = target; }
  cocos2d::Ref* getNativeTarget() const { return _nativeTarget; }
  // A target that exists only in script; rooted as "Pure JS target".
  void setScriptTarget(JSObject* target);
  JSObject* getScriptTarget() const { return _scriptTarget.get(); }
  void setSchedulePriority(int priority) { _priority = priority; }
  int getSchedulePriority() const { return _priority; }
  void setPerFrameUpdate(bool perFrame) { _perFrame = perFrame; }
  bool isPerFrameUpdate() const { return _perFrame; }

  void releaseScriptValues() override;

  // Every native that hands the wrapper to a scheduler notes it here (not
  // retained; a scheduler's destruction takes it out again): a runtime
  // shutdown takes the wrapper out of each before its script values go.
  void noteScheduler(cocos2d::Scheduler* scheduler);
  void unscheduleEverywhere();

  // The timer's selector: calls the callback on the this-value with dt.
  void onScheduleTick(float dt);
  // The per-frame call: this-value's "update"(dt), when it has one.
  void update(float dt);

  // ---- the tables (keys are script objects; entries follow moving objects)
  static JSScheduleWrapperArray* wrappersForTarget(JSObject* target);
  static JSScheduleWrapperArray* wrappersForCallback(JSObject* callback);
  static void addWrapperForTarget(JSObject* target, JSScheduleWrapper* wrapper);
  static void addWrapperForCallback(JSObject* callback, JSScheduleWrapper* wrapper);
  // Every wrapper of scheduleWrappersByTarget, entry by entry.
  static std::vector<JSScheduleWrapper*> registeredWrappers();

  // ---- stopping: each stop names the scheduler it stops on, and a wrapper
  // leaves the tables once it runs on none (which may destroy it).
  using Pick = std::function<bool(const JSScheduleWrapper&)>;
  // Takes the target's wrappers that pick accepts (all without one) off the
  // scheduler.
  static void stopOn(cocos2d::Scheduler* scheduler, JSObject* target, const Pick& pick = {});
  // The scheduler dropped its timers and updates (it unscheduled them all,
  // or it is being destroyed): the wrappers it ran that pick accepts are off
  // it.
  static void droppedBy(const cocos2d::Ref* scheduler, const Pick& pick = {});
  // Stops the target's wrappers wherever they run and drops its entries:
  // its object is being destroyed.
  static void endAllOf(JSObject* target);

  // ---- the tables themselves
  // Empties both tables (callbacks first); wrappers only they held die.
  static void removeAllWrappers();
  // Drops the target's entry and its wrappers from every callback entry.
  static void removeWrappersOfTarget(JSObject* target);
  // Drops one wrapper from the target's entry and from the first callback
  // entry holding it. May destroy the wrapper.
  static void removeWrapperOfTarget(JSObject* target, JSScheduleWrapper* wrapper);

 private:
  cocos2d::Ref* _nativeTarget = nullptr;
  jsb::HeldObject _scriptTarget;
  int _priority = 0;
  bool _perFrame = false;
  std::vector<cocos2d::Scheduler*> _schedulers;

  // Forgets the scheduler; true when the wrapper was on it and is now on none.
  bool forgetScheduler(const cocos2d::Ref* scheduler);
};
