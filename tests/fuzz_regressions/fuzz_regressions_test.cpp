// Faults the boundary fuzzer found, kept as tests. Each crashed the process
// (a sanitizer report at least) before its fix.
#include <gtest/gtest.h>

#include "AutoreleasePool.h"
#include "Director.h"
#include "Ref.h"
#include "app/registrars.h"
#include "support/js_fixture.h"

namespace {

using cocos2d::PoolManager;
using cocos2d::Ref;

class FuzzRegressions : public jstest::JsTest {
 protected:
  void SetUp() override {
    // The natives the fuzzer calls: those the game registers.
    ScriptingCore* core = ScriptingCore::getInstance();
    if (!core->isRunning()) {
      for (sc_register_sth registrar : mv_app_registrars()) core->addRegistrar(registrar);
      core->startRuntime();
    }
    JsTest::SetUp();
  }
};

// cc.Node.prototype.release on a new node: its only reference was the
// pool's, so the node dies at once, and the frame's drain released it again.
TEST_F(FuzzRegressions, UnbalancedReleaseOfANewNodeEndsItOnce) {
  EXPECT_EQ(evalText("var once = new cc.Node(); once.release(); __isObjectValid(once)"), "false");
  drainPool();
  EXPECT_EQ(evalError("once.getTag()"), "js_cocos2dx_Node_getTag : Invalid Native Object");
  // Retained once more first: the drain then ends it, and only the drain.
  EXPECT_EQ(evalText("var kept = new cc.Node(); kept.retain(); kept.release();"
                     "__isObjectValid(kept)"),
            "true");
  drainPool();
  EXPECT_EQ(evalText("__isObjectValid(kept)"), "false");
}

// A script's release gives back only what the script or the frame's pool
// holds. Each of these freed an object the engine still used, and the next
// call or frame touched freed memory.
TEST_F(FuzzRegressions, ReleaseCannotTakeTheEnginesReferences) {
  const char* cases[] = {
      // the director, through a prototype it does not have
      "cc.Node.prototype.release.call(cc.Director.getInstance()); new cc.Node();",
      // the director's scheduler and action manager, with their own release
      "cc.Director.getInstance().getScheduler().release();"
      "cc.Director.getInstance().getActionManager().release();",
      // a child that its parent holds, released past the pool's reference
      "var parent = new cc.Node(); parent.retain(); var child = new cc.Node();"
      "parent.addChild(child); child.release(); child.release(); child.release();",
  };
  for (const char* src : cases) {
    evalText(src);
    cocos2d::Director::getInstance()->mainLoop();
    cocos2d::Director::getInstance()->mainLoop();
  }
  EXPECT_EQ(evalText("parent.getChildrenCount() + ' ' + __isObjectValid(child)"), "1 true");
  evalText("parent.removeAllChildren(); parent.release();");
  EXPECT_EQ(evalText("__isObjectValid(child) + ' ' + __isObjectValid(parent)"), "false false");
}

struct Counted : Ref {
  explicit Counted(int* deaths, Ref* other = nullptr) : deaths_(deaths), other_(other) {}
  ~Counted() override {
    ++*deaths_;
    if (other_) other_->release();
  }
  int* deaths_;
  Ref* other_;
};

// The engine side of the same fault: an object destroyed while the pool
// still owes it a release, before a drain and during one.
TEST(PoolRegressions, ObjectsDestroyedWhileOwedAReleaseLeaveThePool) {
  auto* pool = PoolManager::getInstance()->getCurrentPool();
  pool->clear();
  int deaths = 0;
  auto* early = new Counted(&deaths);
  early->autorelease();
  early->release();
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(pool->contains(early));

  // The first's destructor over-releases the second, which waits in the same drain.
  auto* second = new Counted(&deaths);
  auto* first = new Counted(&deaths, second);
  first->autorelease();
  second->autorelease();
  pool->clear();
  EXPECT_EQ(deaths, 3);
  EXPECT_EQ(pool->size(), 0u);
}

}  // namespace
