// Runs the actions of every target; the director owns the engine's one.
#pragma once

#include "Ref.h"

namespace cocos2d {

class ActionManager : public Ref {};

}  // namespace cocos2d
