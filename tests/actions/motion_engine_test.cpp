// The stand-in's transform, appearance, spline and easing actions, driven
// through startWithTarget and update as the action manager drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Node.h"
#include "PointArray.h"
#include "actions/ActionAppearance.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/ActionTransform.h"
#include "actions/CardinalSpline.h"

using namespace cocos2d;

namespace {

// Keeps a node for a test; actions hold their targets weakly.
struct Target {
  // A new node starts with one reference, which this struct owns and drops in its destructor, so a
  // Target must outlive each update of an action started on its node.
  Node* node = new Node();
  ~Target() { node->release(); }
};

// Starts an action on the node and updates it at each time in turn.
void drive(Action* action, Node* node, std::initializer_list<float> times) {
  // The start comes first because an action reads its starting state from the node there. The
  // action is never stopped here, so a test can go on updating it after this returns.
  action->startWithTarget(node);
  for (float t : times) action->update(t);
}

// An interval action that records the times its updates were given.
struct Probe : ActionInterval {
  // Autoreleased on construction, so new Probe() needs no matching release; whoever wants to keep
  // one must retain it.
  Probe() {
    initWithDuration(1.0f);
    autorelease();
  }
  // Only records the time and leaves the target alone, so a test sees exactly what an outer action
  // passed down.
  void update(float t) override { seen.push_back(t); }
  Probe* clone() const override { return new Probe(); }
  Probe* reverse() const override { return new Probe(); }
  std::vector<float> seen;
};

// Within float rounding of the expected place.
#define EXPECT_AT(node, px, py)                        \
  do {                                                 \
    EXPECT_NEAR((node)->getPosition().x, (px), 1e-3f); \
    EXPECT_NEAR((node)->getPosition().y, (py), 1e-3f); \
  } while (0)

// Builds an autoreleased path by appending the points in order. An empty list gives an array with
// no points, which the spline test relies on.
PointArray* points(std::initializer_list<Vec2> list) {
  PointArray* array = PointArray::create(static_cast<ptrdiff_t>(list.size()));
  for (const Vec2& p : list) array->addControlPoint(p);
  return array;
}

}  // namespace

TEST(Motion, MovesStackAndMoveToTakesItsDeltaAtStart) {
  Target t;
  MoveBy* right = MoveBy::create(1.0f, Vec2(10.0f, 0.0f));
  MoveBy* up = MoveBy::create(1.0f, Vec2(0.0f, 20.0f));
  right->startWithTarget(t.node);
  up->startWithTarget(t.node);
  // The updates interleave, so each move must keep what the other added since its last update: (5,
  // 0), (5, 10), (10, 10), then (10, 20). A move that only wrote its own start plus its share
  // would wipe out the other's part.
  right->update(0.5f);
  up->update(0.5f);
  right->update(1.0f);
  up->update(1.0f);
  EXPECT_AT(t.node, 10.0f, 20.0f);

  t.node->setPositionZ(7.0f);
  // Starts from (10, 20, 7), so adding (1, 2, 3) gives (11, 22, 10). The tests in this file carry
  // the node's state on from one action to the next, so the order of the drives matters.
  drive(MoveBy::create(1.0f, Vec3(1.0f, 2.0f, 3.0f)), t.node, {0.0f, 1.0f});
  EXPECT_EQ(t.node->getPosition3D(), Vec3(11.0f, 22.0f, 10.0f));
  // A plane move leaves z alone; MoveTo goes to the place from wherever it starts.
  drive(MoveTo::create(1.0f, Vec2(-5.0f, 5.0f)), t.node, {0.0f, 0.5f, 1.0f});
  EXPECT_EQ(t.node->getPosition3D(), Vec3(-5.0f, 5.0f, 10.0f));
}

