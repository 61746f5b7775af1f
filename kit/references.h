// retain and release as scripts call them on any bound engine object: the
// one body behind every class's retain/release natives.
#pragma once

#include <jsapi.h>

namespace cocos2d {
class Ref;
}  // namespace cocos2d

namespace jsb {

// `this` (computed when it is not an object) must be bound to an engine
// object, else "Invalid Native Object." is raised. retain takes a reference
// for the script; release gives back one the script's retain or the frame's
// pool holds, and nothing else, so a script cannot free what the engine uses.
bool retainThis(JSContext* cx, unsigned argc, JS::Value* vp);
bool releaseThis(JSContext* cx, unsigned argc, JS::Value* vp);

// Drops the counts kept for native (all of them when null) without releasing.
void forgetScriptReferences(const cocos2d::Ref* native);

}  // namespace jsb
