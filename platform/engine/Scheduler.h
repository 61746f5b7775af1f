// Timers and per-frame updates, ticked by the director once per frame.
#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "EveryLive.h"
#include "Ref.h"

// A repeat count that never runs out.
#define CC_REPEAT_FOREVER (UINT_MAX - 1)

namespace cocos2d {

typedef std::function<void(float)> ccSchedulerFunc;

// Order of one tick: functions queued from other threads, then per-frame
// updates by priority (lower first, ties in the order scheduled), then
// timers by target and timer in the order scheduled. Anything scheduled
// during a tick first runs in the next tick; anything unscheduled or paused
// during a tick is not called again in it; a target resumed during a tick
// runs in it when its place is still ahead. A tick costs what it runs: the
// paused targets beside are not looked at.
class Scheduler : public Ref {
 public:
  // Engine updates (the action manager) run before every other update.
  static constexpr int PRIORITY_SYSTEM = INT_MIN;
  static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

  Scheduler();
  ~Scheduler() override;

  // repeat N calls the callback N+1 times, then the timer removes itself.
  // interval 0 fires every tick. The first call comes `delay` seconds after
  // scheduling (when delay > 0), later ones every `interval` seconds; at most
  // one call per tick, with the time since the previous call. Scheduling the
  // same key on the same target again sets its interval, repeat and delay:
  // from the timer's own call (its last one too) it starts over from now with
  // the new callback; at any other time it keeps its callback, its calls made
  // and its time counted (a delay only counts until the first call). An empty
  // callback is not scheduled. `paused` applies when the target has nothing
  // scheduled yet; otherwise the target keeps its paused state.
  void schedule(const ccSchedulerFunc& callback, void* target, float interval,
                unsigned int repeat, float delay, bool paused, const std::string& key);
  void schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                const std::string& key);
  // Selector timers keep their target (Kept.h) while scheduled; a target
  // that keeps this scheduler is refused.
  void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                float delay, bool paused);
  void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

  // Calls target->update(dt) every tick; lower priority first. A target has
  // at most one update: scheduling again keeps the first callback and takes
  // the new priority (after the updates that already have it).
  template <class T>
  void scheduleUpdate(T* target, int priority, bool paused) {
    scheduleUpdateFunction([target](float dt) { target->update(dt); }, target, priority, paused);
  }
  void scheduleUpdateFunction(const ccSchedulerFunc& callback, void* target, int priority,
                              bool paused);
  // The same, the target kept (Kept.h) while its update is scheduled: an
  // action manager's tick. A target that keeps this scheduler is refused.
  void scheduleKeptUpdate(const ccSchedulerFunc& callback, Ref* target, int priority, bool paused);

  void unschedule(const std::string& key, void* target);
  void unschedule(SEL_SCHEDULE selector, Ref* target);
  void unscheduleUpdate(void* target);
  void unscheduleAllForTarget(void* target);
  // Every timer and every update but the system ones: the engine's own
  // updates (the director's action manager) keep running.
  void unscheduleAll();
  // Timers have no priority: every timer goes. Per-frame updates go when
  // their priority is at least minPriority; system updates always stay.
  void unscheduleAllWithMinPriority(int minPriority);
  // Everything, system updates too: the director's teardown.
  void unscheduleEverything();
  // Everything of every scheduler alive (the director's and those scripts
  // made): a restart lets go of them all.
  static void unscheduleEverythingOfEveryScheduler();
  // The stand-in makes no script entries: nothing has this id.
  void unscheduleScriptEntry(unsigned int scheduleScriptEntryID);

  // Pauses or resumes the timers and the update of a target; a target with
  // nothing scheduled is left alone.
  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(void* target);

  bool isScheduled(const std::string& key, void* target) const;
  bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;
  // Targets with a timer or an update, the engine's own among them.
  size_t getTargetCount() const { return _targets.size(); }

  // One tick: dt is multiplied by the time scale first.
  void update(float dt);
  // The tick under way's dt as given, before the time scale: the time that
  // passed outside the game (a request's time-out counts it). 0 between ticks.
  float getUnscaledDelta() const { return _unscaledDelta; }

  // Game time never runs backwards: a negative, NaN or infinite scale is
  // refused with a line, and the scale stays as it was. 0 stops game time.
  void setTimeScale(float scale);
  float getTimeScale() const { return _timeScale; }

  // Thread-safe: runs the function on the main thread at the start of the
  // next tick. An empty function is dropped.
  void performFunctionInCocosThread(const std::function<void()>& function);
  void removeAllFunctionsToBePerformedInCocosThread();

 private:
  struct TargetEntry;
  struct Timer;
  struct UpdateEntry;
  // Updates run by priority, then in the order they took it.
  using UpdateKey = std::pair<int, unsigned long long>;
  template <class Key, class Entry>
  using Ordered = std::map<Key, std::shared_ptr<Entry>>;

  void scheduleUpdateKeeping(const ccSchedulerFunc& callback, void* target, Ref* kept,
                             int priority, bool paused);
  TargetEntry* findTarget(void* target) const;
  TargetEntry* findOrAddTarget(void* target, bool paused);
  Timer* findTimer(const TargetEntry* entry, const std::string& key, SEL_SCHEDULE selector) const;
  void addTimer(std::shared_ptr<Timer> timer, bool paused);
  void placeUpdate(const std::shared_ptr<UpdateEntry>& update, int priority);
  // Removed objects are moved to `dead` so that releasing them (which may
  // re-enter the scheduler from a destructor) happens after our containers
  // are consistent again.
  void removeTimer(TargetEntry* entry, Timer* timer, std::vector<std::shared_ptr<void>>& dead);
  void removeUpdate(TargetEntry* entry, std::vector<std::shared_ptr<void>>& dead);
  void dropTargetIfEmpty(TargetEntry* entry, std::vector<std::shared_ptr<void>>& dead);
  void fire(Timer& timer, TargetEntry& entry, float dt);
  template <class Key, class Entry, class Visit>
  void walk(const Ordered<Key, Entry>& stepped, unsigned long long began, Visit visit);

  // Every target by its place (when it was added), and the unpaused ones a
  // tick walks: a paused target costs a tick nothing.
  Ordered<unsigned long long, TargetEntry> _targets, _steppedTargets;
  std::unordered_map<void*, TargetEntry*> _targetIndex;
  // Every update, and the unpaused ones.
  Ordered<UpdateKey, UpdateEntry> _updates, _steppedUpdates;
  // Places and update keys are stamped from one count, so what took its
  // place after a tick's phase began is known by its stamp.
  unsigned long long _stamps = 0;
  // Resumes so far: a phase looks for targets resumed beside it only after one.
  unsigned long long _resumes = 0;
  float _timeScale = 1.0f;
  float _unscaledDelta = 0.0f;

  std::mutex _queueLock;
  std::vector<std::function<void()>> _queued;
  EveryLive<Scheduler> _listed{this};
};

}  // namespace cocos2d