TEST(Motion, JumpsCurvesScalesTurnsAndSkews) {
  Target t;
  JumpBy* jump = JumpBy::create(1.0f, Vec2(100.0f, 0.0f), 50.0f, 1);
  // Height follows 4 * h * f * (1 - f) within a hop: f = 0.5 gives 4 * 50 * 0.25 = 50, while x is
  // half of 100.
  drive(jump, t.node, {0.0f, 0.5f});
  EXPECT_AT(t.node, 50.0f, 50.0f);  // the top of the hop
  jump->update(1.0f);
  EXPECT_AT(t.node, 100.0f, 0.0f);
  // Three hops instead of one still land at height 0, because time 1 is the end of a whole hop.
  drive(JumpTo::create(1.0f, Vec2(0.0f, 0.0f), 10.0f, 3), t.node, {0.0f, 1.0f});
  EXPECT_AT(t.node, 0.0f, 0.0f);

  // The end point comes first, then the two control points. At 0.5 each control point weighs 0.375
  // and the end 0.125, so x = 0.375 * 30 + 0.125 * 30 = 15 and y = 0.375 * 40 * 2 = 30.
  ccBezierConfig c{Vec2(30.0f, 0.0f), Vec2(0.0f, 40.0f), Vec2(30.0f, 40.0f)};
  BezierBy* curve = BezierBy::create(1.0f, c);
  drive(curve, t.node, {0.0f, 0.5f});
  EXPECT_AT(t.node, 15.0f, 30.0f);
  curve->update(1.0f);
  EXPECT_AT(t.node, 30.0f, 0.0f);
  drive(BezierTo::create(1.0f, c), t.node, {0.0f, 1.0f});  // the end is a place
  // The node already stood at (30, 0), so an end taken as an offset would have given (60, 0).
  EXPECT_AT(t.node, 30.0f, 0.0f);

  // With two factors given, z goes to 1 and does not follow x or y.
  drive(ScaleTo::create(1.0f, 2.0f, 3.0f), t.node, {0.0f, 1.0f});
  EXPECT_EQ(Vec3(t.node->getScaleX(), t.node->getScaleY(), t.node->getScaleZ()), Vec3(2.0f, 3.0f, 1.0f));
  // One factor multiplies the three current scales, so (2, 3, 1) becomes (4, 6, 2).
  drive(ScaleBy::create(1.0f, 2.0f), t.node, {0.0f, 1.0f});
  EXPECT_EQ(Vec3(t.node->getScaleX(), t.node->getScaleY(), t.node->getScaleZ()), Vec3(4.0f, 6.0f, 2.0f));

  t.node->setRotation(350.0f);
  // From 350 to 10 the plain difference is -340; the shorter turn is +20, so halfway is 360 and
  // the angle is not wrapped back to 0.
  drive(RotateTo::create(1.0f, 10.0f), t.node, {0.0f, 0.5f});
  EXPECT_FLOAT_EQ(t.node->getRotation(), 360.0f);  // the shorter way, forwards
  // The two angles turn the axes apart, each from 360: 360 + 30 = 390 and 360 + 60 = 420.
  drive(RotateBy::create(1.0f, 30.0f, 60.0f), t.node, {0.0f, 1.0f});
  EXPECT_FLOAT_EQ(t.node->getRotationSkewX(), 390.0f);
  EXPECT_FLOAT_EQ(t.node->getRotationSkewY(), 420.0f);
  drive(RotateBy::create(1.0f, Vec3(90.0f, 0.0f, 45.0f)), t.node, {0.0f, 1.0f});
  // The z turn goes on from the 390 of the X angle, not from the 420 of Y: 390 + 45 = 435.
  EXPECT_EQ(t.node->getRotation3D(), Vec3(90.0f, 0.0f, 435.0f));

  drive(SkewTo::create(1.0f, 30.0f, -20.0f), t.node, {0.0f, 1.0f});
  EXPECT_EQ(Vec2(t.node->getSkewX(), t.node->getSkewY()), Vec2(30.0f, -20.0f));
  // Adds to the skew left by SkewTo: 30 + 10 = 40 and -20 + 10 = -10.
  drive(SkewBy::create(1.0f, 10.0f, 10.0f), t.node, {0.0f, 1.0f});
  EXPECT_EQ(Vec2(t.node->getSkewX(), t.node->getSkewY()), Vec2(40.0f, -10.0f));
}

TEST(Motion, SplinesPassThroughTheirPoints) {
  Target t;
  PointArray* path = points({Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f), Vec2(10.0f, 10.0f)});
  CardinalSplineTo* to = CardinalSplineTo::create(2.0f, path, 0.0f);
  // Three points make two segments, so 0.5 falls exactly on the middle point. The duration of 2
  // plays no part, since update takes a fraction of the whole.
  drive(to, t.node, {0.0f, 0.5f});
  EXPECT_AT(t.node, 10.0f, 0.0f);
  to->update(1.0f);
  EXPECT_AT(t.node, 10.0f, 10.0f);
  // Times beyond the ends (a script may pass any) stay on the path.
  to->update(1e30f);
  // Picking a segment means turning the time into an index, which has no meaning for an infinite
  // time, so the time has to be bounded before that; minus infinity gives the first point.
  to->update(-INFINITY);
  EXPECT_AT(t.node, 0.0f, 0.0f);

  t.node->setPosition(Vec2(100.0f, 100.0f));
  // A relative path is added to the start position: (100, 100) plus the last point (10, 10).
  drive(CatmullRomBy::create(1.0f, path), t.node, {0.0f, 1.0f});
  EXPECT_AT(t.node, 110.0f, 110.0f);
  // The reverse of a relative path walks it back.
  drive(CatmullRomBy::create(1.0f, path)->reverse(), t.node, {0.0f, 1.0f});
  EXPECT_AT(t.node, 100.0f, 100.0f);

  // No points: the target stays where it is; one point: it goes there.
  drive(CardinalSplineTo::create(1.0f, points({}), 0.5f), t.node, {0.0f, 1.0f});
  EXPECT_AT(t.node, 100.0f, 100.0f);
  // A single point has no segment to divide the time by, so even 0.3 gives the point itself and
  // nothing in between.
  drive(CatmullRomTo::create(1.0f, points({Vec2(3.0f, 4.0f)})), t.node, {0.0f, 0.3f});
  EXPECT_AT(t.node, 3.0f, 4.0f);
}

