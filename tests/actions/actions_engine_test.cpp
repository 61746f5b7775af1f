// The stand-in's actions and action manager, driven step by step.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Director.h"
#include "Node.h"
#include "Scheduler.h"
#include "actions/Action.h"
#include "actions/ActionInstant.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "actions/ActionTween.h"
#include "nodes/Sprite.h"

using namespace cocos2d;

namespace {

// An interval action that writes "name:t" for each update into a shared log.
struct Rec : ActionInterval {
  // The new action goes straight to the autorelease pool, so a test can write new Rec inline and
  // owes no release. The log is borrowed and must outlive the action and its copies.
  Rec(std::string name, float duration, std::vector<std::string>* log) : name(std::move(name)), log(log) {
    initWithDuration(duration);
    autorelease();
  }
  void update(float t) override {
    char text[32];
    // Rounding to two decimals hides float noise and %g drops trailing zeros, so the logs compare
    // as plain text: 0.6 + 0.6 - 1 is not exactly 0.2 in floats, yet it prints as "a:0.2".
    std::snprintf(text, sizeof text, "%s:%g", name.c_str(), std::round(t * 100.0f) / 100.0);
    log->push_back(text);
  }
  // Copies and reverses write into the same log as the original, so a composite's clone can be
  // checked in the same way.
  Rec* clone() const override { return new Rec(name, _duration, log); }
  // The added quote tells a reversed action from its original in the log: "b" becomes "b'".
  Rec* reverse() const override { return new Rec(name + "'", _duration, log); }
  std::string name;
  std::vector<std::string>* log;
};

// An instant action that counts its updates.
struct Count : ActionInstant {
  // The counter is borrowed, so a test can read or reset it between runs while the action still
  // points at it.
  explicit Count(int* n) : n(n) { autorelease(); }
  void update(float) override { ++*n; }
  int* n;
};

std::string joined(const std::vector<std::string>& log) {
  std::string out;
  // The separator goes in front of each entry but the first, so an empty log gives "" and expected
  // texts need no trailing space.
  for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
  return out;
}

class Actions : public ::testing::Test {
 protected:
  // Each test gets two new nodes on which the fixture holds the one reference. Tests that expect a
  // reference count of 1 after a manager lets go rely on that.
  void SetUp() override {
    node = new Node();
    other = new Node();
  }
  void TearDown() override {
    node->release();
    other->release();
  }
  // Starts the action on node and steps it by each dt.
  std::string run(Action* action, std::vector<float> steps) {
    // Clearing first makes the returned text cover this run alone. The action is started and
    // stepped directly, with no manager involved, so nothing removes it when it is done and a test
    // can go on stepping it.
    log.clear();
    action->startWithTarget(node);
    // The first step after a start counts as time zero whatever its dt, which is why the step
    // lists in these tests begin with 0.
    for (float dt : steps) action->step(dt);
    return joined(log);
  }
  Rec* rec(const char* name, float d) { return new Rec(name, d, &log); }

