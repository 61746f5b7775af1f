// A host installed as the engine's script engine, with a running root node
// that children added to it enter.
#pragma once

#include <gtest/gtest.h>

#include "Node.h"
#include "ScriptSupport.h"
#include "support/js_fixture.h"

namespace jstest {

template <sc_register_sth... Registrars>
class RootTest : public HostTest<Registrars...> {
 protected:
  void SetUp() override {
    HostTest<Registrars...>::SetUp();
    // Owned by the manager from here on, for the whole program.
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(ScriptingCore::getInstance());
    root = new cocos2d::Node();
    root->onEnter();
  }
  void TearDown() override {
    leaveRoot();
    EXPECT_FALSE(JS_IsExceptionPending(this->cx())) << "nothing is left pending";
  }

  void leaveRoot() {
    root->onExit();
    root->cleanup();
    root->release();
  }

  cocos2d::Node* root = nullptr;  // running: children added to it enter
};

}  // namespace jstest
