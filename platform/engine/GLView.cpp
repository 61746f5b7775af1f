/*
 * Maps design coordinates to the window and turns raw window touches into touch events. Frame
 * size, design size and policy together give the scales and a centred viewport rectangle, which
 * the viewport, scissor and visible-area methods then read, so a change to any of the three must
 * go through updateDesignResolution. Touches live in a table from begin to end or cancel, keyed by
 * the window's id, and each batch is dispatched as one event.
 */
#include "GLView.h"

#include <algorithm>
#include <cmath>

#include "Director.h"
#include "EventDispatcher.h"
#include "Touch.h"
#include "mv_env.h"

namespace cocos2d {

namespace {
// One set of attributes shared by all views, replaced as a whole by setGLContextAttrs.
GLContextAttrs g_glContextAttrs = {8, 8, 8, 8, 24, 8};
}

void GLView::setGLContextAttrs(GLContextAttrs& attrs) {
  g_glContextAttrs = attrs;
  mv::trace("gl-attrs %d %d %d %d %d %d", attrs.redBits, attrs.greenBits, attrs.blueBits,
            attrs.alphaBits, attrs.depthBits, attrs.stencilBits);
}

GLContextAttrs GLView::getGLContextAttrs() { return g_glContextAttrs; }

GLView::~GLView() {
  // Touches still down when the view goes away are released here, as no end will arrive for them.
  for (auto& [id, touch] : _liveTouches) touch->release();
}

void GLView::setFrameSize(float width, float height) {
  _frameSize = Size(width, height);
  // Until a design size is set, the first frame size serves as one, giving scale 1. Later frame
  // changes keep the design size and alter the scales.
  if (_designResolutionSize.equals(Size::ZERO)) _designResolutionSize = _frameSize;
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, int policy) {
  if (width == 0.0f || height == 0.0f) return;
  _designResolutionSize = Size(width, height);
  // A number outside the known policies falls back to EXACT_FIT, so the cast cannot produce an
  // invalid value.
  _resolutionPolicy = (policy >= 0 && policy < static_cast<int>(ResolutionPolicy::UNKNOWN))
                          ? static_cast<ResolutionPolicy>(policy)
                          : ResolutionPolicy::EXACT_FIT;
  updateDesignResolution();
}

void GLView::updateDesignResolution() {
  // Guards the divisions below while no usable design size exists.
  if (_designResolutionSize.width <= 0.0f || _designResolutionSize.height <= 0.0f) return;
  // Frame 1000x600 and design 500x400 give scales 2 and 1.5. EXACT_FIT keeps both and stretches,
  // NO_BORDER takes 2 for both, and SHOW_ALL takes 1.5 for both.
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
      // Overwrites the width that was set. Frame 1000x600 with design height 400 has scale 1.5, so
      // the width becomes ceil(666.67) = 667; rounding up avoids an uncovered strip at the edge.
      _designResolutionSize.width = std::ceil(_frameSize.width / _scaleX);
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      _scaleY = _scaleX;
      _designResolutionSize.height = std::ceil(_frameSize.height / _scaleY);
      break;
    default:
      break;
  }
  const float viewPortW = _designResolutionSize.width * _scaleX;
  const float viewPortH = _designResolutionSize.height * _scaleY;
  // Centres the scaled design area. In the example above NO_BORDER gives 1000x800 at (0, -100),
  // cropped at top and bottom, and SHOW_ALL gives 750x600 at (125, 0), with bars at the sides.
  _viewPortRect = Rect((_frameSize.width - viewPortW) / 2, (_frameSize.height - viewPortH) / 2,
                       viewPortW, viewPortH);
}

namespace {

// Points to window pixels, as GL's viewport and scissor box take them.
Rect toPixels(float x, float y, float w, float h, float sx, float sy, float factor,
              const Rect& viewPort) {
  // The viewport origin is already in frame units, so it takes only factor, not the design scale.
  // With x 10, sx 2, factor 1.5 and origin 125, the result is 30 + 187.5 = 217.5.
  return Rect(x * sx * factor + viewPort.origin.x * factor,
              y * sy * factor + viewPort.origin.y * factor, w * sx * factor, h * sy * factor);
}

}  // namespace

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
  _glViewport = toPixels(x, y, w, h, _scaleX, _scaleY, _retinaFactor * _frameZoomFactor,
                         _viewPortRect);
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
  _scissorBox = toPixels(x, y, w, h, _scaleX, _scaleY, _retinaFactor * _frameZoomFactor,
                         _viewPortRect);
}

// Undoes toPixels with the current scales: (217.5 - 187.5) / 3 = 10. If the scales changed after
// the box was set, the points returned differ from those passed in.
Rect GLView::getScissorRect() const {
  const float factor = _retinaFactor * _frameZoomFactor;
  const float sx = _scaleX * factor;
  const float sy = _scaleY * factor;
  if (sx == 0.0f || sy == 0.0f) return Rect::ZERO;
  return Rect((_scissorBox.origin.x - _viewPortRect.origin.x * factor) / sx,
              (_scissorBox.origin.y - _viewPortRect.origin.y * factor) / sy,
              _scissorBox.size.width / sx, _scissorBox.size.height / sy);
}

