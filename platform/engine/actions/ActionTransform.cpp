/*
 * Changes a node's position, scale, rotation or skew over time. Each init stores what was asked
 * for, startWithTarget reads the node's present state, and update sets the state for a time that
 * is 0 at the start and 1 at the end, so it needs a start before it. The To actions turn their end
 * value into a change at each start, and their clones are made from the end value. Moves, jumps
 * and curves take in what others do to the position between updates; scale, rotation and skew are
 * written from the start value and overwrite it.
 */
#include "actions/ActionTransform.h"

#include <cmath>

#include "Node.h"
#include "actions/ActionMakers.h"

namespace cocos2d {

namespace {

// The shorter way from start to dst, with start first brought within one
// period (a turn for rotations, half a turn for skews).
void shortestWay(float* start, float* diff, float dst, float period = 360.0f) {
  *start = *start > 0.0f ? std::fmod(*start, period) : std::fmod(*start, -period);
  *diff = dst - *start;
  // The sign of start is kept, so 370 has become 10 and -370 has become -10. From 350 to 10 the
  // plain difference is -340, which becomes 20, a short turn forwards. One turn at most is added
  // or taken off, so the result lies within half a turn for differences up to 540 in size.
  if (*diff > 180.0f) *diff -= 360.0f;
  if (*diff < -180.0f) *diff += 360.0f;
}

// A cubic Bezier coordinate from 0 through b and c to d.
float bezierAt(float b, float c, float d, float t) {
  // The first point is 0 and so has no term, which is why the other points must be relative to the
  // start. With b 0, c 100, d 100 and t 0.5 the terms are 0, 37.5 and 12.5, giving 50.
  const float u = 1.0f - t;
  return 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---- MoveBy, MoveTo -----------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& deltaPosition) {
  return makeTimed<MoveBy>(duration, deltaPosition);
}

MoveBy* MoveBy::create(float duration, const Vec3& deltaPosition) {
  return makeTimed<MoveBy>(duration, deltaPosition);
}

bool MoveBy::initWithDuration(float duration, const Vec2& deltaPosition) {
  ActionInterval::initWithDuration(duration);
  // The vector type picks the overload and with it whether z is driven; clone and reverse pass the
  // same type again to keep it.
  _is3D = false;
  _positionDelta = Vec3(deltaPosition.x, deltaPosition.y, 0.0f);
  return true;
}

bool MoveBy::initWithDuration(float duration, const Vec3& deltaPosition) {
  ActionInterval::initWithDuration(duration);
  _is3D = true;
  _positionDelta = deltaPosition;
  return true;
}

MoveBy* MoveBy::clone() const {
  return _is3D ? create(_duration, _positionDelta) : create(_duration, Vec2(_positionDelta.x, _positionDelta.y));
}

MoveBy* MoveBy::reverse() const {
  const Vec3 back = -_positionDelta;
  return _is3D ? create(_duration, back) : create(_duration, Vec2(back.x, back.y));
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  _previousPosition = _startPosition = target->getPosition3D();
}

void MoveBy::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  const Vec3 current = target->getPosition3D();
  // What others moved the node by since the last update is added to the start, so several moves on
  // one node add up. With a delta of 100 from 0, the update at 0.5 sets 50; if another action then
  // makes it 60, the update at 0.6 shifts the start to 10 and sets 70.
  _startPosition += current - _previousPosition;
  Vec3 next = _startPosition + _positionDelta * time;
  if (_is3D) {
    target->setPosition3D(next);
  } else {
    // z is left to others here, so the value remembered is the one the node has, and the next
    // update sees no z difference of this action's making.
    next.z = current.z;
    target->setPosition(Vec2(next.x, next.y));
  }
  _previousPosition = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) { return makeTimed<MoveTo>(duration, position); }

MoveTo* MoveTo::create(float duration, const Vec3& position) { return makeTimed<MoveTo>(duration, position); }

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
  // The delta is not known until the start; this call is needed for the duration and for _is3D.
  MoveBy::initWithDuration(duration, Vec2());
  _endPosition = Vec3(position.x, position.y, 0.0f);
  return true;
}

