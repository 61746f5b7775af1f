/*
 * Keeps the scene tree and passes enter, exit, cleanup, drawing, colour and opacity down it, and
 * builds transforms from position, rotation, skew, scale and anchor. A child comes in through
 * addChild, which checks for cycles and depth, links both sides and enters the child when the
 * parent runs; detachChild takes it out again, exit callbacks first. Enter and exit events go to
 * the script engine first, and the native part is skipped when a script took care of it. Callbacks
 * may change the tree at nearly every step, so walks use a copy of the child list and KeepAlive
 * holds the nodes in use. The scheduler, action manager and event dispatcher start as the
 * director's and can be replaced per node.
 */
#include "Node.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <re2/re2.h>

#include "Autoreleased.h"
#include "Component.h"
#include "Director.h"
#include "EventDispatcher.h"
#include "GLProgram.h"
#include "KeepAlive.h"
#include "Log.h"
#include "PhysicsBody.h"
#include "Scene.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "Touch.h"
#include "actions/Action.h"
#include "actions/ActionManager.h"

namespace cocos2d {

// Destroying a parent can destroy its children inside its own destructor, so freeing a tree may
// nest one destruction per level.
static_assert(Ref::kNestedDestructions >= Node::MAX_TREE_DEPTH, "a tree at its deepest is freed in nesting order");

namespace {

// A copy runs: the callback may replace itself while it runs.
void runCallback(const std::function<void()>& callback) {
  // Calling an empty std::function throws, and a callback that was not set arrives here as one.
  if (!callback) return;
  std::function<void()> copy = callback;
  copy();
}

}  // namespace

// The caller owns no reference: the node goes with the autorelease pool unless something, such as
// a parent, retains it first.
Node* Node::create() {
  auto* node = new Node();
  node->autorelease();
  return node;
}

// Each of the three is retained because a setter can swap it for this node alone; the destructor
// releases whichever is held then. The setters refuse null, so the other methods use them
// unchecked.
Node::Node() {
  Director* director = Director::getInstance();
  _scheduler = director->getScheduler();
  _scheduler->retain();
  _eventDispatcher = director->getEventDispatcher();
  _eventDispatcher->retain();
  _actionManager = director->getActionManager();
  _actionManager->retain();
}

// A child that something else still holds outlives this node, so its parent link is cleared before
// the list lets go of it.
Node::~Node() {
  for (Node* child : _children) child->_parent = nullptr;
  _children.clear();
  // The scheduled update reads the container through a plain pointer, so it is unscheduled before
  // the container is released.
  if (_componentContainer) {
    _scheduler->unscheduleUpdate(_componentContainer);
    _componentContainer->release();
  }
  // Listeners keep a plain pointer to their node.
  _eventDispatcher->removeEventListenersForTarget(this);
  // Released only now, as the steps above still call the dispatcher and the scheduler.
  _eventDispatcher->release();
  _scheduler->release();
  _actionManager->release();
  if (_glProgram) _glProgram->release();
  if (_glProgramState) _glProgramState->release();
  if (_physicsBody) _physicsBody->release();
}

// True tells an enter or exit method to skip its native part. Without a script engine the answer
// is false and the native part runs. If _lifecycleRuns was 4 before the event and an override ran
// the native method, it is 5 afterwards, and the result is true even when the engine answered 0.
bool Node::sendNodeEvent(int action) {
  KeepAlive alive(this);
  ScriptEngineProtocol* engine = ScriptEngineManager::engineForEvent();
  if (!engine) return false;
  BasicScriptData data{static_cast<Ref*>(this), &action};
  ScriptEvent event{kNodeEvent, &data};
  unsigned runsBefore = _lifecycleRuns;
  bool handled = engine->dispatchEngineEvent(&event) != 0;
  // An override that failed after its base native ran must not make the
  // engine enter or exit the children a second time.
  return handled || _lifecycleRuns != runsBefore;
}

// Keeps the child's own z order and tag. The null check only guards reading them; the overload
// with a tag turns a null child away.
void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child ? child->_tag : INVALID_TAG);
}

namespace {

// Levels from the root down to node (a root is level 1).
int depthOf(const Node* node) {
  int depth = 0;
  for (const Node* n = node; n; n = n->getParent()) ++depth;
  return depth;
}

// Levels in node's subtree (a leaf has 1), walked without recursion.
int heightOf(Node* node) {
  int height = 0;
  // A leaf is popped once at level 1 and gives 1; a node with a child and a grandchild pops levels
  // 1, 2 and 3 and gives 3. Children kept apart count too, as getChildrenToWalk includes them.
  std::vector<std::pair<Node*, int>> pending{{node, 1}};
  while (!pending.empty()) {
    auto [n, level] = pending.back();
    pending.pop_back();
    height = std::max(height, level);
    for (Node* child : n->getChildrenToWalk()) pending.emplace_back(child, level + 1);
  }
  return height;
}

}  // namespace

