// Touch delivery: claiming, swallowing, all-at-once listeners, stopping.
#include <string>
#include <vector>

#include "input_fixture.h"

namespace inputtest {
namespace {

using Log = std::vector<std::string>;

// A and B are one-by-one (priorities 1 and 2); C is all-at-once at -1, yet
// hears only after every one-by-one listener. Each case runs began, moved,
// ended and then a stray moved of the same touch.
TEST_F(InputEngineTest, ClaimsAndSwallowingDecideWhoHearsATouch) {
  // The flags set up A and B; C has none because it is always registered the same way. A swallow
  // flag counts only together with a claim: in the third row A swallows but refuses, so B and C
  // still hear the touch.
  struct Case {
    const char* name;
    bool aClaims, aSwallows, bClaims, bSwallows;
    Log expected;
  };
  const Case cases[] = {
      {"a swallowing claimer hides the touch from everyone after it", true, true, true, false,
       {"A began 7", "A moved 7", "A ended 7", "C moved 7"}},
      {"claimers that do not swallow share the touch", true, false, true, false,
       {"A began 7", "B began 7", "C began 7", "A moved 7", "B moved 7", "C moved 7",
        "A ended 7", "B ended 7", "C ended 7", "C moved 7"}},
      {"a refused touch reaches only its claimer afterwards", false, true, true, false,
       {"A began 7", "B began 7", "C began 7", "B moved 7", "C moved 7", "B ended 7",
        "C ended 7", "C moved 7"}},
      {"a lower swallower still lets the higher claimer hear", true, false, true, true,
       {"A began 7", "B began 7", "A moved 7", "B moved 7", "A ended 7", "B ended 7",
        "C moved 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    // Each row registers new A, B and C listeners; those of the row before would otherwise log a
    // second time.
    dispatcher->removeAllEventListeners();
    dispatcher->addEventListenerWithFixedPriority(oneByOne("A", c.aSwallows, c.aClaims), 1);
    dispatcher->addEventListenerWithFixedPriority(oneByOne("B", c.bSwallows, c.bClaims), 2);
    dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), -1);
    // One touch object serves all four events, since a claim made at began must be recognised in
    // the later phases.
    Touch* t = touch(7);
    send(Code::BEGAN, {t});
    send(Code::MOVED, {t});
    send(Code::ENDED, {t});
    send(Code::MOVED, {t});  // the claims ended with the touch
    EXPECT_EQ(heard, c.expected);
  }
}

TEST_F(InputEngineTest, AllAtOnceListenersGetOnlyTheTouchesLeft) {
  dispatcher->addEventListenerWithFixedPriority(
      oneByOneIf("A", true, [](Touch* t) { return t->getID() == 7; }), 1);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 2);
  Touch* seven = touch(7);
  Touch* eight = touch(8);
  // A is offered both touches but claims and swallows only 7, so C's list shrinks to 8. The cancel
  // splits the same way: 7 goes to its claimer, 8 to C.
  send(Code::BEGAN, {seven, eight});
  send(Code::CANCELLED, {seven, eight});
  // Touch 7 is swallowed again and nothing is left for C, so the last expected line is A's.
  send(Code::BEGAN, {seven});
  EXPECT_EQ(heard, (Log{"A began 7", "A began 8", "C began 8", "A cancelled 7", "C cancelled 8",
                        "A began 7"}))
      << "no call with an empty list when every touch was swallowed";
}

// After the cancel, neither the moved nor the ended event reaches A, because its claim is gone.
TEST_F(InputEngineTest, CancelledEndsAClaimLikeEnded) {
  dispatcher->addEventListenerWithFixedPriority(oneByOne("A", false, true), 1);
  Touch* t = touch(7);
  send(Code::BEGAN, {t});
  send(Code::CANCELLED, {t});
  send(Code::MOVED, {t});
  send(Code::ENDED, {t});
  EXPECT_EQ(heard, (Log{"A began 7", "A cancelled 7"}));
}

TEST_F(InputEngineTest, StopPropagationEndsTheTouchDispatch) {
  auto* stopper = oneByOne("A", false, true);
  // Replaces the logging callback from oneByOne; the other phases still log as usual.
  stopper->onTouchMoved = [this](Touch*, Event* e) {
    heard.push_back("A stops");
    e->stopPropagation();
  };
  dispatcher->addEventListenerWithFixedPriority(stopper, 1);
  dispatcher->addEventListenerWithFixedPriority(oneByOne("B", false, true), 2);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 3);
  Touch* t = touch(7);
  // A and B both claim 7 here. Without that, B's silence during the move would prove nothing.
  send(Code::BEGAN, {t});
  heard.clear();
  // Touch 8 never began, so no one has claimed it, but C would hear both touches if A did not stop
  // the event at 7.
  send(Code::MOVED, {t, touch(8)});
  EXPECT_EQ(heard, (Log{"A stops"})) << "neither the second touch nor all-at-once listeners";
  heard.clear();
  // The stop belongs to one event. send builds a new one, so the ended phase reaches all three,
  // and B's claim has survived the move it missed.
  send(Code::ENDED, {t});
  EXPECT_EQ(heard, (Log{"A ended 7", "B ended 7", "C ended 7"}));
}

TEST_F(InputEngineTest, ListenersChangedDuringATouchDispatch) {
  auto* lower = oneByOne("B", false, true);
  auto* adder = oneByOne("A", false, false);
  adder->onTouchBegan = [&, this](Touch* t, Event*) {
    heard.push_back("A began " + std::to_string(t->getID()));
    // The pointer doubles as a run-once flag: touch 7 makes the swap, touch 8 finds null and only
    // logs.
    if (lower) {
      // With the pool drained, this may free the listener, so the pointer is cleared at once and
      // not used again.
      dispatcher->removeEventListener(lower);
      lower = nullptr;
      dispatcher->addEventListenerWithFixedPriority(oneByOne("D", false, true), 3);
    }
    return false;
  };
  dispatcher->addEventListenerWithFixedPriority(adder, 1);
  dispatcher->addEventListenerWithFixedPriority(lower, 2);
  drainPool();  // the dispatcher holds the only references now
  send(Code::BEGAN, {touch(7)});
  send(Code::BEGAN, {touch(8)});
  EXPECT_EQ(heard, (Log{"A began 7", "A began 8", "D began 8"}))
      << "the removed listener hears nothing more, the added one from the next event on";
}

TEST_F(InputEngineTest, AListenerRemovedWhileClaimingHearsNoMoreAndLetsGoOfTheTouch) {
  auto* claimer = oneByOne("A", true, true);
  dispatcher->addEventListenerWithFixedPriority(claimer, 1);
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 2);
  Touch* t = touch(7);
  // Without this, draining the pool would destroy the touch. Afterwards exactly one reference is
  // left, the test's own.
  t->retain();
  drainPool();
  send(Code::BEGAN, {t});
  EXPECT_EQ(t->getReferenceCount(), 2u) << "the claim holds the touch";
  // Removal gives back the claim's reference, taking the count from 2 to 1. The claimer may be
  // freed here too, so it is not touched again.
  dispatcher->removeEventListener(claimer);
  EXPECT_EQ(t->getReferenceCount(), 1u);
  // With the swallower gone, C hears the move although it never heard the touch begin.
  send(Code::MOVED, {t});
  EXPECT_EQ(heard, (Log{"A began 7", "C moved 7"}));
  t->release();
}

}  // namespace
}  // namespace inputtest
