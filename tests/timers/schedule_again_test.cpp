// A timer scheduled again: from its own call it starts over, at any other
// time it keeps counting.
#include "timers_fixture.h"

namespace {

using timerstest::TimersTest;

// One row of the table: the script sets the timers up, and `frames` is compared as text with
// `heard.join()` after the ten frames.
struct AgainCase {
  const char* name;
  const char* script;  // makes `n` (added to root) and its timers; calls push the frame
  const char* frames;  // in which a call came, of ten 0.1 s frames
};

TEST_F(TimersTest, ATimerScheduledAgainFromItsOwnCallRunsAgainAndALiveOneKeepsCounting) {
  // Two rules are told apart by frame numbers. Started over: `step` fires in frame 2 and asks for
  // 0.2 s more, giving 4 and then 6. Kept counting: `g` has an interval of 0.3 s and is scheduled
  // again in every frame, yet fires in 3, 6 and 9; if each call reset its time it would not fire
  // at all. In the keyed case `second` pushes the frame negated, so -5 shows that the new function
  // ran, 0.3 s after frame 2.
  const AgainCase cases[] = {
      {"a named function, scheduleOnce from its call",
       "var n = new cc.Node(); root.addChild(n);"
       "function step() { heard.push(frame); if (heard.length < 3) n.scheduleOnce(step, 0.2); }"
       "n.scheduleOnce(step, 0.2);",
       "2,4,6"},
      {"a class method, scheduleOnce from its call",
       "class Ticker extends cc.Node {"
       "  tick() { heard.push(frame); if (heard.length < 3) this.scheduleOnce(this.tick, 0.3); }"
       "}"
       "var n = new Ticker(); root.addChild(n); n.scheduleOnce(n.tick, 0.3);",
       "3,6,9"},
      {"schedule with a repeat, again from its last call",
       "var n = new cc.Node(); root.addChild(n);"
       "function burst() { heard.push(frame); if (heard.length === 2) n.schedule(burst, 0.2, 1); }"
       "n.schedule(burst, 0.1, 1);",
       "1,2,4,6"},
      {"scheduleOnce from a call of a timer that repeats for ever",
       "var n = new cc.Node(); root.addChild(n);"
       "function slow() { heard.push(frame); n.scheduleOnce(slow, 0.3); }"
       "n.schedule(slow, 0.1);",
       "1,4,7,10"},
      {"unschedule, then scheduleOnce, from its call",
       "var n = new cc.Node(); root.addChild(n);"
       "function again() {"
       "  heard.push(frame); n.unschedule(again); if (heard.length < 3) n.scheduleOnce(again, 0.2);"
       "}"
       "n.schedule(again, 0.2);",
       "2,4,6"},
      {"a live timer scheduled every frame",
       "var n = new cc.Node(); root.addChild(n); var g = function () { heard.push(frame); };"
       "n.schedule(g, 0.3); n.update = function () { n.schedule(g, 0.3); }; n.scheduleUpdate();",
       "3,6,9"},
      {"a live timer waiting out its delay, scheduled every frame",
       "var n = new cc.Node(); root.addChild(n); var g = function () { heard.push(frame); };"
       "n.schedule(g, 0.2, 4294967294, 0.5);"
       "n.update = function () { n.schedule(g, 0.2, 4294967294, 0.5); }; n.scheduleUpdate();",
       "5,7,9"},
      {"a target's timer, again from its last call",
       "var n = new cc.Node(); var s = cc.Director.getInstance().getScheduler(); var o = {};"
       "function t() {"
       "  heard.push(frame); if (heard.length < 3) s.scheduleCallbackForTarget(o, t, 0, 0, 0.2);"
       "}"
       "s.scheduleCallbackForTarget(o, t, 0, 0, 0.2);",
       "2,4,6"},
      {"a keyed timer, again from its last call, with the next function",
       "var n = new cc.Node(); var s = cc.Director.getInstance().getScheduler(); var o = {};"
       "function first() { heard.push(frame); s.schedule(second, o, 0, 0, 0.3, false, 'k'); }"
       "function second() { heard.push(-frame); }"
       "s.schedule(first, o, 0, 0, 0.2, false, 'k');",
       "2,-5"},
  };
  for (const AgainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // `heard` and `frame` are globals shared by the cases, so both are reset before the script
    // that uses them.
    evalText("heard = []; var frame = 0;");
    EXPECT_EQ(evalError(c.script), "");
    for (int frame = 1; frame <= 10; ++frame) {
      // Set before the tick, so a callback run by that tick records the frame it ran in, counted
      // from 1.
      evalText(("frame = " + std::to_string(frame)).c_str());
      tick(0.1f);
    }
    EXPECT_EQ(evalText("heard.join()"), c.frames);
    // The cases share the director's scheduler, so a timer left on `n` would tick on into the next
    // one. The last two cases create an `n` they do not attach, just so that this line has one;
    // their own timers on `o` have no repeats left by then.
    evalText("n.unscheduleAllCallbacks(); root.removeChild(n);");
  }
}

}  // namespace
