// Touch delegates: any script object registered with cc.registerTargetedDelegate
// or cc.registerStandardDelegate hears touches through a listener of its own.
#include "input_fixture.h"

namespace {

using inputtest::InputTest;

// Gives the tests a script factory, delegate(name, claims), whose objects note the calls they get,
// and a listener at fixed priority 2 that claims no touch. Lower priorities run first, so the note
// 'listener' shows whether a delegate at a negative priority let the touch through.
class Delegates : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Taken before a test registers anything, so that a test can expect one more root for each
    // registration.
    baseRoots = roots(kDelegateRoot);
    // A listener beside the delegates, to see what they leave it.
    evalText(
        "function delegate(name, claims) {"
        "  var o = {"
        "    onTouchBegan: function (t) {"
        "      note(name + ' began ' + describe(t) + ' ' + arguments.length + ' ' + (this === o));"
        "      return claims;"
        "    },"
        "    onTouchEnded: function (t) { note(name + ' ended ' + describe(t)); },"
        "    onTouchesBegan: function (ts) {"
        "      note(name + ' touches ' + ts.map(describe).join(' ') + ' ' + arguments.length);"
        "    }"
        "  };"
        "  return o;"
        "}"
        "var listener = cc.EventListenerTouchOneByOne.create();"
        "listener.onTouchBegan = function () { note('listener'); return false; };"
        "d.addEventListenerWithFixedPriority(listener, 2);");
  }

  size_t delegatesOf(const char* expr) { return JSTouchDelegate::delegateCountOf(objectOf(expr)); }

  size_t baseRoots = 0;
};

// A targeted delegate hides a touch only if it was registered to swallow and its onTouchBegan
// returned true. The second and third steps each drop one of these two conditions.
TEST_F(Delegates, TargetedDelegateGetsOnlyTheTouchAndItsSwallowedClaimHidesIt) {
  evalText(
      "var swallower = delegate('swallower', true);"
      "cc.registerTargetedDelegate(-1, true, swallower);");
  tap(1, 10, 20);
  // The '1 true' is arguments.length and this === o: the handler got the touch alone and ran on
  // its own object. The y is flipped, 320 - 20 = 300.
  EXPECT_EQ(takeSeen(), "swallower began 1@10,300 1 true; swallower ended 1@10,300");

  // Not swallowing, or not claiming: the listener after it hears the touch.
  evalText("cc.unregisterTouchDelegate(swallower);"
           "cc.registerTargetedDelegate(-1, false, swallower);");
  tap(2, 10, 20);
  // The claim counts without swallowing too: the delegate still gets the end of the touch,
  // although the listener heard its start.
  EXPECT_EQ(takeSeen(), "swallower began 2@10,300 1 true; listener; swallower ended 2@10,300");
  evalText("cc.unregisterTouchDelegate(swallower);"
           "cc.registerTargetedDelegate(-1, true, delegate('refuser', 1));");
  tap(3, 10, 20);
  // 1 is truthy but not true, so it is no claim: the listener hears the touch and no ended call
  // follows.
  EXPECT_EQ(takeSeen(), "refuser began 3@10,300 1 true; listener");
}

// Unlike the result of onTouchBegan, the swallow argument need not be a boolean: 1 and {} count as
// true, 0 and NaN as false.
TEST_F(Delegates, SwallowIsReadByTheBooleanConversion) {
  struct Case {
    const char* swallow;
    bool hides;
  };
  const Case cases[] = {{"true", true}, {"'x'", true}, {"{}", true}, {"1", true},
                        {"false", false}, {"0", false}, {"''", false}, {"null", false},
                        {"NaN", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swallow);
    std::string src = std::string("var o = delegate('o', true); cc.registerTargetedDelegate(-1, ") +
                      c.swallow + ", o)";
    evalText(src.c_str());
    tap(1, 0, 0);
    // The delegate claims the touch in both outcomes, so 'ended' is expected in both; just the
    // listener's note depends on the swallow value.
    EXPECT_EQ(takeSeen(), c.hides ? "o began 1@0,320 1 true; o ended 1@0,320"
                                  : "o began 1@0,320 1 true; listener; o ended 1@0,320");
    // The next pass overwrites o. Without this call the old delegate would stay registered and add
    // its own notes to the next tap.
    evalText("cc.unregisterTouchDelegate(o)");
  }
}

