// cc.Director
#include "Director.h"
#include "EventDispatcher.h"
#include "GLView.h"
#include "Node.h"
#include "Scene.h"
#include "Scheduler.h"
#include "actions/ActionManager.h"
#include "kit/shapes.h"
#include "textures/TextureCache.h"

using namespace cocos2d;

// cc.Director — prototype table
JSB_METHOD   (Director, convertToGL);
JSB_METHOD   (Director, convertToUI);
JSB_METHOD   (Director, drawScene);
// Teardown is deferred: this only raises a flag, and the next mainLoop pass purges the director,
// so the current frame can finish.
JSB_METHOD   (Director, end);
JSB_METHOD   (Director, getActionManager);
JSB_METHOD   (Director, getAnimationInterval);
JSB_METHOD   (Director, getContentScaleFactor);
JSB_METHOD   (Director, getDeltaTime);
JSB_METHOD   (Director, getEventDispatcher);
JSB_METHOD   (Director, getFrameRate);
JSB_METHOD   (Director, getMatrix);
JSB_METHOD   (Director, getNotificationNode);
JSB_METHOD   (Director, getOpenGLView);
JSB_METHOD   (Director, getRunningScene);
JSB_METHOD   (Director, getScheduler);
JSB_METHOD   (Director, getSecondsPerFrame);
JSB_METHOD   (Director, getTextureCache);
JSB_METHOD   (Director, getTotalFrames);
JSB_METHOD   (Director, getVisibleOrigin);
JSB_METHOD   (Director, getVisibleSize);
JSB_METHOD   (Director, getWinSize);
// Equals getWinSize multiplied by the content scale factor: 480x320 points at a factor of 2 gives
// 960x640.
JSB_METHOD   (Director, getWinSizeInPixels);
JSB_METHOD   (Director, getZEye);
JSB_METHOD   (Director, init);
JSB_METHOD   (Director, isDisplayStats);
JSB_METHOD   (Director, isNextDeltaTimeZero);
JSB_METHOD   (Director, isPaused);
JSB_METHOD   (Director, isSendCleanupToScene);
JSB_METHOD   (Director, loadIdentityMatrix);
JSB_METHOD   (Director, loadMatrix);
JSB_METHOD   (Director, mainLoop);
JSB_METHOD   (Director, multiplyMatrix);
// Drawing continues at a reduced rate while scheduler updates stop; resume restores the saved
// interval and zeroes the next delta so that time spent paused doesn't cause a jump.
JSB_METHOD   (Director, pause);
JSB_METHOD   (Director, popMatrix);
// Popping the last scene leaves the stack empty, which ends the director.
JSB_METHOD   (Director, popScene);
JSB_METHOD   (Director, popToRootScene);
// Level 0 ends the director, and a level at or above the current depth does nothing. With four
// scenes stacked, level 2 pops two.
JSB_METHOD   (Director, popToSceneStackLevel);
JSB_METHOD   (Director, purgeCachedData);
// Duplicates the top of the stack chosen by the type argument, so each push needs a matching
// popMatrix on that same stack.
JSB_METHOD   (Director, pushMatrix);
JSB_METHOD   (Director, pushScene);
// The switch takes effect when drawScene next picks up the pending scene, not during this call.
JSB_METHOD   (Director, replaceScene);
JSB_METHOD   (Director, resetMatrixStack);
JSB_METHOD   (Director, restart);
JSB_METHOD   (Director, resume);
// Meant for the first scene only; once one is running, use pushScene or replaceScene.
JSB_METHOD   (Director, runWithScene);
JSB_METHOD   (Director, setActionManager);
JSB_METHOD   (Director, setAlphaBlending);
JSB_METHOD   (Director, setAnimationInterval);
JSB_METHOD   (Director, setClearColor);
JSB_METHOD   (Director, setContentScaleFactor);
JSB_METHOD   (Director, setDefaultValues);
JSB_METHOD   (Director, setDepthTest);
JSB_METHOD   (Director, setDisplayStats);
JSB_METHOD   (Director, setEventDispatcher);
JSB_METHOD   (Director, setGLDefaultValues);
JSB_METHOD   (Director, setNextDeltaTimeZero);
JSB_METHOD   (Director, setNotificationNode);
JSB_METHOD   (Director, setOpenGLView);
JSB_METHOD   (Director, setProjection);
JSB_METHOD   (Director, setScheduler);
JSB_METHOD   (Director, setViewport);
JSB_METHOD   (Director, startAnimation);
JSB_METHOD   (Director, stopAnimation);

// cc.Director — static table
JSB_METHOD   (Director, getInstance);
