// The UI classes' registrar.
#pragma once

#include <jsapi.h>

// Registers the UI classes on ccui, every parent before its children. Runs
// after the core registrar: four parents are core classes.
void js_cocos2dx_ui_registerAll(JSContext* cx, JS::HandleObject global);