TEST(Appearance, FadesTintsAndBlinks) {
  Target t;
  // From the node's full 255 towards 55, halfway: 255 + (55 - 255) * 0.5 = 155.
  drive(FadeTo::create(1.0f, 55), t.node, {0.0f, 0.5f});
  EXPECT_EQ(t.node->getOpacity(), 155);
  drive(FadeOut::create(1.0f), t.node, {0.0f, 1.0f});
  EXPECT_EQ(t.node->getOpacity(), 0);
  // Any time a script passes stays within a byte.
  FadeIn* in = FadeIn::create(1.0f);
  drive(in, t.node, {1e9f});
  EXPECT_EQ(t.node->getOpacity(), 255);
  in->update(-1e9f);
  EXPECT_EQ(t.node->getOpacity(), 0);
  // NaN compares false with either bound, so an ordinary range check would let it through to the
  // conversion to a byte; the expected result is 0.
  in->update(NAN);
  EXPECT_EQ(t.node->getOpacity(), 0);

  drive(TintTo::create(1.0f, Color3B(255, 0, 100)), t.node, {0.0f, 1.0f});
  EXPECT_EQ(t.node->getColor(), Color3B(255, 0, 100));
  // Starts from (255, 0, 100). The sums 255 - 32768, 0 + 32767 and 100 + 4464 leave the byte range
  // and stop at 0, 255 and 255 instead of wrapping.
  drive(TintBy::create(1.0f, -32768, 32767, 4464), t.node, {0.0f, 1.0f});
  EXPECT_EQ(t.node->getColor(), Color3B(0, 255, 255));
  // In 16 bits -32768 has no positive counterpart, so negating it gives the same value again.
  EXPECT_EQ(TintBy::create(1.0f, -32768, 1, 0)->reverse()->getDeltaR(), -32768);

  // Two blinks make slices of 0.5, hidden in the first half and shown in the second: 0.1 is
  // hidden, 0.4 is shown, and 0.6 is 0.1 into the second slice.
  Blink* blink = Blink::create(1.0f, 2);
  drive(blink, t.node, {0.1f});
  EXPECT_FALSE(t.node->isVisible());
  blink->update(0.4f);
  EXPECT_TRUE(t.node->isVisible());
  blink->update(0.6f);
  // Stopped while hidden, so the node is visible again only because stop restores the state saved
  // at the start.
  blink->stop();
  EXPECT_TRUE(t.node->isVisible());  // as it began
}

TEST(Appearance, TheReverseActionIsWeak) {
  Target t;
  // A value other than 255 tells a fade back to the remembered opacity from a plain full fade in.
  t.node->setOpacity(40);
  FadeOut* out = FadeOut::create(1.0f);
  drive(out, t.node, {0.0f, 1.0f});
  auto* back = static_cast<FadeIn*>(out->reverse());
  // Checked before the cast pointer is used, since static_cast itself verifies nothing.
  ASSERT_EQ(typeid(*back), typeid(FadeIn));
  EXPECT_EQ(back->getReverseAction(), out);
  drive(back, t.node, {0.0f, 1.0f});
  EXPECT_EQ(t.node->getOpacity(), 40);  // back to where the fade out began

  // Once the action it names is gone, the fade reads none and fades in fully.
  FadeIn* in = FadeIn::create(1.0f);
  // Holds the fade for the length of this block; the release at the end matches it.
  in->retain();
  // Not autoreleased, so its one reference is the one dropped below and it is destroyed at that
  // moment. This also shows that the setter took no reference.
  auto* gone = new FadeOut();
  in->setReverseAction(gone);
  gone->release();  // destroyed here
  EXPECT_EQ(in->getReverseAction(), nullptr);
  drive(in, t.node, {0.0f, 1.0f});
  EXPECT_EQ(t.node->getOpacity(), 255);
  in->release();
}

