// A runtime restart with delegates and listeners alive: the old runtime's
// delegates are unregistered before its context goes, and nothing of it is
// called afterwards, in the host and in the real executable.
#include "EventCustom.h"
#include "events/EventAcceleration.h"
#include "events/EventListenerTouch.h"
#include "input_fixture.h"
#include "support/game_run.h"
#include "support/shutdown_recorder.h"

using namespace cocos2d;

namespace {

using inputtest::InputTest;

TEST_F(InputTest, RestartUnregistersDelegatesAndSilencesTheOldHandlers) {
  evalText(
      "var armed = false;"
      "var old = function () { if (armed) console.log('old runtime heard'); return true; };"
      "var target = { onTouchBegan: old, onTouchEnded: old, onTouchesBegan: old };"
      "cc.registerTargetedDelegate(-1, false, target);"
      "cc.registerStandardDelegate(target);"
      "var l = cc.EventListenerTouchOneByOne.create();"
      "l.onTouchBegan = old; l.onTouchEnded = old;"
      "d.addEventListenerWithFixedPriority(l, 1);"
      "d.addCustomListener('old_event', old);"
      "d.addEventListenerWithFixedPriority(cc.EventListenerAcceleration.create(old), 1);");
  JSObject* delegateObject = objectOf("target");  // only compared, never used
  auto* listener = nativeOf<EventListenerTouchOneByOne>("l");
  ASSERT_NE(listener, nullptr);
  listener->retain();  // as an engine holder that outlives the runtime
  begin({{1, 10, 10}});  // a touch that is down across the restart
  evalText("armed = true");

  // What the delegates' own hook left, while the old context still lived.
  const jstest::LeftAtShutdown& seen = jstest::recordAtShutdown(
      {kDelegateRoot}, [delegateObject] { return JSTouchDelegate::delegateCountOf(delegateObject); });
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  ASSERT_TRUE(seen.ran);
  EXPECT_EQ(seen.registered, 0u) << "delegates";
  EXPECT_EQ(seen.roots, 0u) << "no delegate root outlives its runtime";

  testing::internal::CaptureStdout();
  move({{1, 12, 12}});
  end({{1, 12, 12}});
  tap(2, 10, 10);
  dispatcher->dispatchCustomEvent("old_event");
  EventAcceleration reading(Acceleration{});
  dispatcher->dispatchEvent(&reading);
  listener->onTouchBegan(nullptr, nullptr);  // a surviving closure calls nothing
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("old runtime heard"), std::string::npos) << out;
  listener->release();

  // The new runtime registers delegates of its own.
  evalText("var seen = []; var d = cc.Director.getInstance().getEventDispatcher();"
           "function note(s) { seen.push(s); }"
           "var fresh = { onTouchBegan: function (t) { note('fresh ' + t.getID()); return false; } };"
           "cc.registerTargetedDelegate(-1, false, fresh);");
  tap(3, 10, 10);
  EXPECT_EQ(takeSeen(), "fresh 3");
}

TEST(InputEndToEnd, RestartVMWithDelegatesAndListenersAlive) {
  gametest::GameDir game;
  game.write("main.js",
             "var id = String(Math.random()).slice(2, 10);\n"
             "log('start ' + id);\n"
             "var d = cc.Director.getInstance().getEventDispatcher();\n"
             "var handler = { onTouchBegan: function () { return true; } };\n"
             "cc.registerTargetedDelegate(-1, true, handler);\n"
             "cc.registerStandardDelegate({ onTouchesBegan: function () {} });\n"
             "var l = cc.EventListenerTouchOneByOne.create();\n"
             "l.onTouchBegan = function () { return true; };\n"
             "d.addEventListenerWithFixedPriority(l, 1);\n"
             "d.addCustomListener('x', function () {});\n"
             "var frames = 0;\n"
             "cc.Director.getInstance().getScheduler().scheduleCallbackForTarget({}, function () {\n"
             "  if (++frames === 2) __restartVM();\n"
             "});\n");
  gametest::RunResult r = gametest::runGame(game, {}, 9);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_GE(gametest::linesWith(r.err, "script: start ").size(), 2u) << r.err;
}

}  // namespace
