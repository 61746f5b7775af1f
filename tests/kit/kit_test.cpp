// The shapes of generated natives, shown on cc.Node's natives.
#include <gtest/gtest.h>

#include "ScriptSupport.h"
#include "auto/core/register_all.h"
#include "support/js_fixture.h"

// Checks how the generated cc.Node natives answer script: which fault is reported first, which
// signature is picked, and what the prototypes look like. Each test evaluates script in the engine
// that the fixture has set up with both registrars, and compares the resulting text or error
// message. The objects made in SetUp are script globals, as are the variables a snippet declares,
// so a later snippet of the same test can use them. An empty string from evalError means the
// script threw nothing.
void registerKitProbe(JSContext* cx, JS::HandleObject global);

namespace {

class Kit : public jstest::HostTest<js_cocos2dx_registerAll, registerKitProbe> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // plain is no node at all. unbound inherits from cc.Node.prototype but no constructor ran for
    // it, so it finds getTag by lookup and still has no native object behind it.
    evalText("var node = new cc.Node(); var child = new cc.Node(); var plain = {};"
             "var unbound = Object.create(cc.Node.prototype);");
  }
};

// Faults are reported in a fixed order: `this`, then the count, then the conversions.
// getTag.call(plain, 1, 2) has both a bad `this` and a bad count, and only the first is named.
TEST_F(Kit, CountsUnboundThisAndConversions) {
  // Truncation goes toward zero, so -7.9 is stored as -7 and not -8. removeChild takes one or two
  // arguments, and its message names the lower bound even when three are given. An overloaded
  // native reports a refused value such as 'x' with the count message too, without numbers.
  expectCases({
      // instance: count report with given and expected
      {"node.getTag(1)", "js_cocos2dx_Node_getTag : wrong number of arguments: 1, was expecting 0"},
      {"node.setTag()", "js_cocos2dx_Node_setTag : wrong number of arguments: 0, was expecting 1"},
      // `this` first, before the count
      {"cc.Node.prototype.getTag.call(plain, 1, 2)", "js_cocos2dx_Node_getTag : Invalid Native Object"},
      {"cc.Node.prototype.getTag.call(5)", "js_cocos2dx_Node_getTag : Invalid Native Object"},
      {"unbound.getTag()", "js_cocos2dx_Node_getTag : Invalid Native Object"},
      // numbers: NaN refused, strings with numbers accepted, truncation
      {"node.setTag('x')", "js_cocos2dx_Node_setTag : Error processing arguments"},
      {"node.setTag(undefined)", "js_cocos2dx_Node_setTag : Error processing arguments"},
      {"node.setTag('42'); node.getTag()", "42"},
      {"node.setTag(-7.9); node.getTag()", "-7"},
      {"node.setTag({ valueOf: function () { throw new Error('valueOf threw'); } })", "valueOf threw"},
      // default-argument: range of counts, MIN in the message
      {"node.removeChild()", "js_cocos2dx_Node_removeChild : wrong number of arguments: 0, was expecting 1"},
      {"node.removeChild(child, true, 3)", "js_cocos2dx_Node_removeChild : wrong number of arguments: 3, was expecting 1"},
      {"node.removeChild(null)", "js_cocos2dx_Node_removeChild : Error processing arguments"},
      {"node.removeChild(plain)", "Invalid Native Object"},
      // overloaded: no block completes -> plain count message
      {"node.addChild()", "js_cocos2dx_Node_addChild : wrong number of arguments"},
      {"node.addChild(child, 'x')", "js_cocos2dx_Node_addChild : wrong number of arguments"},
      {"node.addChild(plain, 1)", "Invalid Native Object"},
      {"node.getChildren(1)", "js_cocos2dx_Node_getChildren : wrong number of arguments"},
      // static
      {"cc.Node.create(1)", "js_cocos2dx_Node_create : wrong number of arguments"},
      {"cc.Node.create() instanceof cc.Node", "true"},
      {"cc.Node.create() === cc.Node.create()", "false"},
  });
}

TEST_F(Kit, OverloadFallsThroughToTheNextBlockOfTheSameCount) {
  // Both calls pass three arguments. 5 converts to a number and becomes the tag of a; 'bee' does
  // not, so the signature taking a string gets the call and b keeps the default tag -1. Both
  // children are added, hence 5,-1,2.
  EXPECT_EQ(evalText("var p = new cc.Node(); var a = new cc.Node(), b = new cc.Node();"
                     "p.addChild(a, 1, 5); p.addChild(b, 2, 'bee');"
                     "[a.getTag(), b.getTag(), p.getChildren().length].join()"),
            "5,-1,2");
  // The strict comparisons need the same script object back for a native node, not a fresh wrapper
  // around it.
  EXPECT_EQ(evalText("var q = new cc.Node(), c = new cc.Node(); q.addChild(c);"
                     "c.getParent() === q && q.getChildren()[0] === c"),
            "true");
}

