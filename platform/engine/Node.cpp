#include "Node.h"

#include "Component.h"
#include "Director.h"
#include "EventDispatcher.h"
#include "Scheduler.h"
#include "ScriptSupport.h"

namespace cocos2d {

Node* Node::create() {
  auto* node = new Node();
  node->autorelease();
  return node;
}

Node::Node() {
  Director* director = Director::getInstance();
  _scheduler = director->getScheduler();
  _scheduler->retain();
  _eventDispatcher = director->getEventDispatcher();
  _eventDispatcher->retain();
}

Node::~Node() {
  for (Node* child : _children) child->_parent = nullptr;
  _children.clear();
  if (_componentContainer) {
    _scheduler->unscheduleUpdate(_componentContainer);
    _componentContainer->release();
  }
  // Listeners keep a plain pointer to their node.
  _eventDispatcher->removeEventListenersForTarget(this);
  _eventDispatcher->release();
  _scheduler->release();
}

bool Node::sendNodeEvent(int action) {
  ScriptEngineManager* manager = ScriptEngineManager::peekInstance();
  ScriptEngineProtocol* engine = manager ? manager->getScriptEngine() : nullptr;
  if (!engine) return false;
  // The flag says a script override is calling its native super method:
  // the event came from script, so it is not sent back.
  if (engine->isInScriptCall()) {
    engine->setInScriptCall(false);
    return false;
  }
  BasicScriptData data{static_cast<Ref*>(this), &action};
  ScriptEvent event{kNodeEvent, &data};
  unsigned runsBefore = _lifecycleRuns;
  bool handled = engine->dispatchEngineEvent(&event) != 0;
  // An override that failed after its base native ran must not make the
  // engine enter or exit the children a second time.
  return handled || _lifecycleRuns != runsBefore;
}

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child || child == this || child->_parent) return;
  child->_localZOrder = localZOrder;
  child->_tag = tag;
  _children.pushBack(child);
  child->setParent(this);
  if (_running) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child || child == this || child->_parent) return;
  child->_name = name;
  addChild(child, localZOrder, child->_tag);
}

void Node::detachChild(Node* child, bool cleanup) {
  // Keep the child alive through its exit callbacks.
  child->retain();
  if (_running) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
  _children.eraseObject(child);
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->_parent != this || !_children.contains(child)) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Children may add or remove others from their callbacks: work on a copy.
  Vector<Node*> children = _children;
  for (Node* child : children) {
    if (child->_parent == this) detachChild(child, cleanup);
  }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : _children) {
    if (child->_tag == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (Node* child : _children) {
    if (child->_name == name) return child;
  }
  return nullptr;
}

void Node::onEnter() {
  if (sendNodeEvent(kNodeOnEnter)) return;
  ++_lifecycleRuns;
  if (_componentContainer && !_componentContainer->isEmpty()) {
    _componentContainer->onEnter();
    scheduleComponentUpdate(true);  // resumed with the node just below
  }
  Vector<Node*> children = _children;
  for (Node* child : children) child->onEnter();
  resume();
  _running = true;
}

void Node::onEnterTransitionDidFinish() {
  if (sendNodeEvent(kNodeOnEnterTransitionDidFinish)) return;
  ++_lifecycleRuns;
  Vector<Node*> children = _children;
  for (Node* child : children) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  if (sendNodeEvent(kNodeOnExitTransitionDidStart)) return;
  ++_lifecycleRuns;
  Vector<Node*> children = _children;
  for (Node* child : children) child->onExitTransitionDidStart();
}

void Node::onExit() {
  if (sendNodeEvent(kNodeOnExit)) return;
  ++_lifecycleRuns;
  if (_componentContainer) _componentContainer->onExit();
  pause();
  _running = false;
  Vector<Node*> children = _children;
  for (Node* child : children) child->onExit();
}

void Node::cleanup() {
  // Cleanup is always the engine's: scripts only hear about it.
  sendNodeEvent(kNodeOnCleanup);
  _scheduler->unscheduleAllForTarget(this);
  if (_componentContainer) _scheduler->unscheduleUpdate(_componentContainer);
  _eventDispatcher->removeEventListenersForTarget(this);
  Vector<Node*> children = _children;
  for (Node* child : children) child->cleanup();
}

void Node::pause() {
  _scheduler->pauseTarget(this);
  if (_componentContainer) _scheduler->pauseTarget(_componentContainer);
  _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
  _scheduler->resumeTarget(this);
  if (_componentContainer) _scheduler->resumeTarget(_componentContainer);
  _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::setScheduler(Scheduler* scheduler) {
  if (!scheduler || scheduler == _scheduler) return;
  _scheduler->unscheduleAllForTarget(this);
  if (_componentContainer) _scheduler->unscheduleUpdate(_componentContainer);
  scheduler->retain();
  _scheduler->release();
  _scheduler = scheduler;
  if (_componentContainer && !_componentContainer->isEmpty()) scheduleComponentUpdate(!_running);
}

void Node::scheduleComponentUpdate(bool paused) {
  // One update for all components; scheduling again keeps the existing one.
  ComponentContainer* container = _componentContainer;
  _scheduler->scheduleUpdateFunction([container](float dt) { container->visit(dt); }, container,
                                     0, paused);
}

bool Node::addComponent(Component* component) {
  if (!_componentContainer) _componentContainer = new ComponentContainer(this);
  if (!_componentContainer->add(component)) return false;
  scheduleComponentUpdate(!_running);
  if (_running) component->onEnter();
  return true;
}

Component* Node::getComponent(const std::string& name) {
  return _componentContainer ? _componentContainer->get(name) : nullptr;
}

bool Node::removeComponent(const std::string& name) { return removeComponent(getComponent(name)); }

bool Node::removeComponent(Component* component) {
  if (!_componentContainer || !component || component->getOwner() != this) return false;
  // Keep it alive through its exit callback.
  component->retain();
  if (_running) component->onExit();
  bool removed = _componentContainer->remove(component);
  component->release();
  if (_componentContainer->isEmpty()) _scheduler->unscheduleUpdate(_componentContainer);
  return removed;
}

void Node::removeAllComponents() {
  if (!_componentContainer) return;
  Vector<Component*> components = _componentContainer->getComponents();
  for (Component* c : components) removeComponent(c);
}

}  // namespace cocos2d
