// Application::run: launch order, bounded frames, background/foreground,
// the purge before returning, and the restart road.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "GLView.h"
#include "Scene.h"
#include "Scheduler.h"
#include "engine_test_util.h"

using namespace cocos2d;
using mvtest::FakeEngine;
using mvtest::ScopedEnv;

namespace {

// Drives Application::run from launch to return and checks the order of lifecycle calls, the
// number of frames that tick, and what is left afterwards. The recording application notes each
// lifecycle call and each tick's delta, while a per-test hook in finishLaunching sets up whatever
// that test needs. Control comes from environment variables read by the run: the fixture bounds it
// to five frames with no background or foreground switch, and a test overrides them with its own
// scoped values before calling run. The Director is shared by the whole process, so the fixture
// resets the engine before and after each test.
class TestApp : public Application {
 public:
  std::vector<std::string> calls;
  std::vector<float> deltas;
  int launches = 0;
  std::function<bool(TestApp&)> onLaunch;

  int ticks() const { return static_cast<int>(deltas.size()); }

  void configureGLContext() override { calls.push_back("configure"); }
  bool finishLaunching() override {
    ++launches;
    calls.push_back("launch");
    // Scheduled before the hook runs, so timers added by the hook come later in the same tick and
    // find the current frame already counted in ticks().
    Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { deltas.push_back(dt); }, this, 0.0f, false, "tick");
    // With no hook set the launch succeeds; calling an empty std::function would throw.
    return onLaunch ? onLaunch(*this) : true;
  }
  void enterBackground() override {
    calls.push_back("background after " + std::to_string(ticks()));
    // Frames go on being counted while the animation is stopped, but they no longer tick the
    // scheduler.
    Director::getInstance()->stopAnimation();
  }
  void enterForeground() override {
    calls.push_back("foreground after " + std::to_string(ticks()));
    Director::getInstance()->startAnimation();
  }
};

// Schedules (after the app's own tick timer) a timer that ends the director
// in the third tick.
bool endOnThirdTick(TestApp& app) {
  // The callback keeps a reference to the app, so the app must outlive the timer.
  Director::getInstance()->getScheduler()->schedule(
      [&app](float) {
        // The tick timer has already pushed its delta, so this holds in the third tick itself, not
        // the fourth.
        if (app.ticks() == 3) Director::getInstance()->end();
      },
      &app, 0.0f, false, "end");
  return true;
}

class RunLoopTest : public ::testing::Test {
 protected:
  // Members are constructed before SetUp and destroyed after TearDown, so both resets happen with
  // the scoped variables in place.
  void SetUp() override { mvtest::resetEngine(); }
  void TearDown() override { mvtest::resetEngine(); }

  ScopedEnv frames{"MARROWVALE_FRAMES", "5"};
  ScopedEnv background{"MARROWVALE_BACKGROUND_AT", std::nullopt};
  ScopedEnv foreground{"MARROWVALE_FOREGROUND_AT", std::nullopt};
};

TEST_F(RunLoopTest, ConfiguresThenLaunchesThenRunsBoundedFrames) {
  TestApp app;
  // Construction alone registers the app as the instance; the restart test depends on this to
  // reach it from the event handler.
  EXPECT_EQ(Application::getInstance(), &app);
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"configure", "launch"}));
  ASSERT_EQ(app.ticks(), 5);
  for (float dt : app.deltas) EXPECT_FLOAT_EQ(dt, 1.0f / 60) << "bounded runs use a fixed step";
  EXPECT_TRUE(Director::getInstance()->isLoopFinished());
  // The tick callback points at this test's local app, so a timer that outlived run() would call
  // into a dead object.
  EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("tick", &app));
}

TEST_F(RunLoopTest, FailedLaunchReturnsOneWithoutFrames) {
  TestApp app;
  app.onLaunch = [](TestApp&) { return false; };
  EXPECT_EQ(app.run(), 1);
  // The tick timer was already scheduled when the hook returned false, so zero ticks shows that no
  // frame ran at all.
  EXPECT_EQ(app.ticks(), 0);
}

TEST_F(RunLoopTest, HostChoosesTheExitCode) {
  TestApp app;
  app.onLaunch = [](TestApp& a) {
    a.setExitCode(3);
    return true;
  };
  EXPECT_EQ(app.run(), 3);
}

TEST_F(RunLoopTest, BackgroundAndForegroundComeBeforeTheirFrames) {
  ScopedEnv bg("MARROWVALE_BACKGROUND_AT", "2");
  ScopedEnv fg("MARROWVALE_FOREGROUND_AT", "4");
  TestApp app;
  EXPECT_EQ(app.run(), 0);
  // Frames 2 and 3 run with the animation stopped: no ticks.
  EXPECT_EQ(app.calls, (std::vector<std::string>{"configure", "launch", "background after 1",
                                                 "foreground after 1"}));
  // Of five frames, 1, 4 and 5 tick. "foreground after 1" also shows the switch precedes frame 4's
  // tick; after it, the count would be 2.
  EXPECT_EQ(app.ticks(), 3);
}

TEST_F(RunLoopTest, DirectorEndStopsTheLoopEarly) {
  // Far above three, so only end() can explain a run of three ticks.
  ScopedEnv many("MARROWVALE_FRAMES", "100");
  TestApp app;
  app.onLaunch = endOnThirdTick;
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.ticks(), 3) << "end() takes effect in the next frame";
}