bool MoveTo::initWithDuration(float duration, const Vec3& position) {
  MoveBy::initWithDuration(duration, Vec3());
  _endPosition = position;
  return true;
}

MoveTo* MoveTo::clone() const {
  return _is3D ? create(_duration, _endPosition) : create(_duration, Vec2(_endPosition.x, _endPosition.y));
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  if (!target) return;
  _positionDelta = _endPosition - target->getPosition3D();
  // A 2D end has z 0 only as filler, so the difference in z is no movement.
  if (!_is3D) _positionDelta.z = 0.0f;
}

// ---- JumpBy, JumpTo -----------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& position, float height, int jumps) {
  return makeTimed<JumpBy>(duration, position, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
  ActionInterval::initWithDuration(duration);
  _delta = position;
  _height = height;
  _jumps = jumps;
  return true;
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }

JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  _previousPosition = _startPosition = target->getPosition();
}

void JumpBy::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  // Each hop is a parabola of the given height.
  const float frac = std::fmod(time * static_cast<float>(_jumps), 1.0f);
  // 4 * frac * (1 - frac) is 0 at the ends of a hop and 1 in its middle. With 2 jumps, height 50
  // and a delta y of 20, time 0.25 gives frac 0.5 and y 50 + 5 = 55; at time 1 frac is 0 again, so
  // the node lands on the delta.
  const float y = _height * 4.0f * frac * (1.0f - frac) + _delta.y * time;
  const float x = _delta.x * time;
  _startPosition = _startPosition + (target->getPosition() - _previousPosition);
  const Vec2 next = _startPosition + Vec2(x, y);
  target->setPosition(next);
  _previousPosition = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return makeTimed<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
  JumpBy::initWithDuration(duration, Vec2(), height, jumps);
  _endPosition = position;
  return true;
}

JumpTo* JumpTo::clone() const { return create(_duration, _endPosition, _height, _jumps); }

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Needs the start position that JumpBy::startWithTarget has just read, and replaces the zero
  // delta from init.
  if (target) _delta = _endPosition - _startPosition;
}

// ---- BezierBy, BezierTo -------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const ccBezierConfig& config) {
  return makeTimed<BezierBy>(duration, config);
}

bool BezierBy::initWithDuration(float duration, const ccBezierConfig& config) {
  ActionInterval::initWithDuration(duration);
  _config = config;
  return true;
}

BezierBy* BezierBy::clone() const { return create(_duration, _config); }

BezierBy* BezierBy::reverse() const {
  // Back from the end: the control points in the other order, seen from there.
  ccBezierConfig back;
  back.endPosition = -_config.endPosition;
  // For an end of (100, 0) with points (20, 50) and (80, 50), the way back ends at (-100, 0)
  // through (-20, 50) and (-80, 50).
  back.controlPoint_1 = _config.controlPoint_2 - _config.endPosition;
  back.controlPoint_2 = _config.controlPoint_1 - _config.endPosition;
  return create(_duration, back);
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  _previousPosition = _startPosition = target->getPosition();
}

void BezierBy::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  const float x = bezierAt(_config.controlPoint_1.x, _config.controlPoint_2.x, _config.endPosition.x, time);
  const float y = bezierAt(_config.controlPoint_1.y, _config.controlPoint_2.y, _config.endPosition.y, time);
  _startPosition = _startPosition + (target->getPosition() - _previousPosition);
  const Vec2 next = _startPosition + Vec2(x, y);
  target->setPosition(next);
  _previousPosition = next;
}

BezierTo* BezierTo::create(float duration, const ccBezierConfig& config) {
  return makeTimed<BezierTo>(duration, config);
}

bool BezierTo::initWithDuration(float duration, const ccBezierConfig& config) {
  BezierBy::initWithDuration(duration, config);
  // Keeps the points as given, while _config is rewritten relative to the node at each start: from
  // a node at (10, 10), an end of (110, 10) becomes (100, 0) there.
  _toConfig = config;
  return true;
}