  Node* node = nullptr;
  Node* other = nullptr;
  std::vector<std::string> log;
};

// Nothing is started here: a composite's duration is known as soon as it is made. The repeat of
// 2^32-1 has a duration no float holds exactly, so the comparison has to be the tolerant float
// one.
TEST_F(Actions, CompositeDurations) {
  struct Row {
    const char* what;
    FiniteTimeAction* action;
    float duration;
  } rows[] = {
      {"sequence adds", Sequence::createWithTwoActions(rec("a", 1), rec("b", 2)), 3.0f},
      {"spawn takes the longer", Spawn::createWithTwoActions(rec("a", 1), rec("b", 3)), 3.0f},
      {"repeat multiplies", Repeat::create(rec("a", 2), 3), 6.0f},
      {"repeat of 2^32-1", Repeat::create(rec("a", 1), UINT_MAX), 4294967295.0f},
      {"reverse time keeps it", ReverseTime::create(rec("a", 2)), 2.0f},
      {"targeted keeps it", TargetedAction::create(other, rec("a", 1.5f)), 1.5f},
      {"negative delay is none", DelayTime::create(-1.0f), 0.0f},
      {"list sequence", Sequence::create({rec("a", 1), rec("b", 1), rec("c", 1)}), 3.0f},
      {"list spawn", Spawn::create({rec("a", 1), rec("b", 4), rec("c", 2)}), 4.0f},
  };
  for (const Row& r : rows) {
    // A create function that refuses its arguments returns null, so this stops the test before the
    // row is dereferenced.
    ASSERT_NE(r.action, nullptr) << r.what;
    EXPECT_FLOAT_EQ(r.action->getDuration(), r.duration) << r.what;
  }
}

// Steps are in seconds and the log holds each inner action's own progress. In the first row the
// third step brings the total to 1 s of 2, so it both ends a (a:1) and starts b (b:0): five steps
// give six entries. A step past both ends gives b its final update without a b:0 before it.
TEST_F(Actions, SequencesSpawnsAndRepeatsStepInOrder) {
  struct Row {
    const char* what;
    Action* action;
    // Steps that carry over show in the repeat forever row: 0.6 + 0.6 = 1.2 s ends the first run
    // (a:1), starts the next (a:0) and spends the remaining 0.2 s there. The speed row doubles
    // each dt, so 0.25 s logs 0.5, and reverse time passes on 1 - t, so 0.25 s logs 0.75.
    std::vector<float> steps;
    const char* log;
  } rows[] = {
      {"sequence: the first, then the second",
       Sequence::createWithTwoActions(rec("a", 1), rec("b", 1)), {0, 0.5f, 0.5f, 0.5f, 0.5f},
       "a:0 a:0.5 a:1 b:0 b:0.5 b:1"},
      {"sequence: a step past both ends both",
       Sequence::createWithTwoActions(rec("a", 1), rec("b", 1)), {0, 5}, "a:0 a:1 b:1"},
      {"zero-length sequence runs both at once",
       Sequence::createWithTwoActions(rec("a", 0), rec("b", 0)), {0}, "a:1 b:1"},
      {"spawn: the shorter is padded",
       Spawn::createWithTwoActions(rec("a", 1), rec("b", 2)), {0, 1, 1},
       "a:0 b:0 a:1 b:0.5 b:1"},
      {"repeat: each run ends before the next",
       Repeat::create(rec("a", 0.5f), 2), {0, 0.25f, 0.25f, 0.25f, 0.25f},
       "a:0 a:0.5 a:1 a:0 a:0.5 a:1"},
      {"repeat forever carries time over", RepeatForever::create(rec("a", 1)), {0, 0.6f, 0.6f},
       "a:0 a:0.6 a:1 a:0 a:0.2"},
      {"speed scales time", Speed::create(rec("a", 1), 2.0f), {0, 0.25f, 0.25f},
       "a:0 a:0.5 a:1"},
      {"reverse time runs backwards", ReverseTime::create(rec("a", 1)), {0, 0.25f, 0.75f},
       "a:1 a:0.75 a:0"},
      {"reversed sequence: second reversed first",
       Sequence::createWithTwoActions(rec("a", 1), rec("b", 1))->reverse(), {0, 1, 1},
       "b':0 b':1 a':0 a':1"},
  };
  for (const Row& r : rows) {
    ASSERT_NE(r.action, nullptr) << r.what;
    EXPECT_EQ(run(r.action, r.steps), r.log) << r.what;
  }
}

TEST_F(Actions, DoneWhenTheirTimeIsUp) {
  auto* seq = Sequence::createWithTwoActions(rec("a", 1), rec("b", 1));
  // This is 1.5 s of a 2 s sequence: the first action has ended and the second is half way, which
  // must not count as done.
  run(seq, {0, 1.5f});
  EXPECT_FALSE(seq->isDone());
  // The step is called directly because another run would start the sequence again from zero.
  seq->step(0.5f);
  EXPECT_TRUE(seq->isDone());

  // The inner action has no length, so no amount of time uses it up. The run has to return all the
  // same, and the action must still not report itself done.
  auto* forever = RepeatForever::create(rec("a", 0));
  run(forever, {0, 100, 100});
  EXPECT_FALSE(forever->isDone());

  auto* speed = Speed::create(rec("a", 1), 4.0f);
  // At four times the speed, 0.25 s of outer time covers the whole inner second.
  run(speed, {0, 0.25f});
  EXPECT_TRUE(speed->isDone());
}

TEST_F(Actions, RepeatsOfInstantsAndHugeCountsStayBounded) {
  int calls = 0;
  auto* five = Repeat::create(new Count(&calls), 5);
  run(five, {0});
  EXPECT_EQ(calls, 5) << "every iteration of a zero-length repeat runs in one step";
  EXPECT_TRUE(five->isDone());

  // The counter is shared with the first repeat, so it goes back to 0 before the second count.
  calls = 0;
  auto* huge = Repeat::create(new Count(&calls), UINT_MAX);
  run(huge, {0});
  // The repeat asks for 2^32-1 iterations of no length, and one step runs at most kMaxCatchUp of
  // them. It still ends as done, so a huge count cannot hold up a frame.
  EXPECT_EQ(calls, static_cast<int>(Repeat::kMaxCatchUp));
  EXPECT_TRUE(huge->isDone());

  // Going back in time starts over from that iteration.
  auto* twice = Repeat::create(rec("a", 1), 2);
  // The repeat lasts 2 s, so 1.5 s is half way through the second iteration.
  run(twice, {0, 1.5f});
  log.clear();
  // 0.25 of 2 s is 0.5 s, the middle of the first iteration. The jump back logs that one position,
  // with no a:1 for the iteration it leaves.
  twice->update(0.25f);
  EXPECT_EQ(joined(log), "a:0.5");
}

TEST_F(Actions, CloneAndReverseKeepTheClass) {
  // One inner action serves several composites in the table, which is allowed because sharing is
  // not a cycle.
  auto* inner = rec("a", 1);
  struct Row {
    Action* action;
    // A type_info cannot be copied, so the row keeps a reference; typeid results live until the
    // program ends. Most rows expect their own class, while Show and Hide expect each other.
    const std::type_info& reversed;
  } rows[] = {
      {Sequence::createWithTwoActions(rec("a", 1), rec("b", 1)), typeid(Sequence)},
      {Spawn::createWithTwoActions(rec("a", 1), rec("b", 2)), typeid(Spawn)},
      {Repeat::create(inner, 2), typeid(Repeat)},
      {RepeatForever::create(inner), typeid(RepeatForever)},
      {Speed::create(inner, 2), typeid(Speed)},
      {ReverseTime::create(inner), typeid(ReverseTime)},
      {TargetedAction::create(other, inner), typeid(TargetedAction)},
      {DelayTime::create(1), typeid(DelayTime)},
      {Follow::create(other), typeid(Follow)},
      {ActionTween::create(1, "w", 0, 1), typeid(ActionTween)},
      {Place::create(Vec2(1, 2)), typeid(Place)},
      {Show::create(), typeid(Hide)},
      {Hide::create(), typeid(Show)},
      {ToggleVisibility::create(), typeid(ToggleVisibility)},
      {FlipX::create(true), typeid(FlipX)},
      {FlipY::create(true), typeid(FlipY)},
      {RemoveSelf::create(false), typeid(RemoveSelf)},
      {CallFunc::create(nullptr), typeid(CallFunc)},
      {CallFuncN::create(nullptr), typeid(CallFuncN)},
  };
  for (const Row& r : rows) {
    Action* copy = r.action->clone();
    Action* back = r.action->reverse();
    ASSERT_NE(copy, nullptr) << typeid(*r.action).name();
    ASSERT_NE(back, nullptr) << typeid(*r.action).name();
    EXPECT_NE(copy, r.action);
    // typeid on the dereferenced pointer gives the dynamic class, so a clone that came back as a
    // base class would fail here.
    EXPECT_EQ(typeid(*copy), typeid(*r.action));
    EXPECT_EQ(typeid(*back), r.reversed) << typeid(*r.action).name();
  }
  // The base classes have no copy of their own.
  auto* plain = new ActionInterval();
  EXPECT_EQ(plain->clone(), nullptr);
  EXPECT_EQ(plain->reverse(), nullptr);
  // A plain new leaves its one reference with the test. The actions in the table come from create
  // functions and need no release here.
  plain->release();
}

TEST_F(Actions, ACompositeNeverContainsItself) {
  auto* a = rec("a", 1);
  auto* seq = Sequence::createWithTwoActions(a, rec("b", 1));
  auto* outer = Repeat::create(seq, 2);
  EXPECT_FALSE(seq->initWithTwoActions(seq, a));
  // outer already holds seq, so putting outer into seq would close a loop of two.
  // Reference-counted actions in such a loop would keep each other alive and recurse without end.
  EXPECT_FALSE(seq->initWithTwoActions(a, outer)) << "a cycle through another composite";
  EXPECT_EQ(Sequence::createWithTwoActions(a, nullptr), nullptr);
  outer->setInnerAction(outer);
  // A refused change leaves the old inner action in place rather than null.
  EXPECT_EQ(outer->getInnerAction(), seq);
  auto* speed = Speed::create(rec("c", 1), 1);
  auto* forever = RepeatForever::create(outer);
  speed->setInnerAction(forever);
  EXPECT_EQ(speed->getInnerAction(), forever);
  // The two speeds share forever as their inner action, yet neither holds the other, so this must
  // be false. A check that took sharing for holding would refuse valid composites.
  EXPECT_FALSE(keepsAlive(Speed::create(forever, 1), speed));
  auto* r1 = Repeat::create(a, 1);
  auto* r2 = Repeat::create(r1, 1);
  // r2 already holds r1, so this would close a loop between two repeats, and r1 keeps a.
  r1->setInnerAction(r2);
  EXPECT_EQ(r1->getInnerAction(), a);

  // Shared inner actions are fine; nesting deeper than the limit is not.
  EXPECT_NE(Spawn::createWithTwoActions(a, a), nullptr);
  FiniteTimeAction* chain = rec("x", 0);
  // The leaf counts as level 1 and each repeat adds one, so starting at 1 ends at exactly
  // MAX_NESTING levels. The next repeat around it is the first to be refused.
  for (int i = 1; i < Action::MAX_NESTING; ++i) chain = Repeat::create(chain, 1);
  EXPECT_EQ(chain->getNesting(), Action::MAX_NESTING);
  EXPECT_EQ(Repeat::create(chain, 1), nullptr);
  // Running the deepest allowed chain shows that the limit itself can be stepped through. Each
  // repeat runs once and nothing has a length, so the leaf is updated a single time.
  run(chain, {0});
  EXPECT_EQ(joined(log), "x:1");
}

// An instant action that writes its number into a shared list; its reverse
// and its copy write the same number.
struct Mark : ActionInstant {
  Mark(int n, std::vector<int>* seen) : n(n), seen(seen) { autorelease(); }
  void update(float) override { seen->push_back(n); }
  Mark* clone() const override { return new Mark(n, seen); }
  // Since the reverse writes the same number, a reversed list shows its new order through the
  // numbers alone.
  Mark* reverse() const override { return new Mark(n, seen); }
  int n;
  std::vector<int>* seen;
};

// 0, 1, ... count - 1, times times over; reversed, count - 1 down to 0.
std::vector<int> counted(int count, int times = 1, bool reversed = false) {
  std::vector<int> out;
  for (int t = 0; t < times; ++t) {
    // With a count of 3 this gives 0 1 2, or 2 1 0 when reversed, because count - 1 - i runs from
    // 2 down to 0.
    for (int i = 0; i < count; ++i) out.push_back(reversed ? count - 1 - i : i);
  }
  return out;
}

// A flat list is joined so that its nesting stays small: it plays in order
// whatever its length, and so do its copy, its reverse, and a speed or a
// repeat around it, none of which recurses past the stack.
TEST_F(Actions, FlatListsOfAnyLengthPlayInOrder) {
  std::vector<int> seen;
  auto marks = [&seen](int count) {
    Vector<FiniteTimeAction*> list;
    for (int i = 0; i < count; ++i) list.pushBack(new Mark(i, &seen));
    return list;
  };
  // The later rows take copies and a reverse of this sequence, so no row puts the very same object
  // inside another composite.
  Sequence* tenThousand = Sequence::create(marks(10000));
  ASSERT_NE(tenThousand, nullptr);
  struct Row {
    const char* what;
    Action* action;
    // Both spawn rows expect counting up, the reverse included: a spawn's reverse reverses its
    // parts but leaves their order alone. The 4,097 row is one more than the nesting limit, so a
    // list joined one level per action could not be built.
    std::vector<int> plays;
  } rows[] = {
      {"a sequence of 10,000", tenThousand, counted(10000)},
      {"a spawn of 5,000", Spawn::create(marks(5000)), counted(5000)},
      {"a sequence of 4,097", Sequence::create(marks(4097)), counted(4097)},
      {"a speed over the sequence", Speed::create(tenThousand->clone(), 2), counted(10000)},
      {"a repeat of it", Repeat::create(tenThousand->clone(), 2), counted(10000, 2)},
      {"its clone", tenThousand->clone(), counted(10000)},
      {"its reverse", tenThousand->reverse(), counted(10000, 1, true)},
      {"the spawn's reverse", Spawn::create(marks(5000))->reverse(), counted(5000)},
      {"a list of one", Sequence::create(marks(1)), counted(1)},
  };
  for (const Row& r : rows) {
    ASSERT_NE(r.action, nullptr) << r.what;
    // Joining by halves needs about 14 levels for 10,000 actions, since 2^14 is 16,384. The bound
    // of 32 leaves room for that and a wrapper, while a chain of one level per action fails at
    // once.
    EXPECT_LE(r.action->getNesting(), 32) << r.what;
    // The marks and their copies all write into this one list, so it is emptied before each row.
    seen.clear();
    // Marks have no length, so a single step of 0 has to play the whole list and finish it.
    run(r.action, {0});
    EXPECT_EQ(seen, r.plays) << r.what;
    EXPECT_TRUE(r.action->isDone()) << r.what;
  }
  // An empty list gives null, as there is nothing to join.
  EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>()), nullptr);
}

