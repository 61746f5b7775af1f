#include "Node.h"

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
  BasicScriptData data{this, &action};
  ScriptEvent event{kNodeEvent, &data};
  return engine->dispatchEngineEvent(&event) != 0;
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
  Vector<Node*> children = _children;
  for (Node* child : children) child->onEnter();
  resume();
  _running = true;
}

void Node::onEnterTransitionDidFinish() {
  if (sendNodeEvent(kNodeOnEnterTransitionDidFinish)) return;
  Vector<Node*> children = _children;
  for (Node* child : children) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  if (sendNodeEvent(kNodeOnExitTransitionDidStart)) return;
  Vector<Node*> children = _children;
  for (Node* child : children) child->onExitTransitionDidStart();
}

void Node::onExit() {
  if (sendNodeEvent(kNodeOnExit)) return;
  pause();
  _running = false;
  Vector<Node*> children = _children;
  for (Node* child : children) child->onExit();
}

void Node::cleanup() {
  // Cleanup is always the engine's: scripts only hear about it.
  sendNodeEvent(kNodeOnCleanup);
  _scheduler->unscheduleAllForTarget(this);
  _eventDispatcher->removeEventListenersForTarget(this);
  Vector<Node*> children = _children;
  for (Node* child : children) child->cleanup();
}

void Node::pause() {
  _scheduler->pauseTarget(this);
  _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
  _scheduler->resumeTarget(this);
  _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::setScheduler(Scheduler* scheduler) {
  if (!scheduler || scheduler == _scheduler) return;
  _scheduler->unscheduleAllForTarget(this);
  scheduler->retain();
  _scheduler->release();
  _scheduler = scheduler;
}

}  // namespace cocos2d