TEST_F(Delegates, StandardDelegateTakesPriorityOneUnlessGivenOne) {
  evalText("var all = cc.EventListenerTouchAllAtOnce.create();"
           "all.onTouchesBegan = function () { note('listener at 2'); };"
           "d.addEventListenerWithFixedPriority(all, 2);"
           "var s = delegate('standard');"
           "cc.registerStandardDelegate(s);");
  begin({{1, 10, 20}, {2, 30, 40}});
  // One-by-one listeners are served before all-at-once ones, so 'listener' at 2 precedes the
  // delegate at 1. It is called once per touch, while the delegate gets both touches in one array.
  EXPECT_EQ(takeSeen(), "listener; listener; standard touches 1@10,300 2@30,280 1; listener at 2");
  end({{1, 10, 20}, {2, 30, 40}});
  evalText("cc.unregisterTouchDelegate(s); cc.registerStandardDelegate(s, 3)");
  tap(3, 0, 0);
  EXPECT_EQ(takeSeen(), "listener; listener at 2; standard touches 3@0,320 1");
}

TEST_F(Delegates, UnregisterRemovesEveryDelegateOfTheObjectAndItsRoots) {
  evalText("var both = delegate('both', false);"
           "cc.registerTargetedDelegate(-1, false, both);"
           "cc.registerStandardDelegate(both, 1);"
           "cc.registerTargetedDelegate(-2, false, both);");
  // Registering the same object again adds a delegate and does not replace the earlier one; each
  // has a root of its own.
  EXPECT_EQ(delegatesOf("both"), 3u);
  EXPECT_EQ(roots(kDelegateRoot), baseRoots + 3);
  tap(1, 0, 0);
  // The targeted delegates at -2 and -1 leave the same note. Neither claims, so the listener hears
  // the touch, and the standard delegate follows in the all-at-once pass.
  EXPECT_EQ(takeSeen(), "both began 1@0,320 1 true; both began 1@0,320 1 true; listener; "
                        "both touches 1@0,320 1");
  evalText("cc.unregisterTouchDelegate(both)");
  EXPECT_EQ(delegatesOf("both"), 0u);
  EXPECT_EQ(roots(kDelegateRoot), baseRoots);
  tap(2, 0, 0);
  EXPECT_EQ(takeSeen(), "listener");
  // Again, and for an object that never was a delegate: nothing changes.
  EXPECT_EQ(evalError("cc.unregisterTouchDelegate(both); cc.unregisterTouchDelegate({})"), "");
  evalText("cc.registerTargetedDelegate(-1, false, both)");
  tap(3, 0, 0);
  EXPECT_EQ(takeSeen(), "both began 3@0,320 1 true; listener");
}

TEST_F(Delegates, ADelegateKeepsItsObjectAliveAndFollowsItWhenItMoves) {
  // The only reference to each object is the delegate's; the node is bound
  // to a native, the plain object is not: both are kept.
  evalText("cc.registerTargetedDelegate(-1, false, (function () {"
           "  var o = delegate('plain', false); o.big = new Array(1000).fill(0); return o;"
           "})());"
           "var node = new cc.Node();"
           "node.onTouchBegan = function (t) { note('node ' + describe(t)); return false; };"
           "cc.registerTargetedDelegate(-2, false, node);");
  EXPECT_EQ(roots(kDelegateRoot), baseRoots + 2);
  // No script variable holds the plain object, so after these collections only its delegate's root
  // can have kept it.
  for (int i = 0; i < 3; ++i) churnAndCollect();
  tap(1, 5, 5);
  EXPECT_EQ(takeSeen(), "node 1@5,315; plain began 1@5,315 1 true; listener");

  // A young object moves at the next minor collection; unregistering finds it.
  evalText("var young = delegate('young', false); cc.registerTargetedDelegate(-3, false, young);");
  EXPECT_EQ(delegatesOf("young"), 1u);
  churnAndCollect();
  // Asked again after the move: the delegate must be found under the object's new address.
  EXPECT_EQ(delegatesOf("young"), 1u);
  evalText("cc.unregisterTouchDelegate(young); cc.unregisterTouchDelegate(node);");
  EXPECT_EQ(delegatesOf("young"), 0u);
  tap(2, 5, 5);
  EXPECT_EQ(takeSeen(), "plain began 2@5,315 1 true; listener");
}

