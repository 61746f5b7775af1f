// A running script host for tests: started once per test program, with the
// host's own registrar plus whatever registrars a test program adds first.
#pragma once

#include <gtest/gtest.h>
#include <js/CharacterEncoding.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>
#include <jsapi.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ScriptSupport.h"
#include "host/scripting_core.h"
#include "AutoreleasePool.h"
#include "host/root_registry.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "host/report.h"

namespace jstest {

// Starts the runtime when it is not running (after adding extra registrars).
inline ScriptingCore* host(std::initializer_list<sc_register_sth> registrars = {}) {
  ScriptingCore* core = ScriptingCore::getInstance();
  if (!core->isRunning()) {
    for (auto r : registrars) core->addRegistrar(r);
    if (!core->startRuntime()) ADD_FAILURE() << "the script runtime did not start";
  }
  return core;
}

// Ends the running runtime and starts one with the host's own registrar
// plus these, in order; false when it did not start.
inline bool restartHost(const std::vector<sc_register_sth>& registrars) {
  ScriptingCore* core = ScriptingCore::getInstance();
  core->shutdownRuntime();
  core->addRegistrar(jsb_register_host_globals);
  for (sc_register_sth r : registrars) core->addRegistrar(r);
  return core->startRuntime();
}

inline std::string toUtf8(JSContext* cx, JS::HandleValue v) {
  JS::RootedString s(cx, JS::ToString(cx, v));
  if (!s) {
    JS_ClearPendingException(cx);
    return "<ToString failed>";
  }
  JS::UniqueChars c = JS_EncodeStringToUTF8(cx, s);
  return c ? std::string(c.get()) : std::string("<encode failed>");
}

class JsTest : public ::testing::Test {
 protected:
  void SetUp() override { host(); }
  ~JsTest() override {
    for (cocos2d::Ref* r : owned_) r->release();
  }

  JSContext* cx() const { return ScriptingCore::getInstance()->getGlobalContext(); }
  JSObject* global() const { return ScriptingCore::getInstance()->getGlobalObject(); }

  // Evaluates src; false (and the exception left pending) when it throws.
  bool evalKeep(const char* src, JS::MutableHandleValue out) {
    JSAutoRealm realm(cx(), global());
    JS::CompileOptions options(cx());
    options.setFileAndLine("test.js", 1);
    JS::SourceText<mozilla::Utf8Unit> text;
    if (!text.init(cx(), src, std::strlen(src), JS::SourceOwnership::Borrowed)) return false;
    bool ok = JS::Evaluate(cx(), options, text, out);
    if (gcStress()) JS_GC(cx());
    return ok;
  }

  // MARROWVALE_GC_STRESS=1: a full collection after every test step.
  static bool gcStress() {
    static const bool on = [] {
      const char* v = std::getenv("MARROWVALE_GC_STRESS");
      return v && std::strcmp(v, "1") == 0;
    }();
    return on;
  }

  // Evaluates src, failing the test when it throws.
  bool eval(const char* src, JS::MutableHandleValue out) {
    bool ok = evalKeep(src, out);
    if (!ok) {
      std::string msg = pendingMessage();
      ADD_FAILURE() << "script threw: " << msg << "\n  in: " << src;
    }
    return ok;
  }

  // The value of an expression as text ("<threw: message>" when it throws).
  std::string evalText(const char* src) {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx());
    if (!evalKeep(src, &v)) return "<threw: " + pendingMessage() + ">";
    return toUtf8(cx(), v);
  }

  // Defines the script function shape(o, n): a property's attributes and
  // length as "EWC<length>" ('-' for each attribute it lacks), or "absent".
  void defineShape() {
    evalText("function shape(o, n) {"
             "  var d = Object.getOwnPropertyDescriptor(o, n);"
             "  if (!d) return 'absent';"
             "  return (d.enumerable ? 'E' : '-') + (d.writable ? 'W' : '-') +"
             "         (d.configurable ? 'C' : '-') + d.value.length;"
             "}");
  }

