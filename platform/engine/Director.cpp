#include "Director.h"

#include <algorithm>
#include <cmath>

#include "Application.h"
#include "AutoreleasePool.h"
#include "Configuration.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "GLView.h"
#include "KeepAlive.h"
#include "Scene.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "actions/ActionManager.h"
#include "mv_env.h"
#include "network/HttpClient.h"
#include "textures/TextureCache.h"
#include "transitions/Transition.h"

namespace cocos2d {

namespace {

Director* g_director = nullptr;

// 2 * tan(30 degrees): a 60 degree field of view sees this much height per
// unit of distance.
constexpr float kFovHeightPerDistance = 1.1547005f;

// A drain can free objects whose destructors autorelease others; drain
// again until nothing is left (bounded, in case something keeps refilling).
void drainPoolCompletely() {
  AutoreleasePool* pool = PoolManager::getInstance()->getCurrentPool();
  for (int round = 0; round < 64 && pool->size() > 0; ++round) pool->clear();
}

template <class T>
void replaceRetained(T*& slot, T* value) {
  if (!value || value == slot) return;
  value->retain();
  if (slot) slot->release();
  slot = value;
}

// A camera at eye looking straight down the -z axis with y up: a translation.
Mat4 lookDownZ(float eyeX, float eyeY, float eyeZ) {
  Mat4 m;
  Mat4::createTranslation(-eyeX, -eyeY, -eyeZ, &m);
  return m;
}

}  // namespace

Director* Director::getInstance() {
  if (!g_director) g_director = new Director();
  return g_director;
}

Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()),
      _textureCache(new TextureCache()),
      _lastUpdate(std::chrono::steady_clock::now()) {
  init();
  _actionManager->scheduleOn(_scheduler);
}

Director::~Director() {
  tearDown();
  if (_openGLView) _openGLView->release();
  _textureCache->release();
  _eventDispatcher->release();
  _actionManager->release();
  _scheduler->release();
  if (g_director == this) g_director = nullptr;
}

