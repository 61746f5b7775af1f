// Faults the boundary fuzzer found, kept as tests: each crashed the process
// (a sanitizer report at least) before its fix. And the fuzzer's check of a
// native's result, made over every native once, and the fuzz target's memory
// over a long run.
#include <gtest/gtest.h>
#include <js/Array.h>
#include <js/CallAndConstruct.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "Director.h"
#include "FileUtils.h"
#include "Ref.h"
#include "keeping_rows.h"
#include "fuzz/engine_reset.h"
#include "fuzz/every_native.h"
#include "support/game_host.h"
#include "support/game_run.h"

namespace {

using cocos2d::PoolManager;
using cocos2d::Ref;

// The natives the fuzzer calls: those the game registers.
class FuzzRegressions : public KeepingRowsTest {
 protected:
  template <class Seen>
  uint32_t sweepEveryNative(const char* valuesSource, Seen&& seen);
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

// Scripts after which the fuzz target's reset of the engine left roots of
// objects nothing could reach any more. Each runs twice, each time followed
// by the reset: the second run must leave no more roots than the first
// (which may make what the engine makes once).
TEST_F(FuzzRegressions, RootsComeBackAfterTheEnginesReset) {
  struct Case {
    const char* what;
    const char* script;
  };
  const Case cases[] = {
      {"a timer of a node that never entered a scene",
       "new cc.Node().schedule(function () {}, 1, 2);"},
      {"a node's once-timer and per-frame update",
       "var n = new cc.Node(); n.update = function () {}; n.scheduleUpdate();"
       "n.scheduleOnce(function () {}, 1);"},
      {"a node that ran, removed without its cleanup",
       "var d = cc.Director.getInstance(), s = new cc.Scene(), n = new cc.Node();"
       "s.addChild(n); d.runWithScene(s); d.mainLoop(); n.schedule(function () {});"
       "n.removeFromParent(false);"},
      {"a timer of a bound target on the director's scheduler",
       "cc.Director.getInstance().getScheduler().scheduleCallbackForTarget("
       "    new cc.Sprite(), function () {}, 1, 0, 0, false);"},
      {"a per-frame update on a scheduler the script made",
       "new cc.Scheduler().scheduleUpdateForTarget({update: function () {}}, 0, false);"},
      {"a timer on a scheduler the script made",
       "new cc.Scheduler().scheduleCallbackForTarget({}, function () {}, 1, 0, 0, false);"},
      {"a keyed timer on a scheduler the script made",
       "new cc.Scheduler().schedule(function () {}, {}, 1, 0, 0, false, 'k');"},
      // The reset's own: what waits for a frame must get one.
      {"a request sent with the animation stopped",
       "cc.Director.getInstance().stopAnimation(); var x = new XMLHttpRequest();"
       "x.onload = function () {}; x.open('GET', 'nowhere'); x.send();"},
  };
  engine_reset::EngineReset reset;
  reset.capture();
  reset.run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto runOnce = [&] {
      EXPECT_EQ(evalText(c.script).rfind("<threw", 0), std::string::npos);
      drainPool();
      reset.run();
      return engine_reset::rootsByName();
    };
    const std::map<std::string, size_t> once = runOnce();
    const std::map<std::string, size_t> twice = runOnce();
    EXPECT_EQ(engine_reset::grownRoots(once, twice), "");
  }
}

// A native that succeeds without a result gives undefined: a result slot
// left unset holds the function called, which the script would get.
TEST_F(FuzzRegressions, NativesThatSucceedWithoutAResultGiveUndefined) {
  expectCases({
      {"typeof new cc.Node().onEnter()", "undefined"},
      {"var entered = new cc.Sprite(); entered.onEnter(); typeof entered.onExit()", "undefined"},
      {"typeof new cc.Node().onEnterTransitionDidFinish()", "undefined"},
      {"typeof new cc.Node().onExitTransitionDidStart()", "undefined"},
      {"typeof new cc.Component().onEnter()", "undefined"},
      {"typeof new cc.Component().onExit()", "undefined"},
      {"typeof cc.CallFunc.create(function () {}).initWithFunction(function () {})", "undefined"},
  });
}

// What the sweep below passes: no arguments, then each value repeated for
// every declared parameter (once for none). The engine objects among them
// are kept until release(): the sweep drains the pool after each native.
const char* kSweepValues = R"JS(
(function () {
  var objects = [new cc.Node(), new cc.Sprite(), new cc.Texture2D(),
                 cc.MoveBy.create(1, {x: 1, y: 1})];
  // Node's retain and release serve any engine object.
  var node = cc.Node.prototype;
  objects.forEach(function (o) { node.retain.call(o); });
  return {
    values: [0, 1, 'a', true, function () {}, {x: 0, y: 0, width: 1, height: 1}, [], null]
        .concat(objects),
    release: function () { objects.forEach(function (o) { node.release.call(o); }); }
  };
})()
)JS";

