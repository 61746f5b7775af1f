#include "Director.h"

#include "Application.h"
#include "AutoreleasePool.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "Scene.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "mv_env.h"

namespace cocos2d {

namespace {

Director* g_director = nullptr;

// A drain can free objects whose destructors autorelease others; drain
// again until nothing is left (bounded, in case something keeps refilling).
void drainPoolCompletely() {
  AutoreleasePool* pool = PoolManager::getInstance()->getCurrentPool();
  for (int round = 0; round < 64 && pool->size() > 0; ++round) pool->clear();
}

}  // namespace

Director* Director::getInstance() {
  if (!g_director) g_director = new Director();
  return g_director;
}

Director::Director()
    : _scheduler(new Scheduler()),
      _eventDispatcher(new EventDispatcher()),
      _lastUpdate(std::chrono::steady_clock::now()) {}

Director::~Director() {
  tearDown();
  if (_openGLView) _openGLView->release();
  _eventDispatcher->release();
  _scheduler->release();
  if (g_director == this) g_director = nullptr;
}

void Director::setOpenGLView(GLView* view) {
  if (view == _openGLView) return;
  if (view) view->retain();
  if (_openGLView) _openGLView->release();
  _openGLView = view;
}

void Director::setAnimationInterval(double interval) {
  _animationInterval = interval;
  mv::trace("animation-interval %.9g", interval);
  // The run loop paces its frames with the application's interval.
  if (Application* app = Application::getInstance()) app->setAnimationInterval(interval);
}

void Director::startAnimation() {
  _invalid = false;
  // The time spent stopped is not a frame's delta.
  _nextDeltaTimeZero = true;
  mv::trace("animation-start");
}

void Director::stopAnimation() {
  _invalid = true;
  mv::trace("animation-stop");
}

void Director::pause() { _paused = true; }

void Director::resume() {
  if (_paused) _nextDeltaTimeZero = true;
  _paused = false;
}

void Director::end() { _purgeNextLoop = true; }

void Director::restart() { _restartNextLoop = true; }

void Director::beginRunLoop() {
  _loopFinished = false;
  _nextDeltaTimeZero = true;
}

float Director::computeDeltaTime() {
  auto now = std::chrono::steady_clock::now();
  if (mv::envInt("MARROWVALE_FRAMES", 0) > 0) {
    // Bounded runs (tests, demo) use a fixed step so they are reproducible.
    _deltaTime = 1.0f / 60;
  } else if (_nextDeltaTimeZero) {
    _deltaTime = 0.0f;
  } else {
    _deltaTime = std::chrono::duration<float>(now - _lastUpdate).count();
    if (_deltaTime < 0.0f) _deltaTime = 0.0f;
  }
  _nextDeltaTimeZero = false;
  _lastUpdate = now;
  return _deltaTime;
}

void Director::mainLoop() {
  // A script calling mainLoop from inside a frame must not nest frames.
  if (_inMainLoop) return;
  _inMainLoop = true;
  if (_purgeNextLoop) {
    _purgeNextLoop = false;
    _restartNextLoop = false;
    purgeDirector();
    _loopFinished = true;
  } else if (_restartNextLoop) {
    _restartNextLoop = false;
    restartDirector();
  } else {
    if (!_invalid) {
      float dt = computeDeltaTime();
      if (!_paused) _scheduler->update(dt);
      if (_nextScene) setNextScene();
      ++_totalFrames;
    }
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  _inMainLoop = false;
}

void Director::tearDown() {
  _nextScene = nullptr;
  if (Scene* running = _runningScene) {
    _runningScene = nullptr;
    if (running->isRunning()) {
      running->onExitTransitionDidStart();
      running->onExit();
    }
    running->cleanup();
    running->release();
  }
  std::vector<Scene*> stack;
  stack.swap(_scenesStack);
  for (Scene* scene : stack) scene->release();
  _sendCleanupToScene = false;

  _scheduler->unscheduleAll();
  _eventDispatcher->removeAllEventListeners();
  drainPoolCompletely();
}

void Director::purgeDirector() {
  tearDown();
  // The application is ending: close the window.
  if (GLView* view = _openGLView) {
    _openGLView = nullptr;
    view->end();
    view->release();
  }
  drainPoolCompletely();
}

void Director::restartDirector() {
  tearDown();
  // Fresh frame state for the new runtime; the scheduler, the dispatcher and
  // the window are kept (others may hold them).
  _scheduler->setTimeScale(1.0f);
  _eventDispatcher->setEnabled(true);
  _paused = false;
  _nextDeltaTimeZero = true;
  // The host restarts its script runtime from here, inside the main loop.
  ScriptEngineManager::sendEvent(kRestartGame, nullptr);
}

const Size& Director::getWinSize() const {
  // Read from the view each time: its design resolution can change later.
  _winSize = _openGLView ? _openGLView->getDesignResolutionSize() : Size::ZERO;
  return _winSize;
}

Size Director::getVisibleSize() const {
  return _openGLView ? _openGLView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
  return _openGLView ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (!_scenesStack.empty()) {
    replaceScene(scene);
    return;
  }
  pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (_scenesStack.empty()) {
    pushScene(scene);
    return;
  }
  Scene* old = _scenesStack.back();
  if (old == scene) return;
  scene->retain();
  _scenesStack.back() = scene;
  _nextScene = scene;
  _sendCleanupToScene = true;
  // A scene replaced before it ever ran just goes; the running one is still
  // held by _runningScene until the switch.
  old->release();
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  scene->retain();
  _scenesStack.push_back(scene);
  _nextScene = scene;
  _sendCleanupToScene = false;
}

void Director::popScene() {
  if (_scenesStack.empty()) return;
  Scene* top = _scenesStack.back();
  _scenesStack.pop_back();
  top->release();
  if (_scenesStack.empty()) {
    end();
    return;
  }
  _nextScene = _scenesStack.back();
  _sendCleanupToScene = true;
}

void Director::popToRootScene() {
  if (_scenesStack.size() <= 1) return;
  while (_scenesStack.size() > 1) {
    Scene* top = _scenesStack.back();
    _scenesStack.pop_back();
    top->release();
  }
  _nextScene = _scenesStack.back();
  _sendCleanupToScene = true;
}

void Director::setNextScene() {
  Scene* next = _nextScene;
  _nextScene = nullptr;
  if (next == _runningScene) return;
  next->retain();
  if (Scene* old = _runningScene) {
    _runningScene = nullptr;
    old->onExitTransitionDidStart();
    old->onExit();
    if (_sendCleanupToScene) old->cleanup();
    old->release();
  }
  _runningScene = next;
  next->onEnter();
  next->onEnterTransitionDidFinish();
}

}  // namespace cocos2d
