// cc.DrawNode
#include "PointArray.h"
#include "kit/shapes.h"
#include "nodes/DrawNode.h"

using namespace cocos2d;
using jsb::sig;

// cc.DrawNode — prototype table ("ctor" is classes.cpp's). Point buffers and
// point arrays are engine-object arguments no script object is bound to:
// the natives taking them never draw. The hand-written registrar replaces
// drawPoly with one that reads an array of points.
JSB_METHOD   (DrawNode, drawLine);
JSB_OVERLOAD (DrawNode, drawPoints, sig<void(const Vec2*, unsigned int, const float, const Color4F&)>,
              sig<void(const Vec2*, unsigned int, const Color4F&)>);
JSB_OVERLOAD (DrawNode, drawRect,
              sig<void(const Vec2&, const Vec2&, const Vec2&, const Vec2&, const Color4F&)>,
              sig<void(const Vec2&, const Vec2&, const Color4F&)>);
JSB_OVERLOAD (DrawNode, drawSolidCircle,
              sig<void(const Vec2&, float, float, unsigned int, const Color4F&)>,
              sig<void(const Vec2&, float, float, unsigned int, float, float, const Color4F&)>);
JSB_METHOD   (DrawNode, onDrawGLPoint);
JSB_METHOD   (DrawNode, drawDot);
JSB_METHOD   (DrawNode, drawCatmullRom);
JSB_METHOD   (DrawNode, drawSegment);
JSB_METHOD   (DrawNode, getBlendFunc);
JSB_METHOD   (DrawNode, onDraw);
JSB_OVERLOAD (DrawNode, drawCircle,
              sig<void(const Vec2&, float, float, unsigned int, bool, const Color4F&)>,
              sig<void(const Vec2&, float, float, unsigned int, bool, float, float, const Color4F&)>);
JSB_METHOD   (DrawNode, drawQuadBezier);
JSB_METHOD   (DrawNode, onDrawGLLine);
JSB_METHOD   (DrawNode, drawSolidPoly);
JSB_METHOD   (DrawNode, drawTriangle);
JSB_METHOD   (DrawNode, setBlendFunc);
JSB_METHOD   (DrawNode, clear);
JSB_METHOD   (DrawNode, drawCardinalSpline);
JSB_METHOD   (DrawNode, drawSolidRect);
JSB_METHOD   (DrawNode, drawPoly);
JSB_METHOD   (DrawNode, drawPoint);
JSB_METHOD   (DrawNode, drawCubicBezier);

// cc.DrawNode — static table
JSB_METHOD   (DrawNode, create);
