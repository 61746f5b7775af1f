// A fresh Steam, achievement table and CommonUtils for each test, with the
// switches a test sets, and the trace lines the code under test wrote.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Director.h"
#include "Scheduler.h"
#include "app/CommonUtils.h"
#include "app/SteamAchievements.h"
#include "app/jsb_cu.h"
#include "platform/scoped_env.h"
#include "steam/steam_api.h"
#include "support/js_fixture.h"

namespace cutest {

// Everything f writes to standard error.
inline std::string traced(const std::function<void()>& f) {
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// One frame of the director's scheduler: the Steam pump runs here.
inline void frame() { cocos2d::Director::getInstance()->getScheduler()->update(1.0f / 60); }

inline bool pumpScheduled() {
  CommonUtils* utils = CommonUtils::getInstance();
  return cocos2d::Director::getInstance()->getScheduler()->isScheduled(
      CC_SCHEDULE_SELECTOR(CommonUtils::pumpSteamCallbacks), utils);
}

// Steam on by default; a test changes switches through env_ before the first
// CommonUtils::getInstance.
class SteamFixture {
 protected:
  void startFresh() {
    folder_ = std::filesystem::temp_directory_path() / ("mv_cu_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    env_.set("MARROWVALE_WRITABLE_PATH", folder_.c_str()).set("MARROWVALE_STEAM", "on");
    reset();
  }
  void finish() {
    reset();
    std::filesystem::remove_all(folder_);
  }
  static void reset() {
    CommonUtils::destroyInstanceForTests();
    mv::steam::resetForTests();
    resetAchievementTable();
  }

  std::filesystem::path folder_;
  mvtest::ScopedEnv env_;
};

class CuTest : public jstest::HostTest<js_cu_register>, protected SteamFixture {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    startFresh();
  }
  void TearDown() override { finish(); }

  // Evaluates src and returns what it traced.
  std::string tracedEval(const char* src) {
    return traced([&] {
      JS::RootedValue ignored(cx());
      eval(src, &ignored);
    });
  }
};

}  // namespace cutest
