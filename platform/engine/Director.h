// The director: the scene stack, the animation loop and the frame's timing,
// the matrix stacks and projection, and the engine's shared scheduler, action
// manager, event dispatcher and texture cache.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "Color.h"
#include "Geometry.h"
#include "Kept.h"
#include "Ref.h"
#include "math/Mat4.h"

namespace cocos2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Scene;
class Scheduler;
class TextureCache;

enum class MATRIX_STACK_TYPE {
  MATRIX_STACK_MODELVIEW,
  MATRIX_STACK_PROJECTION,
  MATRIX_STACK_TEXTURE,
};

class Director : public Ref {
 public:
  enum class Projection {
    _2D,
    _3D,
    CUSTOM,
    DEFAULT = _3D,
  };

  static Director* getInstance();

  // Puts the default GL state, projection and matrix stacks in place (the
  // animation interval stays); true.
  bool init();

  GLView* getOpenGLView() { return _openGLView; }
  // Retains the view; the window size follows its design resolution.
  void setOpenGLView(GLView* view);

  void setAnimationInterval(double interval);
  double getAnimationInterval() { return _animationInterval; }
  void startAnimation();
  void stopAnimation();
  bool isAnimationStopped() const { return _invalid; }

  // A paused director does not tick the scheduler.
  void pause();
  void resume();
  bool isPaused() const { return _paused; }

  // The shared objects. A setter retains the new one and releases the old;
  // null is ignored, since the director always needs one.
  Scheduler* getScheduler() { return _scheduler; }
  void setScheduler(Scheduler* scheduler);
  ActionManager* getActionManager() { return _actionManager; }
  void setActionManager(ActionManager* actionManager);
  EventDispatcher* getEventDispatcher() { return _eventDispatcher; }
  void setEventDispatcher(EventDispatcher* dispatcher);
  TextureCache* getTextureCache() { return _textureCache; }

  // A node that runs beside the scenes (entered when set, exited and cleaned
  // up when replaced); retained. Null removes it.
  Node* getNotificationNode() { return _notificationNode; }
  void setNotificationNode(Node* node);

  float getDeltaTime() const { return _deltaTime; }
  unsigned int getTotalFrames() const { return _totalFrames; }
  void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
  bool isNextDeltaTimeZero() const { return _nextDeltaTimeZero; }
  // Frames per second, measured over about half a second of frames.
  float getFrameRate() const { return _frameRate; }
  // Seconds the last frame's work took.
  float getSecondsPerFrame() const { return _secondsPerFrame; }

  // Headless: the statistics are a flag; nothing is drawn.
  bool isDisplayStats() const { return _displayStats; }
  void setDisplayStats(bool displayStats) { _displayStats = displayStats; }

  // Asks the next main loop to purge the director and finish the loop.
  void end();
  bool isEnding() const { return _purgeNextLoop; }
  // True once the purge that end() asked for has happened.
  bool isLoopFinished() const { return _loopFinished; }
  // Asks the next main loop to tear down and raise the restart event.
  void restart();
  bool isRestarting() const { return _restartNextLoop; }

  // One frame. Ending: purge and finish. Restarting: tear down (scenes,
  // every action, timer and update of every action manager and scheduler,
  // wherever its target is, listeners, autorelease pool), then raise the restart event to
  // the script engine. Otherwise: unless the animation is stopped, draw the
  // scene; then drain the autorelease pool.
  void mainLoop();
  // The frame's work: tick the scheduler (unless paused), switch to a
  // pending scene, count the frame. Called from inside a frame it does
  // nothing: frames never nest.
  void drawScene();

  // The view's design resolution (zero without a view).
  const Size& getWinSize() const;
  // The window size times the content scale factor.
  Size getWinSizeInPixels() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  float getContentScaleFactor() const { return _contentScaleFactor; }
  // Stored as given; the projection is made again for the new factor.
  void setContentScaleFactor(float scaleFactor);

  // View coordinates (origin top left, y down) to scene coordinates (origin
  // bottom left, y up) and back: the y axis flips across the window height.
  Vec2 convertToGL(const Vec2& uiPoint);
  Vec2 convertToUI(const Vec2& glPoint);

  // A scene change takes effect at the next frame's switch. A scene the
  // switch stops showing (the running one, or a transition's incoming or
  // outgoing scene) exits, but for one the scene coming in goes on with (a
  // leaving transition's scene, handed over). The director keeps the scenes
  // of its stack, its running scene, and the scenes a transition it keeps
  // holds (shown or not). Every scene it has kept is cleaned up once, after
  // it left: at the first frame after which nothing keeps it, or at the
  // director's end or restart.
  Scene* getRunningScene() { return _runningScene; }
  // Runs the first scene; with a scene already running it replaces it.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  // The running scene exits (without cleanup) and waits below the new one.
  void pushScene(Scene* scene);
  // Returns to the scene below; popping the last scene ends the director.
  void popScene();
  void popToRootScene();
  // Keeps the lowest `level` scenes: 0 ends the director, a level at or
  // above the stack's size changes nothing.
  void popToSceneStackLevel(int level);
  // Whether the last change of the stack lets go of the scene it replaced
  // (a replace or a pop, not a push).
  bool isSendCleanupToScene() const { return _sendCleanupToScene; }
  size_t getSceneStackSize() const { return _scenesStack.size(); }
  // The scene the stack shows once the pending change is made (the running
  // one when none is); null on an empty stack.
  Scene* getSceneOnTop() const { return _scenesStack.empty() ? nullptr : _scenesStack.back(); }

