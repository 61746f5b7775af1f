// Once the end's stop is due, no native returns normally and the host's
// entries run no script: every native the game defines, reached from the
// global wherever a registrar put it (functions, getters, setters and
// constructors), fails with nothing pending, whether or not a script was
// stopped at an interrupt check before.
#include <gtest/gtest.h>
#include <js/Array.h>
#include <js/CallAndConstruct.h>
#include <jsfriendapi.h>

#include <cstring>
#include <string>

#include "FileUtils.h"
#include "fuzz/every_native.h"
#include "host/end_interrupt.h"
#include "support/game_host.h"
#include "support/game_run.h"
#include "support/standard_globals.h"

namespace {

using StoppedNatives = jstest::GameHostTest;

// Clears the end's stop when it goes: the test program goes on after it.
struct StopClearedAfter {
  StopClearedAfter() = default;
  ~StopClearedAfter() {
    mv::gEndDue = false;
    jsb_end_stopped_script = false;
  }
  StopClearedAfter(const StopClearedAfter&) = delete;
  StopClearedAfter& operator=(const StopClearedAfter&) = delete;
};

// The end's stop due, as the watcher makes it when the grace is over, for
// the scope only: no script has met an interrupt check since.
struct Stopped : StopClearedAfter {
  Stopped() { mv::gEndDue = true; }
};

// stopHere(): the end stopping the script that called it, as the interrupt
// callback does (the stop due, false with nothing pending), without a
// signal.
bool stopHere(JSContext*, unsigned, JS::Value*) {
  mv::gEndDue = true;
  return false;
}

// Every function reachable through own properties (values, getters and
// setters) from the global's names that are not standard, with a label; and
// the labels of the fuzzer's natives the walk missed.
constexpr const char* kWalk = R"JS(
(function (standard, listed) {
  var skip = new Set(standard.split('\n'));
  var seen = new Set(), fns = [], labels = [], queue = [];
  function visit(v, label) {
    if (v === null || (typeof v !== 'object' && typeof v !== 'function') || seen.has(v)) return;
    seen.add(v);
    if (typeof v === 'function') { fns.push(v); labels.push(label); }
    queue.push([v, label]);
  }
  function visitProperty(o, key, label) {
    var d = Object.getOwnPropertyDescriptor(o, key);
    if (!d) return;
    if ('value' in d) visit(d.value, label);
    if (d.get) visit(d.get, 'get ' + label);
    if (d.set) visit(d.set, 'set ' + label);
  }
  Object.getOwnPropertyNames(globalThis).forEach(function (name) {
    if (!skip.has(name)) visitProperty(globalThis, name, name);
  });
  while (queue.length) {
    var [o, label] = queue.shift();
    Object.getOwnPropertyNames(o).forEach(function (key) { visitProperty(o, key, label + '.' + key); });
  }
  var missed = listed.labels.filter(function (l, i) { return !seen.has(listed.natives[i]); });
  return { fns: fns, labels: labels, missed: missed.join(' ') };
})
)JS";

TEST_F(StoppedNatives, EveryNativeFailsWithNothingPendingOnceTheEndStoppedAScript) {
  JSContext* c = cx();
  JSAutoRealm realm(c, global());
  std::string standard;
  for (const std::string& name : jstest::standardGlobalNames(c)) standard += name + '\n';
  ASSERT_NE(standard.find("Object"), std::string::npos);

  JS::RootedValue walk(c), listed(c), found(c);
  ASSERT_TRUE(eval(kWalk, &walk));
  ASSERT_TRUE(eval(every_native::kEnumerate, &listed));
  JS::RootedValueArray<2> walkArgs(c);
  walkArgs[0].setString(JS_NewStringCopyN(c, standard.data(), standard.size()));
  walkArgs[1].set(listed);
  ASSERT_TRUE(JS_CallFunctionValue(c, nullptr, walk, walkArgs, &found));
  JS::RootedObject all(c, &found.toObject());
  JS::RootedValue fnsValue(c), labelsValue(c), missed(c);
  ASSERT_TRUE(JS_GetProperty(c, all, "fns", &fnsValue));
  ASSERT_TRUE(JS_GetProperty(c, all, "labels", &labelsValue));
  ASSERT_TRUE(JS_GetProperty(c, all, "missed", &missed));
  EXPECT_EQ(jstest::toUtf8(c, missed), "") << "natives the walk did not reach";
  JS::RootedObject fns(c, &fnsValue.toObject()), labels(c, &labelsValue.toObject());
  uint32_t count = 0;
  ASSERT_TRUE(JS::GetArrayLength(c, fns, &count));

  std::string returned;
  uint32_t natives = 0;
  testing::internal::CaptureStdout();
  for (uint32_t i = 0; i < count; ++i) {
    JS::RootedValue fn(c), label(c), rval(c);
    ASSERT_TRUE(JS_GetElement(c, fns, i, &fn));
    ASSERT_TRUE(JS_GetElement(c, labels, i, &label));
    JS::RootedFunction fun(c, JS_GetObjectFunction(&fn.toObject()));
    // Script functions a registrar made are no natives: what they call is.
    if (!fun || JS_GetFunctionScript(c, fun)) continue;
    ++natives;
    bool ok;
    bool pending;
    {
      Stopped stop;
      ok = JS::Call(c, JS::UndefinedHandleValue, fn, JS::HandleValueArray::empty(), &rval);
      pending = JS_IsExceptionPending(c);
    }
    JS_ClearPendingException(c);
    if (ok || pending) returned += jstest::toUtf8(c, label) + (ok ? " returned\n" : " threw\n");
  }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(returned, "");
  // Each native found the stop due and unserved: each wrote the stop's line.
  EXPECT_EQ(gametest::linesWith(log, "the running script was stopped").size(), natives) << log;
  // cc, ccui, jsb, sys, cu, XMLHttpRequest and the host's globals.
  EXPECT_GT(natives, 3000u);
}