  // The message of the error src throws; "" when it does not throw, and
  // "<uncatchable>" when it fails with nothing pending.
  std::string evalError(const char* src) {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx());
    if (evalKeep(src, &v)) return "";
    if (!JS_IsExceptionPending(cx())) return "<uncatchable>";
    return pendingMessage();
  }

  // The error src throws and what the engine log printed meanwhile.
  std::pair<std::string, std::string> errorAndLog(const char* src) {
    testing::internal::CaptureStdout();
    std::string error = evalError(src);
    return {error, testing::internal::GetCapturedStdout()};
  }

  // What run(src) gives and what the engine log printed meanwhile.
  std::pair<std::string, std::string> runAndLog(const char* src) {
    testing::internal::CaptureStdout();
    std::string value = run(src);
    return {value, testing::internal::GetCapturedStdout()};
  }

  // The value of src as text, or the message of the error it throws
  // ("<uncatchable>" when it fails with nothing pending).
  std::string run(const char* src) {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx());
    if (evalKeep(src, &v)) return toUtf8(cx(), v);
    if (!JS_IsExceptionPending(cx())) return "<uncatchable>";
    return pendingMessage();
  }

  struct Case {
    const char* src;
    const char* expected;  // value text, or the message of the error thrown
  };
  // Runs each case once.
  void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(run(c.src), c.expected) << c.src;
  }

  // The object an expression evaluates to; null (and a failure when it
  // throws) otherwise.
  JSObject* objectOf(const char* expr) {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx());
    if (!eval(expr, &v) || !v.isObject()) return nullptr;
    return &v.toObject();
  }
  // The native bound to the object of expr, as T.
  template <class T>
  T* nativeOf(const char* expr) {
    JSObject* obj = objectOf(expr);
    return obj ? jsb_native_as<T>(jsb_find_proxy_by_object(obj)) : nullptr;
  }
  // The script object bound to native; null when it has none.
  static JSObject* objectOf(cocos2d::Ref* native) {
    JSProxyEntry* e = jsb_find_proxy_by_native(native);
    return e ? e->obj.get() : nullptr;
  }

  // An engine object the test owns until it ends.
  template <class T, class... A>
  T* make(A&&... a) {
    T* t = new T(std::forward<A>(a)...);
    owned_.push_back(t);
    return t;
  }

  // Stores a value, or native's script object (made on demand), in the global `name`.
  void expose(const char* name, JS::HandleValue value) {
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    EXPECT_TRUE(JS_SetProperty(cx(), g, name, value)) << name;
  }
  template <class T>
  void expose(const char* name, T* native) {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue v(cx(), jsb_script_value_for<T>(cx(), native));
    expose(name, v);
  }

  // Lets go of what only the frame's autorelease pool still holds.
  static void drainPool() { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

  // Allocation churn plus a full collection: every young object moves, and
  // tables keyed by script objects must follow.
  void churnAndCollect() {
    evalText("(function(){ var a = []; for (var i = 0; i < 20000; i++) a.push({i: i}); })()");
    JS_GC(cx());
  }

  // How many roots the registry holds under name.
  static size_t roots(const char* name) {
    RootRegistry* r = jsb_root_registry();
    return r ? r->countNamed(name) : 0;
  }

  // Takes the pending exception: its "message" for error objects, else its text.
  std::string pendingMessage() {
    JSAutoRealm realm(cx(), global());
    JS::RootedValue exc(cx());
    if (!JS_GetPendingException(cx(), &exc)) return "<none>";
    JS_ClearPendingException(cx());
    if (exc.isObject()) {
      JS::RootedObject obj(cx(), &exc.toObject());
      JS::RootedValue msg(cx());
      if (JS_GetProperty(cx(), obj, "message", &msg) && msg.isString()) return toUtf8(cx(), msg);
      JS_ClearPendingException(cx());
    }
    return toUtf8(cx(), exc);
  }

  std::vector<cocos2d::Ref*> owned_;  // released when the test ends
};

// A test whose host starts with these registrars. They count only at the
// first start, so every fixture of a program names the same ones.
template <sc_register_sth... Registrars>
class HostTest : public JsTest {
 protected:
  // Also after a test restarts the runtime.
  static void startHost() { host({Registrars...}); }
  void SetUp() override {
    startHost();
    JsTest::SetUp();
  }
};

}  // namespace jstest

namespace jstest {

// The runtime must end before the process does: the script engine's own
// statics die at exit and a live context then crashes.
class HostEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    cocos2d::ScriptEngineManager::destroyInstance();
    delete ScriptingCore::peekInstance();
  }
};
inline ::testing::Environment* const hostEnvironment =
    ::testing::AddGlobalTestEnvironment(new HostEnvironment);

}  // namespace jstest
