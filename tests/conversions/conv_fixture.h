// A running host with the global's realm entered; every test ends with no
// exception pending unless it took the one it expected.
#pragma once

#include <optional>
#include <string>

#include "support/js_fixture.h"

class Conv : public jstest::JsTest {
 protected:
  void SetUp() override {
    JsTest::SetUp();
    realm_.emplace(cx(), global());
  }
  void TearDown() override {
    if (JS_IsExceptionPending(cx())) ADD_FAILURE() << "left pending: " << pendingMessage();
    realm_.reset();
  }

  // Before a test restarts the runtime.
  void leaveRealm() { realm_.reset(); }

  // The value of an expression; the test fails when it throws.
  void value(const char* src, JS::MutableHandleValue out) { eval(src, out); }

  // The pending exception's message, taken; "" when none is pending.
  std::string takeError() { return JS_IsExceptionPending(cx()) ? pendingMessage() : std::string(); }

 private:
  std::optional<JSAutoRealm> realm_;
};