// A conversion the end stopped ends the native there: no later argument is
// converted, no other signature tried, and a hand-written native does not
// take the value for a missing one (a save made with a default format).
TEST_F(StoppedNatives, AConversionTheEndStoppedEndsTheNativeThere) {
  gametest::WorkingDir dir;
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::string writablePath = files->getWritablePath();
  files->setWritablePath(dir.root() + "/");
  {
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    JS_DefineFunction(cx(), g, "stopHere", stopHere, 0, 0);
  }
  EXPECT_EQ(evalText(
      "var seen = [], stopped = {valueOf: stopHere, toString: stopHere};"
      "var noted = {valueOf: function () { seen.push('next argument'); return 1; },"
      "             toString: function () { seen.push('next signature'); return 'u'; }};"
      "var layer = new cc.LayerColor(); layer.retain();"
      "var point = {get x() { seen.push('x read'); return 1; }, y: 2};"
      "Object.defineProperty(point, 'z', {get: stopHere});"
      "var texture = cc.RenderTexture.create(4, 2); texture.retain();"
      "var program = cc.GLProgram.createWithString('void main() {}', 'void main() {}');"
      "var config = {fontSize: stopped,"
      "              get outlineSize() { seen.push('next field'); return 0; }};"
      // a matrix stopped while read, whose affine form has fields too
      "var node = new cc.Node(), matrix = [];"
      "for (var i = 0; i < 16; ++i) matrix.push(0);"
      "Object.defineProperty(matrix, 0, {get: stopHere});"
      "void Object.defineProperty(matrix, 'a', {get: function () {"
      "  seen.push('next signature'); return 1; }});"),
            "undefined");
  struct Case {
    const char* src;
    const char* seen;  // what ran
  };
  const Case cases[] = {
      {"layer.changeWidthAndHeight(stopped, noted); seen.push('went on');", ""},
      // (float, Vec3), then (float, Vec2), which reads no z
      {"cc.MoveBy.create(1, point); seen.push('went on');", "x read"},
      {"texture.saveToFile('shot.png', stopped); seen.push('went on');", ""},
      {"node.setAdditionalTransform(matrix); seen.push('went on');", ""},
      // hand-written natives converting every argument, and a conversion of many fields
      {"cc.Label.createWithTTF(config, 'x', noted); seen.push('went on');", ""},
      {"cc.pAdd({x: stopped, y: 1}, {x: noted, y: 1}); seen.push('went on');", ""},
      {"program.setUniformLocationF32(stopped, noted); seen.push('went on');", ""},
      {"cc.CardinalSplineBy.create(stopped, [{x: 0, y: 0}], noted); seen.push('went on');", ""},
  };
  for (const Case& c : cases) {
    std::string ran;
    {
      StopClearedAfter cleared;
      ran = run(c.src);
    }
    EXPECT_EQ(ran, "<uncatchable>") << c.src;
    EXPECT_EQ(evalText("seen.splice(0).join(' ')"), c.seen) << c.src;
  }
  EXPECT_FALSE(gametest::fs::exists(dir.root() + "/shot.png"));
  evalText("layer.release(); texture.release();");
  files->setWritablePath(writablePath);
}

// The host's entries that run script for the engine, tests and tools run
// none once the end stopped a script, as the engine's calls do.
TEST_F(StoppedNatives, TheHostsEntriesRunNoScriptOnceTheEndStoppedOne) {
  ScriptingCore* core = ScriptingCore::getInstance();
  JSContext* c = cx();
  JSAutoRealm realm(c, global());
  evalText("var ran = []; var owner = {method: function () { ran.push('method'); }};");
  JS::RootedValue owner(c), method(c), ignored(c);
  ASSERT_TRUE(eval("owner", &owner));
  ASSERT_TRUE(eval("owner.method", &method));
  {
    Stopped stop;
    EXPECT_FALSE(core->evalString("ran.push('evalString')", &ignored));
    core->callFunctionValue(owner, method, JS::HandleValueArray::empty(), &ignored);
    EXPECT_FALSE(core->callOwnerMethod(owner, "method", JS::HandleValueArray::empty(), &ignored));
    EXPECT_FALSE(JS_IsExceptionPending(c));
  }
  EXPECT_EQ(evalText("ran.join(' ')"), "");
  // Without the stop, as before it.
  EXPECT_TRUE(core->evalString("ran.push('evalString')", &ignored));
  EXPECT_EQ(evalText("ran.join(' ')"), "evalString");
}

}  // namespace
