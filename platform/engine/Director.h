// The director: the scene stack, the animation loop and the frame's timing,
// and the engine's shared scheduler and event dispatcher.
#pragma once

#include <chrono>
#include <vector>

#include "Geometry.h"
#include "Ref.h"

namespace cocos2d {

class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director : public Ref {
 public:
  static Director* getInstance();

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

  Scheduler* getScheduler() { return _scheduler; }
  EventDispatcher* getEventDispatcher() { return _eventDispatcher; }

  float getDeltaTime() const { return _deltaTime; }
  unsigned int getTotalFrames() const { return _totalFrames; }
  void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
  bool isNextDeltaTimeZero() const { return _nextDeltaTimeZero; }

  // Asks the next main loop to purge the director and finish the loop.
  void end();
  bool isEnding() const { return _purgeNextLoop; }
  // True once the purge that end() asked for has happened.
  bool isLoopFinished() const { return _loopFinished; }
  // Asks the next main loop to tear down and raise the restart event.
  void restart();
  bool isRestarting() const { return _restartNextLoop; }

  // One frame. Ending: purge and finish. Restarting: tear down (scene,
  // timers, listeners, autorelease pool), then raise the restart event to
  // the script engine. Otherwise: unless the animation is stopped, tick the
  // scheduler and switch to a pending scene; then drain the autorelease pool.
  void mainLoop();

  // The view's design resolution (zero without a view).
  const Size& getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  Scene* getRunningScene() { return _runningScene; }
  // Runs the first scene; with a scene already running it replaces it.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  // The running scene exits (without cleanup) and waits below the new one.
  void pushScene(Scene* scene);
  // Returns to the scene below; popping the last scene ends the director.
  void popScene();
  void popToRootScene();
  bool isSendCleanupToScene() const { return _sendCleanupToScene; }
  size_t getSceneStackSize() const { return _scenesStack.size(); }

 private:
  friend class Application;

  Director();
  ~Director() override;

  void setNextScene();
  // Scene, scene stack, timers, listeners, autorelease pool.
  void tearDown();
  void purgeDirector();
  void restartDirector();
  float computeDeltaTime();
  void beginRunLoop();

  GLView* _openGLView = nullptr;
  Scheduler* _scheduler = nullptr;
  EventDispatcher* _eventDispatcher = nullptr;

  std::vector<Scene*> _scenesStack;  // each retained
  Scene* _runningScene = nullptr;    // retained
  Scene* _nextScene = nullptr;       // not retained: it is in the stack
  bool _sendCleanupToScene = false;

  double _animationInterval = 1.0 / 60;
  bool _invalid = false;
  bool _paused = false;
  bool _purgeNextLoop = false;
  bool _restartNextLoop = false;
  bool _loopFinished = false;
  bool _inMainLoop = false;

  float _deltaTime = 0.0f;
  bool _nextDeltaTimeZero = true;
  std::chrono::steady_clock::time_point _lastUpdate;
  unsigned int _totalFrames = 0;
  mutable Size _winSize;
};

}  // namespace cocos2d