JSObject* objectProperty(JSContext* cx, JS::HandleObject obj, const char* name) {
  JS::RootedValue v(cx);
  return JS_GetProperty(cx, obj, name, &v) && v.isObject() ? &v.toObject() : nullptr;
}

uint32_t lengthOf(JSContext* cx, JS::HandleObject array) {
  uint32_t n = 0;
  return array && JS::GetArrayLength(cx, array, &n) ? n : 0;
}

bool elementIs(JSContext* cx, JS::HandleObject array, uint32_t i) {
  JS::RootedValue v(cx);
  return JS_GetElement(cx, array, i, &v) && JS::ToBoolean(v);
}

// A new object of the class, or its shared one (getInstance) when it makes
// none; undefined when it has neither. A refusing constructor may end the
// call with nothing pending.
void receiverOf(JSContext* cx, JS::HandleValue ctor, JS::MutableHandleValue out) {
  JS::RootedObject made(cx);
  out.setUndefined();
  if (JS::Construct(cx, ctor, JS::HandleValueArray::empty(), &made)) {
    out.setObject(*made);
    return;
  }
  JS_ClearPendingException(cx);
  JS::RootedObject ctorObj(cx, &ctor.toObject());
  JS::RootedValue getInstance(cx), shared(cx);
  if (JS_GetProperty(cx, ctorObj, "getInstance", &getInstance) && getInstance.isObject() &&
      JS::Call(cx, ctor, getInstance, JS::HandleValueArray::empty(), &shared) &&
      shared.isObject()) {
    out.set(shared);
  }
  JS_ClearPendingException(cx);
}

// For each class, the class whose objects its prototype's natives are called
// on: itself, or when it makes no object, the first class below it that does
// (an abstract class's natives run on its subclasses' objects); -1 for none.
std::vector<int> receiverClasses(JSContext* cx, JS::HandleObject classes) {
  uint32_t n = lengthOf(cx, classes);
  JS::RootedValueVector made(cx);
  for (uint32_t k = 0; k < n; ++k) {
    JS::RootedValue ctor(cx), obj(cx);
    (void)JS_GetElement(cx, classes, k, &ctor);
    receiverOf(cx, ctor, &obj);
    if (!made.append(obj)) return {};
  }
  std::vector<int> out(n, -1);
  for (uint32_t k = 0; k < n; ++k) {
    JS::RootedValue ctor(cx);
    (void)JS_GetElement(cx, classes, k, &ctor);
    JS::RootedObject ctorObj(cx, &ctor.toObject());
    for (uint32_t j = 0; j < n && out[k] < 0; ++j) {
      bool below = j == k;
      if (!below && made[j].isObject() && !JS_HasInstance(cx, ctorObj, made[j], &below)) {
        JS_ClearPendingException(cx);
      }
      if (below && made[j].isObject()) out[k] = int(j);
    }
  }
  return out;
}

// One call of the sweep: fn on thisv (or with `new`), the result left in
// rval and what it throws pending.
bool callOnce(JSContext* cx, JS::HandleValue fn, JS::HandleValue thisv, bool construct,
              const JS::HandleValueArray& args, JS::MutableHandleValue rval) {
  bool called;
  if (construct) {
    JS::RootedObject made(cx);
    called = JS::Construct(cx, fn, args, &made);
    rval.setObjectOrNull(made);
  } else {
    called = JS::Call(cx, thisv, fn, args, rval);
  }
  return called;
}

