// The hand-written core registrar's definitions, references and diagnostics.
#include "timers_fixture.h"

namespace {

using timerstest::TimersTest;

// A dash stands for an attribute that is off. EW-0 is enumerable and writable but not configurable
// with length 0, and ---1 has all three off with length 1.
struct Definition {
  const char* target;
  const char* name;
  const char* shape;  // enumerable, writable, configurable, then the length
};

TEST_F(TimersTest, DefinitionsCarryTheirAttributesAndLengths) {
  // Must come before the loop, whose expressions call the script function shape.
  defineShape();
  const Definition rows[] = {
      {"cc.Node.prototype", "retain", "EW-0"},
      {"cc.Node.prototype", "onEnter", "EW-0"},
      {"cc.Node.prototype", "schedule", "EW-1"},
      {"cc.Node.prototype", "scheduleUpdateWithPriority", "EW-1"},
      {"cc.Node.prototype", "pause", "EW-0"},
      {"cc.Component.prototype", "onExit", "EW-0"},
      {"cc.Scheduler.prototype", "schedule", "EW-2"},
      {"cc.Scheduler.prototype", "unscheduleCallbackForTarget", "EW-2"},
      {"cc.Scheduler.prototype", "unscheduleAllCallbacks", "EW-1"},
      {"cc.Scheduler.prototype", "isTargetPaused", "EW-1"},
      {"cc.SpriteFrame.prototype", "release", "EW-0"},
      {"this", "garbageCollect", "---1"},
      {"console", "log", "---1"},
  };
  for (const Definition& d : rows) {
    // The target goes in unquoted, to be evaluated as an expression, and the name goes in as a
    // string: shape(cc.Node.prototype, 'retain').
    std::string expr = std::string("shape(") + d.target + ", '" + d.name + "')";
    EXPECT_EQ(evalText(expr.c_str()), d.shape) << expr;
  }
  // Nine prototypes carry retain and release; the classes below inherit them.
  EXPECT_EQ(evalText("['Node', 'EventListener', 'Touch', 'GLProgram', 'Scheduler',"
                     " 'ActionManager', 'Action', 'Animation', 'SpriteFrame'].filter(function (c) {"
                     "  return cc[c].prototype.hasOwnProperty('retain') &&"
                     "         cc[c].prototype.hasOwnProperty('release'); }).length"),
            "9");
  // False needs both halves to fail: Sprite has no retain of its own, and the one it sees is the
  // very function on Node's prototype.
  EXPECT_EQ(evalText("cc.Sprite.prototype.hasOwnProperty('retain') ||"
                     " cc.Sprite.prototype.retain !== cc.Node.prototype.retain"),
            "false");
  EXPECT_EQ(evalText("[cc.math, console].every(function (o) {"
                     "  return Object.getPrototypeOf(o) === Object.prototype; })"),
            "true");
}

// A number and a string sit where the registrar expects objects. It must leave both values as they
// are, report each one, and still go on to define garbageCollect.
TEST_F(TimersTest, NamespacesHoldingOtherValuesAreSkipped) {
  // The direct engine calls below need a current realm, and the fake global is an ordinary object
  // created in this one.
  JSAutoRealm realm(cx(), global());
  JS::RootedValue fake(cx());
  ASSERT_TRUE(eval("var fake = { cc: 7, console: 'text' }; fake", &fake));
  JS::RootedObject fakeGlobal(cx(), &fake.toObject());
  testing::internal::CaptureStdout();
  registerSpecificsBindings(cx(), fakeGlobal);
  std::string out = testing::internal::GetCapturedStdout();
  // An exception left pending by the registration would otherwise leak into the next evaluation.
  JS_ClearPendingException(cx());
  EXPECT_EQ(evalText("fake.cc + ' ' + fake.console + ' ' + typeof fake.garbageCollect"),
            "7 text function");
  EXPECT_NE(out.find("jsb: cc is not an object"), std::string::npos) << out;
  EXPECT_NE(out.find("jsb: console is not an object"), std::string::npos) << out;
}

// A property that is not configurable cannot change its attributes, but while it is writable its
// value can still be replaced. So garbageCollect becomes the function and stays enumerable, unlike
// the freshly defined one, whose shape is ---1.
TEST_F(TimersTest, PermanentFunctionsAlreadyThereAreReplaced) {
  JSAutoRealm realm(cx(), global());
  JS::RootedValue fake(cx());
  ASSERT_TRUE(eval("var fake = { cc: {} };"
                   "Object.defineProperty(fake, 'garbageCollect',"
                   "  { value: 'old', enumerable: true, writable: true, configurable: false });"
                   "fake",
                   &fake));
  JS::RootedObject fakeGlobal(cx(), &fake.toObject());
  registerSpecificsBindings(cx(), fakeGlobal);
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  EXPECT_EQ(evalText("typeof fake.garbageCollect + ' ' +"
                     " fake.propertyIsEnumerable('garbageCollect')"),
            "function true");
}

TEST_F(TimersTest, ConsoleLogWritesOneLineOfScriptText) {
  struct Case {
    const char* call;
    const char* error;
    const char* line;  // what the engine log shows; null for nothing
  };
  const Case cases[] = {
      {"console.log('50% done %s %n')", "", "50% done %s %n\n"},
      {"console.log(42.5)", "", "42.5\n"},
      // a NUL is escaped as log escapes it, never the end of the line's text
      {"console.log('a\\u0000b\\u00e9')", "", "a\\u0000b\xc3\xa9\n"},
      {"console.log('a', 'b')", "js_console_log : wrong number of arguments", nullptr},
      {"console.log()", "js_console_log : wrong number of arguments", nullptr},
      {"console.log({})", "js_console_log : Error processing arguments",
       "Function: js_console_log\njs_console_log : Error processing arguments\n"},
      {"console.log(true)", "js_console_log : Error processing arguments", nullptr},
  };
  for (const Case& c : cases) {
    // Capture spans the evaluation alone, so the output belongs to this row's call.
    testing::internal::CaptureStdout();
    std::string error = evalError(c.call);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, c.error) << c.call;
    if (c.line) {
      // A substring search, because the log may print other text around the expected line.
      EXPECT_NE(out.find(c.line), std::string::npos) << c.call << "\n" << out;
    } else if (!*c.error) {
      EXPECT_EQ(out, "") << c.call;
    }
  }
}

// The declared length of 1 is no limit: extra arguments of other types are accepted without an
// error.
TEST_F(TimersTest, GarbageCollectTakesAnyArguments) {
  EXPECT_EQ(evalText("garbageCollect(1, 'two', {})"), "undefined");
}

// The created node's first reference belongs to the autorelease pool. retain raises the count to
// 2, the drain takes it to 1, and release ends it at 0. The script variable still holds its object
// afterwards, but that object no longer counts as valid.
TEST_F(TimersTest, RetainKeepsAnAutoreleasedNodeUntilRelease) {
  evalText("var kept = cc.Node.create(); kept.retain();");
  cocos2d::Director::getInstance()->mainLoop();  // drains the frame's pool
  EXPECT_EQ(evalText("__isObjectValid(kept)"), "true");
  evalText("kept.release()");
  EXPECT_EQ(evalText("__isObjectValid(kept)"), "false") << "the last release ends the binding";
}

}  // namespace
