// Runs the actions of every target; the director owns the engine's one.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "EveryLive.h"
#include "Ref.h"
#include "Vector.h"

namespace cocos2d {

class Action;
class Node;
class Scheduler;
struct ActionTargetEntry;

// Targets and their actions are kept (Kept.h) while the manager holds them:
// a target or action that keeps the manager is refused. Each
// update steps every action of every unpaused target in the order added, then
// stops and removes the actions that are done. Targets step in the order they
// got their first action since they last had none. Actions added during an
// update first step in the next one; actions removed during it are not
// stepped again. An update costs what its unpaused targets hold: a paused
// target (a pushed scene's nodes) is not looked at.
// A node's runAction makes sure its scheduler updates the node's manager once
// per frame (at system priority, before every other update).
class ActionManager : public Ref {
 public:
  ActionManager() = default;
  ~ActionManager() override;

  // Stops every action of every manager alive (the director's and those
  // scripts made), wherever its target is: a restart lets go of them all.
  static void removeAllActionsOfEveryManager();

  // Starts the action on the target. An action that is already running (on
  // any target of any manager) is refused.
  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(Node* target);
  // Stops the action and forgets it.
  void removeAction(Action* action);
  // The first action of the target with the tag.
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(Node* target) const;
  // Targets held, and those of them an update steps (the unpaused ones).
  size_t getTargetCount() const { return _byTarget.size(); }
  size_t getSteppedTargetCount() const { return _stepped.size(); }
  // Pauses every target that is running actions; returns the targets it paused.
  Vector<Node*> pauseAllRunningActions();
  void resumeTargets(const Vector<Node*>& targets);

  // A nested update (an action's callback updating its own manager) does
  // nothing: the outer one is still stepping the same actions.
  void update(float dt);

  // Ticks this manager once per frame on scheduler, as a system update that
  // keeps the manager; scheduling again keeps the first. A scheduler the
  // manager keeps (through a target) is refused.
  void scheduleOn(Scheduler* scheduler);

 private:
  // The entry lives at namespace scope so that Action.h can point at it
  // without this header; Entry is its short name in here.
  using Entry = ActionTargetEntry;
  Entry* find(const Node* target) const;
  // Every entry, in the order the update steps them.
  std::vector<std::shared_ptr<Entry>> entriesInOrder() const;
  // Removed entries and actions are released once our lists are consistent.
  void removeAt(Entry* entry, size_t index, std::vector<Ref*>& dead);
  void dropIfEmpty(Entry* entry, std::vector<Ref*>& dead);
  static void releaseAll(std::vector<Ref*>& dead);

  std::unordered_map<const Node*, std::shared_ptr<Entry>> _byTarget;
  // The unpaused entries by their place in the order (when they were made).
  std::map<unsigned long long, Entry*> _stepped;
  unsigned long long _entriesMade = 0;
  // Actions added so far: those added after an update began wait for the next.
  unsigned long long _adds = 0;
  bool _updating = false;
  EveryLive<ActionManager> _listed{this};
};

}  // namespace cocos2d
