// Script functions as the targets of a control's events.
#pragma once

#include <jsapi.h>

#include <cstddef>

// cc.Control.prototype.addTargetWithActionForControlEvents(target, callback, events)
// and removeTargetWithActionForControlEvents(target, callback, events).
bool js_cocos2dx_CCControl_addTargetWithActionForControlEvents(JSContext* cx, unsigned argc,
                                                               JS::Value* vp);
bool js_cocos2dx_CCControl_removeTargetWithActionForControlEvents(JSContext* cx, unsigned argc,
                                                                  JS::Value* vp);

// Registrations the process knows of: for tests.
size_t jsb_control_target_count();