// A long list keeps what scripts see of a sequence: its duration, its time
// stepping each action in its turn, and its end.
TEST_F(Actions, ALongSequenceStepsEachActionInItsTurn) {
  std::vector<int> seen;
  Vector<FiniteTimeAction*> list;
  for (int i = 0; i < 4097; ++i) {
    // Each one-second delay is followed by its mark, so mark i falls due at second i + 1. The
    // marks add no time, which keeps the total at 4097 s.
    list.pushBack(DelayTime::create(1));
    list.pushBack(new Mark(i, &seen));
  }
  Sequence* seq = Sequence::create(list);
  ASSERT_NE(seq, nullptr);
  EXPECT_FLOAT_EQ(seq->getDuration(), 4097.0f);
  // The extra half second keeps the later one-second steps away from the boundaries: after n of
  // them the time is n + 0.5 s, so float rounding cannot move a mark into the next step.
  run(seq, {0, 0.5f});
  EXPECT_TRUE(seen.empty());
  for (int second = 1; second <= 4097; ++second) {
    EXPECT_FALSE(seq->isDone());
    seq->step(1);
    // An assertion is used so that the first step out of place ends the test instead of reporting
    // thousands of failures.
    ASSERT_EQ(seen.size(), static_cast<size_t>(second)) << "at " << second << ".5 s";
  }
  EXPECT_EQ(seen, counted(4097));
  EXPECT_TRUE(seq->isDone());
  // update(t) alone jumps to that time: half of it, then the end.
  Sequence* again = seq->clone();
  seen.clear();
  again->startWithTarget(node);
  // Half of 4097 s is 2048.5 s, so the marks due at seconds 1 to 2048 have played: 0 to 2047.
  again->update(0.5f);
  EXPECT_EQ(seen, counted(2048));
  again->update(1);
  // The list was not cleared in between, so this also shows that the second jump adds the
  // remaining marks without playing the first half again.
  EXPECT_EQ(seen, counted(4097));
}

