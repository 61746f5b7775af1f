/*
 * Steps the running actions of each target once per update, then stops and removes those that are
 * done. Adding finds or makes the target's entry, links the action to it through _running and
 * starts it; each way out goes through removeAt and then dropIfEmpty, which forgets a target left
 * with no actions. _byTarget owns the entries, while _stepped holds plain pointers to the unpaused
 * ones, sorted by place, so the two must change together. Starts, steps and stops can call back
 * into the manager, so update works on snapshots and removed objects are released last.
 */
#include "actions/ActionManager.h"

#include <algorithm>
#include <memory>

#include "KeepAlive.h"
#include "Kept.h"
#include "Node.h"
#include "Scheduler.h"
#include "actions/Action.h"

namespace cocos2d {

// The manager's record of one target and the actions it runs on it. What it
// keeps, the manager keeps: a manager a node keeps (as its user object) may
// not keep that node, nor an action that keeps it.
struct ActionTargetEntry : std::enable_shared_from_this<ActionTargetEntry> {
  explicit ActionTargetEntry(ActionManager* owner) : manager(owner), target(owner), actions(owner) {}
  ActionManager* manager;
  Kept<Node> target;
  unsigned long long place = 0;  // in the order the update steps targets
  bool paused = false;
  // Set as the entry leaves _byTarget, so an update whose snapshot still holds it skips it; adding
  // to the target again makes a new entry.
  bool dropped = false;
  KeptVector<Action*> actions;
};

// Also clears the _running link of actions that others still retain, which would otherwise point
// at a freed entry.
ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::removeAllActionsOfEveryManager() {
  EveryLive<ActionManager>::forEach([](ActionManager* manager) { manager->removeAllActions(); });
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = _byTarget.find(target);
  return it == _byTarget.end() ? nullptr : it->second.get();
}

std::vector<std::shared_ptr<ActionManager::Entry>> ActionManager::entriesInOrder() const {
  std::vector<std::shared_ptr<Entry>> entries;
  entries.reserve(_byTarget.size());
  for (const auto& [target, entry] : _byTarget) entries.push_back(entry);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->place < b->place; });
  return entries;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target || action->_running.entry) return;
  Entry* entry = find(target);
  if (!entry) {
    auto made = std::make_shared<Entry>(this);
    if (!made->target.set(target, "ActionManager::addAction")) return;
    made->place = ++_entriesMade;
    // The argument counts only for a new entry; one that exists keeps its own paused state.
    made->paused = paused;
    _byTarget.emplace(target, made);
    if (!paused) _stepped.emplace(made->place, made.get());
    entry = made.get();
  }
  // A refused action may have had an entry made just for it, which must not stay behind empty.
  if (!entry->actions.pushBack(action, "ActionManager::addAction")) {
    std::vector<Ref*> dead;
    dropIfEmpty(entry, dead);
    releaseAll(dead);
    return;
  }
  // Linked and counted before the start, since the start may remove the action again or add
  // others.
  action->_running.entry = entry;
  action->_running.added = ++_adds;
  action->startWithTarget(target);
}

// What leaves the entry is kept in dead until our lists are consistent.
void ActionManager::removeAt(Entry* entry, size_t index, std::vector<Ref*>& dead) {
  Action* action = entry->actions.at(static_cast<ptrdiff_t>(index));
  // Erasing may drop the last reference, so the extra one taken here keeps the action alive until
  // releaseAll.
  action->retain();
  dead.push_back(action);
  entry->actions.erase(static_cast<ptrdiff_t>(index));
  action->_running.entry = nullptr;
}

void ActionManager::dropIfEmpty(Entry* entry, std::vector<Ref*>& dead) {
  if (!entry->actions.empty() || entry->dropped) return;
  // The lookup needs the target, so it comes before the target is cleared; the map erase comes
  // last because it may free the entry.
  auto it = _byTarget.find(entry->target);
  if (it == _byTarget.end()) return;
  entry->dropped = true;
  if (Node* target = entry->target) {
    target->retain();
    dead.push_back(target);
    entry->target.set(nullptr, "ActionManager::removeAction");
  }
  if (!entry->paused) _stepped.erase(entry->place);
  _byTarget.erase(it);
}

void ActionManager::releaseAll(std::vector<Ref*>& dead) {
  std::vector<Ref*> gone;
  gone.swap(dead);
  for (Ref* r : gone) r->release();
}

