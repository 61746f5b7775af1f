// The extension classes' registrar.
#pragma once

#include <jsapi.h>

// Registers the extension classes on cc, every parent before its children.
// Runs after the core registrar: four parents are core classes.
void js_cocos2dx_extension_registerAll(JSContext* cx, JS::HandleObject global);
