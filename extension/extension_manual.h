// The hand-written extension natives and their registrar.
#pragma once

#include <jsapi.h>

// Adds the hand-written natives to the classes js_cocos2dx_extension_registerAll
// made in the same runtime start, so it runs right after it.
void js_cocos2dx_extension_manual_registerAll(JSContext* cx, JS::HandleObject global);

// retain/release of cc.AssetsManager and cc.Manifest: the core natives' body.
bool js_cocos2dx_extension_retain(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_extension_release(JSContext* cx, unsigned argc, JS::Value* vp);

// jsb.loadRemoteImg(url, callback).
bool js_load_remote_image(JSContext* cx, unsigned argc, JS::Value* vp);
