#include "actions/ActionManager.h"

#include <algorithm>
#include <memory>

#include "KeepAlive.h"
#include "Node.h"
#include "Scheduler.h"
#include "actions/Action.h"

namespace cocos2d {

// The manager's record of one target and the actions it runs on it.
struct ActionTargetEntry : std::enable_shared_from_this<ActionTargetEntry> {
  ActionManager* manager = nullptr;
  Node* target = nullptr;  // retained
  unsigned long long place = 0;  // in the order the update steps targets
  bool paused = false;
  bool dropped = false;
  std::vector<Action*> actions;  // each retained
};

ActionManager::~ActionManager() { removeAllActions(); }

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
    auto made = std::make_shared<Entry>();
    made->manager = this;
    made->target = target;
    made->place = ++_entriesMade;
    made->paused = paused;
    _byTarget.emplace(target, made);
    if (!paused) _stepped.emplace(made->place, made.get());
    target->retain();
    entry = made.get();
  }
  action->retain();
  entry->actions.push_back(action);
  action->_running.entry = entry;
  action->_running.added = ++_adds;
  action->startWithTarget(target);
}

void ActionManager::removeAt(Entry* entry, size_t index, std::vector<Ref*>& dead) {
  Action* action = entry->actions[index];
  entry->actions.erase(entry->actions.begin() + static_cast<ptrdiff_t>(index));
  action->_running.entry = nullptr;
  dead.push_back(action);
}

void ActionManager::dropIfEmpty(Entry* entry, std::vector<Ref*>& dead) {
  if (!entry->actions.empty() || entry->dropped) return;
  auto it = _byTarget.find(entry->target);
  if (it == _byTarget.end()) return;
  entry->dropped = true;
  dead.push_back(entry->target);
  if (!entry->paused) _stepped.erase(entry->place);
  _byTarget.erase(it);
}

void ActionManager::releaseAll(std::vector<Ref*>& dead) {
  for (Ref* r : dead) r->release();
  dead.clear();
}

void ActionManager::removeAllActions() {
  std::vector<Ref*> dead;
  for (auto& e : entriesInOrder()) {
    while (!e->actions.empty()) {
      Action* action = e->actions.back();
      action->stop();
      // A stop may have removed it already, and the rest are still to stop.
      if (!e->actions.empty() && e->actions.back() == action) {
        removeAt(e.get(), e->actions.size() - 1, dead);
      }
    }
    dropIfEmpty(e.get(), dead);
  }
  releaseAll(dead);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  std::vector<Ref*> dead;
  // Keep the entry alive: stop() may reach back into the manager.
  std::shared_ptr<Entry> keep = entry->shared_from_this();
  while (!entry->actions.empty()) {
    Action* action = entry->actions.back();
    removeAt(entry, entry->actions.size() - 1, dead);
    action->stop();
  }
  dropIfEmpty(entry, dead);
  releaseAll(dead);
}

void ActionManager::removeAction(Action* action) {
  Entry* entry = action ? action->_running.entry : nullptr;
  if (!entry || entry->manager != this) return;
  std::shared_ptr<Entry> keep = entry->shared_from_this();
  auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
  if (it == entry->actions.end()) return;
  std::vector<Ref*> dead;
  removeAt(entry, static_cast<size_t>(it - entry->actions.begin()), dead);
  action->stop();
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
  const unsigned long long before = _adds;
  // Snapshots: actions may run, stop or remove anything while they step.
  std::vector<std::shared_ptr<Entry>> entries;
  entries.reserve(_stepped.size());
  for (const auto& [place, e] : _stepped) entries.push_back(e->shared_from_this());
  for (auto& e : entries) {
    if (e->dropped || e->paused) continue;
    std::vector<Action*> actions = e->actions;
    KeepAlive stepping(actions);
    for (Action* a : actions) {
      if (e->dropped || e->paused) break;
      // Removed, moved, or added again since the update began.
      if (a->_running.entry != e.get() || a->_running.added > before) continue;
      a->step(dt);
      if (a->isDone()) removeAction(a);
    }
  }
  _updating = false;
}

void ActionManager::scheduleOn(Scheduler* scheduler) {
  if (!scheduler) return;
  retain();
  std::shared_ptr<ActionManager> held(this, [](ActionManager* m) { m->release(); });
  scheduler->scheduleUpdateFunction([held](float dt) { held->update(dt); }, this,
                                    Scheduler::PRIORITY_SYSTEM, false);
}

}  // namespace cocos2d
