// The logical game window. Headless: it keeps size, title, zoom and cursor
// state; nothing is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Ref.h"
#include "events/EventTouch.h"

namespace cocos2d {

class Touch;

struct GLContextAttrs {
  int redBits;
  int greenBits;
  int blueBits;
  int alphaBits;
  int depthBits;
  int stencilBits;
};

enum class ResolutionPolicy {
  EXACT_FIT,
  NO_BORDER,
  SHOW_ALL,
  FIXED_HEIGHT,
  FIXED_WIDTH,
  UNKNOWN,
};

class GLView : public Ref {
 public:
  static void setGLContextAttrs(GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  ~GLView() override;

  const std::string& getViewName() const { return _viewName; }
  void setViewName(const std::string& name) { _viewName = name; }

  Size getFrameSize() const { return _frameSize; }
  virtual void setFrameSize(float width, float height);
  float getFrameZoomFactor() const { return _frameZoomFactor; }
  virtual void setFrameZoomFactor(float zoom) { _frameZoomFactor = zoom; }

  // The design-resolution area that the frame shows under the policy.
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  Size getDesignResolutionSize() const { return _designResolutionSize; }
  // policy is a ResolutionPolicy value; unknown values act as EXACT_FIT.
  virtual void setDesignResolutionSize(float width, float height, int policy);
  int getResolutionPolicy() const { return static_cast<int>(_resolutionPolicy); }
  float getScaleX() const { return _scaleX; }
  float getScaleY() const { return _scaleY; }
  Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
  // Where the design area lies in the frame: its size scaled, centred.
  const Rect& getViewPortRect() const { return _viewPortRect; }

  // Rectangles in design points, kept in window pixels as GL would keep
  // them (scale, retina factor and zoom applied, offset by the viewport).
  virtual void setViewPortInPoints(float x, float y, float w, float h);
  const Rect& getViewportInPixels() const { return _glViewport; }
  virtual void setScissorInPoints(float x, float y, float w, float h);
  const Rect& getScissorInPixels() const { return _scissorBox; }
  // The scissor box back in design points (zero while the scale is zero).
  virtual Rect getScissorRect() const;
  // The scissor test: off until engine code turns it on.
  virtual bool isScissorEnabled() const { return _scissorEnabled; }
  void setScissorEnabled(bool enabled) { _scissorEnabled = enabled; }

  // A positive, finite factor is taken (true); anything else is refused.
  virtual bool setContentScaleFactor(float scaleFactor);
  virtual float getContentScaleFactor() const { return _contentScaleFactor; }

  // Retina: a factor of 2 when enabled, else 1 (off for the headless window).
  void enableRetina(bool enabled) { _retinaFactor = enabled ? 2 : 1; }
  virtual bool isRetinaDisplay() const { return _retinaFactor != 1; }
  virtual int getRetinaFactor() const { return _retinaFactor; }

  // A stable, non-null, opaque pointer standing for the logical window.
  virtual void* getWindowHandle() const;

  // Traced as "view-cursor-visible 0|1".
  virtual void setCursorVisible(bool visible);
  bool isCursorVisible() const { return _cursorVisible; }

  // Whether the on-screen keyboard is asked for; nothing is shown.
  virtual void setIMEKeyboardState(bool open) { _imeKeyboardOpen = open; }
  bool isIMEKeyboardOpen() const { return _imeKeyboardOpen; }

  // Headless: the window has no events of its own to deliver.
  virtual void pollEvents() {}

  // Closes the window; it is no longer ready afterwards and should close
  // (the director ends its view when it ends).
  virtual void end();
  virtual bool isOpenGLReady() { return _open; }
  virtual bool windowShouldClose() { return _shouldClose; }

  // Touches as the window reports them: ids and points in view coordinates
  // (y down). Each call dispatches one touch event through the director's
  // dispatcher with the touches it names. A new id on begin starts a touch
  // (at most kMaxTouches live at once); an id already live on begin, and
  // an unknown id on move, end or cancel, are ignored.
  void handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]);
  void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]);
  void handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]);
  void handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]);

  static constexpr size_t kMaxTouches = 15;
  size_t getLiveTouchCount() const { return _liveTouches.size(); }

 protected:
  GLView() = default;
  void updateDesignResolution();
  // Updates the live touches named (and ends them, for end and cancel).
  void handleLiveTouches(EventTouch::EventCode code, int num, intptr_t ids[], float xs[],
                         float ys[]);
  void dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches);

  std::string _viewName;
  Size _frameSize;
  Size _designResolutionSize;
  ResolutionPolicy _resolutionPolicy = ResolutionPolicy::UNKNOWN;
  float _frameZoomFactor = 1.0f;
  float _scaleX = 1.0f;
  float _scaleY = 1.0f;
  Rect _viewPortRect;
  Rect _glViewport;
  Rect _scissorBox;
  bool _scissorEnabled = false;
  float _contentScaleFactor = 1.0f;
  int _retinaFactor = 1;
  bool _cursorVisible = true;
  bool _imeKeyboardOpen = false;
  bool _open = false;
  bool _shouldClose = false;
  // The live touches by window id, each retained until it ends.
  std::vector<std::pair<intptr_t, Touch*>> _liveTouches;
};

class GLViewImpl : public GLView {
 public:
  // Autoreleased. The design resolution starts equal to the frame size.
  static GLViewImpl* createWithRect(const std::string& viewName, const Rect& rect,
                                    float frameZoomFactor = 1.0f);
  static GLViewImpl* create(const std::string& viewName);

 protected:
  GLViewImpl() = default;
  bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor);
};

}  // namespace cocos2d
