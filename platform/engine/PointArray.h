// The control points of a spline action.
#pragma once

#include "Ref.h"

namespace cocos2d {

class PointArray : public Ref {};

}  // namespace cocos2d
