// Callback-taking natives and their closures, on a small probe class.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/root_registry.h"
#include "kit/call_script.h"
#include "kit/class_rows.h"
#include "kit/param_names.h"
#include "support/js_fixture.h"

namespace probe {

// An engine object that keeps a callable and calls it when asked.
struct Keeper : cocos2d::Ref {
  void setHandler(const std::function<bool(int, cocos2d::Ref*)>& handler) { _handler = handler; }
  bool hasHandler() const { return static_cast<bool>(_handler); }
  // The engine never invokes an empty callable.
  bool fire(int n) { return _handler ? _handler(n, this) : false; }
  void setLimit(int limit) { _limit = limit; }
  std::function<bool(int, cocos2d::Ref*)> _handler;
  int _limit = 0;
};

}  // namespace probe

// The probe's parameter names, as the build reads the engine's.
JSB_PARAM_NAMES(&probe::Keeper::setHandler, "handler");
JSB_PARAM_NAMES(&probe::Keeper::fire, "n");
JSB_PARAM_NAMES(&probe::Keeper::setLimit, "limit");

jsb::ProtoSlot& js_probe_none_prototype = js_cocos2dx_none_prototype;
JSB_CLASS_T(js_probe_, "Keeper", probe::Keeper, Keeper, none, generated)
JSB_METHOD_T(js_probe_, probe::Keeper, Keeper, "setHandler", setHandler);
JSB_METHOD_T(js_probe_, probe::Keeper, Keeper, "hasHandler", hasHandler);
JSB_METHOD_T(js_probe_, probe::Keeper, Keeper, "fire", fire);
// One signature reporting as several do.
JSB_OVERLOAD_T(js_probe_, probe::Keeper, Keeper, "setLimit", setLimit, jsb::sig<void(int)>);

#include "auto/core/register_all.h"

// The probe class beside the core classes; every fixture of this program
// starts the same runtime.
void registerKitProbe(JSContext* cx, JS::HandleObject global) {
  js_probe_Keeper_register(cx, global);
}

