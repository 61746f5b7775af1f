// The natives a script's lifecycle override is told apart from: the base
// methods bound under "onEnter", "onExit", ... (and a component's "update").
// The binding that defines one names it with a static row:
//
//   static const jsb::LifecycleBase nodeOnEnter(jsb::LifecycleKind::Node, cocos2d::kNodeOnEnter,
//                                               jsb::checked<js_cocos2dx_CCNode_onEnter>);
#pragma once

#include <jsapi.h>

#include "ScriptSupport.h"  // the action codes a row names
#include "host/checked_native.h"

namespace jsb {

enum class LifecycleKind { Node = 0, Component = 1 };

struct LifecycleBase {
  // The native as it is defined for script.
  LifecycleBase(LifecycleKind kind, int action, CheckedNative native);
};

}  // namespace jsb
