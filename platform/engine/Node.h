// The scene-graph node: a tree of retained children with the lifecycle
// (enter, exit, cleanup) reported to the installed script engine.
#pragma once

#include <string>

#include "Ref.h"
#include "Vector.h"

namespace cocos2d {

class Component;
class ComponentContainer;
class EventDispatcher;
class Scheduler;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // Autoreleased.
  static Node* create();

  Node();
  ~Node() override;

  // Retains the child. A child that already has a parent is refused. When
  // this node is running the child enters at once.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  // A running child exits first; cleanup unschedules its timers and
  // listeners (recursively).
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);

  Vector<Node*>& getChildren() { return _children; }
  const Vector<Node*>& getChildren() const { return _children; }
  ssize_t getChildrenCount() const { return static_cast<ssize_t>(_children.size()); }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  Node* getParent() const { return _parent; }
  virtual void setParent(Node* parent) { _parent = parent; }

  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }
  const std::string& getName() const { return _name; }
  void setName(const std::string& name) { _name = name; }
  int getLocalZOrder() const { return _localZOrder; }
  void setLocalZOrder(int z) { _localZOrder = z; }

  bool isRunning() const { return _running; }

  // Lifecycle. Each first offers the event to the installed script engine.
  // A script override that completed (result 1) owns the engine's work: it
  // runs only when the override calls its base native (which sets the
  // in-script-call flag, so the event is not sent back). When no override ran,
  // or it failed before reaching its base native, the engine does the work
  // itself; a base native that already ran is never run a second time.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  virtual void cleanup();

  // Timers and updates of this node (as scheduler target) pause while it is
  // not running.
  virtual void pause();
  virtual void resume();

  // Components: entered and exited with the node, updated once per frame
  // while it runs (one per-frame update on the node's scheduler, with the
  // node's component container as target, paused and resumed with the node).
  bool addComponent(Component* component);
  Component* getComponent(const std::string& name);
  bool removeComponent(const std::string& name);
  bool removeComponent(Component* component);
  void removeAllComponents();

  Scheduler* getScheduler() { return _scheduler; }
  virtual void setScheduler(Scheduler* scheduler);
  EventDispatcher* getEventDispatcher() { return _eventDispatcher; }

 protected:
  // True when a script override took the event (the native part is skipped).
  bool sendNodeEvent(int action);
  void detachChild(Node* child, bool cleanup);
  void scheduleComponentUpdate(bool paused);

  Vector<Node*> _children;
  Node* _parent = nullptr;
  int _tag = INVALID_TAG;
  int _localZOrder = 0;
  std::string _name;
  bool _running = false;
  Scheduler* _scheduler = nullptr;              // retained
  EventDispatcher* _eventDispatcher = nullptr;  // retained
  ComponentContainer* _componentContainer = nullptr;  // made by the first addComponent
  // Counts the runs of the lifecycle methods' engine parts.
  unsigned _lifecycleRuns = 0;
};

}  // namespace cocos2d