TEST_F(RunLoopTest, UnboundedRunKeepsTheAnimationInterval) {
  // Without a frame limit nothing but the hook's end timer stops this run; drop it and run() never
  // returns.
  ScopedEnv unbounded("MARROWVALE_FRAMES", std::nullopt);
  TestApp app;
  app.onLaunch = [](TestApp& a) {
    Director::getInstance()->setAnimationInterval(0.01);
    return endOnThirdTick(a);
  };
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(app.run(), 0);
  auto elapsed = std::chrono::steady_clock::now() - start;
  // Three ticking frames and the purge frame, 10 ms apart.
  EXPECT_GE(elapsed, std::chrono::milliseconds(25));
  ASSERT_EQ(app.ticks(), 3);
  EXPECT_EQ(app.deltas[0], 0.0f) << "the first measured frame has no delta";
  EXPECT_GT(app.deltas[1], 0.005f);
  // The interval belongs to the shared Director, so it is put back for the tests that follow.
  Director::getInstance()->setAnimationInterval(1.0 / 60);
}

TEST_F(RunLoopTest, DirectorIsPurgedBeforeRunReturnsWhileTheEngineIsInstalled) {
  TestApp app;
  // Read again after run() returns, so the purge must leave the installed engine alive.
  auto* engine = new FakeEngine();
  bool sceneGone = false;
  // Bare addresses for looking up objects that are destroyed by then; they must not be
  // dereferenced.
  void* scene = nullptr;
  void* view = nullptr;
  app.onLaunch = [&](TestApp&) {
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    auto* glview = GLViewImpl::createWithRect("Test", Rect(0, 0, 100, 100));
    Director::getInstance()->setOpenGLView(glview);
    view = glview;
    struct TrackedScene : Scene {
      bool* gone;
      ~TrackedScene() override { *gone = true; }
    };
    auto* s = new TrackedScene();
    s->gone = &sceneGone;
    // Gives up the creating reference. Otherwise the scene would survive the purge and sceneGone
    // would stay false.
    s->autorelease();
    Director::getInstance()->runWithScene(s);
    scene = s;
    return true;
  };
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(sceneGone);
  EXPECT_TRUE(engine->wasForgotten(scene));
  EXPECT_TRUE(engine->wasForgotten(view)) << "the window closes with the run";
  EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
  EXPECT_EQ(ScriptEngineManager::getInstance()->getScriptEngine(), engine);
}

// The host answers the restart event by launching again, from inside the
// main loop.
TEST_F(RunLoopTest, RestartRaisesEventElevenAndTheHostLaunchesAgain) {
  TestApp app;
  auto* engine = new FakeEngine();
  engine->onEvent = [](ScriptEvent* e) {
    // Calls finishLaunching directly rather than run(), so the second launch happens inside the
    // loop that is already running.
    if (e->type == kRestartGame) Application::getInstance()->finishLaunching();
    return 0;
  };
  app.onLaunch = [engine](TestApp& a) {
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    // Only the first launch asks for a restart; without this guard each relaunch would ask for
    // another until the frames ran out.
    if (a.launches == 1) {
      Director::getInstance()->getScheduler()->schedule(
          [](float) { Director::getInstance()->restart(); }, &a, 0.0f, 0, 0.0f, false, "restart");
    }
    return true;
  };
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.launches, 2);
  EXPECT_EQ(engine->events, std::vector<int>{kRestartGame});
  // Frame 1 ticks and asks for the restart, frame 2 restarts (no tick),
  // frames 3 to 5 tick with the timer of the second launch.
  EXPECT_EQ(app.ticks(), 4);
}

TEST(ApplicationTest, LinuxAnswers) {
  struct App : Application {
    bool finishLaunching() override { return true; }
    void enterBackground() override {}
    void enterForeground() override {}
  } app;
  EXPECT_EQ(app.getTargetPlatform(), Platform::OS_LINUX);
  EXPECT_FALSE(app.openURL("https://example.invalid/"));

  struct Case {
    const char* lcAll;
    const char* lang;
    LanguageType language;
    const char* code;
  };
  // The rows show that LC_ALL beats LANG, that country and encoding suffixes are ignored, and that
  // an unset, "C" or unknown language gives English.
  const Case cases[] = {
      {nullptr, nullptr, LanguageType::ENGLISH, "en"},
      {nullptr, "de_DE.UTF-8", LanguageType::GERMAN, "de"},
      {"fr_FR", "de_DE.UTF-8", LanguageType::FRENCH, "fr"},
      {nullptr, "C", LanguageType::ENGLISH, "en"},
      {nullptr, "pt_BR", LanguageType::PORTUGUESE, "pt"},
      {nullptr, "nb_NO.UTF-8", LanguageType::NORWEGIAN, "nb"},
      {nullptr, "xx_YY", LanguageType::ENGLISH, "en"},
  };
  // POSIX ranks this variable between LC_ALL and LANG, so a value from the surrounding shell could
  // otherwise override a row's LANG.
  ScopedEnv messages("LC_MESSAGES", std::nullopt);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "unset");
    ScopedEnv all("LC_ALL", c.lcAll);
    ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(app.getCurrentLanguage(), c.language);
    EXPECT_STREQ(app.getCurrentLanguageCode(), c.code);
  }
}

}  // namespace
