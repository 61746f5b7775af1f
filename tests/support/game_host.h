// A test whose host runs every registrar the game adds (app/registrars.h),
// started once per test program: the natives a game's scripts reach.
#pragma once

#include "ScriptSupport.h"
#include "app/registrars.h"
#include "support/js_fixture.h"

namespace jstest {

class GameHostTest : public JsTest {
 protected:
  void SetUp() override {
    ScriptingCore* core = ScriptingCore::getInstance();
    if (!core->isRunning()) {
      for (sc_register_sth registrar : mv_app_registrars()) core->addRegistrar(registrar);
      core->startRuntime();
    }
    JsTest::SetUp();
  }
};

// The same, for a suite of a program that starts with its own registrars
// (own): the game's for the suite, lifecycle events reaching the host, and
// the program's own again for the suites after it.
template <sc_register_sth... own>
class GameRegistrarsSuite : public JsTest {
 protected:
  static void SetUpTestSuite() {
    EXPECT_TRUE(restartHost(mv_app_registrars()));
    // Owned by the manager from here on.
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(ScriptingCore::getInstance());
  }
  static void TearDownTestSuite() { EXPECT_TRUE(restartHost({own...})); }
};

}  // namespace jstest