TEST_F(Delegates, ArgumentsAreCountedAndConverted) {
  struct Case {
    const char* src;
    const char* error;  // "" when it succeeds
  };
  // Priorities go through number conversion: '-4', 2.9 and null are accepted, while NaN,
  // undefined, 'high' and {} are refused. A delegate has to be an object, but unregistering a
  // number is no error.
  const Case cases[] = {
      {"cc.registerTargetedDelegate(1, true)", "wrong number of arguments: 2, was expecting 3"},
      {"cc.registerTargetedDelegate(1, true, {}, 4)", "wrong number of arguments: 4, was expecting 3"},
      {"cc.registerStandardDelegate()", "wrong number of arguments: 0, was expecting 2"},
      {"cc.registerStandardDelegate({}, 1, 2)", "wrong number of arguments: 3, was expecting 2"},
      {"cc.unregisterTouchDelegate()", "wrong number of arguments: 0, was expecting 1"},
      {"cc.unregisterTouchDelegate(1, 2)", "wrong number of arguments: 2, was expecting 1"},
      {"cc.registerTargetedDelegate(1, true, 5)", "Error processing arguments"},
      {"cc.registerTargetedDelegate(1, true, null)", "Error processing arguments"},
      {"cc.registerStandardDelegate('o')", "Error processing arguments"},
      {"cc.registerTargetedDelegate(NaN, true, {})", "Error processing arguments"},
      {"cc.registerTargetedDelegate('high', true, {})", "Error processing arguments"},
      {"cc.registerTargetedDelegate(undefined, true, {})", "Error processing arguments"},
      {"cc.registerStandardDelegate({}, NaN)", "Error processing arguments"},
      {"cc.registerStandardDelegate({}, {})", "Error processing arguments"},
      {"cc.registerTargetedDelegate('-4', true, {})", ""},
      {"cc.registerTargetedDelegate(2.9, true, {})", ""},
      {"cc.registerStandardDelegate({}, null)", ""},
      {"cc.unregisterTouchDelegate(5)", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(evalError(c.src), c.error) << c.src;
  // Four rows end without an error, but the one that unregisters 5 adds no root.
  EXPECT_EQ(roots(kDelegateRoot), baseRoots + 3) << "only the three that succeed register";
  EXPECT_EQ(evalText("cc.registerTargetedDelegate.length + ',' + cc.registerStandardDelegate.length +"
                     "',' + cc.unregisterTouchDelegate.length"),
            "1,1,1");
}

TEST_F(Delegates, AHandlerMayUnregisterItsOwnDelegateAndAFailedOneIsReported) {
  evalText("var once = {"
           "  onTouchBegan: function () { note('once'); cc.unregisterTouchDelegate(this); return true; },"
           "  onTouchEnded: function () { note('once ended'); }"
           "};"
           "cc.registerTargetedDelegate(-1, true, once);"
           "var failing = { onTouchesBegan: function () { note('failing'); throw new Error('delegate failed'); } };"
           "cc.registerStandardDelegate(failing, 3);");
  tap(1, 0, 0);
  // The swallowing claim holds although the delegate is gone when its handler returns: neither the
  // listener nor the failing delegate hears the touch. 'once ended' is missing because no delegate
  // is left to call.
  EXPECT_EQ(takeSeen(), "once");
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  tap(2, 0, 0);
  EXPECT_EQ(takeSeen(), "listener; failing");
  // The error thrown in the handler goes to the log and does not stay pending on the context,
  // where it would disturb the next script call.
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  EXPECT_NE(std::string(jsb_log_text()).find("delegate failed"), std::string::npos)
      << jsb_log_text();
}

}  // namespace
