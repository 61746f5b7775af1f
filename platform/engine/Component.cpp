/*
 * Passes a component's enter, exit and per-frame steps to script and keeps the list of components
 * that a node drives. The three steps go through sendComponentEvent, whose answer matters only per
 * frame: an unhandled update falls back to the native one. The container sets a component's owner
 * when adding it and clears it when removing it, and visit relies on that link to skip components
 * removed during the same pass.
 */
#include "Component.h"

#include "KeepAlive.h"
#include "Node.h"
#include "ScriptSupport.h"

namespace cocos2d {

bool Component::sendComponentEvent(int action) {
  // The script may drop the last other reference while its handler runs.
  KeepAlive alive(this);
  ScriptEngineProtocol* engine = ScriptEngineManager::engineForEvent();
  if (!engine) return false;
  // The flag covers every action: a frameUpdate made from inside a handler gets false here and
  // runs the native update, and an exit raised during an enter handler is not sent.
  if (_inScriptEvent) return false;
  // Holds addresses of this object and of the local action, so a handler must read them before the
  // dispatch returns.
  BasicScriptData data{static_cast<Ref*>(this), &action};
  ScriptEvent event{kComponentEvent, &data};
  _inScriptEvent = true;
  bool handled = engine->dispatchEngineEvent(&event) != 0;
  _inScriptEvent = false;
  return handled;
}

Node* Component::getOwner() const { return _owner.get(); }

void Component::setOwner(Node* owner) { _owner = owner; }

void Component::onEnter() { sendComponentEvent(kComponentOnEnter); }

void Component::onExit() { sendComponentEvent(kComponentOnExit); }

void Component::update(float) {}

void Component::frameUpdate(float dt) {
  if (!sendComponentEvent(kComponentOnUpdate)) update(dt);
}

ComponentContainer::~ComponentContainer() { removeAll(); }

Component* ComponentContainer::get(const std::string& name) const {
  for (Component* c : _components) {
    if (c->getName() == name) return c;
  }
  return nullptr;
}

bool ComponentContainer::add(Component* component) {
  // Requiring no owner keeps a component from being driven by two nodes; it has to be removed from
  // the first before it can join another.
  if (!component || component->getOwner()) return false;
  _components.pushBack(component);
  component->setOwner(_owner);
  return true;
}

bool ComponentContainer::remove(Component* component) {
  // The membership test comes before any change, so a component of another container keeps its
  // owner.
  if (!component || !_components.contains(component)) return false;
  // Done before the erase, which may release the last reference to the component.
  component->setOwner(nullptr);
  _components.eraseObject(component);
  return true;
}

bool ComponentContainer::remove(const std::string& name) { return remove(get(name)); }

void ComponentContainer::removeAll() {
  // Components that are still referenced elsewhere outlive the list, so they must not keep naming
  // this owner.
  for (Component* c : _components) c->setOwner(nullptr);
  _components.clear();
}

void ComponentContainer::visit(float dt) {
  // An update may let go of the owner, which lets go of this container.
  KeepAlive alive(this);
  // Components may add or remove others from their updates: work on a copy.
  Vector<Component*> components = _components;
  for (Component* c : components) {
    // The owner test skips a component that an earlier update in this pass removed; one added
    // during the pass waits for the next frame.
    if (c->isEnabled() && c->getOwner() == _owner) c->frameUpdate(dt);
  }
}

void ComponentContainer::onEnter() {
  // The copy lets handlers change the list. Unlike visit, disabled components are told too.
  Vector<Component*> components = _components;
  for (Component* c : components) c->onEnter();
}

void ComponentContainer::onExit() {
  Vector<Component*> components = _components;
  for (Component* c : components) c->onExit();
}

}  // namespace cocos2d
