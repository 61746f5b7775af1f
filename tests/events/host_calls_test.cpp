// The host's calls of script methods and functions.
#include "events_fixture.h"

namespace {

class HostCalls : public evtest::EventsTest {
 protected:
  // Evaluates an expression and hands back the bare value. The local root ends on return, so
  // callers must put the result straight into a root of their own. If the evaluation fails, the
  // test is marked failed and the value is whatever eval left, initially undefined.
  JS::Value value(const char* expr) {
    JS::RootedValue v(cx());
    EXPECT_TRUE(eval(expr, &v));
    return v;
  }
};

TEST_F(HostCalls, OwnerMethodIsCalledOnlyWhenPresentAndDefined) {
  JSAutoRealm realm(cx(), global());
  evalText("var got = []; var gets = 0;"
           "var o = { f: function () { got.push(arguments.length); return 'r'; }, u: undefined, n: null };"
           "Object.defineProperty(o, 'g', { get: function () { gets++; return o.f; } });"
           "var child = Object.create(o);");
  JS::RootedValue o(cx(), value("o"));
  JS::RootedValue child(cx(), value("child"));
  // 9 is a marker no script here returns, used to tell an untouched result from a written one.
  JS::RootedValue result(cx(), JS::Int32Value(9));

  EXPECT_TRUE(core()->callOwnerMethod(o, "f", JS::HandleValueArray::empty(), &result));
  EXPECT_EQ(jstest::toUtf8(cx(), result), "r");
  EXPECT_TRUE(core()->callOwnerMethodArgv(child, "f", 0, nullptr)) << "inherited";
  // The getter returns o.f, so this call also lands in f. Looking the property up once to test it
  // and again to call it would make gets 2.
  EXPECT_TRUE(core()->callOwnerMethod(o, "g", JS::HandleValueArray::empty(), &result));
  EXPECT_EQ(evalText("gets"), "1") << "the getter runs once";

  result.setInt32(9);
  EXPECT_FALSE(core()->callOwnerMethod(o, "missing", JS::HandleValueArray::empty(), &result));
  EXPECT_FALSE(core()->callOwnerMethod(o, "u", JS::HandleValueArray::empty(), &result));
  EXPECT_EQ(result.toInt32(), 9) << "no call, result untouched";
  EXPECT_FALSE(JS_IsExceptionPending(cx()));

  // Null is called and fails; the error stays pending for the caller.
  EXPECT_FALSE(core()->callOwnerMethod(o, "n", JS::HandleValueArray::empty(), &result));
  EXPECT_NE(pendingMessage().find("is not a function"), std::string::npos);
  // Three calls reached f, each with no arguments: directly on o, through child, and through the
  // getter g. The missing, undefined and null properties added nothing.
  EXPECT_EQ(evalText("got.join()"), "0,0,0");
}

TEST_F(HostCalls, FunctionValueCalls) {
  JSAutoRealm realm(cx(), global());
  evalText("var me = { name: 'me' };"
           "function who(a, b) { return (this === me ? 'me' : String(this)) + ':' + a + b; }");
  JS::RootedValue me(cx(), value("me"));
  JS::RootedValue who(cx(), value("who"));
  // Null serves below both as the missing owner and as the missing function.
  JS::RootedValue nothing(cx(), JS::NullValue());
  JS::RootedValueArray<2> args(cx());
  args[0].setInt32(1);
  args[1].setInt32(2);
  JS::RootedValue result(cx());

  core()->callFunctionValue(me, who, args, &result);
  // The additions run left to right from a string, so 1 and 2 are appended as digits: "me:" + 1 +
  // 2 is "me:12", not "me:3".
  EXPECT_EQ(jstest::toUtf8(cx(), result), "me:12");

  // Resets the log text, so that the next check sees only what the call below writes.
  jsb_log_format("%s", "");
  core()->callFunctionValue(nothing, nothing, args, &result);
  EXPECT_STREQ(jsb_log_text(), "") << "nothing to call";
  // With an owner given, a null function is no longer skipped: the call is tried and its error
  // goes to the log, not to the caller.
  core()->callFunctionValue(me, nothing, args, &result);
  EXPECT_FALSE(JS_IsExceptionPending(cx())) << "reported and cleared";
  EXPECT_NE(std::string(jsb_log_text()).find("is not a function"), std::string::npos);
}

TEST_F(HostCalls, ParsedConfigurationGoesToTheGlobalHandler) {
  // No handler is defined yet, which gives false.
  EXPECT_FALSE(core()->forwardParseConfig(1, "text"));
  evalText("var parsed; function __onParseConfig(type, text) { parsed = type + '|' + text; }");
  EXPECT_TRUE(core()->forwardParseConfig(3, "a \xc3\xa9 b"));
  // The two bytes c3 a9 are one character in UTF-8. Getting them back unchanged shows the text is
  // decoded as UTF-8 on its way into script, not byte by byte.
  EXPECT_EQ(evalText("parsed"), "3|a \xc3\xa9 b");
  evalText("__onParseConfig = function () { throw new Error('bad config'); }");
  // A throwing handler also gives false, but unlike callOwnerMethod with a null property, the
  // error is logged and cleared here.
  EXPECT_FALSE(core()->forwardParseConfig(3, "x"));
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  EXPECT_NE(std::string(jsb_log_text()).find("bad config"), std::string::npos);
  evalText("__onParseConfig = undefined");
}

TEST_F(HostCalls, ScriptOverrideMeansAnythingButTheBoundNative) {
  // Null, undefined and a throwing getter count as no override. The number 5 does count, though it
  // can't be called, and so does onExit: it is a native, but not the one bound to onEnter.
  const struct {
    const char* setup;  // on the node `n`
    bool overrides;
  } cases[] = {
      {"", false},
      {"n.onEnter = function () {};", true},
      {"n.onEnter = null;", false},
      {"n.onEnter = undefined;", false},
      {"n.onEnter = 5;", true},
      {"n.onEnter = cc.Node.prototype.onExit;", true},
      {"Object.defineProperty(n, 'onEnter', { get: function () { throw 1; } });", false},
  };
  for (auto c : cases) {
    // The trailing "n" makes the node the value of the whole script, as in "var n = new
    // cc.Node();n.onEnter = 5;n". Each non-empty setup must therefore end with a semicolon.
    std::string src = std::string("var n = new cc.Node();") + c.setup + "n";
    JSAutoRealm realm(cx(), global());
    JS::RootedValue n(cx(), value(src.c_str()));
    JS::RootedObject obj(cx(), &n.toObject());
    // The native must come from the same jsb::checked instantiation that the fixture installed, or
    // the first case would not match it.
    EXPECT_EQ(core()->isScriptOverride(obj, "onEnter",
                                       jsb::checked<js_cocos2dx_CCNode_onEnter>.native()),
              c.overrides)
        << c.setup;
    // The getter case throws, so anything left pending is dropped before the next round.
    JS_ClearPendingException(cx());
  }
}

}  // namespace