// Every native the fuzzer calls, called deterministically on a fresh object
// of its class with no arguments and then with each of the values repeated
// for every declared parameter (once for none). valuesSource gives {values,
// release}: the values, and what ends the engine objects among them once the
// sweep is over. seen(i, label, called, rval, fn) hears each call of native
// i, what it threw still pending, and returns true when that native needs no
// more calls. The natives' log lines are dropped, the pool drained after each
// native, and the files' search and writable paths put back. Gives the
// number of natives.
template <class Seen>
uint32_t FuzzRegressions::sweepEveryNative(const char* valuesSource, Seen&& seen) {
  gametest::WorkingDir dir;  // natives may write files
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::string writablePath = files->getWritablePath();
  const std::vector<std::string> searchPaths = files->getSearchPaths();
  JSContext* c = cx();
  JSAutoRealm realm(c, global());
  JS::RootedValue found(c), sweep(c);
  if (!eval(every_native::kEnumerate, &found) || !eval(valuesSource, &sweep)) return 0;
  JS::RootedObject all(c, &found.toObject()), sweepObj(c, &sweep.toObject());
  JS::RootedObject values(c, objectProperty(c, sweepObj, "values"));
  JS::RootedObject natives(c, objectProperty(c, all, "natives"));
  JS::RootedObject labels(c, objectProperty(c, all, "labels"));
  JS::RootedObject owners(c, objectProperty(c, all, "owners"));
  JS::RootedObject constructs(c, objectProperty(c, all, "constructs"));
  JS::RootedObject onPrototype(c, objectProperty(c, all, "onPrototype"));
  JS::RootedObject classes(c, objectProperty(c, all, "classes"));
  const uint32_t count = lengthOf(c, natives), valueCount = lengthOf(c, values);

  testing::internal::CaptureStdout();  // the natives' log lines
  const std::vector<int> receivers = receiverClasses(c, classes);
  for (uint32_t i = 0; i < count; ++i) {
    JS::RootedValue fn(c), label(c), owner(c), ctor(c), length(c), value(c), thisv(c), rval(c);
    (void)JS_GetElement(c, natives, i, &fn);
    (void)JS_GetElement(c, labels, i, &label);
    (void)JS_GetElement(c, owners, i, &owner);
    const bool construct = elementIs(c, constructs, i);
    const int receiver = receivers.empty() ? -1 : receivers[owner.toInt32()];
    if (elementIs(c, onPrototype, i) && receiver >= 0) {
      (void)JS_GetElement(c, classes, receiver, &ctor);
    }
    JS::RootedObject fnObj(c, &fn.toObject());
    (void)JS_GetProperty(c, fnObj, "length", &length);
    const int arity = length.isInt32() && length.toInt32() > 0 ? length.toInt32() : 1;
    const std::string name = jstest::toUtf8(c, label);

    bool done = false;
    for (uint32_t v = 0; v <= valueCount && !done; ++v) {
      JS::RootedValueVector args(c);
      if (v > 0) {
        (void)JS_GetElement(c, values, v - 1, &value);
        for (int k = 0; k < arity; ++k) (void)args.append(value);
      }
      thisv.setUndefined();
      if (ctor.isObject()) receiverOf(c, ctor, &thisv);  // a fresh one: natives may end it
      jsb_silent_end_clear();
      const bool called = callOnce(c, fn, thisv, construct, args, &rval);
      done = seen(i, name, called, rval, fn);
      JS_ClearPendingException(c);
    }
    drainPool();
    if (gcStress() && i % 64 == 0) JS_GC(c);
  }
  (void)testing::internal::GetCapturedStdout();
  JS::RootedValue release(c), ignored(c);
  if (JS_GetProperty(c, sweepObj, "release", &release) && release.isObject()) {
    EXPECT_TRUE(JS_CallFunctionValue(c, sweepObj, release, JS::HandleValueArray::empty(), &ignored));
  }
  drainPool();
  files->setSearchPaths(searchPaths);
  files->setWritablePath(writablePath);
  return count;
}