// Each row builds one easing around a fresh Probe, so the recorded times belong to that row alone.
// The name is more than a label: the continuity check is skipped for names containing "period" and
// for the Bezier row.
TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndStaysFinite) {
  struct Row {
    const char* name;
    // Takes a plain factory or a lambda. Lambdas stand where the factory needs a second argument,
    // where it may be called with or without one, or where the action needs setting up.
    std::function<ActionEase*(ActionInterval*)> make;
  };
  const std::vector<Row> rows = {
      {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2.5f); }},
      {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2.5f); }},
      {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2.5f); }},
      {"EaseExponentialIn", EaseExponentialIn::create},
      {"EaseExponentialOut", EaseExponentialOut::create},
      {"EaseExponentialInOut", EaseExponentialInOut::create},
      {"EaseSineIn", EaseSineIn::create},
      {"EaseSineOut", EaseSineOut::create},
      {"EaseSineInOut", EaseSineInOut::create},
      {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }},
      {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }},
      {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }},
      {"EaseElasticIn period 0", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.0f); }},
      {"EaseElasticOut period 0", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.0f); }},
      {"EaseElasticInOut period NaN", [](ActionInterval* a) { return EaseElasticInOut::create(a, NAN); }},
      {"EaseElasticOut period -1", [](ActionInterval* a) { return EaseElasticOut::create(a, -1.0f); }},
      {"EaseBounceIn", EaseBounceIn::create},
      {"EaseBounceOut", EaseBounceOut::create},
      {"EaseBounceInOut", EaseBounceInOut::create},
      {"EaseBackIn", EaseBackIn::create},
      {"EaseBackOut", EaseBackOut::create},
      {"EaseBackInOut", EaseBackInOut::create},
      {"EaseBezierAction",
       [](ActionInterval* a) {
         EaseBezierAction* e = EaseBezierAction::create(a);
         // The first number is 0.5, so times near 0 need not map near 0, yet the inner action must
         // still receive exactly 0 and 1 at the ends.
         e->setBezierParamer(0.5f, 0.0f, 1.0f, 1.0f);
         return e;
       }},
      {"EaseQuadraticActionIn", EaseQuadraticActionIn::create},
      {"EaseQuadraticActionOut", EaseQuadraticActionOut::create},
      {"EaseQuadraticActionInOut", EaseQuadraticActionInOut::create},
      {"EaseQuarticActionIn", EaseQuarticActionIn::create},
      {"EaseQuarticActionOut", EaseQuarticActionOut::create},
      {"EaseQuarticActionInOut", EaseQuarticActionInOut::create},
      {"EaseQuinticActionIn", EaseQuinticActionIn::create},
      {"EaseQuinticActionOut", EaseQuinticActionOut::create},
      {"EaseQuinticActionInOut", EaseQuinticActionInOut::create},
      {"EaseCircleActionIn", EaseCircleActionIn::create},
      {"EaseCircleActionOut", EaseCircleActionOut::create},
      {"EaseCircleActionInOut", EaseCircleActionInOut::create},
      {"EaseCubicActionIn", EaseCubicActionIn::create},
      {"EaseCubicActionOut", EaseCubicActionOut::create},
      {"EaseCubicActionInOut", EaseCubicActionInOut::create},
  };
  Target t;
  for (const Row& row : rows) {
    Probe* inner = new Probe();
    ActionEase* ease = row.make(inner);
    ASSERT_NE(ease, nullptr) << row.name;
    EXPECT_EQ(ease->getInnerAction(), inner) << row.name;
    drive(ease, t.node, {0.0f, 1.0f});
    // Compared exactly, not within a tolerance, so an eased action finishes precisely on its end
    // state.
    EXPECT_EQ(inner->seen, (std::vector<float>{0.0f, 1.0f})) << row.name;
    for (int i = 1; i < 100; ++i) {
      // Asks for the eased value directly, without driving the inner action. The rows with a zero,
      // negative or NaN period must still give finite numbers here.
      const float f = ease->ease(static_cast<float>(i) / 100.0f);
      EXPECT_TRUE(std::isfinite(f)) << row.name << " at " << i;
    }
    // The curves are continuous at their ends, except the Bezier easing,
    // whose end numbers are the script's.
    if (std::string(row.name) != "EaseBezierAction" && std::string(row.name).find("period") == std::string::npos) {
      // The tolerance allows for steep curves: a circle easing out, sqrt(1 - (t - 1)^2), is
      // already about 0.014 at 1e-4.
      EXPECT_NEAR(ease->ease(1e-4f), 0.0f, 0.03f) << row.name;
      EXPECT_NEAR(ease->ease(1.0f - 1e-4f), 1.0f, 0.03f) << row.name;
    }
    // Copies and reverses keep the family.
    ActionEase* copy = ease->clone();
    // Must stop the test on null, because typeid of a dereferenced null pointer throws.
    ASSERT_NE(copy, nullptr) << row.name;
    EXPECT_EQ(typeid(*copy), typeid(*ease)) << row.name;
    // Only presence is checked, as the reverse may be another class: an In curve can reverse to an
    // Out.
    EXPECT_NE(ease->reverse(), nullptr) << row.name;
  }
}