// A composite a script nests past the limit is refused with one line, by
// every composite, also where the depth grows inside a composite that is
// itself held: its holders keep their exact depth, both ways.
TEST_F(Actions, NestingPastTheLimitIsRefusedWithALine) {
  // Builds a chain of exactly the given number of levels, the leaf being the first: chainOf(3) is
  // a repeat of a repeat of a leaf.
  auto chainOf = [this](int levels) {
    FiniteTimeAction* chain = rec("x", 0);
    for (int i = 1; i < levels; ++i) chain = Repeat::create(chain, 1);
    return chain;
  };
  auto* deepest = static_cast<ActionInterval*>(chainOf(Action::MAX_NESTING));
  // One level below the limit and of no length. Next to a one-second action in a spawn it is the
  // shorter one, and the padding that wraps it takes one level and the spawn another, which makes
  // one too many.
  auto* nearly = static_cast<ActionInterval*>(chainOf(Action::MAX_NESTING - 1));
  ASSERT_EQ(deepest->getNesting(), Action::MAX_NESTING);
  // A repeat held at the bottom of a chain as deep as allowed.
  auto* held = Repeat::create(rec("h", 0), 1);
  FiniteTimeAction* top = held;
  // held is two levels deep, so the loop starts at 2 and top comes out at exactly MAX_NESTING.
  // Deepening held by one level would therefore push top past the limit, although held itself is
  // still shallow.
  for (int i = 2; i < Action::MAX_NESTING; ++i) top = Repeat::create(top, 1);
  auto* heldSeq = Sequence::createWithTwoActions(rec("s", 0), rec("t", 0));
  FiniteTimeAction* topSeq = heldSeq;
  for (int i = 2; i < Action::MAX_NESTING; ++i) topSeq = Repeat::create(topSeq, 1);
  const std::string deeper = ": refused, the actions would nest deeper than 4096 levels\n";
  struct Row {
    const char* what;
    // Each function returns true if the forbidden change took effect, so the loop below can expect
    // false from all rows, creations and setters alike.
    std::function<bool()> made;
    std::string line;
  } rows[] = {
      {"repeat", [&] { return Repeat::create(deepest, 1) != nullptr; }, "Repeat::initWithAction" + deeper},
      {"sequence", [&] { return Sequence::createWithTwoActions(rec("a", 1), deepest) != nullptr; },
       "Sequence::initWithTwoActions" + deeper},
      {"spawn", [&] { return Spawn::createWithTwoActions(deepest, rec("a", 0)) != nullptr; },
       "Spawn::initWithTwoActions" + deeper},
      {"spawn, with the padding of the shorter",
       [&] { return Spawn::createWithTwoActions(nearly, rec("a", 1)) != nullptr; },
       "Spawn::initWithTwoActions" + deeper},
      {"repeat forever", [&] { return RepeatForever::create(deepest) != nullptr; },
       "RepeatForever::initWithAction" + deeper},
      {"speed", [&] { return Speed::create(deepest, 1) != nullptr; }, "Speed::initWithAction" + deeper},
      {"reverse time", [&] { return ReverseTime::create(deepest) != nullptr; },
       "ReverseTime::initWithAction" + deeper},
      {"targeted", [&] { return TargetedAction::create(other, deepest) != nullptr; },
       "TargetedAction::initWithTarget" + deeper},
      {"easing", [&] { return EaseIn::create(deepest, 2) != nullptr; }, "ActionEase::initWithAction" + deeper},
      {"a held repeat's inner action deepened",
       [&] {
         // The new inner action is two levels deep, which would make held three and top one past
         // the limit. The refusal has to come from looking at the holders, not at held alone.
         held->setInnerAction(Repeat::create(rec("i", 0), 1));
         return held->getNesting() != 2;
       },
       "Repeat::setInnerAction" + deeper},
      {"a held sequence made again deeper",
       [&] { return heldSeq->initWithTwoActions(Repeat::create(rec("i", 0), 1), rec("t", 0)); },
       "Sequence::initWithTwoActions" + deeper},
      {"a speed's inner action", [&] {
         auto* speed = Speed::create(rec("a", 1), 1);
         speed->setInnerAction(deepest);
         return speed->getInnerAction() == deepest;
       },
       "Speed::setInnerAction" + deeper},
      {"a repeat made to hold itself", [&] {
         held->setInnerAction(held);
         return held->getInnerAction() == held;
       },
       "Repeat::setInnerAction: refused, the action would contain itself\n"},
  };
  for (const Row& r : rows) {
    // The capture spans just the one call, and the whole text is compared, so a second line or a
    // missing newline fails the row.
    testing::internal::CaptureStdout();
    const bool made = r.made();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), r.line) << r.what;
    EXPECT_FALSE(made) << r.what;
  }
  // The refusals above must leave the recorded depths as they were, for the setter as well as for
  // the sequence that was initialised again.
  EXPECT_EQ(top->getNesting(), Action::MAX_NESTING);
  EXPECT_EQ(topSeq->getNesting(), Action::MAX_NESTING);
  log.clear();
  run(top, {0});
  // The log shows the original leaf h, so a refused inner action was not swapped in.
  EXPECT_EQ(joined(log), "h:1");

  // A shallower inner action lowers every holder's depth, which then takes
  // a deeper one again.
  held->setInnerAction(Repeat::create(rec("i", 0), 1));
  EXPECT_EQ(top->getNesting(), Action::MAX_NESTING) << "refused as above";
  auto* shallow = Repeat::create(rec("j", 0), 1);
  auto* sharedTop = Spawn::createWithTwoActions(top, Repeat::create(shallow, 1));
  // top is still at the limit, so any composite around it is refused, however shallow the other
  // part is.
  EXPECT_EQ(sharedTop, nullptr) << "one past the limit";
  heldSeq->initWithTwoActions(rec("s", 0), rec("t", 0));
  auto* low = Sequence::createWithTwoActions(rec("a", 0), rec("b", 0));
  auto* mid = Repeat::create(low, 1);
  auto* high = Speed::create(Repeat::create(mid, 1), 1);
  // The depth counts up from the leaf: leaf 1, low 2, mid 3, the repeat 4, the speed 5.
  EXPECT_EQ(high->getNesting(), 5);
  // A three-level part makes low four levels deep instead of two, and the two extra levels must
  // reach high through both repeats: 5 becomes 7. Setting the old parts again takes it back to 5.
  low->initWithTwoActions(chainOf(3), rec("b", 0));
  EXPECT_EQ(high->getNesting(), 7);
  low->initWithTwoActions(rec("a", 0), rec("b", 0));
  EXPECT_EQ(high->getNesting(), 5);
}

