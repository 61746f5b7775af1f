/*
 * Moves a target along a smooth curve through a list of points. Starting an action sets each
 * segment's share of the time and notes where the target stands; each update finds the segment,
 * blends the four points around it and adds any movement made by others. The result goes through
 * updatePosition, where the relative form adds its starting place. The Catmull-Rom actions are the
 * same splines with a fixed tension.
 */
#include "actions/CardinalSpline.h"

#include <algorithm>

#include "Node.h"
#include "PointArray.h"
#include "actions/ActionMakers.h"

namespace cocos2d {

namespace {

// The points of a relative path walked back from its end, relative to that end.
PointArray* backFromEnd(const PointArray* points) {
  PointArray* back = points->reverse();
  // An empty list has no last point to measure from.
  if (!back || back->count() == 0) return back;
  const Vec2 end = points->getControlPointAtIndex(points->count() - 1);
  PointArray* relative = PointArray::create(back->count());
  if (!relative) return nullptr;
  // Offsets (0,0), (10,0), (10,5) become (0,0), (0,-5), (-10,-5).
  for (const Vec2& p : back->getControlPoints()) relative->addControlPoint(p - end);
  return relative;
}

}  // namespace

Vec2 ccCardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                        float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // The curve runs from p1 at t 0 to p2 at t 1; p0 and p3 only bend it. The four weights add up to
  // 1: with tension 0.5, t 0.5 gives -0.03125, 0.53125, 0.53125, -0.03125. At tension 1, s is 0
  // and the path is a straight line between p1 and p2.
  const float s = (1.0f - tension) / 2.0f;
  const float b1 = s * ((-t3 + (2.0f * t2)) - t);
  const float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
  const float b3 = s * (t3 - 2.0f * t2 + t) + (-2.0f * t3 + 3.0f * t2);
  const float b4 = s * (t3 - t2);
  return Vec2(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4);
}

// ---- CardinalSplineTo ---------------------------------------------------------------

CardinalSplineTo* CardinalSplineTo::create(float duration, PointArray* points, float tension) {
  return makeTimed<CardinalSplineTo>(duration, points, tension);
}

CardinalSplineTo::~CardinalSplineTo() { assignRetained(_points, static_cast<PointArray*>(nullptr)); }

bool CardinalSplineTo::initWithDuration(float duration, PointArray* points, float tension) {
  // Checked first, so a null list leaves the action unchanged.
  if (!points) return false;
  ActionInterval::initWithDuration(duration);
  setPoints(points);
  _tension = tension;
  return true;
}

void CardinalSplineTo::setPoints(PointArray* points) { assignRetained(_points, points); }

CardinalSplineTo* CardinalSplineTo::clone() const {
  PointArray* copy = _points ? _points->clone() : nullptr;
  return copy ? create(_duration, copy, _tension) : nullptr;
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
  // These points are places, so reversing their order is enough; compare CardinalSplineBy.
  PointArray* back = _points ? _points->reverse() : nullptr;
  return back ? create(_duration, back, _tension) : nullptr;
}

void CardinalSplineTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const ptrdiff_t count = _points ? _points->count() : 0;
  // Five points make four segments of 0.25 each. One point or none would divide by zero or go
  // negative, so the whole time counts as one segment.
  _deltaT = count > 1 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
  if (target) _previousPosition = target->getPosition();
  _accumulatedDiff = Vec2();
}

