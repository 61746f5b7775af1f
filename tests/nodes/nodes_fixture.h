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
#include "support/js_fixture.h"

namespace nodetest {

class NodesTest : public jstest::JsTest {
 protected:
  void SetUp() override {
    jstest::host({js_cocos2dx_registerAll});
    JsTest::SetUp();
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(ScriptingCore::getInstance());
    root = new cocos2d::Node();
    root->onEnter();
    expose("root", root);
    // r(v): v rounded to 3 places, -0 as 0, for comparing computed floats.
    evalText("var r = function (v) { return Math.round(v * 1000) / 1000 + 0; };");
  }
  void TearDown() override {
    root->onExit();
    root->cleanup();
    root->release();
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }


  cocos2d::Node* root = nullptr;
};

}  // namespace nodetest
