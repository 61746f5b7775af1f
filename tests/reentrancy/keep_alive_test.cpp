// The engine's keep-alive: one reference per object for its scope, however
// many objects, and none for an object already in its destructor.
#include <gtest/gtest.h>

#include <vector>

#include "KeepAlive.h"

namespace {

using cocos2d::KeepAlive;
using cocos2d::Ref;

struct Counted : Ref {};

TEST(KeepAlive, HoldsEachObjectForItsScope) {
  std::vector<Counted> objects(7);
  std::vector<Counted*> some{&objects[0], &objects[1], &objects[2], &objects[3], &objects[4]};
  {
    KeepAlive alive(&objects[5], static_cast<Counted*>(nullptr), &objects[6]);
    KeepAlive many(some);  // past the inline slots
    many.add(nullptr);
    many.add(&objects[6]);
    EXPECT_EQ(objects[0].getReferenceCount(), 2u);
    EXPECT_EQ(objects[4].getReferenceCount(), 2u);
    EXPECT_EQ(objects[5].getReferenceCount(), 2u);
    EXPECT_EQ(objects[6].getReferenceCount(), 3u);
  }
  for (const Counted& object : objects) EXPECT_EQ(object.getReferenceCount(), 1u);
}

// A destructor that reaches a method taking a keep-alive (an edit box
// closing its keyboard as it goes) must not delete the object again.
struct CallsOutWhenDestroyed : Ref {
  explicit CallsOutWhenDestroyed(int* destroyed) : destroyed(destroyed) {}
  ~CallsOutWhenDestroyed() override {
    KeepAlive alive(this);
    ++*destroyed;
  }
  int* destroyed;
};

TEST(KeepAlive, SkipsAnObjectInItsDestructor) {
  int destroyed = 0;
  (new CallsOutWhenDestroyed(&destroyed))->release();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
