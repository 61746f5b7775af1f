// JSFunctionWrapper: roots, calls, and life across a runtime restart.
#include <memory>

#include "conv_fixture.h"
#include "kit/function_wrapper.h"
#include "host/root_registry.h"

namespace {

// Tests a wrapper that keeps a script function and its this object reachable for native callers.
// wrap() evaluates a function expression and returns a shared wrapper, and wrapperRoots() counts
// the registry's entries under the wrapper's name, so lifetimes show up as differences in that
// count. The last test restarts the runtime under a live wrapper, which then has to refuse calls
// and leave the new registry alone.
class Wrapper : public Conv {
 protected:
  size_t wrapperRoots() { return jsb_root_registry()->countNamed("JSFunctionWrapper"); }

  std::shared_ptr<JSFunctionWrapper> wrap(const char* fn, JSObject* thisObj = nullptr) {
    JS::RootedValue f(cx());
    value(fn, &f);
    return std::shared_ptr<JSFunctionWrapper>(new JSFunctionWrapper(cx(), thisObj, f));
  }
};

TEST_F(Wrapper, TwoNamedRootsLiveAsLongAsTheLastShare) {
  size_t before = wrapperRoots();
  auto first = wrap("(function() {})");
  auto second = wrap("(function() {})");
  // Two wrappers with two roots each, one for the function and one for this, make 4.
  EXPECT_EQ(wrapperRoots(), before + 4);
  {
    auto copy = first;
    std::function<void()> closure = [first] {};
    second.reset();
    EXPECT_EQ(wrapperRoots(), before + 2);
    first.reset();
    EXPECT_EQ(wrapperRoots(), before + 2);  // still shared by copy and closure
  }
  EXPECT_EQ(wrapperRoots(), before);
}

TEST_F(Wrapper, KeepsTheFunctionAliveAndPassesThis) {
  JS::RootedValue thisVal(cx());
  value("({tag: 'me'})", &thisVal);
  auto w = wrap("(function(a, b) { return this.tag + ':' + (a + b) })", &thisVal.toObject());
  // Drops the stack root, which would otherwise keep the object alive and hide a missing root in
  // the wrapper.
  thisVal.setUndefined();
  JS_GC(cx());  // only the wrapper's roots keep both alive

  JS::RootedValueArray<2> args(cx());
  args[0].setInt32(2);
  args[1].setInt32(3);
  JS::RootedValue rval(cx());
  ASSERT_TRUE(w->callWithThis(2, args.begin(), &rval));
  EXPECT_EQ(jstest::toUtf8(cx(), rval), "me:5");

  // Strict mode matters: a sloppy function would see the global object in place of a null this.
  auto nullThis = wrap("(function() { 'use strict'; return this === null })");
  ASSERT_TRUE(nullThis->callWithThis(0, nullptr, &rval));
  EXPECT_TRUE(rval.isTrue());
}

TEST_F(Wrapper, AThrowLeavesTheExceptionToTheCaller) {
  auto w = wrap("(function() { throw new Error('from script') })");
  JS::RootedValue rval(cx());
  EXPECT_FALSE(w->callWithThis(0, nullptr, &rval));
  EXPECT_EQ(takeError(), "from script");

  JS::RootedValue notCallable(cx(), JS::Int32Value(3));
  JSFunctionWrapper plain(cx(), nullptr, notCallable);
  EXPECT_FALSE(plain.callWithThis(0, nullptr, &rval));
  EXPECT_NE(takeError(), "");
}

TEST_F(Wrapper, AfterARestartItNeitherCallsNorUnroots) {
  auto w = wrap("(function() { globalThis.called = true })");
  ScriptingCore* core = ScriptingCore::getInstance();
  unsigned generation = core->generation();
  // The fixture's realm belongs to the context about to go away, so it has to be left before the
  // shutdown.
  leaveRealm();
  core->shutdownRuntime();
  core->addRegistrar(jsb_register_host_globals);
  ASSERT_TRUE(core->startRuntime());
  ASSERT_NE(core->generation(), generation);
  {
    JSAutoRealm realm(cx(), global());
    // Counted after the restart, as the baseline that the old wrapper's destruction must not
    // change.
    size_t fresh = wrapperRoots();
    EXPECT_FALSE(w->isLive());
    JS::RootedValue rval(cx());
    EXPECT_FALSE(w->callWithThis(0, nullptr, &rval));
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
    w.reset();  // touches neither the old runtime nor the new registry
    EXPECT_EQ(wrapperRoots(), fresh);
    EXPECT_EQ(evalText("typeof called"), "undefined");
  }
}

}  // namespace
