// A native that fails without a message ends the calling script uncatchably.
// The script still sees nothing (no catch, no finally), but the host names
// the native in one line of the engine's log, at the boundary that started
// the script: a file run, a string run, or an engine-driven call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Director.h"
#include "EventDispatcher.h"
#include "Node.h"
#include "Scheduler.h"
#include "Touch.h"
#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "events/EventTouch.h"
#include "support/game_run.h"
#include "support/root_fixture.h"

namespace {

constexpr char kEnded[] = "the script was ended by";
constexpr char kSilent[] = ", which fails without a message\n";
constexpr char kAfterReport[] = ", which failed for the script error reported above\n";

// Fails with nothing pending and names nobody.
bool endUnnamed(JSContext*, unsigned, JS::Value*) { return false; }

class SilentEnd : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    expose("root", root);
    {
      JSAutoRealm realm(cx(), global());
      JS::RootedObject g(cx(), global());
      JS_DefineFunction(cx(), g, "endUnnamed", endUnnamed, 0, 0);
    }
    // body(f) runs f the way every case's script does: what a catch or a
    // finally would see is noted, as is reaching the end.
    evalText(
        "var seen = []; function note(s) { seen.push(s); }"
        "function body(f) { return function () { note('in');"
        "  try { f(); } catch (e) { note('caught'); } finally { note('finally'); }"
        "  note('after'); return true; }; }"
        "var d = cc.Director.getInstance().getEventDispatcher();"
        "var sched = cc.Director.getInstance().getScheduler();");
  }
  void TearDown() override {
    cocos2d::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    evalText("sched.unscheduleAll(); parseKeyCode = undefined;");
    drainPool();
    RootTest::TearDown();
  }

  std::string takeSeen() {
    std::string s = evalText("seen.join(' ')");
    evalText("seen = []");
    return s;
  }

  // The lines of the engine's log that name a silent native, while f runs.
  static std::string endedLines(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    std::string out = testing::internal::GetCapturedStdout();
    std::string lines;
    for (const std::string& line : gametest::linesWith(out, kEnded)) lines += line + "\n";
    return lines;
  }

  bool evalAs(const char* src, const char* filename) {
    JS::RootedValue ignored(cx());
    return ScriptingCore::getInstance()->evalString(src, &ignored, filename);
  }

  void dispatchTouch() {
    auto* touch = make<cocos2d::Touch>();
    touch->setTouchInfo(1, 10, 10);
    cocos2d::EventTouch event;
    event.setTouches({touch});
    cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
  }
};

