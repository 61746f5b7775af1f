// Scripts that try to bend the host: objects released while a native still
// uses them, trees that would be cycles or too deep, references kept across
// a restart, and host work that scripts must not be able to stop. Under the
// sanitizer build each of these was a use after free, a stack overflow, a
// hang or a leak.
#include <gtest/gtest.h>

#include <string>

#include "AutoreleasePool.h"
#include "Director.h"
#include "Node.h"
#include "Scene.h"
#include "Scheduler.h"
#include "Weak.h"
#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "support/root_fixture.h"

namespace {

class Hardening : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    expose("root", root);
    // release(o) as a value's side effect: the pool's or the script's reference
    // goes, and with it the object, unless the native holds it.
    evalText(
        "function drop(o) { o.release(); }"
        "function after(f, v) { return { valueOf: function () { f(); return v; } }; }");
  }
  void TearDown() override {
    drainPool();
    RootTest::TearDown();
  }
};

// Each native resolves `this` or an engine-object argument, then converts an
// argument whose valueOf releases or detaches that object. The native must
// finish on a live object; afterwards the object is gone as the script asked.
TEST_F(Hardening, ObjectsStayAliveForTheWholeCall) {
  expectCases({
      // generated instance native: `this` released by a later number
      {"var n = new cc.Node(); n.setPositionX(after(function () { drop(n); }, 5)); "
       "__isObjectValid(n)",
       "false"},
      // generated overloaded native: the child released by the z order
      {"var p = new cc.Node(); p.retain(); var c = new cc.Node();"
       "p.addChild(c, after(function () { drop(c); }, 3)); "
       "p.getChildren().length + ':' + p.getChildren()[0].getLocalZOrder()",
       "1:3"},
      // the parent detached and released while its child is converted
      {"var q = new cc.Node(); root.addChild(q); var k = new cc.Node();"
       "q.addChild(k, after(function () { q.removeFromParent(); drop(q); }, 1)); "
       "__isObjectValid(q)",
       "false"},
      // a value-type argument whose getter releases `this`
      {"var m = new cc.Node(); var g = {}; Object.defineProperty(g, 'x', { get: function () {"
       " drop(m); return 1; } }); g.y = 2; g.z = 3; m.setPosition3D(g); __isObjectValid(m)",
       "false"},
      // hand-written natives: timers read their numbers after resolving `this`
      {"var t = new cc.Node(); t.schedule(function () {}, after(function () { drop(t); }, 1)); "
       "__isObjectValid(t)",
       "false"},
      {"var u = new cc.Node(); u.scheduleUpdateWithPriority(after(function () { drop(u); }, 1)); "
       "__isObjectValid(u)",
       "false"},
      // (the scheduler holds the timer it made, not the timer the scheduler)
      {"var s = new cc.Scheduler(); s.scheduleCallbackForTarget({}, function () {},"
       " after(function () { drop(s); }, 1)); __isObjectValid(s)",
       "false"},
      // the dispatcher's listener released by the priority
      {"var d = cc.Director.getInstance().getEventDispatcher();"
       "var l = cc.EventListenerCustom.create('hardening', function () {});"
       "d.addEventListenerWithFixedPriority(l, after(function () { drop(l); }, 1)); "
       "d.removeListener(l); 'ok'",
       "ok"},
  });
}

TEST_F(Hardening, AnElementGetterCannotFreeTheTouchesBeingRead) {
  // The event keeps the touches it is given, the first one included.
  EXPECT_EQ(run("var e = new cc.EventTouch(); var t1 = new cc.Touch(), t2 = new cc.Touch();"
                "var list = [t1]; Object.defineProperty(list, 1, { get: function () {"
                " drop(t1); return t2; }, enumerable: true });"
                "e.setTouches(list); e.getTouches().length + ':' + (e.getTouches()[0] === t1)"),
            "2:true");
}

// ---- the scene graph ---------------------------------------------------------

TEST_F(Hardening, AddChildRefusesAnythingThatWouldMakeACycle) {
  expectCases({
      // an ancestor, however far up
      {"var a = new cc.Node(), b = new cc.Node(), c = new cc.Node(); root.addChild(a);"
       "a.addChild(b); b.addChild(c); c.addChild(a); c.addChild(root);"
       "c.getChildren().length + ':' + (a.getParent() === root)",
       "0:true"},
      // two detached nodes made each other's child
      {"var x = new cc.Node(), y = new cc.Node(); x.addChild(y); y.addChild(x);"
       "(x.getParent() === null) + ':' + y.getChildren().length",
       "true:0"},
      {"x.addChild(x); x.getChildren().length", "1"},
  });
  // The running scene under its own grandchild.
  evalText("var scene = new cc.Scene(); cc.Director.getInstance().runWithScene(scene);"
           "var g1 = new cc.Node(), g2 = new cc.Node(); scene.addChild(g1); g1.addChild(g2);");
  cocos2d::Director::getInstance()->mainLoop();
  EXPECT_EQ(run("g2.addChild(scene); g2.getChildren().length + ':' + (g2.getScene() === scene)"),
            "0:true");
}

