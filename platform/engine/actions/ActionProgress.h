// Actions that drive a ProgressTimer's percentage.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

class ProgressTo : public ActionInterval {};
class ProgressFromTo : public ActionInterval {};

}  // namespace cocos2d
