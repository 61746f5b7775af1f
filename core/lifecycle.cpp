/*
 * Runs the engine's own enter and exit work on a node or component when script calls the base
 * method, and records which native stands for which engine event. The natives are thin instances
 * of one template, which finds the object behind `this`, raises the host's in-script-call flag and
 * calls the engine method right after it. The constants at the end pair each of these natives with
 * its event.
 */
#include "core/lifecycle.h"

#include "Component.h"
#include "Node.h"
#include "host/scripting_core.h"
#include "kit/lifecycle_dispatch.h"
#include "kit/hand_native.h"

namespace {

// The engine method is a template argument, so each instance needs no lookup when it runs. argc
// serves only to locate the arguments: extra ones passed by a script are ignored.
template <class T, void (T::*method)()>
bool lifecycleNative(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  T* native = jsb::computedThis<T>(cx, args, jsb::Bare::InvalidNativeObjectStop);
  // Leaving before the flag is raised matters: with no engine method run to clear it, the flag
  // would stay set and the next event would be taken for a base call.
  if (!native) return false;
  // The engine reads and clears the flag: the event does not come back here.
  ScriptingCore::getInstance()->setInScriptCall(true);
  (native->*method)();
  return jsb::returnUndefined(args);
}

}  // namespace

bool js_cocos2dx_CCNode_onEnter(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onEnter>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_onEnter, void());

bool js_cocos2dx_CCNode_onExit(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onExit>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_onExit, void());

bool js_cocos2dx_CCNode_onEnterTransitionDidFinish(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onEnterTransitionDidFinish>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_onEnterTransitionDidFinish, void());

bool js_cocos2dx_CCNode_onExitTransitionDidStart(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Node, &cocos2d::Node::onExitTransitionDidStart>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCNode_onExitTransitionDidStart, void());

bool js_cocos2dx_Component_onEnter(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Component, &cocos2d::Component::onEnter>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_Component_onEnter, void());

bool js_cocos2dx_Component_onExit(JSContext* cx, unsigned argc, JS::Value* vp) {
  return lifecycleNative<cocos2d::Component, &cocos2d::Component::onExit>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_Component_onExit, void());

namespace {

using jsb::LifecycleBase;
using jsb::LifecycleKind;

// All the natives have the same signature, so the compiler accepts a wrong pairing: event constant
// and function have to be matched by hand on each of these lines.
const LifecycleBase nodeOnEnter(LifecycleKind::Node, cocos2d::kNodeOnEnter,
                                jsb::checked<js_cocos2dx_CCNode_onEnter>);
const LifecycleBase nodeOnExit(LifecycleKind::Node, cocos2d::kNodeOnExit,
                               jsb::checked<js_cocos2dx_CCNode_onExit>);
const LifecycleBase nodeOnEnterTransitionDidFinish(
    LifecycleKind::Node, cocos2d::kNodeOnEnterTransitionDidFinish,
    jsb::checked<js_cocos2dx_CCNode_onEnterTransitionDidFinish>);
const LifecycleBase nodeOnExitTransitionDidStart(
    LifecycleKind::Node, cocos2d::kNodeOnExitTransitionDidStart,
    jsb::checked<js_cocos2dx_CCNode_onExitTransitionDidStart>);
const LifecycleBase componentOnEnter(LifecycleKind::Component, cocos2d::kComponentOnEnter,
                                     jsb::checked<js_cocos2dx_Component_onEnter>);
const LifecycleBase componentOnExit(LifecycleKind::Component, cocos2d::kComponentOnExit,
                                    jsb::checked<js_cocos2dx_Component_onExit>);

}  // namespace