// Every native the fuzzer calls, with no arguments and with each of the
// sweep's values: one that succeeds must give a result of its own, never
// itself.
TEST_F(FuzzRegressions, NoNativeGivesItselfAsItsResult) {
  std::string gaveThemselves;
  uint32_t succeeded = 0, lastSucceeded = UINT32_MAX;
  const uint32_t count = sweepEveryNative(kSweepValues, [&](uint32_t i, const std::string& label, bool called,
                                                            JS::HandleValue rval, JS::HandleValue fn) {
    if (called && lastSucceeded != i) {
      succeeded++;
      lastSucceeded = i;
    }
    const bool itself = called && every_native::returnedItself(rval, fn);
    if (itself) gaveThemselves += label + "\n";
    return itself;
  });
  ASSERT_GT(count, 0u);
  EXPECT_EQ(gaveThemselves, "") << "natives whose result is the function itself";
  // The check says something only of natives that succeed: with these values
  // most do (a shorter list of classes or values would show here).
  EXPECT_GT(succeeded * 4, count * 3) << succeeded << " of " << count << " natives succeeded";
}

// A value holding itself, or nested deeper than a conversion goes, fails a
// native with an error the script can catch, or names the native that ended
// it: a failure with neither ends the calling script without a word. Every
// native, given such a value for every parameter.
TEST_F(FuzzRegressions, ANestedArgumentNeverEndsTheScriptWithoutAWord) {
  const char* nested =
      "(function () {"
      "  var list = [1]; list.push(list); var map = {a: 1}; map.self = map;"
      "  var deep = 1; for (var i = 0; i < 200; i++) deep = [deep];"
      "  var deepMap = {}; for (var i = 0; i < 200; i++) deepMap = {k: deepMap};"
      "  return {values: [list, map, deep, deepMap, [map], {list: list}]};"
      "})()";
  std::string wordless;
  const uint32_t count = sweepEveryNative(nested, [&](uint32_t, const std::string& label, bool called,
                                                      JS::HandleValue, JS::HandleValue) {
    const bool silent = !called && !JS_IsExceptionPending(cx()) && !*jsb_silent_end_native();
    if (silent) wordless += label + "\n";
    return silent;
  });
  ASSERT_GT(count, 0u);
  EXPECT_EQ(wordless, "") << "natives that fail with nothing pending and name themselves nowhere";
}

// The fuzz target's memory holds level over a long run. AddressSanitizer keeps
// every distinct allocation and free stack for the life of the process, so
// the seeds run forty times over must leave about as many stacks as run
// twice; with stacks that differed each time an input ran, the depot grew
// until libFuzzer's memory limit ended the run. Only where the build has
// the fuzz target.
TEST(FuzzTarget, InputsRunAgainAddNoStacks) {
#ifndef MV_FUZZ_TARGET
  GTEST_SKIP() << "this build has no fuzz target";
#else
  gametest::GameDir dir;
  std::vector<std::string> seeds;
  for (const auto& seed : std::filesystem::directory_iterator(MV_SOURCE_DIR "/fuzz/corpus")) {
    seeds.push_back(seed.path().string());
  }
  ASSERT_FALSE(seeds.empty());
  const gametest::EnvList env = {
      {"ASAN_OPTIONS", "atexit=1:print_stats=1:detect_leaks=0"},
      {"MARROWVALE_WRITABLE_PATH", (dir.path() / "writable/").string()},
      {"MARROWVALE_CACHE_PATH", (dir.path() / "cache/").string()},
  };
  // The stacks in the depot after each seed has run `runs` times.
  auto stacksAfter = [&](int runs) -> long {
    std::vector<std::string> args = {"-runs=" + std::to_string(runs), "-detect_leaks=0"};
    args.insert(args.end(), seeds.begin(), seeds.end());
    gametest::RunResult run = gametest::runProgram(MV_FUZZ_TARGET, args, dir.path(), env);
    std::smatch m;
    static const std::regex depot("StackDepot: ([0-9]+) ids");
    if (run.exitCode != 0 || !std::regex_search(run.err, m, depot)) {
      ADD_FAILURE() << "exit " << run.exitCode << "\n" << run.err.substr(0, 4000);
      return -1;
    }
    return std::stol(m[1]);
  };
  stacksAfter(1);  // the first start writes the script engine's cache; the others read it
  const long twice = stacksAfter(2), fortyTimes = stacksAfter(40);
  ASSERT_GT(twice, 0);
  EXPECT_LT(fortyTimes, twice + twice / 4) << "twice: " << twice << ", forty times: " << fortyTimes;
#endif
}

}  // namespace

