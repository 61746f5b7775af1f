// The lifecycle natives of cc.Node.prototype and cc.Component.prototype.
//
// A script class overriding "onEnter" (or the others) calls these as its base
// method: they set the host's in-script-call flag and run the engine's own
// method, which clears the flag instead of sending the event back to script.
// The host calls a script's lifecycle method only when it is not one of these.
// An override that completes owns the engine's work: skip the base call and
// the node's children never enter (or exit).
#pragma once

#include <jsapi.h>

bool js_cocos2dx_CCNode_onEnter(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_onExit(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_onEnterTransitionDidFinish(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCNode_onExitTransitionDidStart(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_Component_onEnter(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_Component_onExit(JSContext* cx, unsigned argc, JS::Value* vp);