TEST_F(Actions, NothingHappensWithoutATarget) {
  std::vector<Action*> all = {
      Sequence::createWithTwoActions(Place::create(Vec2(1, 1)), Hide::create()),
      Spawn::createWithTwoActions(Place::create(Vec2(1, 1)), Hide::create()),
      Repeat::create(Hide::create(), 3), RepeatForever::create(DelayTime::create(1)),
      Speed::create(DelayTime::create(1), 2), ReverseTime::create(Hide::create()),
      TargetedAction::create(other, Hide::create()), Follow::create(other),
      ActionTween::create(1, "k", 0, 1), Place::create(Vec2(5, 5)), Show::create(), Hide::create(),
      ToggleVisibility::create(), RemoveSelf::create(), FlipX::create(true), FlipY::create(true),
      CallFunc::create(nullptr), CallFuncN::create(nullptr),
      new Sequence(), new Spawn(), new Repeat(), new RepeatForever(), new Speed(),
      new ReverseTime(), new TargetedAction(), new Follow(), new ActionTween(),
  };
  // None of these actions was started, so each call meets a null target. Those made with plain new
  // also lack their inner action, function or followed node.
  for (Action* a : all) {
    a->step(1);
    a->update(1);
    a->stop();
    a->step(0.5f);
    EXPECT_EQ(a->getTarget(), nullptr);
  }
  // The targeted action in the list would hide this node if it acted without having been started.
  EXPECT_TRUE(other->isVisible());
  EXPECT_EQ(other->getPosition(), Vec2::ZERO);
  // The last nine entries come from plain new and belong to the test; those before them are
  // autoreleased. An entry added to that last group has to change this 9 too.
  for (size_t i = all.size() - 9; i < all.size(); ++i) all[i]->release();

  // Composites without their actions, started on a node, leave it alone too.
  auto* bare = new Sequence();
  run(bare, {0, 1});
  bare->release();
}

