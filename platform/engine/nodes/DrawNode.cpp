/*
 * Turns each draw call into one Primitive at the end of _primitives, in call order, without
 * tessellating or drawing it. The public methods choose a kind and vertices and pass them to add,
 * then use the reference it returns to fill in fields that only some kinds need. The list grows
 * until clear empties it. Curves are kept as control points with a segment count, and circles as a
 * centre with the radius in width.
 */
#include "nodes/DrawNode.h"

#include "PointArray.h"

namespace cocos2d {

namespace {

// A list of points given by pointer, or none.
std::vector<Vec2> pointsOf(const Vec2* points, size_t count) {
  // A null pointer gives an empty list whatever the count, so the call is still recorded, with no
  // vertices. Otherwise the points are copied, and the caller's array is free to go.
  if (!points) return {};
  return std::vector<Vec2>(points, points + count);
}

// The control points of a curve, or none.
std::vector<Vec2> controlPointsOf(const PointArray* array) {
  // A null array gives an empty list too, and the curve is still recorded.
  return array ? array->getControlPoints() : std::vector<Vec2>();
}

}  // namespace

// The reference points into _primitives and holds only until the next add or clear, as growth can
// move the elements; callers finish filling it at once. Fields not set here keep the defaults of
// Primitive.
DrawNode::Primitive& DrawNode::add(Kind kind, std::vector<Vec2> vertices, const Color4F& color, float width) {
  Primitive p;
  p.kind = kind;
  p.vertices = std::move(vertices);
  p.color = color;
  p.width = width;
  _primitives.push_back(std::move(p));
  return _primitives.back();
}

void DrawNode::drawPoint(const Vec2& point, const float pointSize, const Color4F& color) {
  add(Kind::Point, {point}, color, pointSize);
}

void DrawNode::drawPoints(const Vec2* position, unsigned int numberOfPoints, const Color4F& color) {
  add(Kind::Points, pointsOf(position, numberOfPoints), color, 1.0f);
}

void DrawNode::drawPoints(const Vec2* position, unsigned int numberOfPoints, const float pointSize,
                          const Color4F& color) {
  add(Kind::Points, pointsOf(position, numberOfPoints), color, pointSize);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  add(Kind::Line, {origin, destination}, color, 1.0f);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  // Two opposite corners become four, going round the edge: (0, 0) and (10, 5) give (0, 0), (10,
  // 0), (10, 5), (0, 5).
  add(Kind::Rect, {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)},
      color, 1.0f);
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color) {
  add(Kind::Rect, {p1, p2, p3, p4}, color, 1.0f);
}

void DrawNode::drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color) {
  // Closing is a flag; the first vertex is not repeated at the end.
  add(Kind::Poly, pointsOf(poli, numberOfPoints), color, 1.0f).closed = closePolygon;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
  Primitive& p = add(Kind::Circle, {center}, color, radius);
  p.segments = segments;
  p.closed = drawLineToCenter;
  p.scaleX = scaleX;
  p.scaleY = scaleY;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
  // Unit scales keep the circle round.
  drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                              unsigned int segments, const Color4F& color) {
  add(Kind::QuadBezier, {origin, control, destination}, color, 1.0f).segments = segments;
}

void DrawNode::drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                               const Vec2& destination, unsigned int segments, const Color4F& color) {
  add(Kind::CubicBezier, {origin, control1, control2, destination}, color, 1.0f).segments = segments;
}

void DrawNode::drawCardinalSpline(PointArray* config, float tension, unsigned int segments,
                                  const Color4F& color) {
  Primitive& p = add(Kind::CardinalSpline, controlPointsOf(config), color, 1.0f);
  p.segments = segments;
  p.tension = tension;
}

void DrawNode::drawCatmullRom(PointArray* points, unsigned int segments, const Color4F& color) {
  add(Kind::CatmullRom, controlPointsOf(points), color, 1.0f).segments = segments;
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
  add(Kind::Dot, {pos}, color, radius);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  // The corners go round as in drawRect, but the width stays at its default of 0, as it does for
  // solid polygons and triangles.
  add(Kind::SolidRect,
      {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)}, color);
}

void DrawNode::drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color) {
  add(Kind::SolidPoly, pointsOf(poli, numberOfPoints), color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               float scaleX, float scaleY, const Color4F& color) {
  Primitive& p = add(Kind::SolidCircle, {center}, color, radius);
  p.segments = segments;
  p.scaleX = scaleX;
  p.scaleY = scaleY;
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
  drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  add(Kind::Segment, {from, to}, color, radius);
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  // A negative count must become 0 before the cast: size_t is unsigned, so -1 would turn into a
  // huge length.
  Primitive& p = add(Kind::Polygon, pointsOf(verts, count > 0 ? static_cast<size_t>(count) : 0),
                     fillColor, borderWidth);
  p.borderColor = borderColor;
  // Closed in every case, unlike drawPoly, where the caller decides.
  p.closed = true;
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
  add(Kind::Triangle, {p1, p2, p3}, color);
}

// Empties the record only; the blend function stays.
void DrawNode::clear() { _primitives.clear(); }

}  // namespace cocos2d