bool Director::init() {
  // The animation interval is left alone: the run loop paces with it, and
  // only setAnimationInterval tells the application.
  _displayStats = false;
  _contentScaleFactor = 1.0f;
  _projection = Projection::DEFAULT;
  _alphaBlending = true;
  _depthTest = false;
  _clearColor = Color4F(0, 0, 0, 1);
  _frameRate = 0.0f;
  _rateTime = 0.0f;
  _rateFrames = 0;
  resetMatrixStack();
  return true;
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

void Director::setScheduler(Scheduler* scheduler) {
  replaceRetained(_scheduler, scheduler);
  _actionManager->scheduleOn(_scheduler);
}

void Director::setActionManager(ActionManager* actionManager) {
  // The old manager keeps ticking for the nodes that still use it.
  replaceRetained(_actionManager, actionManager);
  _actionManager->scheduleOn(_scheduler);
}

void Director::setEventDispatcher(EventDispatcher* dispatcher) {
  replaceRetained(_eventDispatcher, dispatcher);
}

void Director::setNotificationNode(Node* node) {
  if (node == _notificationNode) return;
  if (node) node->retain();
  if (Node* old = _notificationNode) {
    _notificationNode = nullptr;
    if (old->isRunning()) {
      old->onExitTransitionDidStart();
      old->onExit();
    }
    old->cleanup();
    old->release();
  }
  _notificationNode = node;
  if (node && !node->isRunning()) {
    node->onEnter();
    node->onEnterTransitionDidFinish();
  }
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

void Director::measureFrame(float dt, std::chrono::steady_clock::time_point start) {
  _secondsPerFrame = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  _rateTime += dt;
  ++_rateFrames;
  if (_rateTime >= 0.5f) {
    _frameRate = static_cast<float>(_rateFrames) / _rateTime;
    _rateTime = 0.0f;
    _rateFrames = 0;
  }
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
    if (!_invalid) drawScene();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  _inMainLoop = false;
}

void Director::drawScene() {
  if (_drawing) return;
  _drawing = true;
  auto start = std::chrono::steady_clock::now();
  float dt = computeDeltaTime();
  if (!_paused) {
    // The scheduler may be replaced by a callback during its own tick.
    Scheduler* scheduler = _scheduler;
    KeepAlive ticking(scheduler);
    scheduler->update(dt);
  }
  // A hook may add or remove hooks: run the ones present now.
  auto hooks = _frameHooks;
  for (auto& [owner, hook] : hooks) hook();
  if (_nextScene) {
    setNextScene();
  } else if (!_letGo.empty()) {
    // Let go without a switch (a transition below given other scenes).
    cleanUpScenesLetGo();
  }
  // Headless: the visit places parallax children and sets the visiting camera.
  if (Scene* scene = _runningScene) {
    KeepAlive rendering(scene);
    scene->render(nullptr);
  }
  ++_totalFrames;
  measureFrame(dt, start);
  _drawing = false;
}

void Director::addFrameHook(const void* owner, std::function<void()> hook) {
  _frameHooks.emplace_back(owner, std::move(hook));
}

void Director::removeFrameHooks(const void* owner) {
  std::erase_if(_frameHooks, [owner](const auto& h) { return h.first == owner; });
}

void Director::tearDown() {
  Scene* running = _runningScene;
  _runningScene = nullptr;
  if (running && running->isRunning()) {
    running->onExitTransitionDidStart();
    running->onExit();
  }
  // Taken after the exit, which may change it: nothing is kept from here.
  _nextScene = nullptr;
  std::vector<Scene*> stack;
  stack.swap(_scenesStack);
  if (running) letGo(running);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) letGo(*it);
  cleanUpScenesLetGo();
  if (running) running->release();
  for (Scene* scene : stack) scene->release();
  _sendCleanupToScene = false;
  setNotificationNode(nullptr);

  // What the scripts set going goes wherever its target is: a node in no
  // scene, removed without its cleanup, in a scene never shown, and every
  // manager and scheduler a script made. Then the director's action manager
  // ticks again at once.
  ActionManager::removeAllActionsOfEveryManager();
  Scheduler::unscheduleEverythingOfEveryScheduler();
  _actionManager->scheduleOn(_scheduler);
  _eventDispatcher->removeAllEventListeners();
  if (auto* client = network::HttpClient::peekInstance()) client->letGoOfRequests();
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
  resetMatrixStack();
  // The host restarts its script runtime from here, inside the main loop.
  ScriptEngineManager::sendEvent(kRestartGame, nullptr);
}

const Size& Director::getWinSize() const {
  // Read from the view each time: its design resolution can change later.
  _winSize = _openGLView ? _openGLView->getDesignResolutionSize() : Size::ZERO;
  return _winSize;
}

Size Director::getWinSizeInPixels() const {
  const Size& size = getWinSize();
  return Size(size.width * _contentScaleFactor, size.height * _contentScaleFactor);
}

Size Director::getVisibleSize() const {
  return _openGLView ? _openGLView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
  return _openGLView ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setContentScaleFactor(float scaleFactor) {
  if (scaleFactor == _contentScaleFactor) return;
  _contentScaleFactor = scaleFactor;
  setProjection(_projection);
}

Vec2 Director::convertToGL(const Vec2& uiPoint) {
  return Vec2(uiPoint.x, getWinSize().height - uiPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) {
  return Vec2(glPoint.x, getWinSize().height - glPoint.y);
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
  // Kept first: a transition replaced by its own incoming scene keeps it.
  keep(scene);
  scene->retain();
  _scenesStack.back() = scene;
  _nextScene = scene;
  _sendCleanupToScene = true;
  letGo(old);
  old->release();
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  keep(scene);
  scene->retain();
  _scenesStack.push_back(scene);
  _nextScene = scene;
  _sendCleanupToScene = false;
}

void Director::popScene() {
  if (_scenesStack.empty()) return;
  Scene* top = _scenesStack.back();
  _scenesStack.pop_back();
  letGo(top);
  top->release();
  if (_scenesStack.empty()) {
    // Nothing to switch to: the running scene stays until the end.
    _nextScene = nullptr;
    end();
    return;
  }
  _nextScene = _scenesStack.back();
  _sendCleanupToScene = true;
}

void Director::popToRootScene() { popToSceneStackLevel(1); }

void Director::popToSceneStackLevel(int level) {
  if (level <= 0) {
    end();
    return;
  }
  if (static_cast<size_t>(level) >= _scenesStack.size()) return;
  while (_scenesStack.size() > static_cast<size_t>(level)) {
    Scene* top = _scenesStack.back();
    _scenesStack.pop_back();
    letGo(top);
    top->release();
  }
  _nextScene = _scenesStack.back();
  _sendCleanupToScene = true;
}

void Director::setNextScene() {
  Scene* next = _nextScene;
  _nextScene = nullptr;
  if (next == _runningScene) {
    // Nothing switches, but the stack may have let go of scenes shown before.
    cleanUpScenesLetGo();
    return;
  }
  // Held as the running scene from here: whatever the old one's exit does to
  // the stack, the scene coming in is entered whole and cleaned up only
  // after it too has left.
  next->retain();
  keep(next);
  auto* incoming = dynamic_cast<TransitionScene*>(next);
  bool handedOver = false;
  Scene* old = _runningScene;
  _runningScene = nullptr;
  if (old) {
    if (auto* leaving = dynamic_cast<TransitionScene*>(old)) handedOver = leaving->handsOverTo(next);
    // A transition keeps the running scene entered as its outgoing scene.
    if (!(incoming && incoming->takesOutgoing(old))) {
      old->onExitTransitionDidStart();
      old->onExit();
    }
    letGo(old);
  }
  cleanUpScenesLetGo();
  if (old) old->release();
  _runningScene = next;
  // The transition that finished has entered its incoming scene already.
  if (!handedOver) next->onEnter();
  next->onEnterTransitionDidFinish();
}

bool Director::setTransitionScene(Scene* transition, Kept<Scene>& slot, Scene* scene, const char* who) {
  Scene* const was = slot.get();
  if (was == scene) return true;
  const bool kept = transition->_keptByDirector > 0;
  if (!slot.set(scene, who)) return false;
  if (kept && scene) keep(scene);
  // Alive though the slot let go: the director keeps it until its cleanup.
  if (kept && was) letGo(was);
  return true;
}

void Director::keep(Scene* scene) {
  if (!scene || scene->_keptByDirector++ > 0) return;
  if (!scene->_owedCleanup) {
    scene->_owedCleanup = true;
    scene->retain();
  }
  // Transitions nest no deeper than their budget, so this ends.
  if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
    keep(t->getOutScene());
    keep(t->getInScene());
  }
}

void Director::letGo(Scene* scene) {
  if (!scene || --scene->_keptByDirector > 0) return;
  // Owed a cleanup, so still alive through the director's reference.
  _letGo.push_back(scene);
  if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
    letGo(t->getOutScene());
    letGo(t->getInScene());
  }
}

void Director::cleanUpScenesLetGo() {
  // Taken whole, each with the reference it was owed under, before any
  // cleanup: a cleanup may reach script, which may change the stack again.
  std::vector<Scene*> letGoNow;
  letGoNow.swap(_letGo);
  std::vector<Scene*> cleaned;
  for (Scene* scene : letGoNow) {
    if (scene->_keptByDirector > 0 || !scene->_owedCleanup) continue;
    scene->_owedCleanup = false;
    cleaned.push_back(scene);
  }
  for (Scene* scene : cleaned) scene->cleanup();
  for (Scene* scene : cleaned) scene->release();
}

std::vector<Mat4>* Director::stackFor(MATRIX_STACK_TYPE type) {
  switch (type) {
    case MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW:
      return &_modelViewStack;
    case MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION:
      return &_projectionStack;
    case MATRIX_STACK_TYPE::MATRIX_STACK_TEXTURE:
      return &_textureStack;
  }
  return nullptr;
}

const std::vector<Mat4>* Director::stackFor(MATRIX_STACK_TYPE type) const {
  return const_cast<Director*>(this)->stackFor(type);
}

void Director::pushMatrix(MATRIX_STACK_TYPE type) {
  if (auto* stack = stackFor(type)) stack->push_back(stack->back());
}

void Director::popMatrix(MATRIX_STACK_TYPE type) {
  auto* stack = stackFor(type);
  if (stack && stack->size() > 1) stack->pop_back();
}

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type) {
  if (auto* stack = stackFor(type)) stack->back() = Mat4::IDENTITY;
}

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) {
  if (auto* stack = stackFor(type)) stack->back() = mat;
}

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) {
  if (auto* stack = stackFor(type)) stack->back() *= mat;
}