bool GLView::setContentScaleFactor(float scaleFactor) {
  // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
  if (!(scaleFactor > 0.0f) || !std::isfinite(scaleFactor)) return false;
  _contentScaleFactor = scaleFactor;
  return true;
}

void GLView::setCursorVisible(bool visible) {
  _cursorVisible = visible;
  mv::trace("view-cursor-visible %d", visible ? 1 : 0);
}

Size GLView::getVisibleSize() const {
  // Only NO_BORDER crops the design area.
  if (_resolutionPolicy == ResolutionPolicy::NO_BORDER && _scaleX > 0 && _scaleY > 0) {
    // Frame 1000x600 at scale 2 shows 500x300 of a 500x400 design.
    return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
  }
  return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const {
  if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
    Size visible = getVisibleSize();
    // Half of the hidden part lies on each side: (400 - 300) / 2 = 50, so the visible area starts
    // at (0, 50).
    return Vec2((_designResolutionSize.width - visible.width) / 2.0f,
                (_designResolutionSize.height - visible.height) / 2.0f);
  }
  return Vec2::ZERO;
}

void* GLView::getWindowHandle() const {
  // The view object itself stands for its window.
  return const_cast<GLView*>(this);
}

void GLView::end() {
  _open = false;
  _shouldClose = true;
}

void GLView::handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) {
  if (!ids || !xs || !ys) return;
  std::vector<Touch*> began;
  for (int i = 0; i < num; ++i) {
    bool live = std::any_of(_liveTouches.begin(), _liveTouches.end(),
                            [id = ids[i]](const auto& entry) { return entry.first == id; });
    // An id already down is ignored, including one repeated within this call, since the table is
    // filled as the loop runs. Touches beyond kMaxTouches are dropped.
    if (live || _liveTouches.size() >= kMaxTouches) continue;
    auto* touch = new Touch();  // the live table's reference
    // The window's id, narrowed: what scripts see as the touch's id.
    touch->setTouchInfo(static_cast<int>(ids[i]), xs[i], ys[i]);
    _liveTouches.emplace_back(ids[i], touch);
    began.push_back(touch);
  }
  // Dispatched after the loop, so the listeners find the whole batch in the table.
  dispatchTouches(EventTouch::EventCode::BEGAN, began);
}

void GLView::handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) {
  handleLiveTouches(EventTouch::EventCode::MOVED, num, ids, xs, ys);
}

void GLView::handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) {
  handleLiveTouches(EventTouch::EventCode::ENDED, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) {
  handleLiveTouches(EventTouch::EventCode::CANCELLED, num, ids, xs, ys);
}

void GLView::handleLiveTouches(EventTouch::EventCode code, int num, intptr_t ids[], float xs[],
                               float ys[]) {
  if (!ids || !xs || !ys) return;
  const bool ending = code == EventTouch::EventCode::ENDED ||
                      code == EventTouch::EventCode::CANCELLED;
  std::vector<Touch*> touches;
  std::vector<Touch*> ended;
  for (int i = 0; i < num; ++i) {
    auto it = std::find_if(_liveTouches.begin(), _liveTouches.end(),
                           [id = ids[i]](const auto& entry) { return entry.first == id; });
    // Ids that are not in the table, such as those dropped at begin, are skipped.
    if (it == _liveTouches.end()) continue;
    Touch* touch = it->second;
    touch->setTouchInfo(static_cast<int>(ids[i]), xs[i], ys[i]);
    touches.push_back(touch);
    if (ending) {
      // Off the table before the dispatch, so a handler may begin the id anew.
      ended.push_back(touch);
      _liveTouches.erase(it);
    }
  }
  dispatchTouches(code, touches);
  // The table's reference is given back only now, so the touches stay valid while listeners run.
  for (Touch* touch : ended) touch->release();
}

void GLView::dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches) {
  // A batch in which no id was accepted sends no event.
  if (touches.empty()) return;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  if (!dispatcher) return;
  // On the heap: a listener may keep the event beyond the dispatch.
  auto* event = new EventTouch();
  event->setEventCode(code);
  event->setTouches(touches);
  dispatcher->dispatchEvent(event);
  // Drops the creator's reference; the event survives only if someone else retained it.
  event->release();
}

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
  // Must precede setFrameSize, which takes the frame size as the design size only when the latter
  // is zero. Otherwise a repeated init would keep the old design size.
  _designResolutionSize = Size::ZERO;
  setFrameSize(rect.size.width, rect.size.height);
  _open = true;
  mv::trace("window-create %s %gx%g zoom %g", viewName.c_str(), rect.size.width,
            rect.size.height, frameZoomFactor);
  return true;
}

}  // namespace cocos2d
