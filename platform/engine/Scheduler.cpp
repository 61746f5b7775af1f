#include "Scheduler.h"

#include <algorithm>

#include "KeepAlive.h"

namespace cocos2d {

namespace {
// Summed float frame deltas drift a little below an exact interval
// (30 x 1/60 may come out as 0.49999997); tolerate that much.
constexpr double kIntervalTolerance = 1e-6;
}  // namespace

struct Scheduler::Timer {
  void* target = nullptr;
  Ref* ref = nullptr;  // retained for selector timers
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

  ~Timer() {
    if (ref) ref->release();
  }
};

struct Scheduler::TargetEntry {
  void* target = nullptr;
  bool paused = false;
  std::vector<std::shared_ptr<Timer>> timers;
  bool hasUpdate = false;
};

struct Scheduler::UpdateEntry {
  void* target = nullptr;
  std::shared_ptr<TargetEntry> entry;
  int priority = 0;
  ccSchedulerFunc callback;
  bool removed = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

Scheduler::TargetEntry* Scheduler::findTarget(void* target) const {
  auto it = _targetIndex.find(target);
  return it == _targetIndex.end() ? nullptr : it->second->get();
}

Scheduler::TargetEntry* Scheduler::findOrAddTarget(void* target, bool paused) {
  if (TargetEntry* entry = findTarget(target)) return entry;
  auto entry = std::make_shared<TargetEntry>();
  entry->target = target;
  entry->paused = paused;
  _targets.push_back(entry);
  _targetIndex[target] = std::prev(_targets.end());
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
  auto timer = std::make_shared<Timer>();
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
  auto timer = std::make_shared<Timer>();
  timer->target = target;
  timer->ref = target;
  target->retain();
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
  if (!callback || !target) return;
  TargetEntry* entry = findOrAddTarget(target, paused);
  if (entry->hasUpdate) {
    // The target's priority is the one last asked for: the script tables sweep
    // by it too, and must never keep an update the engine dropped, or drop one
    // it still calls.
    auto it = std::find_if(_updates.begin(), _updates.end(),
                           [target](const std::shared_ptr<UpdateEntry>& u) {
                             return u->target == target;
                           });
    if (it == _updates.end() || (*it)->priority == priority) return;
    std::shared_ptr<UpdateEntry> moved = std::move(*it);
    _updates.erase(it);
    moved->priority = priority;
    insertUpdate(std::move(moved));
    return;
  }
  entry->hasUpdate = true;
  auto update = std::make_shared<UpdateEntry>();
  update->target = target;
  update->entry = *_targetIndex[target];
  update->priority = priority;
  update->callback = callback;
  insertUpdate(std::move(update));
}

void Scheduler::insertUpdate(std::shared_ptr<UpdateEntry> update) {
  auto pos = std::upper_bound(_updates.begin(), _updates.end(), update->priority,
                              [](int p, const std::shared_ptr<UpdateEntry>& u) {
                                return p < u->priority;
                              });
  _updates.insert(pos, std::move(update));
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

void Scheduler::removeUpdate(void* target, std::vector<std::shared_ptr<void>>& dead) {
  auto it = std::find_if(_updates.begin(), _updates.end(),
                         [target](const std::shared_ptr<UpdateEntry>& u) {
                           return u->target == target;
                         });
  if (it == _updates.end()) return;
  (*it)->removed = true;
  (*it)->entry->hasUpdate = false;
  dead.push_back(std::move(*it));
  _updates.erase(it);
}

void Scheduler::dropTargetIfEmpty(TargetEntry* entry, std::vector<std::shared_ptr<void>>& dead) {
  if (!entry->timers.empty() || entry->hasUpdate) return;
  auto index = _targetIndex.find(entry->target);
  if (index == _targetIndex.end()) return;
  dead.push_back(std::move(*index->second));
  _targets.erase(index->second);
  _targetIndex.erase(index);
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
  if (!entry || !entry->hasUpdate) return;
  removeUpdate(target, dead);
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
  if (entry->hasUpdate) removeUpdate(target, dead);
  dropTargetIfEmpty(entry, dead);
}

void Scheduler::unscheduleAll() { unscheduleAllWithMinPriority(PRIORITY_NON_SYSTEM_MIN); }

void Scheduler::unscheduleEverything() {
  std::vector<std::shared_ptr<void>> dead;
  for (auto& entry : _targets) {
    for (auto& timer : entry->timers) {
      timer->removed = true;
      dead.push_back(std::move(timer));
    }
    entry->timers.clear();
    entry->hasUpdate = false;
    dead.push_back(std::move(entry));
  }
  for (auto& update : _updates) {
    update->removed = true;
    dead.push_back(std::move(update));
  }
  _targets.clear();
  _targetIndex.clear();
  _updates.clear();
}

void Scheduler::unscheduleAllWithMinPriority(int minPriority) {
  minPriority = std::max(minPriority, PRIORITY_NON_SYSTEM_MIN);
  std::vector<std::shared_ptr<void>> dead;
  std::vector<void*> targets;
  for (auto& entry : _targets) targets.push_back(entry->target);
  for (void* target : targets) {
    TargetEntry* entry = findTarget(target);
    if (!entry) continue;
    for (auto& timer : entry->timers) {
      timer->removed = true;
      dead.push_back(std::move(timer));
    }
    entry->timers.clear();
    dropTargetIfEmpty(entry, dead);
  }
  std::vector<void*> updated;
  for (auto& update : _updates) {
    if (update->priority >= minPriority) updated.push_back(update->target);
  }
  for (void* target : updated) {
    removeUpdate(target, dead);
    if (TargetEntry* entry = findTarget(target)) dropTargetIfEmpty(entry, dead);
  }
}

void Scheduler::unscheduleScriptEntry(unsigned int) {}

void Scheduler::pauseTarget(void* target) {
  if (TargetEntry* entry = findTarget(target)) entry->paused = true;
}

void Scheduler::resumeTarget(void* target) {
  if (TargetEntry* entry = findTarget(target)) entry->paused = false;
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

void Scheduler::update(float dt) {
  // A callback may drop the last other reference to the scheduler.
  KeepAlive alive(this);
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

  // Work on snapshots: callbacks may change anything. The shared pointers
  // keep timers (and their retained targets) alive until the tick is over.
  std::vector<std::shared_ptr<UpdateEntry>> updates = _updates;
  for (auto& update : updates) {
    if (update->removed || update->entry->paused) continue;
    ccSchedulerFunc callback = update->callback;
    callback(dt);
  }

  std::vector<std::shared_ptr<TargetEntry>> targets(_targets.begin(), _targets.end());
  for (auto& entry : targets) {
    std::vector<std::shared_ptr<Timer>> timers = entry->timers;
    for (auto& timer : timers) {
      if (timer->removed || entry->paused) continue;
      fire(*timer, *entry, dt);
    }
  }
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
