// A script host whose store is a file of the test's own folder, opened as
// the registrar opens it; the program's own store again afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "FileUtils.h"
#include "LocalStorage.h"
#include "storage/system_functions.h"
#include "support/game_run.h"
#include "support/js_fixture.h"

namespace storagetest {

class OwnStore : public jstest::HostTest<js_system_register> {
 protected:
  void TearDown() override {
    // Back to the program's own store, before this test's folder goes.
    cocos2d::FileUtils::getInstance()->setWritablePath("");
    cocos2d::localStorageFree();
    cocos2d::localStorageInit(cocos2d::FileUtils::getInstance()->getWritablePath() + "jsb.sqlite");
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }

  // The store on this test's file with "k" = "old" in it.
  void useOwnStore() {
    cocos2d::localStorageFree();
    cocos2d::localStorageInit(path);
    ASSERT_EQ(evalText("sys.localStorage.setItem('k', 'old'); sys.localStorage.getItem('k')"),
              "old");
  }

  gametest::GameDir folder;
  const std::string path = (folder.path() / "jsb.sqlite").string();
};

}  // namespace storagetest
