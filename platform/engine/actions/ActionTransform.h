// Interval actions that move, scale, turn and skew their target.
#pragma once

#include "Geometry.h"
#include "actions/Action.h"
#include "math/Vec3.h"

namespace cocos2d {

// Moves and curves stack: each update first takes over whatever moved the
// target since the previous one (another action, a script), so two moves
// running at once add up.

// Moves by a delta: in the plane (z untouched) or in space.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& deltaPosition);
  static MoveBy* create(float duration, const Vec3& deltaPosition);

  MoveBy* clone() const override;
  MoveBy* reverse() const override;

  bool initWithDuration(float duration, const Vec2& deltaPosition);
  bool initWithDuration(float duration, const Vec3& deltaPosition);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 protected:
  bool _is3D = false;
  Vec3 _positionDelta;
  Vec3 _startPosition;
  Vec3 _previousPosition;
};

// Moves to a position; the delta is taken when it starts.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  static MoveTo* create(float duration, const Vec3& position);

  MoveTo* clone() const override;
  // A move to a place has no opposite: null.
  MoveTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, const Vec2& position);
  bool initWithDuration(float duration, const Vec3& position);

  void startWithTarget(Node* target) override;

 private:
  Vec3 _endPosition;
};

// Jumps by a delta in `jumps` hops of the given height.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& position, float height, int jumps);

  JumpBy* clone() const override;
  JumpBy* reverse() const override;

  bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 protected:
  Vec2 _startPosition;
  Vec2 _delta;
  float _height = 0.0f;
  int _jumps = 0;
  Vec2 _previousPosition;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

  void startWithTarget(Node* target) override;

 private:
  Vec2 _endPosition;
};

// A cubic Bezier curve: from the start through two control points to the end.
struct ccBezierConfig {
  Vec2 endPosition;
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
};

// Follows the curve relative to where the target starts.
class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const ccBezierConfig& config);

  BezierBy* clone() const override;
  BezierBy* reverse() const override;

  bool initWithDuration(float duration, const ccBezierConfig& config);
  const ccBezierConfig& getConfig() const { return _config; }

  void startWithTarget(Node* target) override;
  void update(float time) override;

 protected:
  ccBezierConfig _config;
  Vec2 _startPosition;
  Vec2 _previousPosition;
};

// Follows the curve whose points are places, not offsets.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const ccBezierConfig& config);

  BezierTo* clone() const override;
  BezierTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, const ccBezierConfig& config);

  void startWithTarget(Node* target) override;

 private:
  ccBezierConfig _toConfig;
};

// Scales to the given factors (one for x and y, or x and y, or x, y and z;
// z stays 1 when only x and y are given).
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float s);
  static ScaleTo* create(float duration, float sx, float sy);
  static ScaleTo* create(float duration, float sx, float sy, float sz);

  ScaleTo* clone() const override;
  ScaleTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, float s);
  bool initWithDuration(float duration, float sx, float sy);
  bool initWithDuration(float duration, float sx, float sy, float sz);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 protected:
  Vec3 _start;
  Vec3 _end;
  Vec3 _delta;
};

// Multiplies the scale by the given factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float s);
  static ScaleBy* create(float duration, float sx, float sy);
  static ScaleBy* create(float duration, float sx, float sy, float sz);

  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;

  void startWithTarget(Node* target) override;
};

// Turns by angles in degrees (the node's conventions: 2D clockwise): one
// angle for both rotation skews, one each, or three about x, y and z.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float deltaAngle);
  static RotateBy* create(float duration, float deltaAngleX, float deltaAngleY);
  static RotateBy* create(float duration, const Vec3& deltaAngle3D);

  RotateBy* clone() const override;
  RotateBy* reverse() const override;

  bool initWithDuration(float duration, float deltaAngle);
  bool initWithDuration(float duration, float deltaAngleX, float deltaAngleY);
  bool initWithDuration(float duration, const Vec3& deltaAngle3D);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  bool _is3D = false;
  Vec3 _delta;  // x and y: the two rotation skews in 2D
  Vec3 _start;
};

// Turns to angles by the shorter way round.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float dstAngle);
  static RotateTo* create(float duration, float dstAngleX, float dstAngleY);
  static RotateTo* create(float duration, const Vec3& dstAngle3D);

  RotateTo* clone() const override;
  RotateTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, float dstAngleX, float dstAngleY);
  bool initWithDuration(float duration, const Vec3& dstAngle3D);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  bool _is3D = false;
  Vec3 _dst;
  Vec3 _start;
  Vec3 _diff;
};

// Skews to angles in degrees, the shorter way round.
class SkewTo : public ActionInterval {
 public:
  static SkewTo* create(float duration, float sx, float sy);

  SkewTo* clone() const override;
  SkewTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, float sx, float sy);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 protected:
  float _skewX = 0.0f;  // the target (SkewTo) or the delta (SkewBy)
  float _skewY = 0.0f;
  float _startSkewX = 0.0f;
  float _startSkewY = 0.0f;
  float _deltaX = 0.0f;
  float _deltaY = 0.0f;
};

// Skews by angles.
class SkewBy : public SkewTo {
 public:
  static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);

  SkewBy* clone() const override;
  SkewBy* reverse() const override;

  bool initWithDuration(float duration, float deltaSkewX, float deltaSkewY);

  void startWithTarget(Node* target) override;
};

}  // namespace cocos2d
