// Touches entering through the window: ids, live touches and coordinates.
#include <string>
#include <vector>

#include "input_fixture.h"

namespace inputtest {
namespace {

using Log = std::vector<std::string>;

// Raw touch ids and coordinates go into the view's touch handlers, which turn them into touch
// events that reach listeners through the dispatcher. This helper passes each phase's lists on as
// arrays. The tests compare what listeners logged with the ids sent in, and read the live touch
// count to see when the view lets go. An id is live from an accepted begin until its end or
// cancel, and can then be used again.
struct Window {
  GLView* view;
  // The count comes from ids alone, so xs and ys must be at least as long; the same holds for the
  // other three phases.
  void begin(std::vector<intptr_t> ids, std::vector<float> xs, std::vector<float> ys) {
    view->handleTouchesBegin(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
  }
  void move(std::vector<intptr_t> ids, std::vector<float> xs, std::vector<float> ys) {
    view->handleTouchesMove(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
  }
  void end(std::vector<intptr_t> ids, std::vector<float> xs, std::vector<float> ys) {
    view->handleTouchesEnd(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
  }
  void cancel(std::vector<intptr_t> ids, std::vector<float> xs, std::vector<float> ys) {
    view->handleTouchesCancel(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
  }
};

// The casts drop any fraction, so this suits the whole-number positions used here: (5, -10)
// becomes "5/-10".
std::string point(const Vec2& p) {
  return std::to_string(static_cast<int>(p.x)) + "/" + std::to_string(static_cast<int>(p.y));
}

TEST_F(InputEngineTest, WindowTouchesCarryViewAndScenePoints) {
  std::vector<std::string> seen;
  Touch* kept = nullptr;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    // Stored without a retain, so the pointer is good only while the view or the claim holds the
    // touch.
    kept = t;
    seen.push_back("began id " + std::to_string(t->getID()) + " view " +
                   point(t->getLocationInView()) + " scene " + point(t->getLocation()));
    // Claiming is required: a refused touch would bring no moved callback.
    return true;
  };
  l->onTouchMoved = [&](Touch* t, Event*) {
    seen.push_back("moved scene " + point(t->getLocation()) + " previous " +
                   point(t->getPreviousLocation()) + " start " + point(t->getStartLocation()) +
                   " delta " + point(t->getDelta()) + " previous view " +
                   point(t->getPreviousLocationInView()) + " start view " +
                   point(t->getStartLocationInView()));
  };
  dispatcher->addEventListenerWithFixedPriority(l, 1);
  Window window{view};
  window.begin({3}, {10}, {20});
  // Scene y is 320 minus view y, so 20 and 30 become 300 and 290, and moving down the view gives a
  // delta of 15 - 10 = 5 and 290 - 300 = -10.
  window.move({3}, {15}, {30});
  EXPECT_EQ(seen, (Log{"began id 3 view 10/20 scene 10/300",
                       "moved scene 15/290 previous 10/300 start 10/300 delta 5/-10 "
                       "previous view 10/20 start view 10/20"}));
  ASSERT_NE(kept, nullptr);
  // Taken while the touch is still live, so that the object can be inspected after the end event.
  kept->retain();
  EXPECT_EQ(kept->getReferenceCount(), 3u) << "the window's, the claim's and ours";
  window.end({3}, {15}, {30});
  EXPECT_EQ(kept->getReferenceCount(), 1u) << "both let go when the touch ends";
  EXPECT_EQ(view->getLiveTouchCount(), 0u);
  kept->release();
}

TEST_F(InputEngineTest, WindowIgnoresRepeatedAndUnknownIds) {
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 1);
  Window window{view};
  window.begin({3}, {1}, {1});
  // The live id is dropped from the call and the rest goes through, so C hears only 4.
  window.begin({3, 4}, {1, 2}, {1, 2});  // 3 is live already
  window.move({99}, {0}, {0});
  window.end({99}, {0}, {0});
  // The event lists touches in the order of this call, not in the order they began, hence "4,3".
  window.move({4, 3}, {5, 5}, {5, 5});
  window.end({3}, {5}, {5});
  window.cancel({3}, {5}, {5});  // over already
  window.begin({3}, {1}, {1});   // a new touch with the old id
  window.cancel({4, 3}, {5, 5}, {5, 5});
  EXPECT_EQ(heard, (Log{"C began 3", "C began 4", "C moved 4,3", "C ended 3", "C began 3",
                        "C cancelled 4,3"}));
  EXPECT_EQ(view->getLiveTouchCount(), 0u);
}

TEST_F(InputEngineTest, WindowKeepsAtMostFifteenLiveTouches) {
  dispatcher->addEventListenerWithFixedPriority(allAtOnce("C"), 1);
  std::vector<intptr_t> ids;
  std::vector<float> zeros;
  // Twenty ids, 100 to 119, are five more than can be live at once. The first fifteen, 100 to 114,
  // are taken and the others are dropped without an event.
  for (intptr_t id = 100; id < 120; ++id) {
    ids.push_back(id);
    zeros.push_back(0);
  }
  Window window{view};
  window.begin(ids, zeros, zeros);
  EXPECT_EQ(view->getLiveTouchCount(), GLView::kMaxTouches);
  // Dropped as well, since every place is taken. Cancelling 100 then frees one place, which 201
  // gets.
  window.begin({200}, {0}, {0});
  window.cancel({100}, {0}, {0});
  window.begin({201}, {0}, {0});
  EXPECT_EQ(heard, (Log{"C began 100,101,102,103,104,105,106,107,108,109,110,111,112,113,114",
                        "C cancelled 100", "C began 201"}));
  // Of these twenty ids only 101 to 114 are still live; the others are ignored. 201 is not in the
  // list and needs its own cancel.
  window.cancel(ids, zeros, zeros);
  window.cancel({201}, {0}, {0});
  EXPECT_EQ(view->getLiveTouchCount(), 0u);
}

TEST_F(InputEngineTest, ATouchEndedByItsOwnHandlerStaysValidForTheDispatch) {
  Window window{view};
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    // This dispatches a cancel from inside the began dispatch. The listener has not yet returned
    // its claim, so onTouchCancelled is not called.
    window.cancel({3}, {0}, {0});  // the window ends it while we still use it
    // Reads the touch after the view has let go of it, which works only because the running
    // dispatch still holds a reference.
    heard.push_back("began " + std::to_string(t->getID()));
    return true;
  };
  l->onTouchCancelled = [this](Touch* t, Event*) {
    heard.push_back("cancelled " + std::to_string(t->getID()));
  };
  dispatcher->addEventListenerWithFixedPriority(l, 1);
  window.begin({3}, {0}, {0});
  EXPECT_EQ(heard, Log{"began 3"}) << "cancelled before it was claimed";
  EXPECT_EQ(view->getLiveTouchCount(), 0u);
}

}  // namespace
}  // namespace inputtest
