// A running host with the core classes and bindings, sys.localStorage, the
// extension classes and the hand-written extension natives, registered in the
// application's order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "auto/core/register_all.h"
#include "auto/extension/register_all.h"
#include "core/registrar.h"
#include "extension/extension_manual.h"
#include "storage/system_functions.h"
#include "support/root_fixture.h"

namespace exttest {

class ExtensionTest
    : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings, js_system_register,
                              js_cocos2dx_extension_registerAll,
                              js_cocos2dx_extension_manual_registerAll> {
 protected:
  void TearDown() override {
    leaveRoot();
    drainPool();
    EXPECT_FALSE(JS_IsExceptionPending(cx())) << "nothing is left pending";
  }
};

}  // namespace exttest
