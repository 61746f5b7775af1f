// The hand-written UI natives' registrar.
#pragma once

#include <jsapi.h>

// Runs after the UI class registrations, at every runtime start.
void js_cocos2dx_ui_manual_registerAll(JSContext* cx, JS::HandleObject global);