BezierTo* BezierTo::clone() const { return create(_duration, _toConfig); }

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  if (!target) return;
  _config.controlPoint_1 = _toConfig.controlPoint_1 - _startPosition;
  _config.controlPoint_2 = _toConfig.controlPoint_2 - _startPosition;
  _config.endPosition = _toConfig.endPosition - _startPosition;
}

// ---- ScaleTo, ScaleBy ---------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float s) { return makeTimed<ScaleTo>(duration, s); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return makeTimed<ScaleTo>(duration, sx, sy); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy, float sz) {
  return makeTimed<ScaleTo>(duration, sx, sy, sz);
}

bool ScaleTo::initWithDuration(float duration, float s) { return initWithDuration(duration, s, s, s); }

bool ScaleTo::initWithDuration(float duration, float sx, float sy) {
  // For ScaleTo this brings z to 1; for ScaleBy, which takes _end as factors, it leaves z as it
  // is.
  return initWithDuration(duration, sx, sy, 1.0f);
}

bool ScaleTo::initWithDuration(float duration, float sx, float sy, float sz) {
  ActionInterval::initWithDuration(duration);
  _end = Vec3(sx, sy, sz);
  return true;
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _end.x, _end.y, _end.z); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  _start = Vec3(target->getScaleX(), target->getScaleY(), target->getScaleZ());
  _delta = _end - _start;
}

void ScaleTo::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  target->setScaleX(_start.x + _delta.x * time);
  target->setScaleY(_start.y + _delta.y * time);
  target->setScaleZ(_start.z + _delta.z * time);
}

ScaleBy* ScaleBy::create(float duration, float s) { return makeTimed<ScaleBy>(duration, s); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy) { return makeTimed<ScaleBy>(duration, sx, sy); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy, float sz) {
  return makeTimed<ScaleBy>(duration, sx, sy, sz);
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _end.x, _end.y, _end.z); }

// Undoes the factors: 2 becomes 0.5. They must not be 0, which has no reciprocal.
ScaleBy* ScaleBy::reverse() const { return create(_duration, 1.0f / _end.x, 1.0f / _end.y, 1.0f / _end.z); }

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  if (!target) return;
  // Replaces the delta ScaleTo worked out, because _end holds factors here: a start of 2 with a
  // factor of 3 gives 6 - 2 = 4, so the node ends at 6.
  _delta = Vec3(_start.x * _end.x, _start.y * _end.y, _start.z * _end.z) - _start;
}

// ---- RotateBy, RotateTo -------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaAngle) { return makeTimed<RotateBy>(duration, deltaAngle); }

RotateBy* RotateBy::create(float duration, float deltaAngleX, float deltaAngleY) {
  return makeTimed<RotateBy>(duration, deltaAngleX, deltaAngleY);
}

RotateBy* RotateBy::create(float duration, const Vec3& deltaAngle3D) {
  return makeTimed<RotateBy>(duration, deltaAngle3D);
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
  // One angle turns both axes alike, which is a plain rotation; unequal angles skew the node as
  // well.
  return initWithDuration(duration, deltaAngle, deltaAngle);
}

bool RotateBy::initWithDuration(float duration, float deltaAngleX, float deltaAngleY) {
  ActionInterval::initWithDuration(duration);
  _is3D = false;
  _delta = Vec3(deltaAngleX, deltaAngleY, 0.0f);
  return true;
}

bool RotateBy::initWithDuration(float duration, const Vec3& deltaAngle3D) {
  ActionInterval::initWithDuration(duration);
  _is3D = true;
  _delta = deltaAngle3D;
  return true;
}

RotateBy* RotateBy::clone() const {
  return _is3D ? create(_duration, _delta) : create(_duration, _delta.x, _delta.y);
}

RotateBy* RotateBy::reverse() const {
  return _is3D ? create(_duration, -_delta) : create(_duration, -_delta.x, -_delta.y);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  // A 2D rotation is read and written as two skew rotations, so x and y may differ; z stays out of
  // it.
  _start = _is3D ? target->getRotation3D()
                 : Vec3(target->getRotationSkewX(), target->getRotationSkewY(), 0.0f);
}

