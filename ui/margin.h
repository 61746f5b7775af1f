// The margin natives of ccui.LayoutParameter, defined by the UI registrar.
#pragma once

#include <jsapi.h>

bool js_cocos2dx_LayoutParameter_getMargin(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_LayoutParameter_setMargin(JSContext* cx, unsigned argc, JS::Value* vp);
