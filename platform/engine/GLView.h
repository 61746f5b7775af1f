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

  // A stable, non-null, opaque pointer standing for the logical window.
  virtual void* getWindowHandle() const;

  virtual void setCursorVisible(bool visible) { _cursorVisible = visible; }
  bool isCursorVisible() const { return _cursorVisible; }

  // Closes the window; it is no longer ready afterwards.
  virtual void end();
  virtual bool isOpenGLReady() { return _open; }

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
  bool _cursorVisible = true;
  bool _open = false;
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
