// cc.GLView
#include "GLView.h"
#include "kit/shapes.h"

using namespace cocos2d;

// cc.GLView — prototype table
JSB_METHOD   (GLView, setFrameSize);
JSB_METHOD   (GLView, getViewPortRect);
JSB_METHOD   (GLView, setContentScaleFactor);
JSB_METHOD   (GLView, getContentScaleFactor);
JSB_METHOD   (GLView, setIMEKeyboardState);
// Points are units of the design resolution. The engine multiplies them by the scale factors and
// shifts them by the viewport origin before the GL call, and getScissorRect converts back the
// other way.
JSB_METHOD   (GLView, setScissorInPoints);
JSB_METHOD   (GLView, getViewName);
JSB_METHOD   (GLView, isOpenGLReady);
JSB_METHOD   (GLView, setCursorVisible);
// The scales come from the frame size, the design size and the resolution policy, so they change
// with setDesignResolutionSize. With an exact-fit policy, a 960 by 640 frame and a 480 by 320
// design give 2 on both axes.
JSB_METHOD   (GLView, getScaleY);
JSB_METHOD   (GLView, getScaleX);
JSB_METHOD   (GLView, getVisibleOrigin);
JSB_METHOD   (GLView, getFrameSize);
JSB_METHOD   (GLView, setFrameZoomFactor);
JSB_METHOD   (GLView, getFrameZoomFactor);
JSB_METHOD   (GLView, getDesignResolutionSize);
JSB_METHOD   (GLView, windowShouldClose);
JSB_METHOD   (GLView, setDesignResolutionSize);
JSB_METHOD   (GLView, getResolutionPolicy);
JSB_METHOD   (GLView, isRetinaDisplay);
JSB_METHOD   (GLView, setViewPortInPoints);
JSB_METHOD   (GLView, getScissorRect);
JSB_METHOD   (GLView, getRetinaFactor);
JSB_METHOD   (GLView, setViewName);
JSB_METHOD   (GLView, getVisibleRect);
JSB_METHOD   (GLView, getVisibleSize);
JSB_METHOD   (GLView, isScissorEnabled);
JSB_METHOD   (GLView, pollEvents);

// cc.GLView — static table. The GL context attributes have no script form:
// getGLContextAttrs gives null, setGLContextAttrs always fails.
JSB_METHOD   (GLView, setGLContextAttrs);
JSB_METHOD   (GLView, getGLContextAttrs);
