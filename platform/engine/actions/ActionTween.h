// Tweens a named property of its target through a delegate.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

class ActionTween : public ActionInterval {};

}  // namespace cocos2d