  // For a transition, whose scene `slot` becomes `scene` (false, nothing
  // changed, when scene would keep the transition alive; who names the caller
  // in the line): a transition the director keeps has it keep the new one in
  // place of the old.
  bool setTransitionScene(Scene* transition, Kept<Scene>& slot, Scene* scene, const char* who);

  // Matrix stacks: each always holds at least one matrix (a pop of the last
  // one is ignored). An unknown stack type changes nothing and reads as the
  // identity.
  void pushMatrix(MATRIX_STACK_TYPE type);
  void popMatrix(MATRIX_STACK_TYPE type);
  void loadIdentityMatrix(MATRIX_STACK_TYPE type);
  void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
  void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
  const Mat4& getMatrix(MATRIX_STACK_TYPE type) const;
  // Every stack back to a single identity.
  void resetMatrixStack();
  size_t getMatrixStackDepth(MATRIX_STACK_TYPE type) const;

  // _2D: an orthographic projection of the window; _3D: a 60 degree
  // perspective from getZEye() above the window's centre; both reset the
  // model-view matrix. CUSTOM and unknown kinds are stored and leave the
  // matrices alone.
  void setProjection(Projection projection);
  Projection getProjection() const { return _projection; }
  // The distance from which a 60 degree field of view sees the window's height.
  float getZEye() const;
  // Headless GL state, kept for scripts that read it back.
  void setViewport();
  const Rect& getViewport() const { return _viewport; }
  void setAlphaBlending(bool on) { _alphaBlending = on; }
  bool isAlphaBlending() const { return _alphaBlending; }
  void setDepthTest(bool on) { _depthTest = on; }
  bool isDepthTest() const { return _depthTest; }
  void setClearColor(const Color4F& clearColor) { _clearColor = clearColor; }
  const Color4F& getClearColor() const { return _clearColor; }
  // Alpha blending on, depth test off, black clear colour, projection again.
  void setGLDefaultValues();
  // Frame rate 60, statistics off, the default projection; the values
  // "cocos2d.x.fps", "cocos2d.x.display_fps" and "cocos2d.x.gl.projection"
  // ("2d", "3d" or "custom") of the configuration override them.
  void setDefaultValues();

  // Drops what can be loaded again: the file utilities' path cache.
  void purgeCachedData();

  // Work the embedding host runs once a frame, after the scheduler's tick,
  // paused or not (its script's Promise reactions). Scripts cannot reach
  // these, so nothing a script unschedules ends them.
  void addFrameHook(const void* owner, std::function<void()> hook);
  void removeFrameHooks(const void* owner);

 private:
  friend class Application;

  Director();
  ~Director() override;

  void setNextScene();
  // One hold more on scene: the first owes it a cleanup and keeps what it
  // holds as a transition. Each costs the scenes it newly keeps, never the
  // stack's depth.
  void keep(Scene* scene);
  // One hold less: the last lets go of it (and what it holds as a
  // transition), and the next clean-up cleans it unless kept again by then.
  void letGo(Scene* scene);
  // Cleans up, once, each scene let go that nothing keeps again.
  void cleanUpScenesLetGo();
  // Scene, scene stack, notification node, timers, listeners, autorelease pool.
  void tearDown();
  void purgeDirector();
  void restartDirector();
  float computeDeltaTime();
  void measureFrame(float dt, std::chrono::steady_clock::time_point start);
  void beginRunLoop();
  std::vector<Mat4>* stackFor(MATRIX_STACK_TYPE type);
  const std::vector<Mat4>* stackFor(MATRIX_STACK_TYPE type) const;

  GLView* _openGLView = nullptr;
  Scheduler* _scheduler = nullptr;
  ActionManager* _actionManager = nullptr;
  EventDispatcher* _eventDispatcher = nullptr;
  TextureCache* _textureCache = nullptr;
  Node* _notificationNode = nullptr;  // retained

  std::vector<Scene*> _scenesStack;  // each retained
  Scene* _runningScene = nullptr;    // retained
  Scene* _nextScene = nullptr;       // not retained: it is in the stack
  // Scenes owed a cleanup that lost their last hold since the last clean-up,
  // in that order (a scene twice when let go, kept and let go again).
  std::vector<Scene*> _letGo;
  bool _sendCleanupToScene = false;

  double _animationInterval = 1.0 / 60;
  bool _invalid = false;
  bool _paused = false;
  bool _purgeNextLoop = false;
  bool _restartNextLoop = false;
  bool _loopFinished = false;
  bool _inMainLoop = false;
  bool _drawing = false;
  bool _displayStats = false;

  float _deltaTime = 0.0f;
  bool _nextDeltaTimeZero = true;
  std::chrono::steady_clock::time_point _lastUpdate;
  unsigned int _totalFrames = 0;
  float _frameRate = 0.0f;
  float _secondsPerFrame = 0.0f;
  float _rateTime = 0.0f;
  unsigned int _rateFrames = 0;
  mutable Size _winSize;
  float _contentScaleFactor = 1.0f;

  std::vector<std::pair<const void*, std::function<void()>>> _frameHooks;

  std::vector<Mat4> _modelViewStack;
  std::vector<Mat4> _projectionStack;
  std::vector<Mat4> _textureStack;
  Projection _projection = Projection::DEFAULT;
  Rect _viewport;
  bool _alphaBlending = true;
  bool _depthTest = false;
  Color4F _clearColor;
};

}  // namespace cocos2d
