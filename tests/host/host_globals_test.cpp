// The host's global functions, attributes and explicit roots, on a live runtime.
#include <gtest/gtest.h>

#include <js/Object.h>

#include <map>
#include <string>

#include "host/root_registry.h"
#include "support/game_run.h"
#include "support/js_fixture.h"

namespace {

using jstest::JsTest;

// Objects whose finalizer counts, to see what a GC collects. Objects of a
// class with a finalizer are made tenured and never move here.
int finalized = 0;
// Runs for each Tracked object that a collection frees. The count is shared by the whole process
// and no set-up resets it, so a test that reads it has to set it to zero first.
void trackedFinalize(JS::GCContext*, JSObject*) { ++finalized; }
// The list is positional: the finalizer has to stay in the seventh of the ten places, since each
// place stands for a different hook.
const JSClassOps trackedOps = {nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, trackedFinalize, nullptr, nullptr, nullptr};
// Foreground finalizing keeps the finalizer on the thread that runs the GC, so the plain int needs
// no lock and is up to date once JS_GC returns.
const JSClass trackedClass = {"Tracked", JSCLASS_FOREGROUND_FINALIZE, &trackedOps,
                              nullptr, nullptr, nullptr};

// Native behind the script's makeTracked(). It ignores its arguments, and on a failed allocation
// returns false with the engine's error pending. Nothing but the return slot holds the new object,
// so a script that wants to keep it has to store it.
bool makeTracked(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSObject* obj = JS_NewObject(cx, &trackedClass);
  if (!obj) return false;
  JS::CallArgsFromVp(argc, vp).rval().setObject(*obj);
  return true;
}

class HostGlobals : public JsTest {
 protected:
  // The base set-up comes first because cx() and global() are used right after it. The realm is
  // entered before defining the function, as a new function object belongs to the current realm.
  void SetUp() override {
    JsTest::SetUp();
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    JS_DefineFunction(cx(), g, "makeTracked", makeTracked, 0, 0);
  }
  // JS_GC is a full collection that is finished when it returns, so a test can read the finalizer
  // count on the next line.
  void gc() { JS_GC(cx()); }
};

// Reads each function's property descriptor from script and compares it as one text. For example
// "true false false 1" is a property that is enumerable, read-only and not configurable, whose
// function declares one argument.
TEST_F(HostGlobals, FunctionsHaveTheirAttributesAndLengths) {
  struct Case {
    const char* where;
    const char* name;
    const char* expected;  // enumerable writable configurable length
  } cases[] = {
      {"__jsc__", "garbageCollect", "true false false 0"},
      {"__jsc__", "dumpRoot", "true false false 0"},
      {"__jsc__", "addGCRootObject", "true false false 1"},
      {"__jsc__", "removeGCRootObject", "true false false 1"},
      {"__jsc__", "executeScript", "true false false 1"},
      {"this", "require", "false false false 1"},
      {"this", "log", "false false false 0"},
      {"this", "executeScript", "false false false 1"},
      {"this", "forceGC", "false false false 0"},
      {"this", "__getPlatform", "false false false 0"},
      {"this", "__getOS", "false false false 0"},
      {"this", "__getVersion", "false false false 0"},
      {"this", "__restartVM", "true false false 0"},
      {"this", "__cleanScript", "false false false 1"},
      {"this", "__isObjectValid", "false false false 1"},
  };
  for (const Case& c : cases) {
    // The place is pasted in as an expression and the name as a string. Inside a plain, non-strict
    // function "this" is the global object, and the wrapper keeps d from becoming a global of its
    // own. For a missing function d is undefined, so the script throws instead of giving a text.
    std::string src = std::string("(function(){ var d = Object.getOwnPropertyDescriptor(") +
                      c.where + ", '" + c.name +
                      "'); return [d.enumerable, d.writable, d.configurable, d.value.length]"
                      ".join(' '); })()";
    EXPECT_EQ(evalText(src.c_str()), c.expected) << c.where << "." << c.name;
  }
}

// Calls that succeed are compared by their result, calls that fail by their error message.
// String(...) around a call turns an undefined result into text that can be compared.
TEST_F(HostGlobals, ResultsAndErrors) {
  struct Case {
    const char* src;
    const char* expected;
  } cases[] = {
      {"__getOS()", "Linux"},
      {"__getVersion()", "marrowvale-standin 1.0.0"},  // the stand-in's name, the project's version
      {"typeof __getPlatform()", "number"},
      {"String(require())", "undefined"},
      {"String(executeScript())", "undefined"},
      {"String(log())", "undefined"},
      {"String(log('x', 2))", "undefined"},
      {"String(forceGC(1, 2))", "undefined"},
      {"String(__jsc__.dumpRoot())", "undefined"},
      {"__isObjectValid(5)", "false"},
      {"__isObjectValid({})", "false"},
      {"__isObjectValid(null)", "false"},
      {"String(__cleanScript('never/compiled.js'))", "undefined"},
  };
  for (const Case& c : cases) EXPECT_EQ(evalText(c.src), c.expected) << c.src;

  // Surplus arguments are errors too, even for functions that take none: __getOS(0) fails because
  // of the count, not the value. In the require case the script's own toString throws, and that
  // error has to come through unchanged.
  struct ErrorCase {
    const char* src;
    const char* message;
  } errors[] = {
      {"__getOS(0)", "Invalid number of arguments in __getOS"},
      {"__getPlatform(1)", "Invalid number of arguments in __getPlatform"},
      {"__getVersion(1)", "Invalid number of arguments in __getVersion"},
      {"__isObjectValid()", "Invalid number of arguments: 0. Expecting: 1"},
      {"__isObjectValid(1, 2)", "Invalid number of arguments: 2. Expecting: 1"},
      {"__cleanScript()", "Invalid number of arguments in JSB_cleanScript"},
      {"__cleanScript(null)", "Error js file in clean script"},
      {"__cleanScript(3)", "Error js file in clean script"},
      {"executeScript('x.js', 'dbg')", "Invalid global object: dbg"},
      {"require({ toString: function () { throw new Error('no text'); } })", "no text"},
      {"__jsc__.addGCRootObject({}, {})", "<uncatchable>"},
      {"__jsc__.removeGCRootObject()", "<uncatchable>"},
  };
  for (const ErrorCase& c : errors) EXPECT_EQ(evalError(c.src), c.message) << c.src;
}

// Each check compares the whole buffer, so it also shows that a new message replaces the last one
// instead of being added to it.
TEST_F(HostGlobals, LogKeepsTextInTheHostBufferOnly) {
  evalText("log('hello ' + 42)");
  EXPECT_STREQ(jsb_log_text(), "hello 42");
  evalText("log({ toString: function () { return '%s%n'; } })");
  EXPECT_STREQ(jsb_log_text(), "%s%n") << "script text is never a format";
  // The log is C text: a NUL would end it there, so each is written escaped,
  // as is a line break, which would start a line of the script's own.
  evalText("log('a\\u0000b\\u0000\\u00e9' + String.fromCharCode(0))");
  // The doubled backslashes expect six plain characters for each NUL, while the single one is the
  // letter itself, two bytes in UTF-8. So only the NULs are escaped, including the one at the very
  // end.
  EXPECT_STREQ(jsb_log_text(), "a\\u0000b\\u0000\u00e9\\u0000");
  evalText("log('a\\nb\\r')");
  EXPECT_STREQ(jsb_log_text(), "a\\nb\\r");
  // A text longer than the line keeps its start, escaped, however much is left out.
  evalText("log('\\u00e9'.repeat(10000) + 'x'.repeat(100000))");
  std::string kept;
  for (int i = 0; i < 10000; ++i) kept += "\u00e9";
  // The 10000 accented letters alone take 20000 bytes, so the 16384 kept are 8192 whole letters
  // and none of the x's.
  EXPECT_EQ(jsb_log_text(), (kept + std::string(100000, 'x')).substr(0, 16384));
  // It ends before an escape that does not fit whole: 1 + 2730 * 6 bytes.
  evalText("log('a' + '\\u0000'.repeat(20000))");
  // That makes 16381 bytes. The 3 left of the 16384 cannot hold another six-byte escape, so the
  // text stops there rather than keep part of one.
  std::string escaped = "a";
  for (int i = 0; i < 2730; ++i) escaped += "\\u0000";
  EXPECT_EQ(jsb_log_text(), escaped);
}

// A native's logged error raises its whole text however long: no fixed
// buffer cuts what the script's catch block reads.
TEST_F(HostGlobals, ALoggedReportRaisesItsWholeMessage) {
  const std::string text(3000, 'y');
  JSAutoRealm realm(cx(), global());
  // Capturing has to start before the report, which prints its header line to standard output as
  // well as raising the error.
  testing::internal::CaptureStdout();
  jsb_report_logged(cx(), "here.cpp", 7, "js_native", "%s : %s", "js_native", text.c_str());
  const std::string log = testing::internal::GetCapturedStdout();
  // The function name was passed twice, once for the header and once for the format, so the
  // message starts with it too: 12 characters and then all 3000 y's.
  EXPECT_EQ(pendingMessage(), "js_native : " + text);
  EXPECT_NE(log.find("jsb: ERROR: File here.cpp: Line: 7, Function: js_native\n"),
            std::string::npos)
      << log;
}

TEST_F(HostGlobals, ExplicitRootsKeepObjectsUntilRemoved) {
  JSAutoRealm realm(cx(), global());
  JS::RootedValue v(cx());
  ASSERT_TRUE(eval("var kept = makeTracked(); __jsc__.addGCRootObject(kept);"
                   "__jsc__.addGCRootObject(kept); kept", &v));
  JSObject* kept = &v.toObject();  // tenured and compacting is off: it stays put
  // This handle and then the script variable let go of the object, so that the registry's root is
  // what keeps it alive. If either still held it, the count after the GC would prove nothing.
  v.setUndefined();
  // Counted from here: under GC stress the step below already collects.
  finalized = 0;
  // The script ends in 0 so that its result, stored in v, is not the second tracked object, which
  // has to be garbage by the next GC.
  ASSERT_TRUE(eval("kept = null; makeTracked(); 0", &v));
  EXPECT_EQ(jsb_root_registry()->countNamed("from-js"), 1u) << "adding twice keeps one root";

  gc();
  EXPECT_EQ(finalized, 1) << "only the unrooted object is collected";

  // The script variable is null by now, so the object can no longer be named in script. It is
  // passed from here as a rooted value, and the function is called by its name on __jsc__.
  JS::RootedValue arg(cx(), JS::ObjectValue(*kept));
  JS::RootedObject jsc(cx());
  ASSERT_TRUE(eval("__jsc__", &v));
  jsc = &v.toObject();
  JS::RootedValue ignored(cx());
  ASSERT_TRUE(JS_CallFunctionName(cx(), jsc, "removeGCRootObject", JS::HandleValueArray(arg),
                                  &ignored));
  // This rooted argument would keep the object alive through the next GC, even with the registry's
  // root gone.
  arg.setUndefined();
  EXPECT_EQ(jsb_root_registry()->countNamed("from-js"), 0u);
  gc();
  EXPECT_EQ(finalized, 2);
  // Values that are no roots are ignored either way.
  EXPECT_EQ(evalText("__jsc__.addGCRootObject(5); __jsc__.removeGCRootObject({}); 'ok'"), "ok");
  EXPECT_EQ(jsb_root_registry()->countNamed("from-js"), 0u);
}

// The fuzzer's leak check compares these counts: a removed root leaves
// them, and a name counts by its text, wherever the text is kept.
TEST_F(HostGlobals, RootsAreCountedByName) {
  JS::Heap<JS::Value> slots[4];  // outlive the registry, which empties them
  RootRegistry roots(cx());
  // An array has an address of its own, unlike the literal "kept". Counting by pointer would give
  // two entries of one instead of one entry of two.
  char sameText[] = "kept";
  roots.add(&slots[0], "kept");
  // add() returns the id by which remove() finds the root again. The removed name has to vanish
  // from the map, not stay with a count of zero.
  const uint32_t gone = roots.add(&slots[1], "gone");
  roots.add(&slots[2], sameText);
  roots.add(&slots[3], nullptr);
  roots.remove(gone);
  EXPECT_EQ(roots.countsByName(), (std::map<std::string, size_t>{{"kept", 2}, {"(unnamed)", 1}}));
}

// Registers the host globals again on a global that already has them. An existing cc survives
// whatever its value, even null, and is made only where it is absent, while __jsc__ is replaced
// each time.
TEST_F(HostGlobals, CcIsKeptWhenDefinedAndJscIsMadeAnew) {
  JSAutoRealm realm(cx(), global());
  JS::RootedObject g(cx(), global());
  struct Case {
    const char* setup;
    const char* cc;
  } cases[] = {
      {"cc = null", "null"},
      {"cc = 5", "5"},
      {"cc = { mine: 1 }", "1"},
      {"delete cc", "object"},
  };
  for (const Case& c : cases) {
    evalText(c.setup);
    // Marks the present __jsc__, so that the missing marker afterwards shows that a new object
    // took its place.
    evalText("__jsc__.marker = 1");
    jsb_register_host_globals(cx(), g);
    // Null is tested first, because typeof null is "object" too and reading cc.mine from it would
    // throw.
    EXPECT_EQ(evalText("cc === null ? 'null' : typeof cc === 'number' ? String(cc) : "
                       "cc.mine ? '1' : typeof cc"),
              c.cc)
        << c.setup;
    EXPECT_EQ(evalText("typeof __jsc__.marker"), "undefined");
  }
  evalText("cc = {}");
}

TEST_F(HostGlobals, CachedScriptRunsAgainUntilForgotten) {
  gametest::GameDir dir;
  std::string path = (dir.path() / "counter.js").string();
  // The script counts its own runs in a global that outlives each run: 1 the first time, 2 the
  // second. The later file sets 100 instead, so the number tells which text ran.
  dir.write("counter.js", "var cacheRuns = (typeof cacheRuns === 'number') ? cacheRuns + 1 : 1;");

  std::string req = "require('" + path + "'); cacheRuns";
  EXPECT_EQ(evalText(req.c_str()), "1");
  dir.write("counter.js", "var cacheRuns = 100;");
  EXPECT_EQ(evalText(req.c_str()), "2") << "the cached compile runs, not the changed file";
  // Forgetting the path drops the compiled script, so the same require reads the changed file and
  // gives 100.
  std::string clean = "__cleanScript('" + path + "'); " + req;
  EXPECT_EQ(evalText(clean.c_str()), "100");
}

TEST_F(HostGlobals, ScriptThatCannotBeOpenedIsReportedWithTheAskedNameAndTheReason) {
  gametest::GameDir dir;
  // Written only so that the folder around it exists, for the case that asks for a folder as a
  // script.
  dir.write("folder/inside.js", "");
  const std::string folder = (dir.path() / "folder").string();
  struct Case {
    std::string src;
    std::string report;
  } cases[] = {
      {"require('no/such/file.js')",
       "test.js:1:Error: can't open no/such/file.js: No such file or directory\n"},
      {"executeScript('no/such/other.js')",
       "test.js:1:Error: can't open no/such/other.js: No such file or directory\n"},
      {"\n__jsc__.executeScript('missing.js')",
       "test.js:2:Error: can't open missing.js: No such file or directory\n"},
      {"require('" + folder + "')", "test.js:1:Error: can't open " + folder + ": Is a directory\n"},
  };
  for (const Case& c : cases) {
    // Clears the last case's report, so that a case that reports nothing cannot pass on old text.
    jsb_log_format("%s", "");
    evalError(c.src.c_str());
    EXPECT_EQ(std::string(jsb_log_text()), c.report) << c.src;
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "reported, not left pending: " << c.src;
  }
}

// The system would read "x.js\0.png" up to the NUL, as x.js: such a name
// names no file, and the report shows it whole.
TEST_F(HostGlobals, ScriptNameWithANulByteIsNoFile) {
  gametest::GameDir dir;
  dir.write("x.js", "var nulNameRan = true;");
  const std::string folder = dir.path().string();
  for (const std::string call : {"require", "executeScript"}) {
    jsb_log_format("%s", "");
    // The doubled backslash leaves the escape for the script to read, which turns it into a real
    // NUL inside the name.
    const std::string src = call + "('" + folder + "/x.js\\0.png')";
    evalError(src.c_str());
    EXPECT_EQ(std::string(jsb_log_text()),
              "test.js:1:Error: can't open " + folder + "/x.js\\u0000.png: No such file or directory\n")
        << src;
    EXPECT_EQ(evalText("typeof nulNameRan"), "undefined") << "x.js did not run";
  }
}

TEST_F(HostGlobals, RegistrarsRunInOrderOncePerStartAndDuplicatesTwice) {
  // Registrars are plain function pointers, so the lambdas below cannot capture anything. A static
  // vector is reachable without a capture, but it outlives the test and so is cleared first.
  static std::vector<int> calls;
  calls.clear();
  ScriptingCore* core = ScriptingCore::getInstance();
  core->shutdownRuntime();
  EXPECT_TRUE(core->registrars().empty());
  EXPECT_EQ(core->compiledScriptCount(), 0u);
  // The shutdown emptied the list, so the host globals have to be added again for the last check
  // to find __jsc__.
  core->addRegistrar(jsb_register_host_globals);
  core->addRegistrar([](JSContext*, JS::HandleObject) { calls.push_back(1); });
  core->addRegistrar([](JSContext*, JS::HandleObject) { calls.push_back(2); });
  // Index 0 is the host globals, so index 1 is the lambda that records 1. Added a second time it
  // runs a second time, which gives 1, 2, 1.
  core->addRegistrar(core->registrars()[1]);
  unsigned before = core->generation();
  ASSERT_TRUE(core->startRuntime());
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(core->registrars().front(), &jsb_register_host_globals);
  EXPECT_NE(core->generation(), before);
  EXPECT_EQ(evalText("typeof __jsc__.executeScript"), "function");
}

}  // namespace