// No native may make an engine object keep (retain) itself, directly or
// through what it keeps: the cycle would never be freed, nor its script
// objects' roots. Each is refused with one line, the old value kept, and
// every object the script made is freed after the pool drains.
TEST_F(FuzzRegressions, NoObjectIsMadeToKeepItselfAlive) {
  const Row rows[] = {
      {"a toggle as its own sub-item", "var t = new cc.MenuItemToggle(); objs = [t]; t.addSubItem(t);",
       "t.getSelectedItem() === null", "MenuItemToggle::addSubItem"},
      {"a toggle among the sub-items it is given",
       "var t = new cc.MenuItemToggle(), i = new cc.MenuItem(); objs = [t, i]; t.addSubItem(i);"
       "t.setSubItems([new cc.MenuItem(), t]);",
       "t.getSelectedItem() === i", "MenuItemToggle::setSubItems"},
      {"a node as its own user object", "var n = new cc.Node(); objs = [n]; n.setUserObject(n);",
       "true", "Node::setUserObject"},
      {"a child keeping its new parent as user object",
       "var a = new cc.Node(), b = new cc.Node(); objs = [a, b]; a.setUserObject(b); b.addChild(a);",
       "b.getChildrenCount() === 0 && a.getParent() === null", "Node::addChild"},
      {"a clipping node as its own stencil",
       "var c = new cc.ClippingNode(); objs = [c]; c.setStencil(c);", "c.getStencil() === null",
       "ClippingNode::setStencil"},
      {"a clipping node's ancestor as its stencil",
       "var p = new cc.Node(), c = new cc.ClippingNode(); objs = [p, c]; p.addChild(c); c.setStencil(p);",
       "c.getStencil() === null", "ClippingNode::setStencil"},
      {"a progress timer's sprite holding the timer",
       "var s = new cc.Sprite(), t = new cc.ProgressTimer(); objs = [s, t]; s.addChild(t); t.setSprite(s);",
       "t.getSprite() === null", "ProgressTimer::setSprite"},
      {"a render texture's sprite holding it",
       "var s = new cc.Sprite(), r = new cc.RenderTexture(); objs = [s, r]; s.addChild(r); r.setSprite(s);",
       "r.getSprite() !== s", "RenderTexture::setSprite"},
      {"a layer multiplex as its own layer",
       "var m = new cc.LayerMultiplex(); objs = [m]; m.addLayer(m);", "true", "LayerMultiplex::addLayer"},
      {"a layer multiplex's ancestor as its layer",
       "var p = new cc.Layer(), m = new cc.LayerMultiplex(); objs = [p, m]; p.addChild(m); m.addLayer(p);",
       "true", "LayerMultiplex::addLayer"},
      {"a targeted action of a node as its user object",
       "var n = new cc.Node(), a = cc.TargetedAction.create(n, cc.DelayTime.create(1)); objs = [n, a];"
       "n.setUserObject(a);",
       "true", "Node::setUserObject"},
      {"a follow of a node as its user object",
       "var n = new cc.Node(), f = cc.Follow.create(n); objs = [n, f]; n.setUserObject(f);",
       "true", "Node::setUserObject"},
      {"a speed whose new inner action targets the node keeping the speed",
       "var n = new cc.Node(), d = cc.DelayTime.create(1), s = cc.Speed.create(d, 1); objs = [n, s];"
       "n.setUserObject(s); s.setInnerAction(cc.TargetedAction.create(n, cc.DelayTime.create(1)));",
       "s.getInnerAction() === d", "Speed::setInnerAction"},
      {"a button's title label holding the button",
       "var b = new cc.ControlButton(), l = new cc.Node(); objs = [b, l]; l.addChild(b);"
       "b.setTitleLabelForState(l, 1);",
       "b.getTitleLabelForState(1) !== l", "ControlButton::setTitleLabelForState"},
      {"a button's background holding the button",
       "var b = new cc.ControlButton(), s = new ccui.Scale9Sprite(); objs = [b, s]; s.addChild(b);"
       "b.setBackgroundSpriteForState(s, 1);",
       "b.getBackgroundSpriteForState(1) !== s", "ControlButton::setBackgroundSpriteForState"},
      {"a slider's thumb holding the slider",
       "var c = new cc.ControlSlider(), s = new cc.Sprite(); objs = [c, s]; s.addChild(c); c.setThumbSprite(s);",
       "c.getThumbSprite() !== s", "ControlSlider::setThumbSprite"},
      {"a stepper's minus sprite holding the stepper",
       "var c = new cc.ControlStepper(), s = new cc.Sprite(); objs = [c, s]; s.addChild(c); c.setMinusSprite(s);",
       "c.getMinusSprite() !== s", "ControlStepper::setMinusSprite"},
      {"a potentiometer's thumb holding it",
       "var c = new cc.ControlPotentiometer(), s = new cc.Sprite(); objs = [c, s]; s.addChild(c);"
       "c.setThumbSprite(s);",
       "c.getThumbSprite() !== s", "ControlPotentiometer::setThumbSprite"},
      {"a rich text's custom node holding the rich text",
       "var r = new ccui.RichText(), n = new cc.Node(); n.addChild(r);"
       "var e = ccui.RichElementCustomNode.create(0, {r: 255, g: 255, b: 255}, 255, n); objs = [r, n, e];"
       "r.pushBackElement(e);",
       "true", "RichText::pushBackElement"},
      {"a list view's item model holding the list",
       "var l = new ccui.ListView(), w = new ccui.Widget(); objs = [l, w]; w.addChild(l); l.setItemModel(w);",
       "true", "ListView::setItemModel"},
      {"a label given its own letter's sprite as parent",
       "var l = cc.Label.createWithSystemFont('ab', 'Arial', 12), s = l.getLetter(0); objs = [l, s];"
       "s.addChild(l);",
       "l.getParent() === null", "Node::addChild"},
  };
  checkRows(rows);
}