TEST_F(Actions, ATargetThatDiedReadsAsNull) {
  auto* doomed = new Node();
  auto* place = Place::create(Vec2(3, 4));
  // The test holds its own references to both actions until the releases at the end, so they
  // outlive their target whatever becomes of the pool.
  place->retain();
  auto* seq = Sequence::createWithTwoActions(DelayTime::create(1), Hide::create());
  seq->retain();
  place->startWithTarget(doomed);
  seq->startWithTarget(doomed);
  seq->setOriginalTarget(doomed);
  // This drops the last reference: an action started directly does not keep its target alive. It
  // must therefore notice the death and report null instead of a dangling pointer.
  doomed->release();
  EXPECT_EQ(place->getTarget(), nullptr);
  EXPECT_EQ(seq->getOriginalTarget(), nullptr);
  place->update(1);
  seq->step(0);
  // Two seconds go past the one-second delay, so the step reaches the Hide, which now has no node
  // to act on.
  seq->step(2);
  seq->stop();
  place->release();
  seq->release();
}

TEST_F(Actions, InstantsActOnTheirTarget) {
  run(Place::create(Vec2(10, 20)), {0});
  EXPECT_EQ(node->getPosition(), Vec2(10, 20));
  run(Hide::create(), {0});
  EXPECT_FALSE(node->isVisible());
  run(Show::create(), {0});
  EXPECT_TRUE(node->isVisible());
  run(ToggleVisibility::create(), {0});
  EXPECT_FALSE(node->isVisible());
  // The toggle left the node hidden, so it is shown again before the rest of the test.
  node->setVisible(true);

  // Flips reach sprites only; a plain node is left alone.
  auto* sprite = Sprite::create();
  // The flips run in list order: X on, Y on, then the reverse of an X flip, which turns X off
  // again. The sprite ends flipped in Y alone.
  for (Action* flip : std::vector<Action*>{FlipX::create(true), FlipY::create(true),
                                           FlipX::create(true)->reverse()}) {
    flip->startWithTarget(sprite);
    flip->step(0);
  }
  EXPECT_FALSE(sprite->isFlippedX());
  EXPECT_TRUE(sprite->isFlippedY());
  run(FlipX::create(true), {0});
  run(FlipY::create(true), {0});

  // TargetedAction runs its action on the forced target only.
  auto* targeted = TargetedAction::create(other, Place::create(Vec2(7, 8)));
  run(targeted, {0});
  EXPECT_EQ(other->getPosition(), Vec2(7, 8));
  // The node the action was started on stays where the first Place put it, which proves that the
  // move went to the forced target.
  EXPECT_EQ(node->getPosition(), Vec2(10, 20));
  EXPECT_EQ(targeted->getForcedTarget(), other);

  // CallFuncN hands its function the target; an empty one is never called.
  Node* seen = nullptr;
  run(CallFuncN::create([&](Node* n) { seen = n; }), {0});
  EXPECT_EQ(seen, node);
  run(CallFuncN::create(nullptr), {0});
}

TEST_F(Actions, RemoveSelfWithAndWithoutCleanup) {
  auto* parent = new Node();
  // Entering the parent makes it run, and its children with it. Actions of a node that is not
  // running are added paused, and the update below would not step them.
  parent->onEnter();
  ActionManager* manager = Director::getInstance()->getActionManager();
  for (bool cleanup : {true, false}) {
    auto* child = new Node();
    parent->addChild(child);
    // The long delay is the witness: it is still running afterwards unless the removal cleaned the
    // child up.
    child->runAction(DelayTime::create(10));
    child->runAction(RemoveSelf::create(cleanup));
    manager->update(0);
    EXPECT_EQ(parent->getChildrenCount(), 0) << cleanup;
    // Without cleanup the delay is the one action left, as the removing action is finished and
    // gone.
    EXPECT_EQ(child->getNumberOfRunningActions(), cleanup ? 0 : 1) << cleanup;
    // The manager is the director's shared one and holds the nodes whose actions it runs, so the
    // leftover delay is stopped before the child is released.
    child->stopAllActions();
    child->release();
  }
  parent->onExit();
  parent->release();
}

// A node that takes tweened values.
struct Tweened : Node, ActionTweenDelegate {
  void updateTweenAction(float value, const std::string& key) override {
    // The cast drops the fraction so the entries read "width=50". The tested values are whole
    // numbers, so nothing is lost.
    seen.push_back(key + "=" + std::to_string(static_cast<int>(value)));
  }
  std::vector<std::string> seen;
};

TEST_F(Actions, TweensReachOnlyDelegates) {
  auto* tweened = new Tweened();
  auto* tween = ActionTween::create(1, "width", 0, 100);
  tween->startWithTarget(tweened);
  for (float dt : {0.0f, 0.5f, 0.5f}) tween->step(dt);
  EXPECT_EQ(tweened->seen, (std::vector<std::string>{"width=0", "width=50", "width=100"}));
  run(ActionTween::create(1, "width", 0, 100), {0, 1});  // a plain node: nothing to do
  tweened->release();
}

TEST_F(Actions, FollowKeepsTheFollowedNodeCentredWithinItsWorld) {
  const Size screen = Director::getInstance()->getWinSize();
  other->setPosition(Vec2(100, 50));
  auto* free = Follow::create(other);
  EXPECT_FALSE(free->isBoundarySet());
  run(free, {0});
  // The follower moves by the opposite of the followed position, plus half a screen, so that the
  // followed node lands in the middle: at x = 100 the follower goes to width / 2 - 100.
  EXPECT_EQ(node->getPosition(), Vec2(screen.width / 2 - 100, screen.height / 2 - 50));

  // A world twice the screen's size: the screen never shows past its edges.
  const Rect world(0, 0, screen.width * 2 + 10, screen.height * 2 + 10);
  auto* bounded = Follow::create(other, world);
  EXPECT_TRUE(bounded->isBoundarySet());
  // The followed node is put outside the world on two sides, left and top, so one step tests both
  // limits. Unclamped, x would be above 0 and y below -(world height - screen height).
  other->setPosition(Vec2(-500, world.size.height + 500));
  run(bounded, {0});
  EXPECT_EQ(node->getPosition(), Vec2(0, -(world.size.height - screen.height)));
  EXPECT_TRUE(bounded->isDone()) << "the followed node is not running";
  // A follow has no length of its own: it counts as done while the followed node is not running,
  // so entering that node is enough to change the answer without a step.
  other->onEnter();
  EXPECT_FALSE(bounded->isDone());
  other->onExit();
}

