// Movement along a cardinal spline through the points of a PointArray.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

class CardinalSplineTo : public ActionInterval {};
class CardinalSplineBy : public CardinalSplineTo {};
// Catmull-Rom splines are cardinal splines of tension one half.
class CatmullRomTo : public CardinalSplineTo {};
class CatmullRomBy : public CardinalSplineBy {};

}  // namespace cocos2d