// Climbs from this node to the root, so the cost is the node's depth, not the size of the tree. A
// null node gives false.
bool Node::isSelfOrDescendantOf(const Node* node) const {
  for (const Node* n = this; n; n = n->_parent) {
    if (n == node) return true;
  }
  return false;
}

// The two counts add up without overlap: a node at level 3 that adopts a subtree of 2 levels puts
// the deepest node at level 5. caller names the refusing method in the log.
bool Node::mayAdopt(Node* child, const char* caller) const {
  if (!mayKeep(this, child, caller)) return false;
  if (depthOf(this) + heightOf(child) <= MAX_TREE_DEPTH) return true;
  log("%s: refused, the tree would be deeper than %d levels", caller, MAX_TREE_DEPTH);
  return false;
}

// Leaves the link as it was when the new parent is this node or lies below it: on a cycle the
// loops that climb _parent would never end. Null detaches. Only this side of the link is set; the
// parent's child list is the caller's to change.
void Node::setParent(Node* parent) {
  if (parent && parent->isSelfOrDescendantOf(this)) return;
  _parent = parent;
}

// The other overloads end here. Entering comes last, when the child is in the list, linked and
// coloured, because its callbacks may look at the tree or change it.
void Node::addChild(Node* child, int localZOrder, int tag) {
  // A node with a parent, this node or one of its ancestors would make the
  // tree a graph.
  if (!child || child->_parent || isSelfOrDescendantOf(child)) return;
  if (!mayAdopt(child, "Node::addChild")) return;
  // Set before the insert, which finds the child's place by its z order.
  child->_localZOrder = localZOrder;
  child->_tag = tag;
  insertChild(_children, child, "Node::addChild");
  child->setParent(this);
  // Done before the child enters, so its enter callbacks already see the cascaded values.
  if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
  if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
  enterChild(child);
}

// Under a parent that is not running nothing happens yet: the child enters later with the parent,
// whose onEnter walks its children.
void Node::enterChild(Node* child) {
  if (!_running) return;
  // Its enter callbacks may remove the child, or this node.
  KeepAlive alive(this, child);
  child->onEnter();
  child->onEnterTransitionDidFinish();
}

// Checks before it writes the name, so a child that already has a parent keeps the name it had.
void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child || child->_parent || isSelfOrDescendantOf(child)) return;
  child->_name = name;
  addChild(child, localZOrder, child->_tag);
}

// The caller has checked that child belongs to this node. Exit and cleanup run while the child is
// still linked, so their callbacks can still reach the parent; only then are the parent link and
// the list entry dropped.
void Node::detachChild(Node* child, bool cleanup) {
  // The child's exit callbacks may let go of the child or of this node.
  KeepAlive alive(this, child);
  if (_running) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup the child keeps its timers, listeners and actions, paused by onExit, and they
  // resume when it is added to a running parent again.
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
  _children.eraseObject(child);
}

// Checks both sides of the link: a child that names this node as parent but is not in _children is
// left alone.
void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->_parent != this || !_children.contains(child)) return;
  detachChild(child, cleanup);
}

// Removes the first match in list order only; other children with the same tag stay.
void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Children may add or remove others from their callbacks: work on a copy.
  Vector<Node*> children = _children;
  for (Node* child : children) {
    // An earlier child's callback may have removed this one or given it another parent, and then
    // it is no longer this node's to detach. Children added meanwhile are not in the copy and
    // stay.
    if (child->_parent == this) detachChild(child, cleanup);
  }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (_parent) _parent->removeChild(this, cleanup);
}

