// Components attached to nodes, and the container a node keeps them in.
#pragma once

#include <string>

#include "Autoreleased.h"
#include "Ref.h"
#include "Vector.h"
#include "Weak.h"

namespace cocos2d {

class Node;

// A per-node behaviour. Its owner node drives it: onEnter when the node
// enters (or when added to a running node), onExit when it exits (or when
// removed from a running node), update once per frame while the node runs.
// Each first raises its component event (enter 0, exit 1, update 2) to the
// installed script engine; the base methods have no engine work of their own.
class Component : public Ref {
 public:
  static Component* create() { return makeAutoreleased<Component>(); }

  Component() = default;

  virtual bool init() { return true; }

  virtual void onEnter();
  virtual void onExit();
  // The engine's own per-frame work (none in the base component). It raises
  // nothing: a script calling it, even from its own "update", is not called
  // back. The frame loop raises the event through frameUpdate.
  virtual void update(float dt);
  // One frame: raises the update event; when no script override took it,
  // runs update(dt).
  void frameUpdate(float dt);

  // A disabled component is not updated.
  virtual bool isEnabled() const { return _enabled; }
  virtual void setEnabled(bool enabled) { _enabled = enabled; }

  const std::string& getName() const { return _name; }
  void setName(const std::string& name) { _name = name; }

  // Held weakly: the owner holds the component, and a script may name any
  // node as owner, so a node that dies first reads as none.
  Node* getOwner() const;
  void setOwner(Node* owner);

 protected:
  // Raises the event; true when a script override took it.
  bool sendComponentEvent(int action);

  Weak<Node> _owner;
  bool _enabled = true;
  // While one of this component's events is in script, the component raises
  // no further events: a script "update" calling the base update natively
  // must not be called again.
  bool _inScriptEvent = false;
  std::string _name;
};

// A node's components, in the order they were added; each retained.
class ComponentContainer : public Ref {
 public:
  explicit ComponentContainer(Node* owner = nullptr) : _owner(owner) {}
  ~ComponentContainer() override;

  // The first component of that name, or null.
  virtual Component* get(const std::string& name) const;
  // Refuses null and a component that already has an owner; the added one
  // gets the container's owner.
  virtual bool add(Component* component);
  // The removed component loses its owner.
  virtual bool remove(Component* component);
  virtual bool remove(const std::string& name);
  virtual void removeAll();
  bool isEmpty() const { return _components.empty(); }
  const Vector<Component*>& getComponents() const { return _components; }

  // Updates every enabled component.
  virtual void visit(float dt);
  void onEnter();
  void onExit();

 private:
  Node* _owner;
  Vector<Component*> _components;
};

}  // namespace cocos2d