TEST_F(SilentEnd, TheBoundaryThatStartedTheScriptNamesTheNative) {
  auto* director = cocos2d::Director::getInstance();
  const std::string newDirector = "js_cocos2dx_noConstructor (new cc.Director)";
  const std::string ttf = "js_cocos2dx_Label_createWithTTF";
  struct Case {
    const char* setup;  // makes the script with body(...); the trigger runs it
    std::function<void()> trigger;
    const char* where;
    std::string native;
    const char* seen;  // what the script noted
  };
  const Case cases[] = {
      // (first: the frame also runs the timers of the cases below)
      {"Promise.resolve().then(body(function () { new cc.Director(); }));",
       [&] { director->mainLoop(); }, "a promise job", newDirector, "in"},
      {"d.addCustomListener('silent', body(function () { cc.Label.createWithTTF(1); }));",
       [&] { director->getEventDispatcher()->dispatchCustomEvent("silent"); }, "a callback", ttf,
       "in"},
      {"var l = cc.EventListenerTouchOneByOne.create();"
       "l.onTouchBegan = body(function () { new cc.Director(); });"
       "d.addEventListenerWithFixedPriority(l, 1);",
       [this] { dispatchTouch(); }, "onTouchBegan", newDirector, "in"},
      {"sched.scheduleCallbackForTarget({}, body(function () { new cc.EventTouch().setTouches(5); }),"
       " 0, 0, 0, false);",
       [&] { director->getScheduler()->update(0.1f); }, "a timer callback",
       "js_cocos2dx_EventTouch_setTouches", "in"},
      {"var owner = { update: body(function () { __jsc__.addGCRootObject(); }) };"
       "sched.scheduleUpdateForTarget(owner, 0, false);",
       [&] { director->getScheduler()->update(0.1f); }, "update", "JSB_core_addGCRootObject", "in"},
      // the script that added the node goes on
      {"var entering = new cc.Node(); entering.onEnter = body(function () { cc.Label.createWithTTF(1); });",
       [this] { evalText("root.addChild(entering); note('added');"); }, "onEnter", ttf, "in added"},
      // "ctor" makes the object whatever its "_ctor" did
      {"var made = Object.create(cc.Node.prototype);"
       "made._ctor = body(function () { cc.Label.createWithTTF(1); });",
       [this] { evalText("cc.Node.prototype.ctor.call(made); note('made');"); }, "_ctor", ttf,
       "in made"},
      // the constructor turns the missing key code into its own error
      {"parseKeyCode = body(function () { new cc.Director(); });",
       [this] {
         EXPECT_EQ(evalError("new cc.EventKeyboard(1, true)"),
                   "js_cocos2dx_EventKeyboard_constructor : Error processing arguments");
       },
       "parseKeyCode", newDirector, "in"},
      {"var level = body(function () { cc.Label.createWithTTF(1); });",
       [this] { EXPECT_FALSE(evalAs("level()", "level.js")); }, "level.js", ttf, "in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    evalText(c.setup);
    EXPECT_EQ(endedLines(c.trigger), std::string(c.where) + ": " + kEnded + " " + c.native +
                                         ", which fails without a message\n");
    EXPECT_EQ(takeSeen(), c.seen) << "no catch, no finally, nothing after";
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }
}

TEST_F(SilentEnd, ARequiredFileIsNamedOnceAndAMissingOneNamesRequire) {
  gametest::GameDir dir;
  const std::string part = (dir.path() / "part.js").string();
  dir.write("part.js", "note('part'); new cc.EventTouch().setTouches({}); note('part after');");
  const std::string run = "require('" + part + "'); note('main after');";
  EXPECT_EQ(endedLines([&] { EXPECT_FALSE(evalAs(run.c_str(), "level.js")); }),
            part + ": " + kEnded + " js_cocos2dx_EventTouch_setTouches, which fails without a "
            "message\n")
      << "the innermost boundary only";
  EXPECT_EQ(takeSeen(), "part");

  // A file that cannot be read, does not compile or throws: require wrote
  // why as a script error, and the line points there.
  dir.write("broken.js", "note('never'); var = ;");
  dir.write("throws.js", "throw new Error('thrown');");
  struct Case {
    std::string file;
    const char* reason;  // in the script error written before the line
  };
  const Case cases[] = {
      {"no/such.js", "can't open no/such.js: No such file or directory"},
      {(dir.path() / "broken.js").string(), "SyntaxError"},
      {(dir.path() / "throws.js").string(), "Error: thrown"},
  };
  for (const Case& c : cases) {
    const std::string src = "require('" + c.file + "')";
    EXPECT_EQ(endedLines([&] { EXPECT_FALSE(evalAs(src.c_str(), "level.js")); }),
              std::string("level.js: ") + kEnded + " JSB_core_executeScript (running " + c.file + ")" +
                  kAfterReport)
        << c.file;
    EXPECT_NE(std::string(jsb_log_text()).find(c.reason), std::string::npos) << jsb_log_text();
  }
  // A path that would break the line shows escaped, as in the script error.
  EXPECT_EQ(endedLines([&] { EXPECT_FALSE(evalAs("require('no/such\\n\\u2028.js')", "level.js")); }),
            std::string("level.js: ") + kEnded + " JSB_core_executeScript (running no/such\\n\\u2028.js)" +
                kAfterReport);
  EXPECT_EQ(takeSeen(), "");

  // Nothing reported: the line says so, as for any silent native.
  EXPECT_EQ(endedLines([&] { EXPECT_FALSE(evalAs("require('')", "level.js")); }),
            std::string("level.js: ") + kEnded + " JSB_core_executeScript (running )" + kSilent);
}

TEST_F(SilentEnd, ThrownErrorsAndUnnamedOrStaleEndsWriteNoLine) {
  evalText("d.addCustomListener('throws', function () { throw new Error('plain'); });");
  EXPECT_EQ(endedLines([] {
              cocos2d::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("throws");
            }),
            "");
  EXPECT_NE(std::string(jsb_log_text()).find("plain"), std::string::npos) << "reported as before";

  // A silent native called from C++ leaves its note; the next run ends by
  // something that names nobody, and must not be blamed on it.
  JSAutoRealm realm(cx(), global());
  JS::RootedValue fn(cx()), ignored(cx());
  ASSERT_TRUE(evalKeep("cc.Label.createWithTTF", &fn));
  EXPECT_FALSE(JS_CallFunctionValue(cx(), nullptr, fn, JS::HandleValueArray::empty(), &ignored));
  EXPECT_EQ(endedLines([&] { EXPECT_FALSE(evalAs("endUnnamed()", "level.js")); }), "");

  // A script that outlives a callback's silent end, then ends unnamed: the
  // callback's line only.
  evalText("d.addCustomListener('inner', function () { new cc.Director(); });");
  EXPECT_EQ(endedLines([&] {
              EXPECT_FALSE(evalAs("d.dispatchEvent(new cc.EventCustom('inner')); endUnnamed();",
                                  "level.js"));
            }),
            std::string("a callback: ") + kEnded +
                " js_cocos2dx_noConstructor (new cc.Director), which fails without a message\n");
}

// main.js and the boot script, run by the real executable.
TEST(SilentEndInGame, TheStartUpScriptsAreNamedByTheirPaths) {
  struct Case {
    const char* boot;
    const char* main;
    const char* part;  // src/part.js, when not null
    std::string lines;
    const char* reason = nullptr;  // a script error the game writes before the lines
  };
  const std::string requireEnded =
      std::string("main.js: ") + kEnded + " JSB_core_executeScript (running src/part.js)" + kAfterReport;
  const Case cases[] = {
      {"try { cc.Label.createWithTTF(1); } finally { log('boot finally'); }",
       "log('main ran'); try { new cc.Director(); } catch (e) { log('main caught'); }", nullptr,
       "script/jsb_boot.js: the script was ended by js_cocos2dx_Label_createWithTTF, which fails "
       "without a message\n"
       "main.js: the script was ended by js_cocos2dx_noConstructor (new cc.Director), which fails "
       "without a message\n"},
      {"", "require('src/part.js'); log('main after');", "__jsc__.removeGCRootObject(1, 2);",
       "src/part.js: the script was ended by JSB_core_removeGCRootObject, which fails without a "
       "message\n"},
      {"", "log('main ran'); throw new Error('plain');", nullptr, ""},
      {"", "require('src/part.js'); log('main after');", nullptr, requireEnded,
       "Error: can't open src/part.js: No such file or directory"},
      {"", "require('src/part.js'); log('main after');", "log('part ran'); var = ;", requireEnded,
       "SyntaxError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    gametest::GameDir game;
    game.write("script/jsb_boot.js", c.boot);
    game.write("main.js", c.main);
    if (c.part) game.write("src/part.js", c.part);
    gametest::RunResult r = gametest::runGame(game);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    std::string lines;
    for (const std::string& line : gametest::linesWith(r.out, kEnded)) lines += line + "\n";
    EXPECT_EQ(lines, c.lines) << r.out;
    if (c.reason) {
      EXPECT_EQ(gametest::linesWith(r.err, c.reason).size(), 1u) << r.err;
    }
    EXPECT_EQ(gametest::linesWith(r.err, "finally").size() + gametest::linesWith(r.err, "caught").size() +
                  gametest::linesWith(r.err, "after").size(),
              0u)
        << r.err;
  }
}

// Every native that fails without a message, as the game registers them,
// each ended in a callback of its own so the game's script goes on.
TEST(SilentEndInGame, EveryNativeThatFailsWithoutAMessageNamesItself) {
  struct Case {
    const char* call;
    std::string native;
    const char* ending = kSilent;
  };
  std::vector<Case> cases = {
      {"cc.Label.createWithTTF(1)", "js_cocos2dx_Label_createWithTTF"},
      {"new cc.EventTouch().setTouches(5)", "js_cocos2dx_EventTouch_setTouches"},
      {"new ccui.LayoutParameter().setMargin('a')", "js_cocos2dx_LayoutParameter_setMargin"},
      {"new XMLHttpRequest().setRequestHeader('X-A')", "js_MinXmlHttpRequest_setRequestHeader"},
      {"new XMLHttpRequest().getResponseHeader()", "js_MinXmlHttpRequest_getResponseHeader"},
      {"new XMLHttpRequest().getResponseHeader(5)", "js_MinXmlHttpRequest_getResponseHeader"},
      {"new XMLHttpRequest().send(5)", "js_MinXmlHttpRequest_send"},
      {"__jsc__.addGCRootObject()", "JSB_core_addGCRootObject"},
      {"__jsc__.removeGCRootObject(1, 2)", "JSB_core_removeGCRootObject"},
      {"require('src/none.js')", "JSB_core_executeScript (running src/none.js)", kAfterReport},
      {"new ccui.Helper()", "js_cocos2dx_ui_noConstructor (new ccui.Helper)"},
      {"new cc.Manifest()", "js_cocos2dx_extension_noConstructor (new cc.Manifest)"},
  };
  const char* refusing[] = {
      "Action", "ActionEase", "ActionInstant", "ActionInterval", "Application", "AsyncTaskPool",
      "AudioEngine", "BaseLight", "ComponentContainer", "Configuration", "Director", "EaseBounce",
      "EaseElastic", "EaseRateAction", "EventListener", "FileUtils", "FiniteTimeAction", "GLView",
      "Grid3DAction", "GridAction", "PlistParser", "SpriteFrameCache", "TiledGrid3DAction",
      "TransitionEaseScene"};
  std::vector<std::string> calls;
  for (const char* name : refusing) calls.push_back(std::string("new cc.") + name + "()");
  for (size_t i = 0; i < std::size(refusing); ++i) {
    cases.push_back({calls[i].c_str(), std::string("js_cocos2dx_noConstructor (new cc.") +
                                           refusing[i] + ")"});
  }

  std::string main =
      "var d = cc.Director.getInstance().getEventDispatcher();\n"
      "function end(i, f) { d.addCustomListener('case' + i, f);"
      " d.dispatchEvent(new cc.EventCustom('case' + i)); }\n";
  std::string expected;
  for (size_t i = 0; i < cases.size(); ++i) {
    main += "end(" + std::to_string(i) + ", function () { " + cases[i].call +
            "; log('not ended: ' + " + std::to_string(i) + "); });\n";
    expected += std::string("a callback: ") + kEnded + " " + cases[i].native + cases[i].ending;
  }
  main += "log('main ran');\n";
  gametest::GameDir game;
  game.write("main.js", main);
  gametest::RunResult r = gametest::runGame(game);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  std::string lines;
  for (const std::string& line : gametest::linesWith(r.out, kEnded)) lines += line + "\n";
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(gametest::linesWith(r.err, "not ended").empty()) << r.err;
  EXPECT_EQ(gametest::linesWith(r.err, "script: main ran").size(), 1u) << r.err;
}

}  // namespace