TEST(Easing, KnownPointsAndReverses) {
  // One probe can be shared by these easings, because ease() is only asked for numbers and nothing
  // is started.
  Probe* inner = new Probe();
  EXPECT_FLOAT_EQ(EaseQuadraticActionIn::create(inner)->ease(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseCubicActionOut::create(inner)->ease(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(EaseSineInOut::create(inner)->ease(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseIn::create(inner, 3.0f)->ease(0.5f), 0.125f);
  // The first arc of the bounce is 7.5625 * t * t, and 7.5625 is 2.75 squared, so it first touches
  // 1 at 1 / 2.75.
  EXPECT_NEAR(EaseBounceOut::create(inner)->ease(1.0f / 2.75f), 1.0f, 1e-5f);
  ActionInterval* expOut = EaseExponentialIn::create(inner)->reverse();
  ActionInterval* elasticIn = EaseElasticOut::create(inner, 0.5f)->reverse();
  EXPECT_EQ(typeid(*expOut), typeid(EaseExponentialOut));
  EXPECT_EQ(typeid(*elasticIn), typeid(EaseElasticIn));
  // The reverse of a rate is its reciprocal: 1 / 4 = 0.25.
  EXPECT_FLOAT_EQ(static_cast<EaseIn*>(EaseIn::create(inner, 4.0f)->reverse())->getRate(), 0.25f);
  // An easing refuses to hold itself.
  EaseSineIn* self = EaseSineIn::create(inner);
  EXPECT_FALSE(self->initWithAction(self));
  EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}

TEST(Motion, CloneAndReverseKeepTheClass) {
  PointArray* path = points({Vec2(0.0f, 0.0f), Vec2(5.0f, 5.0f)});
  ccBezierConfig c{Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f)};
  // Actions that can be undone without knowing where they began. The absolute splines belong here
  // too, since their path can be walked from the other end.
  const std::vector<ActionInterval*> actions = {
      MoveBy::create(1.0f, Vec2(1.0f, 1.0f)), JumpBy::create(1.0f, Vec2(), 1.0f, 1),
      BezierBy::create(1.0f, c),              ScaleBy::create(1.0f, 2.0f),
      RotateBy::create(1.0f, 5.0f),           SkewBy::create(1.0f, 1.0f, 1.0f),
      TintBy::create(1.0f, 1, 1, 1),          Blink::create(1.0f, 3),
      CardinalSplineTo::create(1.0f, path, 0.2f), CardinalSplineBy::create(1.0f, path, 0.2f),
      CatmullRomTo::create(1.0f, path),       CatmullRomBy::create(1.0f, path),
  };
  for (ActionInterval* a : actions) {
    ActionInterval* copy = a->clone();
    ActionInterval* reversed = a->reverse();
    EXPECT_EQ(typeid(*copy), typeid(*a)) << typeid(*a).name();
    EXPECT_EQ(typeid(*reversed), typeid(*a)) << typeid(*a).name();
  }
  // These name only a destination. Their starting state is unknown until they run, so reverse
  // gives null, and a caller must check for it.
  const std::vector<ActionInterval*> places = {
      MoveTo::create(1.0f, Vec2()), JumpTo::create(1.0f, Vec2(), 1.0f, 1), BezierTo::create(1.0f, c),
      ScaleTo::create(1.0f, 2.0f),  RotateTo::create(1.0f, 5.0f),          SkewTo::create(1.0f, 1.0f, 1.0f),
      FadeTo::create(1.0f, 9),      TintTo::create(1.0f, 1, 2, 3),
  };
  for (ActionInterval* a : places) {
    ActionInterval* copy = a->clone();
    EXPECT_EQ(typeid(*copy), typeid(*a)) << typeid(*a).name();
    EXPECT_EQ(a->reverse(), nullptr) << typeid(*a).name();
  }
}