void CardinalSplineTo::update(float time) {
  Node* target = getTarget();
  if (!target || !_points || _points->count() == 0) return;
  // Scripts may call update with any time: the segment index comes from the
  // time within [0, 1] only.
  const float t = time > 0.0f ? std::min(time, 1.0f) : 0.0f;
  ptrdiff_t p;
  float lt;
  if (t >= 1.0f) {
    p = _points->count() - 1;
    lt = 1.0f;
  } else {
    // With five points, t 0.6 gives segment 2 and lt (0.6 - 0.5) / 0.25 = 0.4.
    p = static_cast<ptrdiff_t>(t / _deltaT);
    lt = (t - _deltaT * static_cast<float>(p)) / _deltaT;
  }
  // Indices here can run from -1 to count + 1, so this relies on getControlPointAtIndex accepting
  // places beyond both ends. At time 1 the result is whatever it returns for index count.
  Vec2 next = ccCardinalSplineAt(_points->getControlPointAtIndex(p - 1), _points->getControlPointAtIndex(p),
                                 _points->getControlPointAtIndex(p + 1), _points->getControlPointAtIndex(p + 2),
                                 _tension, lt);
  // Stacks with other moves, as MoveBy does.
  const Vec2 moved = target->getPosition() - _previousPosition;
  // The sum is kept for the whole run because next is computed afresh from the curve: a single
  // push of 5 to the right must shift every later position by 5.
  if (moved.x != 0.0f || moved.y != 0.0f) _accumulatedDiff = _accumulatedDiff + moved;
  next = next + _accumulatedDiff;
  updatePosition(next);
}

void CardinalSplineTo::updatePosition(Vec2& newPosition) {
  Node* target = getTarget();
  if (!target) return;
  target->setPosition(newPosition);
  // Must be exactly what was set, or the next update would take this action's own step for someone
  // else's movement.
  _previousPosition = newPosition;
}

// ---- CardinalSplineBy ---------------------------------------------------------------

CardinalSplineBy* CardinalSplineBy::create(float duration, PointArray* points, float tension) {
  return makeTimed<CardinalSplineBy>(duration, points, tension);
}

CardinalSplineBy* CardinalSplineBy::clone() const {
  PointArray* copy = _points ? _points->clone() : nullptr;
  return copy ? create(_duration, copy, _tension) : nullptr;
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
  // Offsets count from where the action starts, and the reverse starts at the path's end, so the
  // points are measured again from there.
  PointArray* back = _points ? backFromEnd(_points) : nullptr;
  return back ? create(_duration, back, _tension) : nullptr;
}

void CardinalSplineBy::startWithTarget(Node* target) {
  CardinalSplineTo::startWithTarget(target);
  // At time 0 the target is placed at this position plus the first point, so a first point other
  // than (0,0) makes it jump.
  if (target) _startPosition = target->getPosition();
}

void CardinalSplineBy::updatePosition(Vec2& newPosition) {
  Node* target = getTarget();
  if (!target) return;
  const Vec2 placed = newPosition + _startPosition;
  target->setPosition(placed);
  // Stored with the start added, since update compares it with the target's real position.
  _previousPosition = placed;
}

// ---- CatmullRomTo, CatmullRomBy -----------------------------------------------------

CatmullRomTo* CatmullRomTo::create(float duration, PointArray* points) {
  return makeTimed<CatmullRomTo>(duration, points);
}

bool CatmullRomTo::initWithDuration(float duration, PointArray* points) {
  return CardinalSplineTo::initWithDuration(duration, points, 0.5f);
}

CatmullRomTo* CatmullRomTo::clone() const {
  PointArray* copy = _points ? _points->clone() : nullptr;
  return copy ? create(_duration, copy) : nullptr;
}

CatmullRomTo* CatmullRomTo::reverse() const {
  PointArray* back = _points ? _points->reverse() : nullptr;
  return back ? create(_duration, back) : nullptr;
}

CatmullRomBy* CatmullRomBy::create(float duration, PointArray* points) {
  return makeTimed<CatmullRomBy>(duration, points);
}

bool CatmullRomBy::initWithDuration(float duration, PointArray* points) {
  // The same tension as CatmullRomTo, so equal points give the same shape.
  return CardinalSplineTo::initWithDuration(duration, points, 0.5f);
}

CatmullRomBy* CatmullRomBy::clone() const {
  PointArray* copy = _points ? _points->clone() : nullptr;
  return copy ? create(_duration, copy) : nullptr;
}

CatmullRomBy* CatmullRomBy::reverse() const {
  // Measured again from the path's end, as in CardinalSplineBy; the fixed tension need not be
  // passed on.
  PointArray* back = _points ? backFromEnd(_points) : nullptr;
  return back ? create(_duration, back) : nullptr;
}

}  // namespace cocos2d
