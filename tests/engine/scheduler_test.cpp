// Timers, per-frame updates and their changes during a tick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Scheduler.h"
#include "engine_test_util.h"

using namespace cocos2d;

namespace {

// Checks the Scheduler by calling update() by hand with chosen deltas and recording which
// callbacks run, in which tick and in what order. The larger tests are tables: each row sets up a
// fresh scheduler, plays its changes before or during ticks, and compares the record with the
// expected one. A timer is identified by its target plus a key or selector, so plain addresses
// serve as targets where no object is needed. Callbacks write to locals captured by reference,
// which therefore have to outlive the scheduler's last update. A callback that finds its scheduler
// through the Director only works when it was scheduled on that same scheduler.
int kTarget;  // address used as a plain timer target
void* const target = &kTarget;

// One timer run for a number of equal ticks. repeat counts the calls after the first, so 2 means
// three calls and 0 means one.
struct TimerCase {
  const char* name;
  float interval;
  unsigned int repeat;
  float delay;
  float dt;
  int ticks;
  std::vector<int> expectedTicks;  // ticks (from 1) in which the callback ran
};

TEST(SchedulerTest, TimerSemantics) {
  // Overshoot example: with interval 0.25 and dt 0.1, tick 3 reaches 0.3, fires and carries 0.05
  // over; two more ticks make 0.25, so tick 5 fires too. A long frame does not catch up: 0.35
  // holds three intervals of 0.1 but gives one call. In the 1/60 row, thirty rounded float steps
  // may not sum to exactly 0.5, yet tick 30 must still fire.
  const TimerCase cases[] = {
      {"interval 0 fires every tick", 0.0f, CC_REPEAT_FOREVER, 0.0f, 0.1f, 4, {1, 2, 3, 4}},
      {"interval keeps its overshoot", 0.25f, CC_REPEAT_FOREVER, 0.0f, 0.1f, 10, {3, 5, 8, 10}},
      {"repeat 2 gives three calls", 0.0f, 2, 0.0f, 0.1f, 6, {1, 2, 3}},
      {"repeat 0 gives one call", 0.0f, 0, 0.0f, 0.1f, 3, {1}},
      {"delay holds the first call", 0.0f, CC_REPEAT_FOREVER, 0.35f, 0.1f, 5, {4, 5}},
      {"delay, then interval, repeat 1", 0.2f, 1, 0.1f, 0.1f, 10, {1, 3}},
      {"summed 1/60 frames reach 0.5", 0.5f, CC_REPEAT_FOREVER, 0.0f, 1.0f / 60, 60, {30, 60}},
      {"a long frame gives one call", 0.1f, CC_REPEAT_FOREVER, 0.0f, 0.35f, 2, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scheduler scheduler;
    int tick = 0;
    std::vector<int> calls;
    scheduler.schedule([&](float) { calls.push_back(tick); }, target, c.interval, c.repeat,
                       c.delay, false, "timer");
    // Counts in the captured variable itself; declaring a new tick here would leave the callback
    // recording 0.
    for (tick = 1; tick <= c.ticks; ++tick) scheduler.update(c.dt);
    EXPECT_EQ(calls, c.expectedTicks);
    // Expects a finite timer to be used up by the end, so a new row with a finite repeat needs
    // enough ticks for all its calls.
    bool finite = c.repeat != CC_REPEAT_FOREVER;
    EXPECT_EQ(scheduler.isScheduled("timer", target), !finite) << "an exhausted timer removes itself";
  }
}

TEST(SchedulerTest, CallbackReceivesTimeSinceItsPreviousCall) {
  Scheduler scheduler;
  std::vector<float> received;
  scheduler.schedule([&](float dt) { received.push_back(dt); }, target, 0.25f, false, "k");
  for (int i = 0; i < 5; ++i) scheduler.update(0.1f);
  ASSERT_EQ(received.size(), 2u);
  // The callback gets the real time passed, not the interval: ticks 1 to 3 give 0.3, ticks 4 and 5
  // give 0.2. The 0.05 carried over speeds up the second call but is not reported twice.
  EXPECT_NEAR(received[0], 0.3f, 1e-5);
  EXPECT_NEAR(received[1], 0.2f, 1e-5);
}

TEST(SchedulerTest, SchedulingALiveKeyAgainKeepsItsCallback) {
  Scheduler scheduler;
  int first = 0, second = 0;
  scheduler.schedule([&](float) { ++first; }, target, 0.0f, false, "k");
  // Same target and key, so this changes the live timer instead of adding one: its interval
  // becomes 0.25 while its callback stays. Over five ticks of 0.1 it fires in ticks 3 and 5; at
  // interval 0 it would have fired five times.
  scheduler.schedule([&](float) { ++second; }, target, 0.25f, false, "k");
  for (int i = 0; i < 5; ++i) scheduler.update(0.1f);
  EXPECT_EQ(first, 2) << "the first callback stays, now every 0.25 s";
  EXPECT_EQ(second, 0);
}

// The rows below fill this in by position: interval, repeat, delay.
struct Settings {
  float interval;
  unsigned int repeat;
  float delay;
};

// A row uses either inCall or beforeTick and leaves the other at 0, which never matches because
// calls and ticks both count from 1. In expectedTicks a positive number comes from the first
// callback and a negative one from the callback given again.
struct AgainCase {
  const char* name;
  Settings first;
  Settings again;
  int inCall;      // scheduled again from this call of its own (from 1), or
  int beforeTick;  // before this tick (-1: before every tick)
  std::vector<int> expectedTicks;  // of ten 0.1 s ticks; the callback given again records -tick
};

TEST(SchedulerTest, SchedulingATimerAgain) {
  const unsigned int forever = CC_REPEAT_FOREVER;
  // Two rules explain the rows. Scheduled again from inside its own call, a timer starts over with
  // the new callback and settings, even if calls were left: called in tick 1 with a new delay of
  // 0.3, it next runs in tick 4, recorded as -4. Scheduled again from outside, it keeps its
  // callback, its elapsed time and its count of calls: last called in tick 2 and then given
  // interval 0.4, it runs next in tick 6.
  const AgainCase cases[] = {
      {"from its only call: runs again from now, the new callback",
       {0, 0, 0.2f}, {0, 0, 0.3f}, 1, 0, {2, -5}},
      {"from the last call of its repeats", {0.1f, 1, 0}, {0.2f, 1, 0}, 2, 0, {1, 2, -4, -6}},
      {"from a call that is not its last", {0.1f, forever, 0}, {0, 0, 0.3f}, 1, 0, {1, -4}},
      {"live every tick: keeps its time", {0.3f, forever, 0}, {0.3f, forever, 0}, 0, -1,
       {3, 6, 9}},
      {"live: the new interval counts from the last call", {0.2f, forever, 0},
       {0.4f, forever, 0}, 0, 3, {2, 6, 10}},
      {"live: repeat counts the calls made", {0.1f, forever, 0}, {0.1f, 4, 0}, 0, 4,
       {1, 2, 3, 4, 5}},
      {"live: a spent repeat leaves one call", {0.1f, forever, 0}, {0.1f, 1, 0}, 0, 4,
       {1, 2, 3, 4}},
      {"waiting: the delay counts from the first scheduling", {0.3f, forever, 0.5f},
       {0.3f, forever, 0.3f}, 0, 3, {3, 6, 9}},
      {"waiting every tick: its delay still ends", {0.3f, forever, 0.5f},
       {0.3f, forever, 0.5f}, 0, -1, {5, 8}},
      {"waiting, its delay dropped: one interval from the first scheduling",
       {0.3f, forever, 0.5f}, {0.3f, forever, 0}, 0, 2, {3, 6, 9}},
      {"after its first call a delay is ignored", {0.2f, forever, 0}, {0.2f, forever, 0.5f}, 0,
       3, {2, 4, 6, 8, 10}},
  };
  for (const AgainCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scheduler scheduler;
    int tick = 0, calls = 0;
    std::vector<int> heard;
    // Uses the same target and key as the first scheduling; the negative sign shows in the record
    // which of the two callbacks ran.
    auto scheduleAgain = [&] {
      scheduler.schedule([&](float) { heard.push_back(-tick); }, target, c.again.interval,
                         c.again.repeat, c.again.delay, false, "timer");
    };
    scheduler.schedule(
        [&](float) {
          heard.push_back(tick);
          // Counts only the first callback's calls. Once the timer is replaced this callback no
          // longer runs, so a row reschedules from here at most once.
          if (++calls == c.inCall) scheduleAgain();
        },
        target, c.first.interval, c.first.repeat, c.first.delay, false, "timer");
    for (tick = 1; tick <= 10; ++tick) {
      // For -1 this runs ahead of tick 1 as well, so a timer that restarted its clock on each
      // scheduling would never fire in those rows.
      if (c.beforeTick == tick || c.beforeTick == -1) scheduleAgain();
      scheduler.update(0.1f);
    }
    EXPECT_EQ(heard, c.expectedTicks);
  }
}

// A selector timer scheduled again keeps one reference on its target.
TEST(SchedulerTest, ASelectorTimerScheduledAgainFromItsLastCallRunsAgain) {
  struct Again : Ref {
    Scheduler* scheduler = nullptr;
    int calls = 0;
    void tick(float) {
      // Each call is the last of its timer (repeat 0), and the first two schedule the next one.
      // With a delay of 0.2 and ticks of 0.1 the calls come in ticks 2, 4 and 6, and the third
      // lets the timer end.
      if (++calls < 3) {
        scheduler->schedule(CC_SCHEDULE_SELECTOR(Again::tick), this, 0.0f, 0, 0.2f, false);
      }
    }
  };
  Scheduler scheduler;
  auto* again = new Again();
  again->scheduler = &scheduler;
  scheduler.schedule(CC_SCHEDULE_SELECTOR(Again::tick), again, 0.0f, 0, 0.2f, false);
  for (int i = 0; i < 10; ++i) scheduler.update(0.1f);
  EXPECT_EQ(again->calls, 3);
  EXPECT_FALSE(scheduler.isScheduled(CC_SCHEDULE_SELECTOR(Again::tick), again));
  // Just the test's own reference remains. A retain on every scheduling without a matching release
  // would leave the count higher and leak the target.
  EXPECT_EQ(again->getReferenceCount(), 1u);
  again->release();
}

TEST(SchedulerTest, ChangesDuringATickAreSafe) {
  Scheduler scheduler;
  int a = 0, b = 0, c = 0, late = 0;
  // a unschedules itself on its second call and b on its first; c is added
  // from a's first call and must wait for the next tick.
  scheduler.schedule(
      [&](float) {
        if (++a == 1) scheduler.schedule([&](float) { ++late; }, target, 0.0f, false, "late");
        if (a == 2) scheduler.unschedule("a", target);
      },
      target, 0.0f, false, "a");
  scheduler.schedule(
      [&](float) {
        ++b;
        scheduler.unschedule("b", target);
        scheduler.unschedule("c", target);  // c comes later in this tick: not called
      },
      target, 0.0f, false, "b");
  scheduler.schedule([&](float) { ++c; }, target, 0.0f, false, "c");

  scheduler.update(0.1f);
  EXPECT_EQ(late, 0) << "scheduled during the tick: runs from the next one";
  for (int i = 0; i < 3; ++i) scheduler.update(0.1f);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 0);
  // Added during tick 1, it runs in ticks 2, 3 and 4.
  EXPECT_EQ(late, 3);
}

TEST(SchedulerTest, UnscheduleAllDuringATickStopsTheRest) {
  Scheduler scheduler;
  int other = 0, updates = 0;
  scheduler.schedule([&](float) { scheduler.unscheduleAll(); }, target, 0.0f, false, "first");
  scheduler.schedule([&](float) { ++other; }, target, 0.0f, false, "second");
  // Registered under another target, the address of other, so the test also shows that
  // unscheduleAll reaches beyond the target whose callback calls it.
  scheduler.scheduleUpdateFunction([&](float) { ++updates; }, &other, 0, false);
  scheduler.update(0.1f);
  scheduler.update(0.1f);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(updates, 1) << "updates run before timers";
}

TEST(SchedulerTest, PauseAndResumeByTarget) {
  struct Obj {
    int updates = 0;
    void update(float) { ++updates; }
  } obj;
  // Declared after obj, so it is destroyed first. Obj is not a Ref and cannot be retained, so
  // nothing else keeps it alive for the scheduler.
  Scheduler scheduler;
  int timer = 0;
  // The timer and the update share one target; pausing or resuming that target must act on both.
  scheduler.schedule([&](float) { ++timer; }, &obj, 0.0f, false, "t");
  scheduler.scheduleUpdate(&obj, 0, false);

  scheduler.pauseTarget(&obj);
  EXPECT_TRUE(scheduler.isTargetPaused(&obj));
  scheduler.update(0.1f);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(obj.updates, 0);

  scheduler.resumeTarget(&obj);
  EXPECT_FALSE(scheduler.isTargetPaused(&obj));
  scheduler.update(0.1f);
  EXPECT_EQ(timer, 1);
  EXPECT_EQ(obj.updates, 1);

  // Scheduled paused from the start; a target without timers stays unknown.
  int paused = 0;
  scheduler.schedule([&](float) { ++paused; }, target, 0.0f, true, "p");
  scheduler.update(0.1f);
  EXPECT_EQ(paused, 0);
  int nothing;
  scheduler.pauseTarget(&nothing);
  EXPECT_FALSE(scheduler.isTargetPaused(&nothing));
}

TEST(SchedulerTest, PausingDuringATickTakesEffectAtOnce) {
  Scheduler scheduler;
  int second = 0;
  // Timer "b" has the same target and comes later in the same tick, so the pause has to be seen in
  // the middle of the pass over the timers.
  scheduler.schedule([&](float) { scheduler.pauseTarget(target); }, target, 0.0f, false, "a");
  scheduler.schedule([&](float) { ++second; }, target, 0.0f, false, "b");
  scheduler.update(0.1f);
  EXPECT_EQ(second, 0);
}

// Four targets A-D, made in that order, each with a timer and an update; the
// updates' priorities (A 0, B -1, C 0, D -1) run them B, D, A, C.
struct OrderStep {
  // A change to make at one point of a tick: ahead of the update, or from inside a named call
  // right after that call is recorded.
  int tick;
  const char* during;  // the call ("uA": A's update, "tA": its timer) it runs from; "" before the tick
  const char* what;    // "pause B", "resume B", "priority B 5", "drop B", "add B"
};

// The number of entries in ticks also decides how many ticks the row runs.
struct OrderCase {
  const char* name;
  std::vector<OrderStep> steps;
  std::vector<std::string> ticks;  // the calls of each tick, in order
};

TEST(SchedulerTest, PauseAndResumeKeepTheOrderOfUpdatesAndTimers) {
  // Lower priorities come first, with ties in the order of scheduling: B and D at -1, then A and C
  // at 0. Timers follow after all updates, in the order their targets were added.
  const std::string all = "uB uD uA uC tA tB tC tD";
  // What a resumed target does in the current tick depends on whether its place has already
  // passed. If B is resumed by tA in tick 3, uB's place is gone but tB's is still ahead, so that
  // tick has tB without uB; resumed by tC, both have passed and B waits for the next tick. Pausing
  // keeps a target's place, while dropping and adding it again puts it last among its ties.
  const OrderCase cases[] = {
      {"in the middle, between ticks: back among its ties",
       {{1, "", "pause A"}, {2, "", "resume A"}},
       {"uB uD uC tB tC tD", all}},
      {"at the ends: the first update, the last timer",
       {{1, "", "pause B"}, {1, "", "pause D"}, {2, "", "resume D"}, {2, "", "resume B"}},
       {"uA uC tA tC", all}},
      {"every target, resumed last first",
       {{1, "", "pause A"}, {1, "", "pause B"}, {1, "", "pause C"}, {1, "", "pause D"},
        {2, "", "resume D"}, {2, "", "resume C"}, {2, "", "resume B"}, {2, "", "resume A"}},
       {"", all}},
      {"paused and resumed in one call of a tick: still runs in it",
       {{1, "uA", "pause C"}, {1, "uA", "resume C"}},
       {all, all}},
      {"paused during a tick: not called again in it",
       {{1, "tA", "pause C"}, {2, "", "resume C"}},
       {"uB uD uA uC tA tB tD", all}},
      {"paused by its own update, resumed by another's timer ahead of its own",
       {{1, "uB", "pause B"}, {3, "tA", "resume B"}},
       {"uB uD uA uC tA tC tD", "uD uA uC tA tC tD", "uD uA uC tA tB tC tD", all}},
      {"resumed by a call it comes before: waits for the next tick",
       {{1, "", "pause B"}, {1, "tC", "resume B"}},
       {"uD uA uC tA tC tD", all}},
      {"resumed by an update it comes after: runs in the tick",
       {{1, "", "pause A"}, {1, "uD", "resume A"}},
       {all, all}},
      {"a new priority while paused: after those that have it, once resumed",
       {{1, "", "pause A"}, {2, "", "priority A -1"}, {3, "", "resume A"}},
       {"uB uD uC tB tC tD", "uB uD uC tB tC tD", "uB uD uA uC tA tB tC tD"}},
      {"the same priority while paused: its place stays",
       {{1, "", "pause A"}, {1, "", "priority A 0"}, {2, "", "resume A"}},
       {"uB uD uC tB tC tD", all}},
      {"resumed beside a target added in the tick: the new update waits, its timer runs",
       {{1, "", "pause A"}, {1, "uB", "resume A"}, {1, "uB", "drop C"}, {1, "uB", "add C"}},
       {"uB uD uA tA tB tD tC", "uB uD uA uC tA tB tD tC"}},
      {"dropped while paused and added again: last in both orders",
       {{1, "", "pause B"}, {1, "", "drop B"}, {1, "", "add B"}},
       {"uD uB uA uC tA tC tD tB"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scheduler scheduler;
    // Only the four distinct addresses matter; the contents are never read.
    char targets[4];
    const int priorities[4] = {0, -1, 0, -1};
    int tick = 0;
    std::string heard;
    // Declared ahead of its body because the two lambdas need each other: run adds targets through
    // it, and the callbacks it creates call run.
    std::function<void(int)> add;
    // Plays the steps that belong to this moment, in row order; several steps may share one tick
    // and one call.
    auto run = [&](const char* during) {
      for (const OrderStep& step : c.steps) {
        if (step.tick != tick || std::string(step.during) != during) continue;
        std::string op = step.what;
        // The letter after the first space picks the target, so "pause B" gives 1.
        const int t = op[op.find(' ') + 1] - 'A';
        if (op.rfind("pause", 0) == 0) scheduler.pauseTarget(&targets[t]);
        if (op.rfind("resume", 0) == 0) scheduler.resumeTarget(&targets[t]);
        if (op.rfind("drop", 0) == 0) scheduler.unscheduleAllForTarget(&targets[t]);
        if (op.rfind("add", 0) == 0) add(t);
        if (op.rfind("priority", 0) == 0) {
          // In "priority A -1" the letter is at index 9 and the number starts at 11. The callback
          // is empty on purpose: the update exists already, so it must keep its own callback and
          // its pause and take only the priority. If the empty one replaced it, uA would vanish
          // from the record.
          scheduler.scheduleUpdateFunction([](float) {}, &targets[t], std::stoi(op.substr(11)), false);
        }
      }
    };
    add = [&](int t) {
      for (const char* kind : {"u", "t"}) {
        const std::string name = kind + std::string(1, char('A' + t));
        // The name is copied because it belongs to this loop pass and the callback outlives it;
        // the other captures live as long as the scheduler's last update.
        auto call = [&, name](float) {
          // Recorded before its steps run, so the record keeps the order in which the calls began.
          heard += (heard.empty() ? "" : " ") + name;
          run(name.c_str());
        };
        if (*kind == 'u') {
          scheduler.scheduleUpdateFunction(call, &targets[t], priorities[t], false);
        } else {
          scheduler.schedule(call, &targets[t], 0.0f, false, "timer");
        }
      }
    };
    for (int t = 0; t < 4; ++t) add(t);
    std::vector<std::string> ticks;
    for (tick = 1; tick <= int(c.ticks.size()); ++tick) {
      // Changes marked with an empty string come first, so they are in force for the whole of the
      // coming update.
      run("");
      heard.clear();
      scheduler.update(0.1f);
      ticks.push_back(heard);
    }
    EXPECT_EQ(ticks, c.ticks);
  }
}

TEST(SchedulerTest, UpdatesRunByPriorityLowerFirst) {
  std::vector<std::string> order;
  struct Obj {
    std::vector<std::string>* order;
    std::string name;
    void update(float) { order->push_back(name); }
  };
  Obj late{&order, "late"}, first{&order, "first"}, zeroA{&order, "zeroA"}, zeroB{&order, "zeroB"};
  Scheduler scheduler;
  // Scheduled before any update and still expected last: timers wait until all updates have run.
  scheduler.schedule([&](float) { order.push_back("timer"); }, target, 0.0f, false, "t");
  scheduler.scheduleUpdate(&late, 5, false);
  scheduler.scheduleUpdate(&zeroA, 0, false);
  scheduler.scheduleUpdate(&first, -1, false);
  scheduler.scheduleUpdate(&zeroB, 0, false);
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "zeroA", "zeroB", "late", "timer"}));

