// Movement along a cardinal spline through the points of a PointArray.
#pragma once

#include "Geometry.h"
#include "actions/Action.h"

namespace cocos2d {

class PointArray;

// The point at t in [0, 1] between p1 and p2 of the spline through p0..p3;
// tension 0.5 is a Catmull-Rom spline.
Vec2 ccCardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                        float t);

// Moves through the points in order, each segment an equal share of the
// time; the points are places. It stacks with other moves like MoveBy. The
// point array is retained; an action without points leaves its target alone.
class CardinalSplineTo : public ActionInterval {
 public:
  static CardinalSplineTo* create(float duration, PointArray* points, float tension);
  ~CardinalSplineTo() override;

  CardinalSplineTo* clone() const override;
  // Through the same points in the other order.
  CardinalSplineTo* reverse() const override;

  bool initWithDuration(float duration, PointArray* points, float tension);
  PointArray* getPoints() { return _points; }
  void setPoints(PointArray* points);
  float getTension() const { return _tension; }

  void startWithTarget(Node* target) override;
  void update(float time) override;
  // Puts the target at a point of the curve.
  virtual void updatePosition(Vec2& newPosition);

 protected:
  PointArray* _points = nullptr;  // retained
  float _deltaT = 0.0f;
  float _tension = 0.0f;
  Vec2 _previousPosition;
  Vec2 _accumulatedDiff;
};

// The same with points relative to where the target starts.
class CardinalSplineBy : public CardinalSplineTo {
 public:
  static CardinalSplineBy* create(float duration, PointArray* points, float tension);

  CardinalSplineBy* clone() const override;
  // Back from the end to the start.
  CardinalSplineBy* reverse() const override;

  void startWithTarget(Node* target) override;
  void updatePosition(Vec2& newPosition) override;

 protected:
  Vec2 _startPosition;
};

// Cardinal splines of tension one half.
class CatmullRomTo : public CardinalSplineTo {
 public:
  static CatmullRomTo* create(float duration, PointArray* points);

  CatmullRomTo* clone() const override;
  CatmullRomTo* reverse() const override;

  bool initWithDuration(float duration, PointArray* points);
};

class CatmullRomBy : public CardinalSplineBy {
 public:
  static CatmullRomBy* create(float duration, PointArray* points);

  CatmullRomBy* clone() const override;
  CatmullRomBy* reverse() const override;

  bool initWithDuration(float duration, PointArray* points);
};

}  // namespace cocos2d
