// A test whose host runs every registrar the game adds (app/registrars.h),
// started once per test program: the natives a game's scripts reach.
#pragma once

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

}  // namespace jstest