TEST_F(Actions, ManagerPausesAllAndResumesLists) {
  ActionManager* manager = new ActionManager();
  Node* third = new Node();
  manager->addAction(DelayTime::create(5), node, false);
  manager->addAction(DelayTime::create(5), other, false);
  // This target is paused from the start, so it must not appear in the list of what the next call
  // pauses.
  manager->addAction(DelayTime::create(5), third, true);
  Vector<Node*> paused = manager->pauseAllRunningActions();
  ASSERT_EQ(paused.size(), 2);
  EXPECT_EQ(paused.at(0), node);
  EXPECT_EQ(paused.at(1), other);
  EXPECT_TRUE(manager->isTargetPaused(node));
  EXPECT_EQ(manager->pauseAllRunningActions().size(), 0) << "nothing left running";
  // Resuming from the returned list wakes what that one call paused. A target paused beforehand,
  // like third, stays paused.
  manager->resumeTargets(paused);
  EXPECT_FALSE(manager->isTargetPaused(node));
  EXPECT_FALSE(manager->isTargetPaused(other));
  EXPECT_TRUE(manager->isTargetPaused(third));
  manager->release();
  third->release();
}

// An action that, on its first step, removes another action or itself.
struct Remover : ActionInterval {
  Remover(ActionManager* m, Action* victim) : manager(m), victim(victim) {
    initWithDuration(10);
    autorelease();
  }
  void update(float) override {
    // This runs on every step, not just the first, so the second update below asks again for an
    // action that is already gone; that has to change nothing. With no victim, the action takes
    // everything off its own target, itself included, while it is being stepped.
    if (victim) manager->removeAction(victim);
    else manager->removeAllActionsFromTarget(getTarget());
    manager->update(0);  // nested: ignored
  }
  ActionManager* manager;
  Action* victim;
};

TEST_F(Actions, RemovalDuringAnUpdate) {
  ActionManager* manager = new ActionManager();
  std::vector<std::string> seen;
  auto* later = new Rec("later", 1, &seen);
  manager->addAction(new Remover(manager, later), node, false);
  // The victim is added after its remover, so it is still waiting for its turn when it is removed.
  manager->addAction(later, node, false);
  manager->update(0);
  EXPECT_TRUE(seen.empty()) << "a removed action is not stepped again";
  // What remains is the remover itself, which goes on running.
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);

  manager->addAction(new Remover(manager, nullptr), other, false);
  manager->addAction(new Rec("gone", 1, &seen), other, false);
  manager->update(0);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(other), 0);
  manager->release();
}

// What an action may do to its manager on its first step, with what it needs.
struct Meddling {
  ActionManager* manager;
  Action* x;    // the second action of node, after the meddler
  Node* node;   // the meddler's target, stepped first
  Node* other;  // stepped second
  Node* last;   // stepped third; held only by the manager once it lets go
  Node* fresh;  // no actions yet
  std::vector<std::string>* seen;
  // Set by the row that gives up the test's reference to last, so that the end of the loop does
  // not release it a second time.
  bool letGoOfLast = false;
};

struct Meddler : ActionInterval {
  // The act is a plain function pointer, so the lambdas in the table cannot capture anything. What
  // they need reaches them through the Meddling they are handed.
  Meddler(Meddling* m, void (*act)(Meddling&)) : m(m), act(act) {
    initWithDuration(10);
    autorelease();
  }
  void update(float) override {
    // The pointer is cleared before the call, so the act runs once even though the meddler is
    // stepped again in the second update. The meddler writes nothing to the log.
    if (auto once = std::exchange(act, nullptr)) once(*m);
  }
  Meddling* m;
  void (*act)(Meddling&);
};