namespace {

class Callbacks : public jstest::HostTest<js_cocos2dx_registerAll, registerKitProbe> {};

TEST_F(Callbacks, AFunctionBecomesAClosureCalledWithConvertedArguments) {
  EXPECT_EQ(evalText("var k = new Keeper(), got = [];"
                     "k.setHandler(function (n, who) { got.push(n, who === k, this === k); return n > 1; });"
                     "[k.fire(1), k.fire(2), got.join()].join(' ')"),
            "false true 1,true,true,2,true,true");
}

TEST_F(Callbacks, NonFunctionsGiveAnEmptyCallableAndNoError) {
  for (const char* value : {"undefined", "null", "{}", "5", "'f'"}) {
    std::string src = std::string("var e = new Keeper(); e.setHandler(function () { return true; });"
                                  "e.setHandler(") + value + "); [e.hasHandler(), e.fire(3)].join()";
    EXPECT_EQ(evalText(src.c_str()), "false,false") << value;
  }
}

TEST_F(Callbacks, AThrowingCallbackIsReportedAndClearedForTheEngine) {
  EXPECT_EQ(evalText("var t = new Keeper(); t.setHandler(function () { throw new Error('cb'); });"
                     "String(t.fire(1))"),
            "false");
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  EXPECT_NE(std::string(jsb_log_text()).find("Error: cb"), std::string::npos) << jsb_log_text();
}

TEST_F(Callbacks, TheWrapperIsRootedWhileTheEngineKeepsTheCallable) {
  size_t before = jsb_root_registry()->countNamed("JSFunctionWrapper");
  evalText("var r = new Keeper(); r.setHandler(function () { return true; })");
  EXPECT_GT(jsb_root_registry()->countNamed("JSFunctionWrapper"), before);
  evalText("r.setHandler(null)");
  EXPECT_EQ(jsb_root_registry()->countNamed("JSFunctionWrapper"), before);
}

// The list is bound while it is gathered (each binding may collect), arrives
// as one array in list order, null where there is no native, and every
// binding made for it ends with the call.
TEST_F(Callbacks, ATemporaryListArrivesWholeAndEndsWithTheCall) {
  constexpr int kCount = 3000;
  std::vector<probe::Keeper*> list;
  for (int i = 0; i < kCount; ++i) {
    probe::Keeper* k = make<probe::Keeper>();
    k->setHandler([i](int n, cocos2d::Ref*) { return n == i; });
    list.push_back(k);
  }
  list.push_back(nullptr);
  JS::RootedValue owner(cx());
  eval("({take: function (keepers) {"
       "  this.got = keepers.length + ' ' + (keepers[keepers.length - 1] === null) + ' ' +"
       "    keepers.slice(0, -1).every(function (k, i) {"
       "      return k instanceof Keeper && k.fire(i) && !k.fire(i + 1) })"
       "}})",
       &owner);
  JS::RootedObject ownerObj(cx(), &owner.toObject());
  ASSERT_TRUE(jsb::callScript(ownerObj, "take", jsb::temporary(list)));
  expose("owner", owner);
  EXPECT_EQ(evalText("owner.got"), "3001 true true");
  list.pop_back();
  for (probe::Keeper* k : list) ASSERT_EQ(jsb_find_proxy_by_native(k), nullptr);
}

// A typed call gives the result through its conversion, or nothing: when the
// method is missing or throws, or when the result does not convert. A
// conversion that throws is reported and cleared like the call.
TEST_F(Callbacks, TypedResultsConvertOrAreEmpty) {
  JS::RootedValue v(cx());
  eval("({ seven: () => 7, text: () => '12', plain: () => ({}), thrown: () => { throw new Error('call'); },"
       "  sly: () => ({ valueOf() { throw new Error('valueOf'); } }), notAFunction: 5 })",
       &v);
  jsb::HeldObject owner;
  ASSERT_TRUE(owner.root(&v.toObject(), "typed owner"));
  struct Case {
    const char* method;
    std::optional<int> result;
    const char* report;  // in the log after the call, "" for none
  } cases[] = {
      {"seven", 7, ""},           {"text", 12, ""},
      {"plain", std::nullopt, ""}, {"missing", std::nullopt, ""},
      {"thrown", std::nullopt, "Error: call"}, {"sly", std::nullopt, "Error: valueOf"},
      {"notAFunction", std::nullopt, "is not a function"},
  };
  for (const Case& c : cases) {
    jsb_log_free();
    EXPECT_EQ(jsb::callScript<int>(owner, c.method), c.result) << c.method;
    if (*c.report) {
      EXPECT_NE(std::string(jsb_log_text()).find(c.report), std::string::npos) << c.method << jsb_log_text();
    } else {
      EXPECT_STREQ(jsb_log_text(), "") << c.method;
    }
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << c.method;
  }
  // Untyped: whether the call completed.
  EXPECT_TRUE(jsb::callScript(owner, "plain"));
  EXPECT_FALSE(jsb::callScript(owner, "missing"));
}

// Held this and function are read for the call; a function held in no
// running runtime is not called. A place names where a failure that no
// script frame locates happened.
TEST_F(Callbacks, FunctionsCalledThroughHeldValuesAndNamedPlaces) {
  JS::RootedValue self(cx()), fn(cx());
  eval("({ tag: 'me' })", &self);
  eval("(function (a) { return this.tag + ':' + a; })", &fn);
  jsb::HeldObject heldThis;
  jsb::HeldValue heldFn;
  ASSERT_TRUE(heldThis.root(&self.toObject(), "typed this"));
  ASSERT_TRUE(heldFn.root(fn, "typed fn"));
  self.setUndefined();
  fn.setUndefined();
  churnAndCollect();
  EXPECT_EQ(jsb::callFunction<std::string>(heldThis, heldFn, 3), std::optional<std::string>("me:3"));
  jsb::HeldValue never;
  EXPECT_FALSE(jsb::callFunction(heldThis, never));

  jsb::HeldValue five;
  ASSERT_TRUE(five.root(JS::Int32Value(5), "typed five"));
  struct Case {
    jsb::Where where;
    const char* report;
  } cases[] = {
      {jsb::aCallbackOf("the loader"), "the loader: TypeError: 5 is not a function\n"},
      {jsb::aCallback, "<no filename=\"filename\">:0:TypeError: 5 is not a function\n"},
  };
  for (const Case& c : cases) {
    jsb_log_free();
    EXPECT_FALSE(jsb::callFunction(c.where, nullptr, five));
    EXPECT_STREQ(jsb_log_text(), c.report);
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }
  // A script frame locates its own throw, place or not.
  eval("(function () { throw new Error('located'); })", &fn);
  jsb_log_free();
  EXPECT_FALSE(jsb::callFunction(jsb::aCallbackOf("the loader"), nullptr, fn));
  EXPECT_EQ(std::string(jsb_log_text()).rfind("the loader", 0), std::string::npos) << jsb_log_text();
  EXPECT_NE(std::string(jsb_log_text()).find("Error: located"), std::string::npos) << jsb_log_text();
}

}  // namespace