// The node's own children come first, then those kept apart, so that lifecycle events, colours and
// visits reach both. The list is returned by value, so a callback that changes the tree does not
// disturb the caller's loop.
Vector<Node*> Node::getChildrenToWalk() const {
  const Vector<Node*>* apart = getChildrenKeptApart();
  if (!apart || apart->empty()) return _children;
  Vector<Node*> all = _children;
  all.pushBack(*apart);
  return all;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : _children) {
    if (child->_tag == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  // An empty name would otherwise match the first child that has no name.
  if (name.empty()) return nullptr;
  for (Node* child : _children) {
    if (child->_name == name) return child;
  }
  return nullptr;
}

// _running turns true only at the end. A child added by the enter callback or by a component is
// therefore not entered by addChild but by the walk below, which copies the list after them, so it
// enters once. Children enter before this node's own timers, actions and listeners resume.
void Node::onEnter() {
  KeepAlive alive(this);
  if (sendNodeEvent(kNodeOnEnter)) return;
  ++_lifecycleRuns;
  runCallback(getOnEnterCallback());
  if (_componentContainer && !_componentContainer->isEmpty()) {
    _componentContainer->onEnter();
    // A cleanup since the last enter may have unscheduled the update, so it is asked for again
    // here.
    scheduleComponentUpdate(true);  // resumed with the node just below
  }
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->onEnter();
  resume();
  _running = true;
}

void Node::onEnterTransitionDidFinish() {
  KeepAlive alive(this);
  if (sendNodeEvent(kNodeOnEnterTransitionDidFinish)) return;
  ++_lifecycleRuns;
  runCallback(getonEnterTransitionDidFinishCallback());
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  KeepAlive alive(this);
  if (sendNodeEvent(kNodeOnExitTransitionDidStart)) return;
  ++_lifecycleRuns;
  runCallback(getonExitTransitionDidStartCallback());
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->onExitTransitionDidStart();
}

// Runs opposite to onEnter: this node pauses and stops running before its children exit. A child
// added to it from one of their exit callbacks is then not entered.
void Node::onExit() {
  KeepAlive alive(this);
  if (sendNodeEvent(kNodeOnExit)) return;
  ++_lifecycleRuns;
  runCallback(getOnExitCallback());
  if (_componentContainer) _componentContainer->onExit();
  pause();
  _running = false;
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->onExit();
}

// Drops the timers, listeners and actions of the whole subtree. The event goes out first, while
// they are all still in place. The component container itself stays, and onEnter schedules its
// update again.
void Node::cleanup() {
  KeepAlive alive(this);
  // Cleanup is always the engine's: scripts only hear about it.
  sendNodeEvent(kNodeOnCleanup);
  _scheduler->unscheduleAllForTarget(this);
  if (_componentContainer) _scheduler->unscheduleUpdate(_componentContainer);
  _eventDispatcher->removeEventListenersForTarget(this);
  stopAllActions();
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->cleanup();
}

// Acts on this node alone; its children pause in their own onExit. The component update is
// scheduled under the container, a target of its own, so it has to be paused separately.
void Node::pause() {
  _scheduler->pauseTarget(this);
  _actionManager->pauseTarget(this);
  if (_componentContainer) _scheduler->pauseTarget(_componentContainer);
  _eventDispatcher->pauseEventListenersForTarget(this);
}

// Has to undo pause target for target: one left out here would stay paused after the node enters
// again.
void Node::resume() {
  _scheduler->resumeTarget(this);
  _actionManager->resumeTarget(this);
  if (_componentContainer) _scheduler->resumeTarget(_componentContainer);
  _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::setScheduler(Scheduler* scheduler) {
  if (!scheduler || scheduler == _scheduler) return;
  // Unscheduling may let go of the last hold on this node.
  KeepAlive alive(this);
  // A script's timers of this node have targets of their own, which only
  // the script engine knows: it stops those the old scheduler runs. No
  // override answers this event, so the in-script-call flag is no concern.
  int action = kNodeOnSchedulerChange;
  BasicScriptData data{static_cast<Ref*>(this), &action};
  ScriptEngineManager::sendEvent(kNodeEvent, &data);
  // Timers do not move to the new scheduler. They are dropped here, and only the component update
  // is set up again below.
  _scheduler->unscheduleAllForTarget(this);
  if (_componentContainer) _scheduler->unscheduleUpdate(_componentContainer);
  scheduler->retain();
  _scheduler->release();
  _scheduler = scheduler;
  if (_componentContainer && !_componentContainer->isEmpty()) scheduleComponentUpdate(!_running);
}

// The caller passes paused for a node that is not running, so its components get no updates until
// resume.
void Node::scheduleComponentUpdate(bool paused) {
  // One update for all components; scheduling again keeps the existing one.
  ComponentContainer* container = _componentContainer;
  _scheduler->scheduleUpdateFunction([container](float dt) { container->visit(dt); }, container,
                                     0, paused);
}

// The container is made with the first component and stays when the last one goes, which is why
// other methods ask isEmpty as well as testing the pointer.
bool Node::addComponent(Component* component) {
  if (!_componentContainer) _componentContainer = new ComponentContainer(this);
  if (!_componentContainer->add(component)) return false;
  scheduleComponentUpdate(!_running);
  // The node's own onEnter has already passed, so a component that joins late gets its enter here.
  if (_running) component->onEnter();
  return true;
}

Component* Node::getComponent(const std::string& name) {
  return _componentContainer ? _componentContainer->get(name) : nullptr;
}

// An unknown name becomes a null component, for which the other overload returns false.
bool Node::removeComponent(const std::string& name) { return removeComponent(getComponent(name)); }

bool Node::removeComponent(Component* component) {
  // Its exit callback may let go of the component or of this node.
  KeepAlive alive(this, component);
  if (!_componentContainer || !component || component->getOwner() != this) return false;
  // Exit runs before the removal, while the component is still in the container.
  if (_running) component->onExit();
  bool removed = _componentContainer->remove(component);
  // The components share one update, so it goes only with the last of them.
  if (_componentContainer->isEmpty()) _scheduler->unscheduleUpdate(_componentContainer);
  return removed;
}

void Node::removeAllComponents() {
  if (!_componentContainer) return;
  // An exit callback may let go of this node while others are still to go.
  KeepAlive alive(this);
  // A copy, since each removal changes the container's own list.
  Vector<Component*> components = _componentContainer->getComponents();
  for (Component* c : components) removeComponent(c);
}

// ---- tree -------------------------------------------------------------------

namespace {

// One counter for all nodes that only goes up, so between siblings the one added or reordered last
// has the higher number.
int g_orderOfArrival = 1;

// The order of the child list. A child with z 0 and arrival 7 comes before one with z 0 and
// arrival 9, and both come before z 1 whatever its arrival. Equal keys give false, as the standard
// searches and sorts require.
bool drawsBefore(const Node* a, const Node* b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return a->getOrderOfArrival() < b->getOrderOfArrival();
}

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

}  // namespace

// The list must already be sorted by drawsBefore, since upper_bound searches it by halves. The new
// arrival number puts the child after those with the same z order: into a list with z orders 0, 0,
// 2 a child with z 0 goes at index 2.
void Node::insertChild(KeptVector<Node*>& list, Node* child, const char* caller) {
  child->_orderOfArrival = g_orderOfArrival++;
  auto pos = std::upper_bound(list.begin(), list.end(), child, drawsBefore);
  list.insert(pos - list.begin(), child, caller);
}

// The new arrival number moves the child behind siblings of the same z order, even when its own z
// order does not change.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->_parent != this) return;
  child->_localZOrder = localZOrder;
  child->_orderOfArrival = g_orderOfArrival++;
  sortAllChildren();
}

void Node::sortAllChildren() {
  _children.stableSort(drawsBefore);
}

// With a parent the change goes through it, so its list is in order again at once. Without one the
// value just waits, and addChild(child) uses it.
void Node::setLocalZOrder(int z) {
  if (_parent) _parent->reorderChild(this, z);
  else _localZOrder = z;
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Climbs to the root. The result is null when the root is no Scene, so a node in a detached tree
// has none; a scene without a parent gives itself.
Scene* Node::getScene() const {
  const Node* root = this;
  while (root->_parent) root = root->_parent;
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

std::string Node::getDescription() const {
  return "<Node | Tag = " + std::to_string(_tag) + ">";
}

void Node::setUserObject(Ref* userObject) { _userObject.set(userObject, "Node::setUserObject"); }

// name is a path of patterns, one per level, split at slashes. A leading "//" searches below every
// descendant too, and a trailing "/.." reports the parent of each match. So "//a/b/.." finds, at
// any depth, a node a with a child b and hands a to the callback, once for each matching child. A
// callback that returns true ends the whole search.
void Node::enumerateChildren(const std::string& name, std::function<bool(Node*)> callback) const {
  // The callback may let go of this node while its children are still read.
  KeepAlive alive(const_cast<Node*>(this));
  if (!callback || name.empty()) return;
  std::string path = name;
  bool recursive = path.rfind("//", 0) == 0;
  if (recursive) path.erase(0, 2);
  // The size check keeps the offset from wrapping below zero. A bare ".." is too short to count as
  // the suffix and stays a pattern, one that matches names of two characters.
  bool toParent = path.size() >= 3 && path.compare(path.size() - 3, 3, "/..") == 0;
  if (toParent) path.erase(path.size() - 3);
  if (path.empty()) return;

  // RE2 matches in linear time without recursion: no name or pattern, however
  // long, can exhaust the stack. A component matches a whole name.
  std::vector<std::unique_ptr<re2::RE2>> components;
  re2::RE2::Options options;
  // RE2 would otherwise write its own error message for a malformed pattern.
  options.set_log_errors(false);
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // An empty part, as in "a//b", "/a" or "a/", ends the call before anything is reported,
    // because all parts are compiled before the search begins.
    if (part.empty()) return;
    auto component = std::make_unique<re2::RE2>(part, options);
    if (!component->ok()) return;  // a malformed pattern finds nothing
    components.push_back(std::move(component));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }

  bool stopped = false;
  // Children that match component i below `parent`; the last one reports.
  std::function<void(const Node*, size_t)> match = [&](const Node* parent, size_t i) {
    Vector<Node*> children = parent->_children;  // the callback may change the tree
    for (Node* child : children) {
      if (stopped) return;
      if (!re2::RE2::FullMatch(child->_name, *components[i])) continue;
      if (i + 1 < components.size()) {
        match(child, i + 1);
      } else {
        // A child that an earlier callback detached has no parent any more, so there is nothing to
        // report for it.
        Node* found = toParent ? child->_parent.get() : child;
        if (found && callback(found)) stopped = true;
      }
    }
  };
  std::function<void(const Node*)> everywhere = [&](const Node* node) {
    // Matching starts with the children of node, so the node the search was called on is not
    // matched itself. The list is read again afterwards, as the callback may have changed it.
    match(node, 0);
    Vector<Node*> children = node->_children;
    for (Node* child : children) {
      if (stopped) return;
      everywhere(child);
    }
  };
  if (recursive) everywhere(this);
  else match(this, 0);
}

void Node::visit() {
  if (!_visible) return;
  // Sorted before the copy below, so that children are visited in draw order.
  sortAllChildren();
  draw();
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->visit();
}

// The model matrix is built on the way down, each node multiplying its parent's by its own, so no
// node has to climb to the root. The node draws before all its children: z order ranks siblings
// only, and a negative one does not put a child behind its parent.
void Node::visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags) {
  if (!_visible) return;
  sortAllChildren();
  Mat4 model = parentTransform * getNodeToParentTransform();
  draw(renderer, model, parentFlags);
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->visit(renderer, model, parentFlags);
}

void Node::updateTransform() {
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->updateTransform();
}

// ---- geometry -----------------------------------------------------------------

void Node::syncNormalizedPosition() const {
  // Run at each read, as the parent's size may have changed since the last one: 0.5, 0.25 in a
  // parent of 200 by 100 gives 100, 25. Without a parent the last position stands.
  if (!_usingNormalizedPosition || !_parent) return;
  const Size& size = _parent->getContentSize();
  _position.set(_normalizedPosition.x * size.width, _normalizedPosition.y * size.height);
}

void Node::setPosition(const Vec2& position) {
  _position = position;
  // Left on, the next getPosition would overwrite the new position with the normalized one.
  _usingNormalizedPosition = false;
  transformChanged();
}

const Vec2& Node::getPosition() const {
  syncNormalizedPosition();
  return _position;
}

void Node::getPosition(float* x, float* y) const {
  const Vec2& p = getPosition();
  if (x) *x = p.x;
  if (y) *y = p.y;
}

void Node::setPositionZ(float z) {
  _positionZ = z;
  transformChanged();
}

void Node::setPosition3D(const Vec3& position) {
  setPosition(Vec2(position.x, position.y));
  setPositionZ(position.z);
}

void Node::setNormalizedPosition(const Vec2& position) {
  _normalizedPosition = position;
  _usingNormalizedPosition = true;
  transformChanged();
}

void Node::updateRotationQuat() {
  // Applied x first, then y, then the 2D rotation (clockwise, so negated).
  // Differing rotation skews have no quaternion: their z part is left out.
  float z = _rotationSkewX == _rotationSkewY ? -_rotationSkewX : 0.0f;
  Quaternion qx(Vec3::UNIT_X, _rotationX * kRadiansPerDegree);
  Quaternion qy(Vec3::UNIT_Y, _rotationY * kRadiansPerDegree);
  Quaternion qz(Vec3::UNIT_Z, z * kRadiansPerDegree);
  _rotationQuat = qz * qy * qx;
  transformChanged();
}

void Node::setRotation(float degrees) {
  // Two equal skews are how a plain rotation is stored; getNodeToParentTransform tests for that
  // equality and then uses the quaternion.
  _rotationSkewX = _rotationSkewY = degrees;
  updateRotationQuat();
}

void Node::setRotationSkewX(float degrees) {
  _rotationSkewX = degrees;
  updateRotationQuat();
}

void Node::setRotationSkewY(float degrees) {
  _rotationSkewY = degrees;
  updateRotationQuat();
}

void Node::setRotation3D(const Vec3& rotation) {
  _rotationX = rotation.x;
  _rotationY = rotation.y;
  _rotationSkewX = _rotationSkewY = rotation.z;
  updateRotationQuat();
}

void Node::setRotationQuat(const Quaternion& quat) {
  // The formulas below hold only for a unit quaternion, so a normalized copy is used.
  Quaternion q = quat;
  q.normalize();
  // The angles of q = z * y * x (right-handed), the z one turned clockwise.
  double sinX = 2.0 * (q.w * q.x + q.y * q.z), cosX = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
  // Rounding can push the sine slightly past 1, where asin gives NaN.
  double sinY = std::clamp(2.0 * (q.w * q.y - q.z * q.x), -1.0, 1.0);
  double sinZ = 2.0 * (q.w * q.z + q.x * q.y), cosZ = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  constexpr double degrees = 180.0 / 3.14159265358979323846;
  _rotationX = static_cast<float>(std::atan2(sinX, cosX) * degrees);
  _rotationY = static_cast<float>(std::asin(sinY) * degrees);
  // A quarter turn counterclockwise about z has w and z near 0.7071: sinZ is 1, cosZ is 0, atan2
  // gives 90 degrees, and both skews become -90.
  _rotationSkewX = _rotationSkewY = static_cast<float>(-std::atan2(sinZ, cosZ) * degrees);
  // Kept as given instead of being rebuilt from the angles, which would add their rounding.
  _rotationQuat = q;
  transformChanged();
}

// Scales z as well, unlike the overload with two factors, which leaves z as it is.
void Node::setScale(float scale) {
  _scaleX = _scaleY = _scaleZ = scale;
  transformChanged();
}

void Node::setScale(float scaleX, float scaleY) {
  _scaleX = scaleX;
  _scaleY = scaleY;
  transformChanged();
}

void Node::setScaleX(float scaleX) {
  _scaleX = scaleX;
  transformChanged();
}

void Node::setScaleY(float scaleY) {
  _scaleY = scaleY;
  transformChanged();
}

void Node::setScaleZ(float scaleZ) {
  _scaleZ = scaleZ;
  transformChanged();
}

void Node::setSkewX(float degrees) {
  _skewX = degrees;
  transformChanged();
}

void Node::setSkewY(float degrees) {
  _skewY = degrees;
  transformChanged();
}

// The anchor is kept both as a fraction and in points: 0.5, 0.5 of a 200 by 100 node is 100, 50.
// setContentSize has to work out the points again from the fraction.
void Node::setAnchorPoint(const Vec2& point) {
  _anchorPoint = point;
  _anchorPointInPoints.set(point.x * _contentSize.width, point.y * _contentSize.height);
  transformChanged();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
  _ignoreAnchorPointForPosition = ignore;
  transformChanged();
}

void Node::setContentSize(const Size& size) {
  _contentSize = size;
  _anchorPointInPoints.set(_anchorPoint.x * size.width, _anchorPoint.y * size.height);
  transformChanged();
}

// The upright box, in the parent's coordinates, around the transformed content rectangle: a node
// of 100 by 50 turned by 90 degrees gives a box of 50 by 100. Children that reach outside the
// content size do not count.
Rect Node::getBoundingBox() const {
  return RectApplyAffineTransform(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height),
                                  getNodeToParentAffineTransform());
}

