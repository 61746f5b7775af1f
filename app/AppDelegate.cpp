#include "app/AppDelegate.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "GLViewImpl.h"
#include "Geometry.h"
#include "Log.h"
#include "ScriptSupport.h"
#include "SimpleAudioEngine.h"
#include "ZipUtils.h"
#include "app/registrars.h"
#include "host/scripting_core.h"
#include "mv_env.h"
#include "os/mv_os.h"
#include "shown.h"

#ifndef MV_TEXTURE_KEY_0
#define MV_TEXTURE_KEY_0 0u
#endif
#ifndef MV_TEXTURE_KEY_1
#define MV_TEXTURE_KEY_1 0u
#endif
#ifndef MV_TEXTURE_KEY_2
#define MV_TEXTURE_KEY_2 0u
#endif
#ifndef MV_TEXTURE_KEY_3
#define MV_TEXTURE_KEY_3 0u
#endif

using namespace cocos2d;
using CocosDenshion::SimpleAudioEngine;

namespace {

constexpr const char* kTitle = "Marrowvale";
constexpr double kSideFactor = 0.9;
constexpr const char* kCursorFile = "cursor.cur";
constexpr double kAnimationInterval = 1.0 / 60;

// A launch that cannot go on ends the process with a non-zero code.
bool stopLaunch(const char* why) {
  log("Marrowvale: %s", why);
  if (auto* app = Application::getInstance()) app->setExitCode(1);
  Director::getInstance()->end();
  return false;
}

bool openWindow(Director* director) {
  // Float first, as the screen metric is handed over; the side keeps its fraction.
  float height = static_cast<float>(mv::os::screenHeight());
  float side = static_cast<float>(static_cast<double>(height) * kSideFactor);
  GLView* view = GLViewImpl::createWithRect(kTitle, Rect(0, 0, side, side), 1.0f);
  if (!view) return false;
  // A missing cursor file leaves the window's cursor as it was.
  if (void* cursor = mv::os::loadCursorFromFile(kCursorFile)) {
    mv::os::setWindowClassCursor(view->getWindowHandle(), cursor);
  }
  mv::os::showCursor(true);
  director->setOpenGLView(view);
  return true;
}

// MARROWVALE_TRACE_RSS=1: the resident memory at every launch and restart,
// so a soak test can see what the runtimes before left behind. Free pages
// the allocator still holds go back first: they are not what was kept.
void traceResidentMemory() {
  static const bool on = mv::env("MARROWVALE_TRACE_RSS") == "1";
  if (!on) return;
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) {
      mv::writeShownLine(stderr, "trace: ", "rss-kb " + std::to_string(std::atoll(line.c_str() + 6)),
                         mv::kTraceLength);
      return;
    }
  }
}

// What of a background's pause is still as it left it. A sound of an audio
// engine made since (end()) is new to the count, so it is never taken for one.
AppDelegate::BackgroundPause untouchedSincePause(const SimpleAudioEngine& audio,
                                                 const AppDelegate::BackgroundPause& paused) {
  auto untouched = [&](unsigned long long changedAt) {
    return changedAt != 0 && changedAt <= paused.pausedAt;
  };
  AppDelegate::BackgroundPause still;
  still.music = paused.music && untouched(audio.musicChangedAt());
  for (unsigned int id : paused.effects) {
    if (untouched(audio.effectChangedAt(id))) still.effects.push_back(id);
  }
  still.pausedAt = paused.pausedAt;
  return still;
}

}  // namespace

AppDelegate::~AppDelegate() {
  ScriptEngineManager::destroyInstance();
  // A host that never became the engine's script engine is ended here.
  delete ScriptingCore::peekInstance();
}

void AppDelegate::configureGLContext() {
  GLContextAttrs attrs = {8, 8, 8, 8, 24, 8};
  GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::finishLaunching() {
  traceResidentMemory();
  ZipUtils::setPvrEncryptionKeyPart(0, MV_TEXTURE_KEY_0);
  ZipUtils::setPvrEncryptionKeyPart(1, MV_TEXTURE_KEY_1);
  ZipUtils::setPvrEncryptionKeyPart(2, MV_TEXTURE_KEY_2);
  ZipUtils::setPvrEncryptionKeyPart(3, MV_TEXTURE_KEY_3);

  Director* director = Director::getInstance();
  if (!director->getOpenGLView() && !openWindow(director)) {
    return stopLaunch("the game window could not be made");
  }
  director->setAnimationInterval(kAnimationInterval);

  ScriptingCore* core = ScriptingCore::getInstance();
  for (sc_register_sth registrar : mv_app_registrars()) core->addRegistrar(registrar);
  if (!core->startRuntime()) return stopLaunch("the script runtime could not be started");

  core->runScriptFile("script/jsb_boot.js");
  ScriptEngineManager::getInstance()->setScriptEngine(ScriptingCore::getInstance());
  core->runScriptFile("main.js");
  mv_app_after_launch();
  return true;
}

void AppDelegate::enterBackground() {
  Director* director = Director::getInstance();
  director->stopAnimation();
  director->getEventDispatcher()->dispatchCustomEvent("game_on_hide", nullptr);
  auto* audio = SimpleAudioEngine::getInstance();
  // A second trip before the return keeps what the first paused.
  BackgroundPause paused = untouchedSincePause(*audio, _backgroundPause);
  if (audio->isBackgroundMusicPlaying()) paused.music = true;
  for (unsigned int id : audio->playingEffects()) paused.effects.push_back(id);
  audio->pauseBackgroundMusic();
  audio->pauseAllEffects();
  paused.pausedAt = SimpleAudioEngine::lastChange();
  _backgroundPause = std::move(paused);
}

void AppDelegate::enterForeground() {
  Director* director = Director::getInstance();
  director->startAnimation();
  director->getEventDispatcher()->dispatchCustomEvent("game_on_show", nullptr);
  // Asked after the event: its handlers may have ended the engine or paused a sound.
  auto* audio = SimpleAudioEngine::getInstance();
  const BackgroundPause paused = untouchedSincePause(*audio, std::exchange(_backgroundPause, {}));
  if (paused.music) audio->resumeBackgroundMusic();
  for (unsigned int id : paused.effects) audio->resumeEffect(id);
}

bool AppDelegate::openURL(const std::string& url) { return mv::os::openUrl(url); }