void RotateBy::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  // Nothing is shortened here, so a delta of 720 makes two full turns.
  const Vec3 now = _start + _delta * time;
  if (_is3D) {
    target->setRotation3D(now);
  } else {
    target->setRotationSkewX(now.x);
    target->setRotationSkewY(now.y);
  }
}

RotateTo* RotateTo::create(float duration, float dstAngle) {
  return makeTimed<RotateTo>(duration, dstAngle, dstAngle);
}

RotateTo* RotateTo::create(float duration, float dstAngleX, float dstAngleY) {
  return makeTimed<RotateTo>(duration, dstAngleX, dstAngleY);
}

RotateTo* RotateTo::create(float duration, const Vec3& dstAngle3D) {
  return makeTimed<RotateTo>(duration, dstAngle3D);
}

bool RotateTo::initWithDuration(float duration, float dstAngleX, float dstAngleY) {
  ActionInterval::initWithDuration(duration);
  _is3D = false;
  _dst = Vec3(dstAngleX, dstAngleY, 0.0f);
  return true;
}

bool RotateTo::initWithDuration(float duration, const Vec3& dstAngle3D) {
  ActionInterval::initWithDuration(duration);
  _is3D = true;
  _dst = dstAngle3D;
  return true;
}

RotateTo* RotateTo::clone() const { return _is3D ? create(_duration, _dst) : create(_duration, _dst.x, _dst.y); }

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  _start = _is3D ? target->getRotation3D()
                 : Vec3(target->getRotationSkewX(), target->getRotationSkewY(), 0.0f);
  // The node ends on _start + _diff, which can be a full turn away from _dst: from 350 to 10 it
  // ends at 370, the same direction. A start beyond a turn is brought back first, so a node at 370
  // goes on from 10. Each axis takes its own shorter way.
  shortestWay(&_start.x, &_diff.x, _dst.x);
  shortestWay(&_start.y, &_diff.y, _dst.y);
  if (_is3D) shortestWay(&_start.z, &_diff.z, _dst.z);
  else _diff.z = 0.0f;
}

void RotateTo::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  const Vec3 now = _start + _diff * time;
  if (_is3D) {
    target->setRotation3D(now);
  } else {
    target->setRotationSkewX(now.x);
    target->setRotationSkewY(now.y);
  }
}

// ---- SkewTo, SkewBy -----------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float sx, float sy) { return makeTimed<SkewTo>(duration, sx, sy); }

bool SkewTo::initWithDuration(float duration, float sx, float sy) {
  ActionInterval::initWithDuration(duration);
  _skewX = sx;
  _skewY = sy;
  return true;
}

SkewTo* SkewTo::clone() const { return create(_duration, _skewX, _skewY); }

void SkewTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  _startSkewX = target->getSkewX();
  _startSkewY = target->getSkewY();
  // Skews look the same every 180 degrees, as the tangent does, so a start of 200 counts as 20.
  // The difference is still folded by 360: from 20 to -170 it is -190, which becomes 170.
  shortestWay(&_startSkewX, &_deltaX, _skewX, 180.0f);
  shortestWay(&_startSkewY, &_deltaY, _skewY, 180.0f);
}

void SkewTo::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  target->setSkewX(_startSkewX + _deltaX * time);
  target->setSkewY(_startSkewY + _deltaY * time);
}

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
  return makeTimed<SkewBy>(duration, deltaSkewX, deltaSkewY);
}

bool SkewBy::initWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
  return SkewTo::initWithDuration(duration, deltaSkewX, deltaSkewY);
}

SkewBy* SkewBy::clone() const { return create(_duration, _skewX, _skewY); }

SkewBy* SkewBy::reverse() const { return create(_duration, -_skewX, -_skewY); }

void SkewBy::startWithTarget(Node* target) {
  // Calls past SkewTo::startWithTarget, which would treat _skewX and _skewY as end angles and
  // shorten the way; a change of 270 must stay 270. The inherited SkewTo::update then works from
  // the fields set here.
  ActionInterval::startWithTarget(target);
  if (!target) return;
  _startSkewX = target->getSkewX();
  _startSkewY = target->getSkewY();
  _deltaX = _skewX;
  _deltaY = _skewY;
}

}  // namespace cocos2d
