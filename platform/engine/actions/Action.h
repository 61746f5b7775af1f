// The roots of the action tree and the two actions that act on a whole node.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Action : public Ref {};

// An action with a known duration.
class FiniteTimeAction : public Action {};

// Acts once, in its first update.
class ActionInstant : public FiniteTimeAction {};

// Spreads its effect over its duration.
class ActionInterval : public FiniteTimeAction {};

// Runs an inner action at a changed speed.
class Speed : public Action {};

// Keeps a followed node in view by moving its target.
class Follow : public Action {};

}  // namespace cocos2d