  // Scheduled again, an update takes its new priority, after those that have it.
  order.clear();
  scheduler.scheduleUpdate(&zeroA, 5, false);
  scheduler.scheduleUpdate(&zeroB, 0, false);  // the same priority: it keeps its place
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "zeroB", "late", "zeroA", "timer"}));

  order.clear();
  scheduler.unscheduleUpdate(&zeroA);
  scheduler.update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "zeroB", "late", "timer"}));
}

TEST(SchedulerTest, TimeScaleMultipliesDeltaTime) {
  Scheduler scheduler;
  scheduler.setTimeScale(2.0f);
  std::vector<float> received;
  scheduler.schedule([&](float dt) { received.push_back(dt); }, target, 0.0f, false, "k");
  scheduler.update(0.1f);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_FLOAT_EQ(received[0], 0.2f);
}

// Game time never runs backwards, nor breaks: a negative, NaN or infinite scale is refused with
// one line, and the scale before it kept.
TEST(SchedulerTest, TimeScaleRefusesANegativeOrNonFiniteScale) {
  const float inf = std::numeric_limits<float>::infinity();
  // The tiny -1e-30 must be refused like -1, not treated as zero. NaN needs a check of its own
  // kind, since it compares false with everything and would pass a plain "less than 0" test.
  const struct {
    float scale;
    const char* shown;
  } refused[] = {{-1.0f, "-1"}, {-1e-30f, "-1e-30"}, {std::nanf(""), "nan"}, {inf, "inf"},
                 {-inf, "-inf"}};
  for (const auto& c : refused) {
    Scheduler scheduler;
    scheduler.setTimeScale(0.5f);
    // Capturing starts after the valid 0.5 is set, so the text compared is the refusal's line
    // alone.
    testing::internal::CaptureStdout();
    scheduler.setTimeScale(c.scale);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("Scheduler::setTimeScale: refused ") + c.shown +
                  ": a time scale is a finite number, 0 or more; it stays 0.5\n");
    EXPECT_EQ(scheduler.getTimeScale(), 0.5f) << c.shown;
  }
}

