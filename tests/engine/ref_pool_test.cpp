// Reference counting, weak handles, the autorelease pool and the script-engine manager.
#include <gtest/gtest.h>

#include "AutoreleasePool.h"
#include "Node.h"
#include "Weak.h"
#include "engine_test_util.h"

using namespace cocos2d;
using mvtest::FakeEngine;
using mvtest::Tracked;

namespace {

class RefPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { mvtest::resetEngine(); }
  void TearDown() override { mvtest::resetEngine(); }
};

TEST_F(RefPoolTest, AutoreleasedObjectIsFreedAtFrameEndUnlessRetained) {
  bool loose = false, kept = false;
  auto* a = new Tracked(&loose);
  auto* b = new Tracked(&kept);
  a->autorelease();
  b->autorelease();
  b->retain();
  EXPECT_TRUE(PoolManager::getInstance()->getCurrentPool()->contains(a));

  Director::getInstance()->mainLoop();
  EXPECT_TRUE(loose);
  EXPECT_FALSE(kept);
  EXPECT_EQ(b->getReferenceCount(), 1u);
  b->release();
  EXPECT_TRUE(kept);
}

TEST_F(RefPoolTest, PoolDrainsAlsoWhileAnimationIsStopped) {
  bool freed = false;
  Director::getInstance()->stopAnimation();
  (new Tracked(&freed))->autorelease();
  Director::getInstance()->mainLoop();
  EXPECT_TRUE(freed);
}

// Destroying an object autoreleases another: that one waits for the next drain.
TEST_F(RefPoolTest, ObjectsAutoreleasedWhileClearingGoToTheNextDrain) {
  struct Spawner : Ref {
    explicit Spawner(Ref* child) : child(child) {}
    ~Spawner() override { child->autorelease(); }
    Ref* child;
  };
  bool childFreed = false;
  auto* child = new Tracked(&childFreed);
  auto* spawner = new Spawner(child);
  // Use the shared pool: that is where the destructor's autorelease goes.
  AutoreleasePool* shared = PoolManager::getInstance()->getCurrentPool();
  shared->addObject(spawner);
  shared->clear();
  EXPECT_FALSE(childFreed);
  EXPECT_TRUE(shared->contains(child));
  EXPECT_EQ(shared->size(), 1u);
  shared->clear();
  EXPECT_TRUE(childFreed);
  EXPECT_EQ(shared->size(), 0u);
}

TEST_F(RefPoolTest, DestructionTellsTheInstalledScriptEngine) {
  auto* engine = new FakeEngine();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  auto* object = new Tracked(nullptr);
  object->release();
  EXPECT_TRUE(engine->wasForgotten(object));

  // Without an engine nothing is told (and nothing crashes).
  ScriptEngineManager::getInstance()->removeScriptEngine();
  (new Tracked(nullptr))->release();
}

TEST(ScriptEngineManagerTest, InstallingTheSameEngineTwiceKeepsIt) {
  int deletions = 0;
  auto* engine = new FakeEngine();
  engine->deletions = &deletions;
  auto* manager = ScriptEngineManager::getInstance();
  manager->setScriptEngine(engine);
  manager->setScriptEngine(engine);
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(manager->getScriptEngine(), engine);

  int otherDeletions = 0;
  auto* other = new FakeEngine();
  other->deletions = &otherDeletions;
  manager->setScriptEngine(other);
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(manager->getScriptEngine(), other);

  ScriptEngineManager::destroyInstance();
  EXPECT_EQ(otherDeletions, 1);
  EXPECT_EQ(ScriptEngineManager::peekInstance(), nullptr);
  EXPECT_EQ(ScriptEngineManager::peekInstance(), nullptr) << "peek never creates";
}

// An engine being destroyed is not told about objects that die during its
// own teardown.
TEST(ScriptEngineManagerTest, EngineIsUninstalledBeforeItIsDeleted) {
  struct TearingDownEngine : FakeEngine {
    Ref* owned = new Tracked(nullptr);
    bool* toldDuringTeardown = nullptr;
    ~TearingDownEngine() override {
      Ref* object = owned;
      object->release();
      *toldDuringTeardown = wasForgotten(object);
    }
  };
  bool told = true;
  auto* engine = new TearingDownEngine();
  engine->toldDuringTeardown = &told;
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  ScriptEngineManager::destroyInstance();
  EXPECT_FALSE(told);
}

TEST(ScriptEngineManagerTest, SendEventReachesTheEngineOrYieldsZero) {
  ScriptEngineManager::getInstance()->removeScriptEngine();
  EXPECT_EQ(ScriptEngineManager::sendEvent(kRestartGame, nullptr), 0);

  auto* engine = new FakeEngine();
  engine->onEvent = [](ScriptEvent*) { return 7; };
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  EXPECT_EQ(ScriptEngineManager::sendEvent(kRestartGame, nullptr), 7);
  EXPECT_EQ(engine->events, std::vector<int>{kRestartGame});
  ScriptEngineManager::getInstance()->removeScriptEngine();
}

}  // namespace

// Pointers kept without a reference read null once their object dies, in
// whatever order handles and objects go.
TEST_F(RefPoolTest, WeakHandlesReadNullOnceTheirObjectDies) {
  bool gone = false;
  auto* object = new Tracked(&gone);
  Weak<Tracked> first = object;
  Weak<Tracked> copy = first;
  Weak<Tracked> other;
  other = copy;
  EXPECT_EQ(first.get(), object);
  EXPECT_EQ(other.get(), object);
  {
    Weak<Tracked> shortLived = object;  // a handle that goes first
  }
  object->release();
  ASSERT_TRUE(gone);
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_EQ(other.get(), nullptr);

  // A handle moved to a new object follows it; one reset holds nothing.
  bool secondGone = false;
  auto* second = new Tracked(&secondGone);
  first = second;
  EXPECT_EQ(first.get(), second);
  first = nullptr;
  EXPECT_EQ(first.get(), nullptr);
  second->release();  // no handle left: its link goes with it (LeakSanitizer)
  EXPECT_TRUE(secondGone);
}

TEST_F(RefPoolTest, ANodeWhoseParentDiesFirstHasNoParent) {
  auto* child = new Node();
  auto* parent = new Node();
  child->setParent(parent);
  EXPECT_EQ(child->getParent(), parent);
  parent->release();
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_EQ(child->getScene(), nullptr);
  child->release();
}