#include "kit/namespace.h"

namespace {

TEST_F(HostGlobals, NamespacesAreMadeOnceAndNonObjectsAreSkipped) {
  JSAutoRealm realm(cx(), global());
  JS::RootedObject g(cx(), global());
  JS::RootedObject first(cx()), again(cx());
  getOrCreateObjectProperty(cx(), g, "nsProbe", &first);
  ASSERT_TRUE(first);
  getOrCreateObjectProperty(cx(), g, "nsProbe", &again);
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(evalText("typeof nsProbe + ' ' + Object.keys(nsProbe).length"), "object 0");
  evalText("nsKept = { mine: 1 }; nsNumber = 5; nsNull = null");
  getOrCreateObjectProperty(cx(), g, "nsKept", &again);
  EXPECT_EQ(evalText("nsKept.mine"), "1");
  // The handle still holds nsKept when the loop starts, so a null after the first call shows that
  // it was cleared, not merely left alone. The values themselves stay as they were.
  for (const char* name : {"nsNumber", "nsNull"}) {
    getOrCreateObjectProperty(cx(), g, name, &again);
    EXPECT_FALSE(again) << name;
  }
  EXPECT_EQ(evalText("nsNumber + ' ' + nsNull"), "5 null");
}

}  // namespace

#include "host/proxy.h"

namespace {

struct Doomed : cocos2d::Ref {};

// A bound object's end has to remove both its binding and its named root, even with no script
// engine installed to pass the news on.
TEST_F(HostGlobals, BindingsEndWithTheirObjectBeforeTheHostIsInstalled) {
  ASSERT_EQ(cocos2d::ScriptEngineManager::peekInstance(), nullptr) << "nothing installed here";
  JSAutoRealm realm(cx(), global());
  JS::RootedObject obj(cx(), JS_NewPlainObject(cx()));
  auto* doomed = new Doomed();
  ASSERT_TRUE(jsb_bind_and_root_proxy(doomed, obj, "boot"));
  // A new Ref starts with a count of one, so this release deletes it.
  doomed->release();
  // The script object is still alive, held by obj, so a null here means that the binding itself is
  // gone.
  EXPECT_EQ(jsb_find_proxy_by_object(obj), nullptr);
  EXPECT_EQ(jsb_root_registry()->countNamed("boot"), 0u);
}

}  // namespace
