// A node that keeps a list of primitives (dots, lines, polygons, curves) to
// draw. Headless: each draw call records its primitive, and the render
// callbacks draw nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "Autoreleased.h"
#include "Color.h"
#include "Node.h"
#include "math/Mat4.h"

namespace cocos2d {

class PointArray;

class DrawNode : public Node {
 public:
  enum class Kind {
    Point, Points, Line, Rect, SolidRect, Poly, SolidPoly, Polygon, Circle, SolidCircle,
    QuadBezier, CubicBezier, CardinalSpline, CatmullRom, Dot, Segment, Triangle,
  };

  // One recorded primitive: its input vertices (a curve: the points of its
  // segments), its colours and its width (point size, radius or border width).
  struct Primitive {
    Kind kind;
    std::vector<Vec2> vertices;
    Color4F color;        // the fill colour where there is one
    Color4F borderColor;  // polygons only
    float width = 0.0f;
    unsigned int segments = 0;
    bool closed = false;  // polygons: closed; circles: a line to the centre
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float tension = 0.0f;  // cardinal splines
  };

  static DrawNode* create() { return makeAutoreleased<DrawNode>(); }

  void drawPoint(const Vec2& point, const float pointSize, const Color4F& color);
  void drawPoints(const Vec2* position, unsigned int numberOfPoints, const Color4F& color);
  void drawPoints(const Vec2* position, unsigned int numberOfPoints, const float pointSize,
                  const Color4F& color);
  void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color);
  void drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color);
  void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                  bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color);
  void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                  bool drawLineToCenter, const Color4F& color);
  void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                      unsigned int segments, const Color4F& color);
  void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                       const Vec2& destination, unsigned int segments, const Color4F& color);
  void drawCardinalSpline(PointArray* config, float tension, unsigned int segments, const Color4F& color);
  void drawCatmullRom(PointArray* points, unsigned int segments, const Color4F& color);
  void drawDot(const Vec2& pos, float radius, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                       float scaleX, float scaleY, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                       const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);

  void clear();
  const BlendFunc& getBlendFunc() const { return _blendFunc; }
  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

  // The renderer's callbacks: nothing is drawn here.
  void onDraw(const Mat4& transform, uint32_t flags) {}
  void onDrawGLLine(const Mat4& transform, uint32_t flags) {}
  void onDrawGLPoint(const Mat4& transform, uint32_t flags) {}

  const std::vector<Primitive>& getPrimitives() const { return _primitives; }

 private:
  Primitive& add(Kind kind, std::vector<Vec2> vertices, const Color4F& color, float width = 0.0f);

  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  std::vector<Primitive> _primitives;
};

}  // namespace cocos2d
