#include "GLView.h"

#include <algorithm>
#include <cmath>

#include "mv_env.h"

namespace cocos2d {

namespace {
GLContextAttrs g_glContextAttrs = {8, 8, 8, 8, 24, 8};
}

void GLView::setGLContextAttrs(GLContextAttrs& attrs) {
  g_glContextAttrs = attrs;
  mv::trace("gl-attrs %d %d %d %d %d %d", attrs.redBits, attrs.greenBits, attrs.blueBits,
            attrs.alphaBits, attrs.depthBits, attrs.stencilBits);
}

GLContextAttrs GLView::getGLContextAttrs() { return g_glContextAttrs; }

GLView::~GLView() = default;

void GLView::setFrameSize(float width, float height) {
  _frameSize = Size(width, height);
  if (_designResolutionSize.equals(Size::ZERO)) _designResolutionSize = _frameSize;
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, int policy) {
  if (width == 0.0f || height == 0.0f) return;
  _designResolutionSize = Size(width, height);
  _resolutionPolicy = (policy >= 0 && policy < static_cast<int>(ResolutionPolicy::UNKNOWN))
                          ? static_cast<ResolutionPolicy>(policy)
                          : ResolutionPolicy::EXACT_FIT;
  updateDesignResolution();
}

void GLView::updateDesignResolution() {
  if (_designResolutionSize.width <= 0.0f || _designResolutionSize.height <= 0.0f) return;
  _scaleX = _frameSize.width / _designResolutionSize.width;
  _scaleY = _frameSize.height / _designResolutionSize.height;
  switch (_resolutionPolicy) {
    case ResolutionPolicy::NO_BORDER:
      _scaleX = _scaleY = std::max(_scaleX, _scaleY);
      break;
    case ResolutionPolicy::SHOW_ALL:
      _scaleX = _scaleY = std::min(_scaleX, _scaleY);
      break;
    case ResolutionPolicy::FIXED_HEIGHT:
      // The design width follows the frame's aspect.
      _scaleX = _scaleY;
      _designResolutionSize.width = std::ceil(_frameSize.width / _scaleX);
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      _scaleY = _scaleX;
      _designResolutionSize.height = std::ceil(_frameSize.height / _scaleY);
      break;
    default:
      break;
  }
}

Size GLView::getVisibleSize() const {
  // Only NO_BORDER crops the design area.
  if (_resolutionPolicy == ResolutionPolicy::NO_BORDER && _scaleX > 0 && _scaleY > 0) {
    return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
  }
  return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const {
  if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
    Size visible = getVisibleSize();
    return Vec2((_designResolutionSize.width - visible.width) / 2.0f,
                (_designResolutionSize.height - visible.height) / 2.0f);
  }
  return Vec2::ZERO;
}

void* GLView::getWindowHandle() const {
  // The view object itself stands for its window.
  return const_cast<GLView*>(this);
}

void GLView::end() { _open = false; }

GLViewImpl* GLViewImpl::createWithRect(const std::string& viewName, const Rect& rect,
                                       float frameZoomFactor) {
  auto* view = new GLViewImpl();
  view->initWithRect(viewName, rect, frameZoomFactor);
  view->autorelease();
  return view;
}

GLViewImpl* GLViewImpl::create(const std::string& viewName) {
  return createWithRect(viewName, Rect(0, 0, 960, 640), 1.0f);
}

bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect,
                              float frameZoomFactor) {
  _viewName = viewName;
  _frameZoomFactor = frameZoomFactor;
  _designResolutionSize = Size::ZERO;
  setFrameSize(rect.size.width, rect.size.height);
  _open = true;
  mv::trace("window-create %s %gx%g zoom %g", viewName.c_str(), rect.size.width,
            rect.size.height, frameZoomFactor);
  return true;
}

}  // namespace cocos2d