TEST_F(Hardening, SetParentCannotMakeACycleNorOutliveTheParent) {
  expectCases({
      {"var n = new cc.Node(); n.setParent(n); n.getParent()", "null"},
      {"n.getScene()", "null"},
      {"var top = new cc.Node(), kid = new cc.Node(); top.addChild(kid);"
       "top.setParent(kid); (top.getParent() === null) + ':' + (top.getScene() === null)",
       "true:true"},
      // a parent that dies first reads as none
      {"var orphan = new cc.Node(); orphan.retain(); var p = new cc.Node(); orphan.setParent(p);"
       "(orphan.getParent() === p) + ''",
       "true"},
  });
  drainPool();  // p was only the pool's
  EXPECT_EQ(run("orphan.getParent() + ':' + (orphan.getScene() === null)"), "null:true");
  evalText("orphan.release();");
}

TEST_F(Hardening, TreesDeeperThanTheCapAreRefusedAndWalksStayOnTheStack) {
  testing::internal::CaptureStdout();
  // 100,000 nested nodes: everything past the cap is refused.
  EXPECT_EQ(run("var top = new cc.Node(); root.addChild(top); var at = top, made = 1;"
                "for (var i = 0; i < 100000; i++) { var c = new cc.Node(); at.addChild(c);"
                "  if (c.getParent() !== at) break; c.setCascadeColorEnabled(true); at = c; made++; }"
                "made"),
            std::to_string(cocos2d::Node::MAX_TREE_DEPTH - 1))
      << "root takes one level";
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Node::addChild: refused, the tree would be deeper than 4096 levels"),
            std::string::npos);
  // A deep subtree added whole is measured too.
  EXPECT_EQ(run("var chain = new cc.Node(), end = chain;"
                "for (var j = 0; j < 10; j++) { var d = new cc.Node(); end.addChild(d); end = d; }"
                "at.addChild(chain); chain.getParent() === null"),
            "true");
  // Every walk of the full-depth tree: exit, cleanup, enter, visit, scene,
  // cascading colour, transforms, and its destruction.
  EXPECT_EQ(run("top.setCascadeColorEnabled(true); top.updateDisplayedColor({r: 1, g: 2, b: 3});"
                "top.removeFromParent(false); root.addChild(top); top.visit();"
                "at.getScene(); at.convertToNodeSpace({x: 0, y: 0}); at.getDisplayedColor().g"),
            "2");
  evalText("top.removeFromParent(true); top = at = c = null;");
  drainPool();
}

TEST_F(Hardening, EnumerateChildrenTakesLongNamesAndPatternsInLinearTime) {
  expectCases({
      {"var holder = new cc.Node(); var long = new cc.Node(); long.setName('n'.repeat(30000));"
       "holder.addChild(long); var hits = 0;"
       "holder.enumerateChildren('.*', function () { hits++; });"
       "holder.enumerateChildren('//n*', function () { hits++; }); hits",
       "2"},
      {"hits = 0; holder.enumerateChildren('(' + 'a|'.repeat(20000) + 'n+)', function () { hits++; }); hits",
       "1"},
      {"hits = 0; holder.enumerateChildren('(n', function () { hits++; }); hits", "0"},
  });
}

// ---- a `this` of another kind -------------------------------------------------

// The hand-written natives that compute `this` each keep their own report
// for one that is no engine object of their class: its text, and whether
// the native logs it.
TEST_F(Hardening, AThisOfAnotherKindIsReportedInEachNativesForm) {
  struct Form {
    const char* call;
    const char* error;
    const char* loggedBy;  // null: raised without a log line
  };
  const Form forms[] = {
      {"cc.GLProgram.prototype.getProgram.call(5)", "Invalid Native Object",
       "js_cocos2dx_CCGLProgram_getProgram"},
      {"cc.GLProgram.prototype.getProgram.call(new cc.Node())", "Invalid Native Object",
       "js_cocos2dx_CCGLProgram_getProgram"},
      {"cc.NodeGrid.prototype.setGrid.call(new cc.Node(), null)",
       "js_cocos2dx_NodeGrid_setGrid : Invalid Native Object", "js_cocos2dx_NodeGrid_setGrid"},
      {"cc.Node.prototype.setPosition.call('text', 1, 2)", "Invalid Native Object", nullptr},
      {"cc.Node.prototype.onEnter.call(new cc.Component())", "Invalid Native Object.", nullptr},
      {"cc.Node.prototype.retain.call(Object.create(cc.Node.prototype))", "Invalid Native Object.",
       nullptr},
  };
  for (const Form& f : forms) {
    auto [error, log] = errorAndLog(f.call);
    EXPECT_EQ(error, f.error) << f.call;
    if (f.loggedBy) {
      EXPECT_NE(log.find(std::string("Function: ") + f.loggedBy), std::string::npos) << f.call << log;
    } else {
      EXPECT_EQ(log, "") << f.call;
    }
  }
}

// ---- restarts and host work ---------------------------------------------------

TEST_F(Hardening, PromiseReactionsOutliveUnscheduleAll) {
  evalText("cc.Director.getInstance().getScheduler().unscheduleAll();"
           "var reacted = false; Promise.resolve().then(function () { reacted = true; });");
  cocos2d::Director::getInstance()->mainLoop();
  EXPECT_EQ(run("reacted"), "true");
}

TEST_F(Hardening, ReferencesScriptsKeptAreGivenBackWhenTheRuntimeEnds) {
  evalText("var kept = new cc.Node(); kept.retain(); kept.retain(); kept.addChild(new cc.Node());");
  cocos2d::Weak<cocos2d::Node> node = nativeOf<cocos2d::Node>("kept");
  ASSERT_NE(node.get(), nullptr);
  drainPool();
  ASSERT_NE(node.get(), nullptr) << "the script's references keep it";
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  EXPECT_EQ(node.get(), nullptr) << "given back with the runtime that took them";
}

}  // namespace
