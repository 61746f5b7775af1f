// A running host with the core classes, installed as the engine's script
// engine, and a running root node that children enter when added.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Director.h"
#include "Node.h"
#include "ScriptSupport.h"
#include "auto/core/register_all.h"
#include "host/proxy.h"
#include "host/script_object.h"
#include "support/root_fixture.h"

namespace nodetest {

class NodesTest : public jstest::RootTest<js_cocos2dx_registerAll> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    expose("root", root);
    // r(v): v rounded to 3 places, -0 as 0, for comparing computed floats.
    evalText("var r = function (v) { return Math.round(v * 1000) / 1000 + 0; };");
  }
};

}  // namespace nodetest