void ActionManager::removeAllActions() {
  KeepAlive alive(this);  // a stop may let go of the last other reference
  std::vector<Ref*> dead;
  for (auto& e : entriesInOrder()) {
    while (!e->actions.empty()) {
      Action* action = e->actions.at(e->actions.size() - 1);
      KeepAlive stopping(action);
      action->stop();
      // A stop may have removed it already, and the rest are still to stop.
      if (!e->actions.empty() && e->actions.at(e->actions.size() - 1) == action) {
        removeAt(e.get(), static_cast<size_t>(e->actions.size() - 1), dead);
      }
    }
    dropIfEmpty(e.get(), dead);
  }
  releaseAll(dead);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  KeepAlive alive(this);
  std::vector<Ref*> dead;
  // Keep the entry alive: stop() may reach back into the manager.
  std::shared_ptr<Entry> keep = entry->shared_from_this();
  while (!entry->actions.empty()) {
    Action* action = entry->actions.at(entry->actions.size() - 1);
    // Unlinked before its stop, unlike in removeAllActions, so a removeAction from within the stop
    // finds no entry and does nothing.
    removeAt(entry, static_cast<size_t>(entry->actions.size() - 1), dead);
    action->stop();
  }
  dropIfEmpty(entry, dead);
  releaseAll(dead);
}

void ActionManager::removeAction(Action* action) {
  Entry* entry = action ? action->_running.entry : nullptr;
  if (!entry || entry->manager != this) return;
  KeepAlive alive(this);
  std::shared_ptr<Entry> keep = entry->shared_from_this();
  auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
  if (it == entry->actions.end()) return;
  std::vector<Ref*> dead;
  removeAt(entry, static_cast<size_t>(it - entry->actions.begin()), dead);
  action->stop();
  // The stop may have added another action to the target, in which case the entry stays.
  dropIfEmpty(entry, dead);
  releaseAll(dead);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  while (Action* action = getActionByTag(tag, target)) removeAction(action);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (tag == Action::INVALID_TAG) return nullptr;
  Entry* entry = find(target);
  if (!entry) return nullptr;
  for (Action* action : entry->actions) {
    if (action->getTag() == tag) return action;
  }
  return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Entry* entry = find(target);
  return entry ? static_cast<ssize_t>(entry->actions.size()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry || entry->paused) return;
  entry->paused = true;
  // The place is kept, so resuming puts the target back in its old turn: of places 1, 2 and 3, a
  // paused 2 comes back between 1 and 3.
  _stepped.erase(entry->place);
}

void ActionManager::resumeTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry || !entry->paused) return;
  entry->paused = false;
  _stepped.emplace(entry->place, entry);
}

bool ActionManager::isTargetPaused(Node* target) const {
  Entry* entry = find(target);
  return entry && entry->paused;
}

Vector<Node*> ActionManager::pauseAllRunningActions() {
  Vector<Node*> paused;
  for (const auto& [place, e] : _stepped) {
    // Set here rather than through pauseTarget, which would erase from the map being walked.
    // Targets paused earlier are not in the map, so resumeTargets on the result leaves them
    // paused.
    e->paused = true;
    paused.pushBack(e->target);
  }
  _stepped.clear();
  return paused;
}

void ActionManager::resumeTargets(const Vector<Node*>& targets) {
  for (Node* target : targets) resumeTarget(target);
}

void ActionManager::update(float dt) {
  KeepAlive alive(this);
  if (_updating) return;
  _updating = true;
  // Later adds get higher numbers: with 5 adds so far, an action added during this update gets 6
  // and is skipped, even if it is an old one removed and added again.
  const unsigned long long before = _adds;
  // Snapshots: actions may run, stop or remove anything while they step.
  std::vector<std::shared_ptr<Entry>> entries;
  entries.reserve(_stepped.size());
  for (const auto& [place, e] : _stepped) entries.push_back(e->shared_from_this());
  for (auto& e : entries) {
    if (e->dropped || e->paused) continue;
    std::vector<Action*> actions = e->actions.get().getData();
    KeepAlive stepping(actions);
    for (Action* a : actions) {
      if (e->dropped || e->paused) break;
      // Removed, moved, or added again since the update began.
      if (a->_running.entry != e.get() || a->_running.added > before) continue;
      a->step(dt);
      // If the step already removed the action, its cleared link makes removeAction do nothing.
      if (a->isDone()) removeAction(a);
    }
  }
  _updating = false;
}

void ActionManager::scheduleOn(Scheduler* scheduler) {
  if (!scheduler) return;
  scheduler->scheduleKeptUpdate([this](float dt) { update(dt); }, this, Scheduler::PRIORITY_SYSTEM, false);
}

}  // namespace cocos2d
