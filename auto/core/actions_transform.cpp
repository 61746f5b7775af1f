// cc.MoveBy, cc.MoveTo, cc.JumpBy, cc.JumpTo, cc.ScaleTo, cc.ScaleBy, cc.RotateBy,
// cc.RotateTo, cc.SkewTo, cc.SkewBy, cc.CardinalSplineTo (the Bezier, spline and
// Catmull-Rom constructors from point arrays are hand-written)
#include "Node.h"
#include "PointArray.h"
#include "actions/ActionTransform.h"
#include "actions/CardinalSpline.h"
#include "kit/shapes.h"

using namespace cocos2d;
using jsb::sig;

// cc.MoveBy, cc.MoveTo — an object with a numeric z takes the Vec3 list
JSB_OVERLOAD (MoveBy, initWithDuration, sig<bool(float, const Vec3&)>, sig<bool(float, const Vec2&)>);
JSB_OVERLOAD (MoveBy, create, sig<MoveBy*(float, const Vec3&)>, sig<MoveBy*(float, const Vec2&)>);
JSB_OVERLOAD (MoveTo, initWithDuration, sig<bool(float, const Vec3&)>, sig<bool(float, const Vec2&)>);
JSB_OVERLOAD (MoveTo, create, sig<MoveTo*(float, const Vec3&)>, sig<MoveTo*(float, const Vec2&)>);

// cc.JumpBy, cc.JumpTo
JSB_METHOD   (JumpBy, initWithDuration);
JSB_METHOD   (JumpBy, create);
JSB_METHOD   (JumpTo, initWithDuration);
JSB_METHOD   (JumpTo, create);

// cc.ScaleTo — one list per count; cc.ScaleBy — static table only
JSB_OVERLOAD (ScaleTo, initWithDuration,
              sig<bool(float, float, float)>, sig<bool(float, float)>, sig<bool(float, float, float, float)>);
JSB_OVERLOAD (ScaleTo, create,
              sig<ScaleTo*(float, float, float)>, sig<ScaleTo*(float, float)>,
              sig<ScaleTo*(float, float, float, float)>);
JSB_OVERLOAD (ScaleBy, create,
              sig<ScaleBy*(float, float, float)>, sig<ScaleBy*(float, float)>,
              sig<ScaleBy*(float, float, float, float)>);

// cc.RotateBy — two numbers before a number and a Vec3
JSB_OVERLOAD (RotateBy, initWithDuration,
              sig<bool(float, float, float)>, sig<bool(float, float)>, sig<bool(float, const Vec3&)>);
JSB_OVERLOAD (RotateBy, create,
              sig<RotateBy*(float, float, float)>, sig<RotateBy*(float, float)>,
              sig<RotateBy*(float, const Vec3&)>);

// cc.RotateTo — initWithDuration has no list of two numbers
JSB_OVERLOAD (RotateTo, initWithDuration, sig<bool(float, const Vec3&)>, sig<bool(float, float, float)>);
JSB_OVERLOAD (RotateTo, create,
              sig<RotateTo*(float, float)>, sig<RotateTo*(float, const Vec3&)>,
              sig<RotateTo*(float, float, float)>);

// cc.SkewTo, cc.SkewBy
JSB_METHOD   (SkewTo, initWithDuration);
JSB_METHOD   (SkewTo, create);
JSB_METHOD   (SkewBy, initWithDuration);
JSB_METHOD   (SkewBy, create);

// cc.CardinalSplineTo — no script class exists for PointArray: getPoints gives null
JSB_METHOD   (CardinalSplineTo, getPoints);
JSB_METHOD   (CardinalSplineTo, updatePosition);
