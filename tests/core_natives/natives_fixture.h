// A host with the core classes and the hand-written core bindings, installed
// as the engine's script engine (destroyed objects lose their bindings), and
// a scratch folder for files the natives read.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "support/root_fixture.h"

namespace nativestest {

class Natives : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    char pattern[] = "/tmp/mv-natives-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    JSAutoRealm realm(cx(), global());
    JS::RootedValue path(cx(), JS::StringValue(JS_NewStringCopyZ(cx(), root.c_str())));
    expose("root", path);
  }
  void TearDown() override {
    drainPool();
    RootTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // Writes bytes to root/name.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(root + "/" + name, std::ios::binary) << bytes;
  }

  // What src logs through the engine's log while it runs.
  std::string logOf(const char* src) {
    testing::internal::CaptureStdout();
    run(src);
    return testing::internal::GetCapturedStdout();
  }

  std::string root;
};

}  // namespace nativestest