TEST_F(Actions, AnUpdateStepsOnlyWhatRanWhenItBegan) {
  struct Row {
    const char* what;
    void (*act)(Meddling&);
    // The logs of two updates of 1 s. With a duration of 10 s an action shows 0 on its first step
    // and 0.1 on its second, so ":0" in the second log marks an action that had to wait for that
    // update.
    const char* first;
    const char* second;
  } rows[] = {
      {"nothing", [](Meddling&) {}, "x:0 b:0 c:0", "x:0.1 b:0.1 c:0.1"},
      {"adds to a later target",
       [](Meddling& m) { m.manager->addAction(new Rec("new", 10, m.seen), m.other, false); },
       "x:0 b:0 c:0", "x:0.1 b:0.1 new:0 c:0.1"},
      {"adds to a target without actions",
       [](Meddling& m) { m.manager->addAction(new Rec("new", 10, m.seen), m.fresh, false); },
       "x:0 b:0 c:0", "x:0.1 b:0.1 c:0.1 new:0"},
      {"starts an action of its own target again",
       [](Meddling& m) {
         // Taking x off and adding it again makes it a new arrival, though its target is the one
         // being stepped. It misses this update and starts from 0 in the next.
         m.manager->removeAction(m.x);
         m.manager->addAction(m.x, m.node, false);
       },
       "b:0 c:0", "x:0 b:0.1 c:0.1"},
      {"moves an action to a later target",
       [](Meddling& m) {
         // In its new target x stands behind b, so it is stepped after b and before c.
         m.manager->removeAction(m.x);
         m.manager->addAction(m.x, m.other, false);
       },
       "b:0 c:0", "b:0.1 x:0 c:0.1"},
      {"stops a later target", [](Meddling& m) { m.manager->removeAllActionsFromTarget(m.other); },
       "x:0 c:0", "x:0.1 c:0.1"},
      {"pauses a later target", [](Meddling& m) { m.manager->pauseTarget(m.other); }, "x:0 c:0",
       "x:0.1 c:0.1"},
      {"lets a later target die",
       [](Meddling& m) {
         // After this release the manager holds the last reference, and the removal that follows
         // makes it let go of the node in the middle of the update. c is then never stepped.
         m.letGoOfLast = true;
         m.last->release();
         m.manager->removeAllActionsFromTarget(m.last);
       },
       "x:0 b:0", "x:0.1 b:0.1"},
  };
  for (const Row& r : rows) {
    std::vector<std::string> seen;
    Meddling m{new ActionManager(), nullptr, node, other, new Node(), new Node(), &seen, false};
    m.x = new Rec("x", 10, &seen);
    // The meddler is added first, on the first target, so its act happens before anything else in
    // the update has been stepped.
    m.manager->addAction(new Meddler(&m, r.act), node, false);
    m.manager->addAction(m.x, node, false);
    m.manager->addAction(new Rec("b", 10, &seen), other, false);
    m.manager->addAction(new Rec("c", 10, &seen), m.last, false);
    m.manager->update(1);
    EXPECT_EQ(joined(seen), r.first) << r.what;
    seen.clear();
    m.manager->update(1);
    EXPECT_EQ(joined(seen), r.second) << r.what;
    // The manager goes before the nodes, so the releases that follow drop the test's own
    // references with no actions left on them.
    m.manager->release();
    if (!m.letGoOfLast) m.last->release();
    m.fresh->release();
  }
}

TEST_F(Actions, TargetsStepInTheOrderTheyGotTheirFirstActionAndAreHeldMeanwhile) {
  ActionManager* manager = new ActionManager();
  Node* third = new Node();
  std::vector<std::string> seen;
  auto* a = new Rec("a", 10, &seen);
  manager->addAction(a, node, false);
  manager->addAction(new Rec("b", 10, &seen), other, false);
  manager->addAction(new Rec("c", 10, &seen), third, false);
  // One reference is the fixture's and one the manager's, which holds a target as long as that has
  // actions.
  EXPECT_EQ(node->getReferenceCount(), 2u);
  EXPECT_EQ(a->getReferenceCount(), 2u) << "the pool's and the manager's";
  manager->removeAllActionsFromTarget(node);
  EXPECT_EQ(node->getReferenceCount(), 1u);
  EXPECT_EQ(a->getReferenceCount(), 1u);
  manager->addAction(new Rec("a2", 10, &seen), node, false);
  manager->update(1);
  // Removing its actions made node lose its place, so with its new action it is stepped last.
  EXPECT_EQ(joined(seen), "b:0 c:0 a2:0");
  manager->release();
  EXPECT_EQ(node->getReferenceCount(), 1u);
  third->release();
}

TEST_F(Actions, AnActionRunsInOnePlaceAtATime) {
  ActionManager* manager = new ActionManager();
  ActionManager* second = new ActionManager();
  auto* action = DelayTime::create(5);
  manager->addAction(action, node, false);
  // The action is already running on node, so this add and the next one, from a second manager,
  // are both refused. One action has one target and one clock and could not serve two places.
  manager->addAction(action, other, false);
  second->addAction(action, other, false);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(other), 0);
  EXPECT_EQ(second->getNumberOfRunningActionsInTarget(other), 0);
  EXPECT_EQ(action->getTarget(), node);
  second->removeAction(action);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1) << "another manager's action stays";

  // Only once the manager that runs it has let it go can the action be started elsewhere.
  manager->removeAction(action);
  second->addAction(action, other, false);
  EXPECT_EQ(second->getNumberOfRunningActionsInTarget(other), 1) << "a stopped action runs again";
  EXPECT_EQ(action->getTarget(), other);
  manager->release();
  second->release();
}

// An action whose stop takes it off its manager first.
struct SelfRemover : ActionInterval {
  explicit SelfRemover(ActionManager* m) : manager(m) {
    initWithDuration(10);
    autorelease();
  }
  void stop() override {
    // This calls back into the manager from inside its own removal, so the manager's list changes
    // while it is being worked through.
    manager->removeAction(this);
    ActionInterval::stop();
  }
  ActionManager* manager;
};

TEST_F(Actions, RemovingEverythingStopsEveryAction) {
  ActionManager* manager = new ActionManager();
  auto* first = DelayTime::create(5);
  manager->addAction(first, node, false);
  // Added behind the plain action, so the removal meets a list that shrinks under it. It must
  // neither skip the other action nor leave the target held.
  manager->addAction(new SelfRemover(manager), node, false);
  manager->removeAllActions();
  EXPECT_EQ(first->getTarget(), nullptr) << "stopped, though the other stop removed itself";
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
  EXPECT_EQ(node->getReferenceCount(), 1u);
  manager->release();
}

TEST_F(Actions, ScriptUnschedulingKeepsTheActionManagerTicking) {
  Director* director = Director::getInstance();
  Scheduler* scheduler = director->getScheduler();
  // The node has to be running, or its action would be added paused and the update would not step
  // it.
  node->onEnter();
  node->runAction(Place::create(Vec2(4, 2)));
  scheduler->unscheduleAll();
  // INT_MIN is the lowest priority there is, so this asks for everything to be unscheduled, the
  // director's own action manager included.
  scheduler->unscheduleAllWithMinPriority(INT_MIN);
  scheduler->update(0.1f);
  // The place action ran through the scheduler alone, which shows that the action manager is still
  // being ticked after both calls.
  EXPECT_EQ(node->getPosition(), Vec2(4, 2));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  node->onExit();
}

}  // namespace