// The forms that make no cycle still keep what they are given.
TEST_F(FuzzRegressions, HoldsThatMakeNoCycleStillKeep) {
  auto [value, log] = runAndLog(
      "var t = new cc.MenuItemToggle(), i = new cc.MenuItem(); t.addSubItem(i);"
      "var a = new cc.Node(), b = new cc.Node(), p = new cc.Node(); a.setUserObject(b); p.addChild(a);"
      "var c = new cc.ClippingNode(), s = new cc.Node(); p.addChild(c); c.setStencil(s);"
      "var m = new cc.LayerMultiplex(), q = new cc.Layer(); m.addLayer(q);"
      "var pt = new cc.ProgressTimer(), ps = new cc.Sprite(); pt.setSprite(ps); ps.addChild(new cc.Node());"
      "var l = cc.Label.createWithSystemFont('ab', 'Arial', 12); l.getLetter(0).addChild(new cc.Node());"
      "a.setUserObject(cc.TargetedAction.create(b, cc.DelayTime.create(1)));"
      "[t.getSelectedItem() === i, p.getChildrenCount(), c.getStencil() === s,"
      " m.getLayerCount ? m.getLayerCount() : 1, pt.getSprite() === ps].join()");
  EXPECT_EQ(value, "true,2,true,1,true");
  EXPECT_EQ(log, "");
}