const Mat4& Director::getMatrix(MATRIX_STACK_TYPE type) const {
  const auto* stack = stackFor(type);
  return stack ? stack->back() : Mat4::IDENTITY;
}

size_t Director::getMatrixStackDepth(MATRIX_STACK_TYPE type) const {
  const auto* stack = stackFor(type);
  return stack ? stack->size() : 0;
}

void Director::resetMatrixStack() {
  _modelViewStack.assign(1, Mat4::IDENTITY);
  _projectionStack.assign(1, Mat4::IDENTITY);
  _textureStack.assign(1, Mat4::IDENTITY);
}

float Director::getZEye() const { return getWinSize().height / kFovHeightPerDistance; }

void Director::setProjection(Projection projection) {
  _projection = projection;
  const Size size = getWinSize();
  // Without a window there is nothing to project.
  if (size.width <= 0.0f || size.height <= 0.0f) return;
  switch (projection) {
    case Projection::_2D:
    {
      Mat4 projection;
      Mat4::createOrthographicOffCenter(0, size.width, 0, size.height, -1024, 1024, &projection);
      loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, projection);
      loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
      break;
    }
    case Projection::_3D: {
      const float zeye = getZEye();
      Mat4 projectionMatrix;
      Mat4::createPerspective(60, size.width / size.height, 10, zeye + size.height / 2,
                              &projectionMatrix);
      Mat4 view = lookDownZ(size.width / 2, size.height / 2, zeye);
      loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, projectionMatrix * view);
      loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
      break;
    }
    default:
      break;
  }
}

