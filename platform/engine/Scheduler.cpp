#include "Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "KeepAlive.h"
#include "Kept.h"
#include "Log.h"

namespace cocos2d {

namespace {
// Summed float frame deltas drift a little below an exact interval
// (30 x 1/60 may come out as 0.49999997); tolerate that much.
constexpr double kIntervalTolerance = 1e-6;
}  // namespace

struct Scheduler::Timer {
  explicit Timer(Scheduler* owner) : ref(owner) {}
  void* target = nullptr;
  Kept<Ref> ref;  // a selector timer's target, kept while it is scheduled
  std::string key;
  SEL_SCHEDULE selector = nullptr;
  ccSchedulerFunc callback;
  float interval = 0.0f;
  unsigned int repeat = 0;
  float delay = 0.0f;
  bool useDelay = false;
  double phase = 0.0;      // time toward the next call
  double sinceCall = 0.0;  // time since the previous call (or scheduling)
  unsigned int calls = 0;
  bool removed = false;
  bool inCall = false;  // its callback is running

  void scheduleAgain(Timer& asked);
};

struct Scheduler::TargetEntry : std::enable_shared_from_this<TargetEntry> {
  void* target = nullptr;
  unsigned long long place = 0;
  bool paused = false;
  std::vector<std::shared_ptr<Timer>> timers;
  UpdateEntry* update = nullptr;  // owned by _updates
};

struct Scheduler::UpdateEntry : std::enable_shared_from_this<UpdateEntry> {
  explicit UpdateEntry(Scheduler* owner) : kept(owner) {}
  std::shared_ptr<TargetEntry> entry;
  Kept<Ref> kept;  // the target of a kept update (an action manager's)
  UpdateKey key;
  ccSchedulerFunc callback;
  bool removed = false;
};

Scheduler::Scheduler() = default;

// Everything goes while the tables still stand: what it kept may reach back.
Scheduler::~Scheduler() { unscheduleEverything(); }

void Scheduler::unscheduleEverythingOfEveryScheduler() {
  EveryLive<Scheduler>::forEach([](Scheduler* scheduler) { scheduler->unscheduleEverything(); });
}

Scheduler::TargetEntry* Scheduler::findTarget(void* target) const {
  auto it = _targetIndex.find(target);
  return it == _targetIndex.end() ? nullptr : it->second;
}

Scheduler::TargetEntry* Scheduler::findOrAddTarget(void* target, bool paused) {
  if (TargetEntry* entry = findTarget(target)) return entry;
  auto entry = std::make_shared<TargetEntry>();
  entry->target = target;
  entry->place = ++_stamps;
  entry->paused = paused;
  _targets.emplace(entry->place, entry);
  if (!paused) _steppedTargets.emplace(entry->place, entry);
  _targetIndex[target] = entry.get();
  return entry.get();
}

Scheduler::Timer* Scheduler::findTimer(const TargetEntry* entry, const std::string& key,
                                       SEL_SCHEDULE selector) const {
  if (!entry) return nullptr;
  for (const auto& timer : entry->timers) {
    if (selector ? timer->selector == selector : (!timer->selector && timer->key == key)) {
      return timer.get();
    }
  }
  return nullptr;
}

// From its own call a timer starts over, callback and all: the call asks for
// its next run (its last call included, which would otherwise remove it).
// At any other time it keeps its callback and what it has counted, so a game
// that schedules it every frame still gets its calls: the next call comes
// `interval` after the last, `repeat` counts the calls made, and the delay
// counts from the first scheduling and only until the first call.
void Scheduler::Timer::scheduleAgain(Timer& asked) {
  interval = asked.interval;
  repeat = asked.repeat;
  delay = asked.delay;
  if (inCall) {
    callback.swap(asked.callback);  // fire() holds its own copy of the running one
    useDelay = delay > 0.0f;
    phase = 0.0;
    sinceCall = 0.0;
    calls = 0;
  } else if (calls == 0) {
    // Waiting for its first call, phase has not counted while it waited.
    if (useDelay && delay <= 0.0f) phase = sinceCall;
    useDelay = delay > 0.0f;
  }
}

void Scheduler::addTimer(std::shared_ptr<Timer> timer, bool paused) {
  TargetEntry* entry = findOrAddTarget(timer->target, paused);
  if (Timer* existing = findTimer(entry, timer->key, timer->selector)) {
    existing->scheduleAgain(*timer);
    return;  // `timer` goes; its destructor releases the extra reference.
  }
  entry->timers.push_back(std::move(timer));
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused,
                         const std::string& key) {
  if (!callback || !target) return;
  auto timer = std::make_shared<Timer>(this);
  timer->target = target;
  timer->key = key;
  timer->callback = callback;
  timer->interval = interval > 0.0f ? interval : 0.0f;
  timer->repeat = repeat;
  timer->delay = delay;
  timer->useDelay = delay > 0.0f;
  addTimer(std::move(timer), paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval,
                         bool paused, const std::string& key) {
  schedule(callback, target, interval, CC_REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval,
                         unsigned int repeat, float delay, bool paused) {
  if (!selector || !target) return;
  auto timer = std::make_shared<Timer>(this);
  // Scheduled again, the timer already keeps its target: no second look.
  const bool again = findTimer(findTarget(target), std::string(), selector) != nullptr;
  if (!again && !timer->ref.set(target, "Scheduler::schedule")) return;
  timer->target = target;
  timer->selector = selector;
  timer->callback = [target, selector](float dt) { (target->*selector)(dt); };
  timer->interval = interval > 0.0f ? interval : 0.0f;
  timer->repeat = repeat;
  timer->delay = delay;
  timer->useDelay = delay > 0.0f;
  addTimer(std::move(timer), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
  schedule(selector, target, interval, CC_REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::scheduleUpdateFunction(const ccSchedulerFunc& callback, void* target,
                                       int priority, bool paused) {
  scheduleUpdateKeeping(callback, target, nullptr, priority, paused);
}

void Scheduler::scheduleKeptUpdate(const ccSchedulerFunc& callback, Ref* target, int priority,
                                   bool paused) {
  scheduleUpdateKeeping(callback, target, target, priority, paused);
}

void Scheduler::scheduleUpdateKeeping(const ccSchedulerFunc& callback, void* target, Ref* kept,
                                      int priority, bool paused) {
  if (!callback || !target) return;
  if (TargetEntry* known = findTarget(target); known && known->update) {
    UpdateEntry* update = known->update;
    // The target's priority is the one last asked for: the script tables sweep
    // by it too, and must never keep an update the engine dropped, or drop one
    // it still calls.
    if (update->key.first == priority) return;
    std::shared_ptr<UpdateEntry> moved = update->shared_from_this();
    _updates.erase(update->key);
    _steppedUpdates.erase(update->key);
    placeUpdate(moved, priority);
    return;
  }
  auto update = std::make_shared<UpdateEntry>(this);
  if (!update->kept.set(kept, "Scheduler::scheduleUpdate")) return;
  TargetEntry* entry = findOrAddTarget(target, paused);
  update->entry = entry->shared_from_this();
  update->callback = callback;
  entry->update = update.get();
  placeUpdate(update, priority);
}

// After the updates that already have the priority.
void Scheduler::placeUpdate(const std::shared_ptr<UpdateEntry>& update, int priority) {
  update->key = {priority, ++_stamps};
  _updates.emplace(update->key, update);
  if (!update->entry->paused) _steppedUpdates.emplace(update->key, update);
}

void Scheduler::removeTimer(TargetEntry* entry, Timer* timer,
                            std::vector<std::shared_ptr<void>>& dead) {
  auto it = std::find_if(entry->timers.begin(), entry->timers.end(),
                         [timer](const std::shared_ptr<Timer>& t) { return t.get() == timer; });
  if (it == entry->timers.end()) return;
  (*it)->removed = true;
  dead.push_back(std::move(*it));
  entry->timers.erase(it);
}

void Scheduler::removeUpdate(TargetEntry* entry, std::vector<std::shared_ptr<void>>& dead) {
  UpdateEntry* update = entry->update;
  if (!update) return;
  entry->update = nullptr;
  update->removed = true;
  _steppedUpdates.erase(update->key);
  auto it = _updates.find(update->key);
  dead.push_back(std::move(it->second));
  _updates.erase(it);
}

void Scheduler::dropTargetIfEmpty(TargetEntry* entry, std::vector<std::shared_ptr<void>>& dead) {
  if (!entry->timers.empty() || entry->update) return;
  auto index = _targetIndex.find(entry->target);
  if (index == _targetIndex.end() || index->second != entry) return;
  _targetIndex.erase(index);
  _steppedTargets.erase(entry->place);
  auto it = _targets.find(entry->place);
  dead.push_back(std::move(it->second));
  _targets.erase(it);
}

void Scheduler::unschedule(const std::string& key, void* target) {
  std::vector<std::shared_ptr<void>> dead;
  TargetEntry* entry = findTarget(target);
  Timer* timer = findTimer(entry, key, nullptr);
  if (!timer) return;
  removeTimer(entry, timer, dead);
  dropTargetIfEmpty(entry, dead);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
  if (!selector) return;
  std::vector<std::shared_ptr<void>> dead;
  TargetEntry* entry = findTarget(target);
  Timer* timer = findTimer(entry, std::string(), selector);
  if (!timer) return;
  removeTimer(entry, timer, dead);
  dropTargetIfEmpty(entry, dead);
}

void Scheduler::unscheduleUpdate(void* target) {
  std::vector<std::shared_ptr<void>> dead;
  TargetEntry* entry = findTarget(target);
  if (!entry || !entry->update) return;
  removeUpdate(entry, dead);
  dropTargetIfEmpty(entry, dead);
}

void Scheduler::unscheduleAllForTarget(void* target) {
  std::vector<std::shared_ptr<void>> dead;
  TargetEntry* entry = findTarget(target);
  if (!entry) return;
  for (auto& timer : entry->timers) {
    timer->removed = true;
    dead.push_back(std::move(timer));
  }
  entry->timers.clear();
  removeUpdate(entry, dead);
  dropTargetIfEmpty(entry, dead);
}

void Scheduler::unscheduleAll() { unscheduleAllWithMinPriority(PRIORITY_NON_SYSTEM_MIN); }

void Scheduler::unscheduleEverything() {
  std::vector<std::shared_ptr<void>> dead;
  for (auto& [place, entry] : _targets) {
    for (auto& timer : entry->timers) {
      timer->removed = true;
      dead.push_back(std::move(timer));
    }
    entry->timers.clear();
    entry->update = nullptr;
    dead.push_back(std::move(entry));
  }
  for (auto& [key, update] : _updates) {
    update->removed = true;
    dead.push_back(std::move(update));
  }
  _targets.clear();
  _steppedTargets.clear();
  _targetIndex.clear();
  _updates.clear();
  _steppedUpdates.clear();
}

void Scheduler::unscheduleAllWithMinPriority(int minPriority) {
  minPriority = std::max(minPriority, PRIORITY_NON_SYSTEM_MIN);
  std::vector<std::shared_ptr<void>> dead;
  std::vector<std::shared_ptr<TargetEntry>> targets;
  targets.reserve(_targets.size());
  for (auto& [place, entry] : _targets) targets.push_back(entry);
  for (auto& entry : targets) {
    for (auto& timer : entry->timers) {
      timer->removed = true;
      dead.push_back(std::move(timer));
    }
    entry->timers.clear();
    dropTargetIfEmpty(entry.get(), dead);
  }
  std::vector<std::shared_ptr<TargetEntry>> updated;
  for (auto it = _updates.lower_bound({minPriority, 0}); it != _updates.end(); ++it) {
    updated.push_back(it->second->entry);
  }
  for (auto& entry : updated) {
    removeUpdate(entry.get(), dead);
    dropTargetIfEmpty(entry.get(), dead);
  }
}

void Scheduler::unscheduleScriptEntry(unsigned int) {}

// A paused target leaves the tables a tick walks; resumed, it takes its
// place there again.
void Scheduler::pauseTarget(void* target) {
  TargetEntry* entry = findTarget(target);
  if (!entry || entry->paused) return;
  entry->paused = true;
  _steppedTargets.erase(entry->place);
  if (entry->update) _steppedUpdates.erase(entry->update->key);
}

void Scheduler::resumeTarget(void* target) {
  TargetEntry* entry = findTarget(target);
  if (!entry || !entry->paused) return;
  entry->paused = false;
  _steppedTargets.emplace(entry->place, entry->shared_from_this());
  if (entry->update) _steppedUpdates.emplace(entry->update->key, entry->update->shared_from_this());
  ++_resumes;
}

bool Scheduler::isTargetPaused(void* target) {
  TargetEntry* entry = findTarget(target);
  return entry && entry->paused;
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  return findTimer(findTarget(target), key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
  return selector && findTimer(findTarget(target), std::string(), selector) != nullptr;
}

void Scheduler::fire(Timer& timer, TargetEntry& entry, float dt) {
  timer.sinceCall += dt;
  if (timer.useDelay) {
    if (timer.sinceCall + kIntervalTolerance < timer.delay) return;
    timer.useDelay = false;
    timer.phase = 0.0;
  } else {
    timer.phase += dt;
    if (timer.interval > 0.0f) {
      if (timer.phase + kIntervalTolerance < timer.interval) return;
      // Keep the overshoot so calls do not drift, but never more than one
      // interval: a long frame gives one call, not a burst.
      timer.phase -= timer.interval;
      if (timer.phase + kIntervalTolerance >= timer.interval) timer.phase = 0.0;
    } else {
      timer.phase = 0.0;
    }
  }
  float elapsed = static_cast<float>(timer.sinceCall);
  timer.sinceCall = 0.0;
  ++timer.calls;
  // Copy: the callback may unschedule (and so destroy) its own timer's
  // function object.
  ccSchedulerFunc callback = timer.callback;
  bool outerCall = timer.inCall;  // a callback may tick this scheduler itself
  timer.inCall = true;
  callback(elapsed);
  timer.inCall = outerCall;

  bool forever = timer.repeat >= CC_REPEAT_FOREVER;
  if (!forever && !timer.removed && timer.calls > timer.repeat) {
    std::vector<std::shared_ptr<void>> dead;
    removeTimer(&entry, &timer, dead);
    // The entry may have been dropped from our tables meanwhile; only a
    // listed entry is dropped.
    if (findTarget(entry.target) == &entry) dropTargetIfEmpty(&entry, dead);
  }
}

namespace {
unsigned long long stampOf(unsigned long long place) { return place; }
unsigned long long stampOf(const std::pair<int, unsigned long long>& key) { return key.second; }
}  // namespace

// One phase of a tick, on a snapshot: callbacks may change anything, and the
// shared pointers keep timers (and their retained targets) alive until it is
// over. Each entry is looked at as it stands when reached. A target paused
// when the phase began and resumed during it is visited too when its place is
// still ahead, as if the snapshot had listed every target; what took its place
// after `began` waits for the next tick.
template <class Key, class Entry, class Visit>
void Scheduler::walk(const Ordered<Key, Entry>& stepped, unsigned long long began, Visit visit) {
  const std::vector<std::pair<Key, std::shared_ptr<Entry>>> snapshot(stepped.begin(), stepped.end());
  const unsigned long long resumes = _resumes;
  const Key* passed = nullptr;
  // Between two places of the snapshot, only a resumed entry from before the
  // phase can stand with an old stamp.
  auto resumedBefore = [&](const Key* next) {
    auto it = passed ? stepped.upper_bound(*passed) : stepped.begin();
    while (it != stepped.end() && (!next || it->first < *next)) {
      if (stampOf(it->first) > began) {
        ++it;
        continue;
      }
      const Key at = it->first;
      std::shared_ptr<Entry> entry = it->second;
      visit(*entry);
      it = stepped.upper_bound(at);
    }
  };
  for (const auto& [key, entry] : snapshot) {
    if (_resumes != resumes) resumedBefore(&key);
    visit(*entry);
    passed = &key;
  }
  if (_resumes != resumes) resumedBefore(nullptr);
}

void Scheduler::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    log("Scheduler::setTimeScale: refused %g: a time scale is a finite number, 0 or more; it "
        "stays %g", scale, _timeScale);
    return;
  }
  _timeScale = scale == 0.0f ? 0.0f : scale;  // -0 as 0
}

void Scheduler::update(float dt) {
  // A callback may drop the last other reference to the scheduler.
  KeepAlive alive(this);
  // A tick a callback runs inside this one has its own length.
  const float outer = std::exchange(_unscaledDelta, dt);
  {
    std::vector<std::function<void()>> queued;
    {
      std::lock_guard<std::mutex> guard(_queueLock);
      queued.swap(_queued);
    }
    for (auto& function : queued) {
      if (function) function();
    }
  }

  dt *= _timeScale;

  walk(_steppedUpdates, _stamps, [dt](UpdateEntry& update) {
    if (update.removed || update.entry->paused) return;
    ccSchedulerFunc callback = update.callback;
    callback(dt);
  });
  // Timers of targets an update added run in this tick too.
  walk(_steppedTargets, _stamps, [this, dt](TargetEntry& entry) {
    std::vector<std::shared_ptr<Timer>> timers = entry.timers;
    for (auto& timer : timers) {
      if (timer->removed || entry.paused) continue;
      fire(*timer, entry, dt);
    }
  });
  _unscaledDelta = outer;
}

void Scheduler::performFunctionInCocosThread(const std::function<void()>& function) {
  if (!function) return;
  std::lock_guard<std::mutex> guard(_queueLock);
  _queued.push_back(function);
}

void Scheduler::removeAllFunctionsToBePerformedInCocosThread() {
  std::lock_guard<std::mutex> guard(_queueLock);
  _queued.clear();
}

}  // namespace cocos2d