namespace {

// The matrix is stored by columns: 0 and 1 are the x axis, 4 and 5 the y axis, 12 and 13 the
// translation. Everything to do with z is dropped.
AffineTransform affineOf(const Mat4& m) {
  return AffineTransform{m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

}  // namespace

// Built anew at each call and kept in _transform, so the returned reference shows the result of
// the latest call. A transform set from outside is returned as it is.
const Mat4& Node::getNodeToParentTransform() const {
  if (_customTransform) return _transform;
  const Vec2& position = getPosition();
  // With the anchor ignored, the node's own origin lands on the position instead of its anchor
  // point.
  Vec2 anchor = _ignoreAnchorPointForPosition ? Vec2() : _anchorPointInPoints;

  Mat4 translate, rotate, skew, scale, unanchor;
  Mat4::createTranslation(position.x, position.y, _positionZ, &translate);
  if (_rotationSkewX == _rotationSkewY) {
    Mat4::createRotation(_rotationQuat, &rotate);
  } else {
    // Each axis turns by its own skew, clockwise, after the 3D rotations.
    Quaternion qx(Vec3::UNIT_X, _rotationX * kRadiansPerDegree);
    Quaternion qy(Vec3::UNIT_Y, _rotationY * kRadiansPerDegree);
    Mat4 rotate3D, axes;
    Mat4::createRotation(qy * qx, &rotate3D);
    float rx = _rotationSkewX * kRadiansPerDegree, ry = _rotationSkewY * kRadiansPerDegree;
    // The first column is where the x axis goes, the second where the y axis goes. At skews of 90
    // and 0 the x axis turns to (0, -1) and the y axis stays at (0, 1); equal skews would give a
    // plain clockwise rotation.
    axes.m[0] = std::cos(rx);
    axes.m[1] = -std::sin(rx);
    axes.m[4] = std::sin(ry);
    axes.m[5] = std::cos(ry);
    rotate = axes * rotate3D;
  }
  // skewX shears x by tan(skewX) * y; skewY shears y by tan(skewY) * x.
  skew.m[4] = std::tan(_skewX * kRadiansPerDegree);
  skew.m[1] = std::tan(_skewY * kRadiansPerDegree);
  Mat4::createScale(_scaleX, _scaleY, _scaleZ, &scale);
  Mat4::createTranslation(-anchor.x, -anchor.y, 0.0f, &unanchor);

  // Applies from right to left: the anchor moves to the origin, then come scale, skew, rotation
  // and the move to the position. With position 10, 10, anchor 5, 5 and scale 2, the point 5, 5
  // lands on 10, 10, and 6, 5 becomes 1, 0, then 2, 0, then 12, 10.
  _transform = translate * rotate * skew * scale * unanchor;
  // On the right of the product, so it applies to the node's own coordinates before everything
  // above.
  if (_additionalTransform) _transform = _transform * *_additionalTransform;
  return _transform;
}

// While _customTransform is set, position, rotation, scale, skew, anchor and the additional
// transform have no effect on the matrix.
void Node::setNodeToParentTransform(const Mat4& transform) {
  _transform = transform;
  _customTransform = true;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
  return affineOf(getNodeToParentTransform());
}

Mat4 Node::getParentToNodeTransform() const { return getNodeToParentTransform().getInversed(); }

AffineTransform Node::getParentToNodeAffineTransform() const {
  return affineOf(getParentToNodeTransform());
}

Mat4 Node::getNodeToWorldTransform() const {
  Mat4 t = getNodeToParentTransform();
  // Each ancestor's matrix goes on the left, so a point passes through the node's own transform
  // first and the root's last.
  for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getNodeToWorldAffineTransform() const {
  return affineOf(getNodeToWorldTransform());
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getWorldToNodeAffineTransform() const {
  return affineOf(getWorldToNodeTransform());
}

void Node::setAdditionalTransform(const Mat4& additional) {
  // Identity is stored as no matrix at all, which saves the multiplication at each rebuild.
  if (additional.isIdentity()) _additionalTransform.reset();
  else _additionalTransform = std::make_unique<Mat4>(additional);
  transformChanged();
}

// Made at the first call, so a node without callbacks carries only an empty pointer.
Node::Callbacks& Node::callbacks() {
  if (!_callbacks) _callbacks = std::make_unique<Callbacks>();
  return *_callbacks;
}

// Reading makes no Callbacks object: a node without one gives a shared empty function, which
// runCallback skips.
const std::function<void()>& Node::callback(std::function<void()> Callbacks::*which) const {
  static const std::function<void()> none;
  return _callbacks ? (*_callbacks).*which : none;
}

// The reverse of affineOf. The entries not set here keep the identity values Mat4 starts with, so
// z passes through unchanged.
void Node::setAdditionalTransform(const AffineTransform& t) {
  Mat4 m;
  m.m[0] = t.a;
  m.m[1] = t.b;
  m.m[4] = t.c;
  m.m[5] = t.d;
  m.m[12] = t.tx;
  m.m[13] = t.ty;
  setAdditionalTransform(m);
}

// The point is taken to lie at z 0, and the z of the result is dropped.
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  Vec3 p(worldPoint.x, worldPoint.y, 0.0f);
  getWorldToNodeTransform().transformPoint(&p);
  return Vec2(p.x, p.y);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  Vec3 p(nodePoint.x, nodePoint.y, 0.0f);
  getNodeToWorldTransform().transformPoint(&p);
  return Vec2(p.x, p.y);
}

// Measured from the anchor point instead of the node's origin: node point 30, 20 with the anchor
// at 10, 10 gives 20, 10.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  // The anchor is in the node's own units, so it is added before the conversion, not after.
  return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const {
  return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// ---- colour, opacity and rendering state ----------------------------------------

void Node::setColor(const Color3B& color) {
  _realColor = _displayedColor = color;
  updateCascadeColor();
}

// A parent that does not cascade counts as white, and multiplying by 255 and dividing by 255
// leaves the node's real colour as it is.
void Node::updateCascadeColor() {
  Color3B parentColor = Color3B::WHITE;
  if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
  updateDisplayedColor(parentColor);
}

// Scales each channel by the parent's, in int, rounding down: 200 under 128 is 25600 / 255, so
// 100. The real colour is kept apart, so repeated updates do not darken it. The walk ends at a
// node that does not cascade.
void Node::updateDisplayedColor(const Color3B& parentColor) {
  _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
  _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
  _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
  if (!_cascadeColorEnabled) return;
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (_cascadeColorEnabled == enabled) return;
  _cascadeColorEnabled = enabled;
  if (enabled) {
    updateCascadeColor();
  } else {
    // White gives the children their own colours back. This node's displayed colour stays, since
    // it depends on the parent's setting, not on this one.
    Vector<Node*> children = getChildrenToWalk();
    for (Node* child : children) child->updateDisplayedColor(Color3B::WHITE);
  }
}

void Node::setOpacity(uint8_t opacity) {
  _realOpacity = _displayedOpacity = opacity;
  updateCascadeOpacity();
}

// Follows the same path as colour, with 255 standing for a parent that does not cascade.
void Node::updateCascadeOpacity() {
  uint8_t parentOpacity = 255;
  if (_parent && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
  updateDisplayedOpacity(parentOpacity);
}

// An opacity of 128 under a parent at 128 shows as 16384 / 255, so 64, and that result is what its
// own children are scaled by.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
  if (!_cascadeOpacityEnabled) return;
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (_cascadeOpacityEnabled == enabled) return;
  _cascadeOpacityEnabled = enabled;
  if (enabled) {
    updateCascadeOpacity();
  } else {
    Vector<Node*> children = getChildrenToWalk();
    for (Node* child : children) child->updateDisplayedOpacity(255);
  }
}

void Node::setCameraMask(unsigned short mask, bool applyChildren) {
  _cameraMask = mask;
  if (!applyChildren) return;
  Vector<Node*> children = getChildrenToWalk();
  for (Node* child : children) child->setCameraMask(mask, true);
}

void Node::setGLProgram(GLProgram* program) { assignRetained(_glProgram, program); }

void Node::setGLProgramState(GLProgramState* state) { assignRetained(_glProgramState, state); }

void Node::setPhysicsBody(PhysicsBody* body) { assignRetained(_physicsBody, body); }

// ---- actions, timers and events ----------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // On a node that is not running the action is added paused; it starts when onEnter resumes the
  // node.
  _actionManager->addAction(action, this, !_running);
  // The director's manager is ticked already (on a scheduler of this node's
  // own as well, it would step twice a frame); one set by a script is ticked
  // on this node's scheduler from its first action on.
  if (_actionManager != Director::getInstance()->getActionManager()) {
    _actionManager->scheduleOn(_scheduler);
  }
  return action;
}

void Node::stopAction(Action* action) { _actionManager->removeAction(action); }

void Node::stopActionByTag(int tag) { _actionManager->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { _actionManager->removeAllActionsByTag(tag, this); }

void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) { return _actionManager->getActionByTag(tag, this); }

ssize_t Node::getNumberOfRunningActions() const {
  return _actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::setActionManager(ActionManager* actionManager) {
  if (!actionManager || actionManager == _actionManager) return;
  // The old manager's hold on this node may be the last one.
  KeepAlive alive(this);
  // Actions do not move along: those still running on this node end here.
  _actionManager->removeAllActionsFromTarget(this);
  assignRetained(_actionManager, actionManager);
}

bool Node::isScheduled(const std::string& key) const {
  return _scheduler->isScheduled(key, const_cast<Node*>(this));
}

void Node::setEventDispatcher(EventDispatcher* dispatcher) {
  if (!dispatcher || dispatcher == _eventDispatcher) return;
  // Listeners are dropped, not moved, so they have to be registered again with the new dispatcher.
  _eventDispatcher->removeEventListenersForTarget(this);
  assignRetained(_eventDispatcher, dispatcher);
}

}  // namespace cocos2d