void Director::setViewport() {
  if (!_openGLView) {
    _viewport = Rect();
    return;
  }
  const Size& size = getWinSize();
  _viewport = Rect(0, 0, size.width * _openGLView->getScaleX(), size.height * _openGLView->getScaleY());
}

void Director::setGLDefaultValues() {
  setAlphaBlending(true);
  setDepthTest(false);
  setClearColor(Color4F(0, 0, 0, 1));
  setProjection(_projection);
}

void Director::setDefaultValues() {
  Configuration* config = Configuration::getInstance();
  double fps = config->getValue("cocos2d.x.fps", Value(60)).asDouble();
  setAnimationInterval(fps > 0 ? 1.0 / fps : 1.0 / 60);
  _displayStats = config->getValue("cocos2d.x.display_fps", Value(false)).asBool();
  std::string projection = config->getValue("cocos2d.x.gl.projection", Value("3d")).asString();
  if (projection == "2d") {
    _projection = Projection::_2D;
  } else if (projection == "custom") {
    _projection = Projection::CUSTOM;
  } else {
    _projection = Projection::DEFAULT;
  }
}

void Director::purgeCachedData() {
  _textureCache->removeUnusedTextures();
  FileUtils::getInstance()->purgeCachedEntries();
}

}  // namespace cocos2d
