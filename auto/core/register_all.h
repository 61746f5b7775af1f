// The core classes' registrar.
#pragma once

#include <jsapi.h>

// Registers the core classes on cc, every parent before its children.
void js_cocos2dx_registerAll(JSContext* cx, JS::HandleObject global);
