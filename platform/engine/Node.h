// The scene-graph node: a tree of retained children with the lifecycle
// (enter, exit, cleanup) reported to the installed script engine, its
// geometry and transforms, colour and opacity, actions and components.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

#include "AffineTransform.h"
#include "Color.h"
#include "Geometry.h"
#include "Kept.h"
#include "Ref.h"
#include "Vector.h"
#include "Weak.h"
#include "math/Mat4.h"
#include "math/Quaternion.h"
#include "math/Vec3.h"

namespace cocos2d {

class Action;
class ActionManager;
class Component;
class ComponentContainer;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class PhysicsBody;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// Choices of this engine that scripts can see:
// - Children are always kept in drawing order: by local z order, then by order
//   of arrival (a counter shared by all nodes, stamped when a child is added
//   or reordered). getChildren() returns that order.
// - Rotations are in degrees. The 2D rotation (and the per-axis rotation skews)
//   turns clockwise as seen on screen; the 3D rotations about x and y follow
//   the right-hand rule. getRotation() and getScale() read the x values.
// - The node-to-parent transform is translate(position, z) * rotation *
//   skew * scale * translate(-anchor in points); with the anchor point ignored
//   for position the node turns and scales about its origin instead.
//   A transform set with setNodeToParentTransform holds until the next change
//   of position, rotation, scale, skew, anchor point or size.
// - A node's own colour starts white and its opacity 255. The displayed values
//   are the own ones times the parent's displayed ones, divided by 255
//   (integer), when the parent cascades; cascading is off by default.
// - The camera mask starts at 1.
// - Lifecycle callbacks run when the engine does the node's own step (once
//   per enter or exit, also when a script override calls its base method);
//   an empty callback is never called.
// - enumerateChildren(name, callback): name is a path of '/'-separated
//   components, each a regular expression (ECMAScript) that must match a whole
//   child name. A leading "//" searches the whole subtree, otherwise only
//   below this node's children; a trailing "/.." hands over the parent of each
//   match instead. The callback returning true stops the search. An empty or
//   malformed name, or an empty callback, finds nothing.

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;
  // The deepest tree addChild builds, counted in levels from the root: every
  // walk of the tree (enter, exit, cleanup, visit, cascading) then fits the
  // stack. A child that would go deeper is refused with a log line.
  static constexpr int MAX_TREE_DEPTH = 4096;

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
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);

  const Vector<Node*>& getChildren() const { return _children; }
  ssize_t getChildrenCount() const { return static_cast<ssize_t>(_children.size()); }
  // The children and those a subclass keeps apart (protected children):
  // what the lifecycle, visit, cascade and depth walks go through. A copy,
  // since a walk's callbacks may change the tree.
  Vector<Node*> getChildrenToWalk() const;
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  Node* getParent() { return _parent; }
  const Node* getParent() const { return _parent; }
  // Not retained: reads null once the parent dies. Refused (nothing changes)
  // when it would make a cycle: the node itself or one of its descendants.
  virtual void setParent(Node* parent);
  // This node, or one of its ancestors, is node.
  bool isSelfOrDescendantOf(const Node* node) const;
  // The scene at the root of this node's tree, or null.
  Scene* getScene() const;
  // Moves the child to its place for the z order (a fresh order of arrival).
  virtual void reorderChild(Node* child, int localZOrder);
  virtual void sortAllChildren();
  virtual void enumerateChildren(const std::string& name,
                                 std::function<bool(Node*)> callback) const;

  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }
  const std::string& getName() const { return _name; }
  void setName(const std::string& name) { _name = name; }
  int getLocalZOrder() const { return _localZOrder; }
  // Reorders the node in its parent.
  virtual void setLocalZOrder(int z);
  float getGlobalZOrder() const { return _globalZOrder; }
  virtual void setGlobalZOrder(float z) { _globalZOrder = z; }
  int getOrderOfArrival() const { return _orderOfArrival; }
  void setOrderOfArrival(int order) { _orderOfArrival = order; }
  virtual std::string getDescription() const;
  // Retained.
  Ref* getUserObject() { return _userObject; }
  virtual void setUserObject(Ref* userObject);

  virtual bool init() { return true; }
  bool isRunning() const { return _running; }
  // Nothing per frame in the base node.
  virtual void update(float delta) {}
  // Headless: nothing is drawn. visit sorts the children and visits the
  // visible ones.
  virtual void draw() {}
  virtual void draw(Renderer* renderer, const Mat4& transform, unsigned int flags) {}
  virtual void visit();
  virtual void visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags);
  // Updates the children's.
  virtual void updateTransform();

  // Geometry.
  virtual void setPosition(const Vec2& position);
  virtual void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const;
  // No conversion exists for the pointers; kept for the overload.
  void getPosition(float* x, float* y) const;
  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }
  virtual void setPositionX(float x) { setPosition(Vec2(x, getPositionY())); }
  virtual void setPositionY(float y) { setPosition(Vec2(getPositionX(), y)); }
  float getPositionZ() const { return _positionZ; }
  virtual void setPositionZ(float z);
  Vec3 getPosition3D() const { return Vec3(getPositionX(), getPositionY(), _positionZ); }
  virtual void setPosition3D(const Vec3& position);
  // A fraction of the parent's content size; used while set, until the next
  // setPosition.
  const Vec2& getNormalizedPosition() const { return _normalizedPosition; }
  virtual void setNormalizedPosition(const Vec2& position);

  float getRotation() const { return _rotationSkewX; }
  virtual void setRotation(float degrees);
  float getRotationSkewX() const { return _rotationSkewX; }
  virtual void setRotationSkewX(float degrees);
  float getRotationSkewY() const { return _rotationSkewY; }
  virtual void setRotationSkewY(float degrees);
  // x and y about those axes, z the 2D rotation.
  Vec3 getRotation3D() const { return Vec3(_rotationX, _rotationY, _rotationSkewX); }
  virtual void setRotation3D(const Vec3& rotation);
  Quaternion getRotationQuat() const { return _rotationQuat; }
  virtual void setRotationQuat(const Quaternion& quat);

  float getScale() const { return _scaleX; }
  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  float getScaleX() const { return _scaleX; }
  virtual void setScaleX(float scaleX);
  float getScaleY() const { return _scaleY; }
  virtual void setScaleY(float scaleY);
  float getScaleZ() const { return _scaleZ; }
  virtual void setScaleZ(float scaleZ);
  float getSkewX() const { return _skewX; }
  virtual void setSkewX(float degrees);
  float getSkewY() const { return _skewY; }
  virtual void setSkewY(float degrees);

  // (0, 0) bottom left to (1, 1) top right of the content; starts at (0, 0).
  const Vec2& getAnchorPoint() const { return _anchorPoint; }
  virtual void setAnchorPoint(const Vec2& point);
  const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
  virtual void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
  const Size& getContentSize() const { return _contentSize; }
  virtual void setContentSize(const Size& size);
  // The content rectangle in the parent's space.
  Rect getBoundingBox() const;

  // Transforms. The affine forms are the 4x4 ones without z.
  virtual const Mat4& getNodeToParentTransform() const;
  virtual void setNodeToParentTransform(const Mat4& transform);
  AffineTransform getNodeToParentAffineTransform() const;
  Mat4 getParentToNodeTransform() const;
  AffineTransform getParentToNodeAffineTransform() const;
  Mat4 getNodeToWorldTransform() const;
  AffineTransform getNodeToWorldAffineTransform() const;
  Mat4 getWorldToNodeTransform() const;
  AffineTransform getWorldToNodeAffineTransform() const;
  // Applied in node space, before the node's own transform.
  void setAdditionalTransform(const Mat4& additional);
  void setAdditionalTransform(const AffineTransform& additional);

  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // Relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;

  // Colour and opacity.
  const Color3B& getColor() const { return _realColor; }
  virtual void setColor(const Color3B& color);
  const Color3B& getDisplayedColor() const { return _displayedColor; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  uint8_t getOpacity() const { return _realOpacity; }
  virtual void setOpacity(uint8_t opacity);
  uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
  virtual void setCascadeColorEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
  virtual void setCascadeOpacityEnabled(bool enabled);
  bool isOpacityModifyRGB() const { return _opacityModifyRGB; }
  virtual void setOpacityModifyRGB(bool value) { _opacityModifyRGB = value; }
  bool isVisible() const { return _visible; }
  virtual void setVisible(bool visible) { _visible = visible; }
  unsigned short getCameraMask() const { return _cameraMask; }
  virtual void setCameraMask(unsigned short mask, bool applyChildren = true);

  // Rendering state, stored (retained).
  GLProgram* getGLProgram() const { return _glProgram; }
  virtual void setGLProgram(GLProgram* program);
  GLProgramState* getGLProgramState() const { return _glProgramState; }
  virtual void setGLProgramState(GLProgramState* state);

  // Physics: the body is stored (retained); the stand-in runs no physics.
  PhysicsBody* getPhysicsBody() const { return _physicsBody; }
  virtual void setPhysicsBody(PhysicsBody* body);
  void removeFromPhysicsWorld() {}
  void updatePhysicsBodyTransform(const Mat4& parentTransform, unsigned int parentFlags,
                                  float parentScaleX, float parentScaleY) {}
  void updateTransformFromPhysics(const Mat4& parentTransform, unsigned int parentFlags) {}

  // Actions, run by the node's action manager (the director's at first).
  // Actions of a node that is not running wait paused until it enters.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag);
  ssize_t getNumberOfRunningActions() const;
  ActionManager* getActionManager() { return _actionManager; }
  const ActionManager* getActionManager() const { return _actionManager; }
  // Moves nothing: the node's actions on the old manager stop.
  virtual void setActionManager(ActionManager* actionManager);

  // Lifecycle callbacks (see above); an empty function clears one.
  void setOnEnterCallback(const std::function<void()>& callback) {
    callbacks().onEnter = callback;
  }
  const std::function<void()>& getOnEnterCallback() const { return callback(&Callbacks::onEnter); }
  void setOnExitCallback(const std::function<void()>& callback) { callbacks().onExit = callback; }
  const std::function<void()>& getOnExitCallback() const { return callback(&Callbacks::onExit); }
  void setonEnterTransitionDidFinishCallback(const std::function<void()>& callback) {
    callbacks().onEnterTransitionDidFinish = callback;
  }
  const std::function<void()>& getonEnterTransitionDidFinishCallback() const {
    return callback(&Callbacks::onEnterTransitionDidFinish);
  }
  void setonExitTransitionDidStartCallback(const std::function<void()>& callback) {
    callbacks().onExitTransitionDidStart = callback;
  }
  const std::function<void()>& getonExitTransitionDidStartCallback() const {
    return callback(&Callbacks::onExitTransitionDidStart);
  }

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
  const Scheduler* getScheduler() const { return _scheduler; }
  // The node's timers and updates on the old scheduler stop, a script's
  // too; its components' update moves to the new one.
  virtual void setScheduler(Scheduler* scheduler);
  // Whether a keyed timer of this node is scheduled.
  bool isScheduled(const std::string& key) const;
  EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
  // The node's listeners stay with the old dispatcher (removed from it).
  virtual void setEventDispatcher(EventDispatcher* dispatcher);

 protected:
  // Whether child (no ancestor of this node) may hang below it: its subtree
  // fits within MAX_TREE_DEPTH, and it does not keep this node alive through
  // a hold beside the tree (a user object, a class's kept nodes), which would
  // make a cycle nothing frees. A refusal is logged under caller's name.
  bool mayAdopt(Node* child, const char* caller) const;
  // Children kept apart from the public list; a plain node has none.
  virtual const Vector<Node*>* getChildrenKeptApart() const { return nullptr; }
  // True when a script override took the event (the native part is skipped).
  bool sendNodeEvent(int action);
  // Enters a child just added, when this node is running.
  void enterChild(Node* child);
  void detachChild(Node* child, bool cleanup);
  void scheduleComponentUpdate(bool paused);
  // Stamps child with a fresh order of arrival and puts it in its drawing
  // place in list: after every child it does not draw before, so adding
  // costs a search, never a sort of the whole list. The caller has asked
  // mayAdopt.
  static void insertChild(KeptVector<Node*>& list, Node* child, const char* caller);
  void transformChanged() { _customTransform = false; }
  void updateRotationQuat();
  void updateCascadeColor();
  void updateCascadeOpacity();
  // The position, recomputed from the normalized one while that is in use.
  void syncNormalizedPosition() const;

  KeptVector<Node*> _children{this};
  Weak<Node> _parent;
  int _tag = INVALID_TAG;
  int _localZOrder = 0;
  std::string _name;
  bool _running = false;
  Scheduler* _scheduler = nullptr;              // retained
  EventDispatcher* _eventDispatcher = nullptr;  // retained
  ComponentContainer* _componentContainer = nullptr;  // made by the first addComponent
  // Counts the runs of the lifecycle methods' engine parts.
  unsigned _lifecycleRuns = 0;

  float _globalZOrder = 0.0f;
  int _orderOfArrival = 0;
  Kept<Ref> _userObject{this};

  mutable Vec2 _position;
  float _positionZ = 0.0f;
  Vec2 _normalizedPosition;
  bool _usingNormalizedPosition = false;
  float _rotationSkewX = 0.0f;
  float _rotationSkewY = 0.0f;
  float _rotationX = 0.0f;  // 3D, about the x axis
  float _rotationY = 0.0f;  // 3D, about the y axis
  Quaternion _rotationQuat;
  float _scaleX = 1.0f;
  float _scaleY = 1.0f;
  float _scaleZ = 1.0f;
  float _skewX = 0.0f;
  float _skewY = 0.0f;
  Vec2 _anchorPoint;
  Vec2 _anchorPointInPoints;
  bool _ignoreAnchorPointForPosition = false;
  Size _contentSize;
  mutable Mat4 _transform;
  bool _customTransform = false;
  std::unique_ptr<Mat4> _additionalTransform;  // null while it is the identity

  Color3B _realColor{255, 255, 255};
  Color3B _displayedColor{255, 255, 255};
  uint8_t _realOpacity = 255;
  uint8_t _displayedOpacity = 255;
  bool _cascadeColorEnabled = false;
  bool _cascadeOpacityEnabled = false;
  bool _opacityModifyRGB = false;
  bool _visible = true;
  unsigned short _cameraMask = 1;

  GLProgram* _glProgram = nullptr;            // retained
  GLProgramState* _glProgramState = nullptr;  // retained
  PhysicsBody* _physicsBody = nullptr;        // retained
  ActionManager* _actionManager = nullptr;    // retained

  // Few nodes have lifecycle callbacks: they live apart, made by the first setter.
  struct Callbacks {
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void()> onEnterTransitionDidFinish;
    std::function<void()> onExitTransitionDidStart;
  };
  Callbacks& callbacks();
  const std::function<void()>& callback(std::function<void()> Callbacks::*which) const;
  std::unique_ptr<Callbacks> _callbacks;
};

}  // namespace cocos2d