// A conversion whose script threw ends the conversions there: no later
// argument converts, no other signature is tried, and the call throws its error.
TEST_F(Kit, AConversionThatThrewEndsTheNativeWithItsError) {
  // Both valueOf and toString of throws add to calls, and tried resets the counter before each
  // run, so the number after the message tells how many conversions ran script.
  evalText("var calls = 0; var throws = { valueOf: function () { calls++; throw new Error('threw'); },"
           "  toString: function () { calls++; return 'bee'; } };"
           "var counted = { valueOf: function () { calls++; return 1; } };"
           "function tried(f) { calls = 0; try { f(); return 'done ' + calls; }"
           "  catch (e) { return e.message + ' ' + calls; } }");
  // A count of 1 is the proof: converting counted as well, or trying the string signature of
  // addChild through toString, would make it 2. In the last row the trailing 0 is that counter,
  // not an argument count: 'x' runs no script, so the ordinary message stays.
  expectCases({
      {"tried(function () { new cc.LayerColor().changeWidthAndHeight(throws, counted); })", "threw 1"},
      {"tried(function () { node.addChild(new cc.Node(), 1, throws); })", "threw 1"},
      {"tried(function () { cc.MoveBy.create(throws, {x: 1, y: 2}); })", "threw 1"},
      {"tried(function () { new Keeper().setLimit(throws); })", "threw 1"},
      {"tried(function () { new Keeper().setLimit('x'); })",
       "js_probe_Keeper_setLimit : wrong number of arguments 0"},
  });
}

TEST_F(Kit, DefaultsFillMissingArguments) {
  EXPECT_EQ(evalText("var p = new cc.Node(), c = new cc.Node(); p.addChild(c);"
                     "p.removeChild(c); p.getChildren().length"),
            "0");
  // Here the optional second argument is passed explicitly. The child is found by the tag 9 given
  // to addChild, and its parent reads as null once it is removed.
  EXPECT_EQ(evalText("var p2 = new cc.Node(), c2 = new cc.Node(); p2.addChild(c2, 0, 9);"
                     "p2.removeChildByTag(9, false); p2.getChildren().length + ':' + String(c2.getParent())"),
            "0:null");
}

TEST_F(Kit, SubclassObjectsServeBaseNatives) {
  // A Scene passes the `this` check of a native that belongs to its base class.
  EXPECT_EQ(evalError("cc.Node.prototype.getTag.call(new cc.Scene())"), "");
}

TEST_F(Kit, ErrorReportsLogTwoLinesCountReportsNone) {
  // Both failing calls must run inside the capture, since the last check relies on the second one
  // having had its chance to print.
  testing::internal::CaptureStdout();
  evalError("node.setTag('x')");
  evalError("node.setTag()");
  std::string out = testing::internal::GetCapturedStdout();
  // The search stops before the line number, so the test doesn't depend on where the native sits
  // in that source.
  EXPECT_NE(out.find("jsb: ERROR: File auto/core/node.cpp: Line: "), std::string::npos) << out;
  EXPECT_NE(out.find("Function: js_cocos2dx_Node_setTag\njs_cocos2dx_Node_setTag : Error processing arguments\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("wrong number"), std::string::npos) << "count reports are never logged";
}

TEST_F(Kit, ConstructorsAndCtor) {
  // The constructor hands its own arguments to a _ctor found on the prototype, with the new object
  // as `this`. The hook is deleted at once, or each cc.Node built later in this test would run it.
  EXPECT_EQ(evalText("var seen = []; cc.Node.prototype._ctor = function () {"
                     " seen.push(arguments.length, this instanceof cc.Node); };"
                     "new cc.Node(1, 2, 3); delete cc.Node.prototype._ctor; seen.join()"),
            "3,true");
  // Sub never calls cc.Node itself. The inherited ctor native is what gives the object its native
  // node, which then answers with the default tag -1.
  EXPECT_EQ(evalText("var Sub = function () { this.ctor(); }; Sub.prototype = Object.create(cc.Node.prototype);"
                     "var s = new Sub(); __isObjectValid(s) && s.getTag() === -1"),
            "true");
  // The finally block removes the hook although the constructor throws, and the error still
  // reaches the caller unchanged.
  EXPECT_EQ(evalError("cc.Node.prototype._ctor = function () { throw new Error('ctor threw'); };"
                      "try { new cc.Node(); } finally { delete cc.Node.prototype._ctor; }"),
            "ctor threw");
  EXPECT_EQ(evalError("cc.Node.prototype.ctor.call(5)"), "Invalid Native Object");
}

TEST_F(Kit, TableAttributesAndLengths) {
  // The length is the smallest accepted count: addChild takes one to three arguments and reports
  // 1. The methods can be overwritten by script but not deleted or redefined as another kind of
  // property.
  EXPECT_EQ(evalText("var d = Object.getOwnPropertyDescriptor(cc.Node.prototype, 'addChild');"
                     "[d.enumerable, d.writable, d.configurable, d.value.length].join()"),
            "true,true,false,1");
  EXPECT_EQ(evalText("cc.Node.prototype.removeChild.length"), "1");
  EXPECT_EQ(evalText("cc.Node.prototype.ctor.length"), "0");
  // Object.keys lists string keys in the order they were defined, so this holds ctor to the last
  // place in the table.
  EXPECT_EQ(evalText("var k = Object.keys(cc.Node.prototype); k[k.length - 1]"), "ctor");
  EXPECT_EQ(evalText("cc.Node.length"), "0");
  // The && yields its right operand when the prototype's flag is truthy, so the text is true only
  // if both are set.
  EXPECT_EQ(evalText("cc.Node.prototype.__nativeObj && new cc.Node().__nativeObj"), "true");
  EXPECT_EQ(evalText("Object.getPrototypeOf(cc.Scene.prototype) === cc.Node.prototype"), "true");
  EXPECT_EQ(evalText("Object.getPrototypeOf(cc.Node.prototype) === Object.prototype"), "true");
}

}  // namespace