// 0 (-0 too) stops game time while frames go on: updates get 0, timers wait.
TEST(SchedulerTest, TimeScaleZeroStopsGameTime) {
  Scheduler scheduler;
  // Negative zero is not less than 0, so it is accepted, and it is stored as plain 0 with the sign
  // removed.
  scheduler.setTimeScale(-0.0f);
  EXPECT_FALSE(std::signbit(scheduler.getTimeScale()));
  std::vector<float> updates;
  int timerCalls = 0;
  scheduler.schedule([&](float dt) { updates.push_back(dt); }, target, 0.0f, false, "update");
  scheduler.schedule([&](float) { ++timerCalls; }, target, 0.5f, false, "timer");
  // Three seconds of frames pass at scale 0. The interval 0 timer is still called each time, with
  // a delta of 0, while the 0.5 s timer gathers nothing.
  for (int i = 0; i < 3; ++i) scheduler.update(1.0f);
  EXPECT_EQ(updates, (std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(timerCalls, 0);
  scheduler.setTimeScale(1.0f);
  // Exactly one interval, so the call comes from this update's time alone.
  scheduler.update(0.5f);
  EXPECT_EQ(timerCalls, 1);
}

// A retained target for selector timers. tickOnceThenStop removes itself from the Director's
// scheduler, so scheduling it on a local one would leave it running.
struct Counter : Ref {
  int calls = 0;
  void tick(float) { ++calls; }
  void tickOnceThenStop(float) {
    ++calls;
    Director::getInstance()->getScheduler()->unschedule(
        CC_SCHEDULE_SELECTOR(Counter::tickOnceThenStop), this);
  }
};

TEST(SchedulerTest, SelectorTimersRetainTheirTarget) {
  Scheduler scheduler;
  auto* counter = new Counter();
  scheduler.schedule(CC_SCHEDULE_SELECTOR(Counter::tick), counter, 0.0f, 1, 0.0f, false);
  // One reference from new and one held by the scheduler for as long as the timer exists.
  EXPECT_EQ(counter->getReferenceCount(), 2u);
  EXPECT_TRUE(scheduler.isScheduled(CC_SCHEDULE_SELECTOR(Counter::tick), counter));
  scheduler.schedule(CC_SCHEDULE_SELECTOR(Counter::tick), counter, 0.0f, 1, 0.0f, false);
  EXPECT_EQ(counter->getReferenceCount(), 2u) << "rescheduling adds no reference";

  scheduler.update(0.1f);
  scheduler.update(0.1f);  // repeat 1: second call removes the timer
  EXPECT_EQ(counter->calls, 2);
  EXPECT_EQ(counter->getReferenceCount(), 1u);
  counter->release();
}

// The scheduler holds the only reference; the target unschedules itself in
// its own callback and must live until that callback has returned.
TEST(SchedulerTest, TargetUnschedulingItselfSurvivesItsCallback) {
  mvtest::resetEngine();
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  bool destroyed = false;
  struct Owned : Counter {
    bool* destroyed;
    ~Owned() override { *destroyed = true; }
  };
  auto* owned = new Owned();
  owned->destroyed = &destroyed;
  scheduler->schedule(CC_SCHEDULE_SELECTOR(Counter::tickOnceThenStop), owned, 0.0f, false);
  // From here the scheduler alone owns the object, and the pointer must not be used once update()
  // has returned.
  owned->release();
  EXPECT_FALSE(destroyed);
  scheduler->update(0.1f);
  EXPECT_TRUE(destroyed);
}

TEST(SchedulerTest, EmptyCallbacksAreNeverScheduled) {
  Scheduler scheduler;
  // Calling an empty std::function throws std::bad_function_call, so a timer accepted with one
  // would break the next update.
  scheduler.schedule(ccSchedulerFunc(), target, 0.0f, false, "empty");
  EXPECT_FALSE(scheduler.isScheduled("empty", target));
  scheduler.update(0.1f);  // nothing to call, nothing thrown
}

TEST(SchedulerTest, FunctionsFromOtherThreadsRunOnTheNextTick) {
  Scheduler scheduler;
  std::thread::id ranOn;
  std::thread worker([&] {
    scheduler.performFunctionInCocosThread([&] { ranOn = std::this_thread::get_id(); });
  });
  // Joining first means the worker has finished queuing, so ranOn can be read here without a race.
  worker.join();
  // A default thread id stands for no thread: the function is queued, not run by the worker.
  EXPECT_EQ(ranOn, std::thread::id());
  // A delta of 0 is enough; queued functions do not wait for game time.
  scheduler.update(0.0f);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
