// cc.Node
#include <type_traits>

#include "Component.h"
#include "EventDispatcher.h"
#include "GLProgram.h"
#include "Node.h"
#include "PhysicsBody.h"
#include "Renderer.h"
#include "Scene.h"
#include "Scheduler.h"
#include "Touch.h"
#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "kit/names.h"
#include "kit/shapes.h"

using namespace cocos2d;
using jsb::sig;

// removeAllChildren and removeFromParent reach two engine methods under one
// script name: the cleanup form with one argument, the plain form with none.
#define JSB_NODE_TWO_FORMS(script, withCleanup, plain)                                     \
  struct withCleanup##_forms {                                                              \
    constexpr auto operator()(std::type_identity<void(bool)>) const {                       \
      return &Node::withCleanup;                                                            \
    }                                                                                       \
    constexpr auto operator()(std::type_identity<void()>) const { return &Node::plain; }    \
  };                                                                                        \
  JSB_DEFINE_NATIVE(js_cocos2dx_Node_##withCleanup, Node, script,                           \
                    jsb::Overloaded<Node, withCleanup##_forms, sig<void(bool)>, sig<void()>>)

// cc.Node — prototype table (the lifecycle-callback getters yield null: a
// callable has no script form)
JSB_NAMES_OVERLOAD (Node, addChild,
                    sig<void(Node*, int)>, sig<void(Node*)>,
                    sig<void(Node*, int, int)>, sig<void(Node*, int, const std::string&)>);
// Both forms take one argument, so the count cannot tell them apart and the order of the list
// matters: the component object comes first, then the name. Values other than strings can convert
// to text too, so keep the narrower object form in front.
JSB_NAMES_OVERLOAD (Node, removeComponent, sig<bool(Component*)>, sig<bool(const std::string&)>);
JSB_METHOD   (Node, setPhysicsBody);
// Script says shader program where the engine says GL program, so searching Node for the script
// name finds nothing. setShaderProgram further down is the matching setter.
JSB_METHOD_AS(Node, "getShaderProgram", getGLProgram);
JSB_METHOD   (Node, updateTransformFromPhysics);
JSB_METHOD   (Node, getDescription);
JSB_METHOD   (Node, setOpacityModifyRGB);
JSB_METHOD   (Node, setCascadeOpacityEnabled);
// Node has a const and a non-const getChildren, so the bare name is ambiguous and the signature
// picks the const one. getScheduler, getParent and getActionManager carry a single signature for
// the same reason, but pick the non-const one.
JSB_OVERLOAD (Node, getChildren, sig<const Vector<Node*>&() const>);
JSB_METHOD   (Node, setOnExitCallback);
JSB_METHOD   (Node, isIgnoreAnchorPointForPosition);
JSB_NAMES    (Node, getChildByName);
JSB_METHOD   (Node, updateDisplayedOpacity);
JSB_METHOD   (Node, init);
JSB_METHOD   (Node, getCameraMask);
JSB_METHOD   (Node, setRotation);
JSB_METHOD   (Node, setScaleZ);
JSB_METHOD   (Node, setScaleY);
JSB_METHOD   (Node, setScaleX);
JSB_METHOD   (Node, getColor);
JSB_METHOD   (Node, setonEnterTransitionDidFinishCallback);
JSB_METHOD   (Node, removeFromPhysicsWorld);
JSB_METHOD   (Node, removeAllComponents);
JSB_METHOD   (Node, getOpacity);
// A call that leaves out the second argument also changes the children: setCameraMask(2) runs as
// setCameraMask(2, true). Script must pass false to change this node alone.
JSB_DEFAULTS (Node, setCameraMask, void(unsigned short, bool), /*applyChildren*/ true);
JSB_METHOD   (Node, getTag);
JSB_METHOD   (Node, getonEnterTransitionDidFinishCallback);
JSB_METHOD   (Node, isOpacityModifyRGB);
// The plain script names of the transform getters return the 2D affine form, and the names ending
// in 3D return the 4x4 matrix. The engine's own getNodeToWorldTransform is therefore bound as
// getNodeToWorldTransform3D, so swapping in the engine name here would change the type script
// receives.
JSB_METHOD_AS(Node, "getNodeToWorldTransform", getNodeToWorldAffineTransform);
JSB_METHOD   (Node, getPosition3D);
JSB_DEFAULTS (Node, removeChild, void(Node*, bool), /*cleanup*/ true);
JSB_METHOD   (Node, getScene);
JSB_METHOD   (Node, getEventDispatcher);
JSB_METHOD   (Node, setSkewX);
JSB_METHOD   (Node, setGLProgramState);
JSB_METHOD   (Node, setOnEnterCallback);
JSB_METHOD   (Node, setNormalizedPosition);
JSB_METHOD   (Node, setonExitTransitionDidStartCallback);
JSB_METHOD   (Node, convertTouchToNodeSpace);
// removeAllChildren(false) reaches removeAllChildrenWithCleanup(false), and a call with no
// argument reaches the engine's removeAllChildren, which does clean up. The native function is
// named after the cleanup form, js_cocos2dx_Node_removeAllChildrenWithCleanup, so a table row must
// refer to that name and not to the script name.
JSB_NODE_TWO_FORMS("removeAllChildren", removeAllChildrenWithCleanup, removeAllChildren);
JSB_METHOD_AS(Node, "getRotationX", getRotationSkewX);
JSB_METHOD_AS(Node, "getRotationY", getRotationSkewY);
JSB_METHOD_AS(Node, "getNodeToWorldTransform3D", getNodeToWorldTransform);
JSB_METHOD   (Node, isCascadeOpacityEnabled);
// Sets only the child's link to its parent and does not add the node to that parent's child list.
// addChild and removeChild keep both sides in step.
JSB_METHOD   (Node, setParent);
JSB_NAMES    (Node, getName);
JSB_METHOD   (Node, getRotation3D);
JSB_METHOD_AS(Node, "getNodeToParentTransform", getNodeToParentAffineTransform);
JSB_METHOD   (Node, convertTouchToNodeSpaceAR);
JSB_METHOD   (Node, getOnEnterCallback);
JSB_METHOD   (Node, getPhysicsBody);
JSB_METHOD   (Node, stopActionByTag);
JSB_METHOD   (Node, reorderChild);
JSB_METHOD   (Node, ignoreAnchorPointForPosition);
JSB_METHOD   (Node, setSkewY);
JSB_METHOD   (Node, setRotation3D);
JSB_METHOD   (Node, setPositionX);
// Takes the 4x4 matrix although its name has no 3D suffix, so the getter that matches it in script
// is getNodeToParentTransform3D, not getNodeToParentTransform.
JSB_METHOD   (Node, setNodeToParentTransform);
JSB_METHOD   (Node, getAnchorPoint);
JSB_METHOD   (Node, getNumberOfRunningActions);
JSB_METHOD   (Node, updateTransform);
JSB_METHOD   (Node, isVisible);
JSB_METHOD   (Node, getChildrenCount);
JSB_METHOD_AS(Node, "getNodeToParentTransform3D", getNodeToParentTransform);
JSB_METHOD   (Node, convertToNodeSpaceAR);
JSB_METHOD   (Node, addComponent);
// The action starts paused if the node is not running yet, and goes on once the node enters a
// running scene.
JSB_METHOD   (Node, runAction);
// The argument count selects the form: none for the plain visit, three for the one given a
// renderer, a parent transform and flags. draw below is split in the same way.
JSB_OVERLOAD (Node, visit, sig<void()>, sig<void(Renderer*, const Mat4&, unsigned int)>);
JSB_METHOD_AS(Node, "setShaderProgram", setGLProgram);
// Meaningful only while the X and Y rotations are equal, and the engine asserts this in debug
// builds. After setRotationX or setRotationY has made them differ, read getRotationX and
// getRotationY instead.
JSB_METHOD   (Node, getRotation);
JSB_METHOD   (Node, getAnchorPointInPoints);
JSB_METHOD   (Node, getRotationQuat);
JSB_NAMES_DEFAULTS (Node, removeChildByName, void(const std::string&, bool), /*cleanup*/ true);
JSB_METHOD_AS(Node, "setVertexZ", setPositionZ);
JSB_METHOD   (Node, getGLProgramState);
// Switching to a different scheduler first drops the callbacks this node had on the old one, so
// set it before scheduling anything. setActionManager stops running actions in the same way.
JSB_METHOD   (Node, setScheduler);
JSB_METHOD   (Node, stopAllActions);
JSB_METHOD   (Node, getSkewX);
JSB_METHOD   (Node, getSkewY);
JSB_NAMES    (Node, isScheduled);
JSB_METHOD   (Node, getDisplayedColor);
JSB_METHOD   (Node, getActionByTag);
// The engine calls these skew rotations: setting X and Y to different angles skews the node, while
// setRotation gives both the same angle.
JSB_METHOD_AS(Node, "setRotationX", setRotationSkewX);
JSB_METHOD_AS(Node, "setRotationY", setRotationSkewY);
JSB_NAMES    (Node, setName);
JSB_METHOD   (Node, updatePhysicsBodyTransform);
JSB_METHOD   (Node, getDisplayedOpacity);
JSB_METHOD   (Node, getLocalZOrder);
JSB_OVERLOAD (Node, getScheduler, sig<Scheduler*()>);
JSB_METHOD   (Node, getOrderOfArrival);
JSB_METHOD   (Node, setActionManager);
// Two engine getters share this name, so both signatures are spelled out. A call with no arguments
// matches the second entry, which returns the position as a Vec2.
JSB_OVERLOAD (Node, getPosition, sig<void(float*, float*) const>, sig<const Vec2&() const>);
JSB_METHOD   (Node, isRunning);
JSB_OVERLOAD (Node, getParent, sig<Node*()>);
JSB_METHOD_AS(Node, "getWorldToNodeTransform3D", getWorldToNodeTransform);
JSB_METHOD   (Node, getPositionY);
JSB_METHOD   (Node, getPositionX);
JSB_DEFAULTS (Node, removeChildByTag, void(int, bool), /*cleanup*/ true);
JSB_METHOD   (Node, setPositionY);
JSB_METHOD   (Node, updateDisplayedColor);
JSB_METHOD   (Node, setVisible);
JSB_METHOD_AS(Node, "getParentToNodeTransform", getParentToNodeAffineTransform);
JSB_METHOD_AS(Node, "getVertexZ", getPositionZ);
JSB_METHOD   (Node, setGlobalZOrder);
// setScale(2) scales both axes by 2, while setScale(2, 3) sets X to 2 and Y to 3. After the second
// call getScale has no single answer, and the engine asserts on it in debug builds.
JSB_OVERLOAD (Node, setScale, sig<void(float, float)>, sig<void(float)>);
JSB_METHOD   (Node, getOnExitCallback);
JSB_METHOD   (Node, getChildByTag);
JSB_METHOD   (Node, setOrderOfArrival);
JSB_METHOD   (Node, getScaleZ);
JSB_METHOD   (Node, getScaleY);
JSB_METHOD   (Node, getScaleX);
JSB_METHOD   (Node, setLocalZOrder);
JSB_METHOD   (Node, setCascadeColorEnabled);
JSB_METHOD   (Node, setOpacity);
JSB_METHOD   (Node, cleanup);
JSB_NAMES    (Node, getComponent);
JSB_METHOD   (Node, getContentSize);
JSB_METHOD   (Node, stopAllActionsByTag);
JSB_METHOD   (Node, getBoundingBox);
JSB_METHOD   (Node, setEventDispatcher);
JSB_METHOD   (Node, getGlobalZOrder);
JSB_OVERLOAD (Node, draw, sig<void()>, sig<void(Renderer*, const Mat4&, unsigned int)>);
JSB_METHOD   (Node, setUserObject);
JSB_NAMES    (Node, enumerateChildren);
JSB_METHOD   (Node, getonExitTransitionDidStartCallback);
// Built like removeAllChildren above: one argument goes to removeFromParentAndCleanup, none to
// removeFromParent, which cleans up as well. Pass false when the node is to be added elsewhere
// with its actions kept.
JSB_NODE_TWO_FORMS("removeFromParent", removeFromParentAndCleanup, removeFromParent);
JSB_METHOD   (Node, setPosition3D);
JSB_METHOD   (Node, update);
JSB_METHOD   (Node, sortAllChildren);
JSB_METHOD_AS(Node, "getWorldToNodeTransform", getWorldToNodeAffineTransform);
JSB_METHOD   (Node, getScale);
JSB_METHOD   (Node, getNormalizedPosition);
JSB_METHOD_AS(Node, "getParentToNodeTransform3D", getParentToNodeTransform);
JSB_METHOD   (Node, convertToNodeSpace);
JSB_METHOD   (Node, setTag);
JSB_METHOD   (Node, isCascadeColorEnabled);
JSB_METHOD   (Node, setRotationQuat);
JSB_METHOD   (Node, stopAction);
JSB_OVERLOAD (Node, getActionManager, sig<ActionManager*()>);
JSB_CTOR     (Node);

// cc.Node — static table
JSB_METHOD   (Node, create);
