/*
 * Keeps the state of two bar widgets: a slider whose whole-number percentage follows the touch,
 * and a loading bar whose fractional percentage is set by code. A touch on the slider goes through
 * Widget's handler first, then from world point to percentage to slideTo(), which stores the value
 * and raises the event. For both classes the main bar's texture also gives the widget its size
 * while the widget ignores content size adaptation.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "KeepAlive.h"
#include "Touch.h"
#include "ui/TextureSize.h"

namespace cocos2d {
namespace ui {

// ---- Slider ----------------------------------------------------------------------------

Slider* Slider::create(const std::string& barTextureName, const std::string& normalBallTextureName,
                       TextureResType resType) {
  return makeAutoreleasedWith<Slider>([&](Slider* s) {
    if (!s->init()) return false;
    s->loadBarTexture(barTextureName, resType);
    s->loadSlidBallTextureNormal(normalBallTextureName, resType);
    return true;
  });
}

void Slider::loadBarTexture(const std::string& fileName, TextureResType resType) {
  _barFile = fileName;
  _barType = resType;
  const auto size = widgetTextureSize(fileName, resType, "Slider::loadBarTexture");
  // When no size comes back the content size stays as it was, though the new name and type are
  // already stored. The qualified call runs ProtectedNode's version, not an override nearer to
  // this class.
  if (size && isIgnoreContentAdaptWithSize()) ProtectedNode::setContentSize(*size);
}
void Slider::loadProgressBarTexture(const std::string& fileName, TextureResType resType) {
  _progressBarFile = fileName;
  loadWidgetTexture(fileName, resType, "Slider::loadProgressBarTexture");
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType texType) {
  loadSlidBallTextureNormal(normal, texType);
  loadSlidBallTexturePressed(pressed, texType);
  loadSlidBallTextureDisabled(disabled, texType);
}
void Slider::loadSlidBallTextureNormal(const std::string& normal, TextureResType texType) {
  _ballNormalFile = normal;
  loadWidgetTexture(normal, texType, "Slider::loadSlidBallTextureNormal");
}
void Slider::loadSlidBallTexturePressed(const std::string& pressed, TextureResType texType) {
  _ballPressedFile = pressed;
  loadWidgetTexture(pressed, texType, "Slider::loadSlidBallTexturePressed");
}
void Slider::loadSlidBallTextureDisabled(const std::string& disabled, TextureResType texType) {
  _ballDisabledFile = disabled;
  loadWidgetTexture(disabled, texType, "Slider::loadSlidBallTextureDisabled");
}

void Slider::setCapInsets(const Rect& capInsets) { _capInsetsBar = _capInsetsProgressBar = capInsets; }

// Clamps without raising an event: 130 is stored as 100, -5 as 0. Only slideTo() tells the
// listeners.
void Slider::setPercent(int percent) { _percent = std::clamp(percent, 0, 100); }

int Slider::percentAt(const Vec2& worldPoint) const {
  const float width = getContentSize().width;
  // Written as a negation so that a NaN width is caught along with zero and negative ones.
  // Returning the current percentage makes slideTo() do nothing.
  if (!(width > 0)) return _percent;
  const float x = convertToNodeSpace(worldPoint).x;
  // Points beyond either end count as that end. With a width of 300, x = 200 gives 66.67, rounded
  // to 67, and x = 350 gives 100.
  const float share = std::clamp(x / width, 0.0f, 1.0f);
  return static_cast<int>(std::lround(share * 100));
}

void Slider::slideTo(int percent) {
  // Many moves of one drag round to the same percentage, and only a change raises the event.
  // Callers pass percentAt()'s result.
  if (percent == _percent) return;
  setPercent(percent);
  raiseSliderEvent(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::raiseSliderEvent(EventType type) {
  // The cast needs both enums to list their events in the same order.
  raiseWidgetEvent(this, _sliderEventListener, static_cast<SliderEventType>(type), _sliderEventCallback, type);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  // Held: the widget's own touch callbacks may drop the last other reference.
  KeepAlive alive(this);
  bool began = Widget::onTouchBegan(touch, event);
  // A press moves the percentage at once, without waiting for a drag, but only if Widget accepted
  // the touch.
  if (began) slideTo(percentAt(getTouchBeganPosition()));
  return began;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
  // Held as in onTouchBegan(), since the object is still used after the base call.
  KeepAlive alive(this);
  Widget::onTouchMoved(touch, event);
  slideTo(percentAt(getTouchMovePosition()));
}

void Slider::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  auto* slider = dynamic_cast<Slider*>(model);
  // A model of another type passes on only what Widget copies.
  if (!slider) return;
  _barFile = slider->_barFile;
  _progressBarFile = slider->_progressBarFile;
  _ballNormalFile = slider->_ballNormalFile;
  _ballPressedFile = slider->_ballPressedFile;
  _ballDisabledFile = slider->_ballDisabledFile;
  _barType = slider->_barType;
  _capInsetsBar = slider->_capInsetsBar;
  _capInsetsProgressBar = slider->_capInsetsProgressBar;
  _scale9Enabled = slider->_scale9Enabled;
  _zoomScale = slider->_zoomScale;
  _percent = slider->_percent;
}

// ---- LoadingBar ------------------------------------------------------------------------

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage) {
  return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType texType, float percentage) {
  return makeAutoreleasedWith<LoadingBar>([&](LoadingBar* bar) {
    if (!bar->init()) return false;
    bar->loadTexture(textureName, texType);
    bar->setPercent(percentage);
    return true;
  });
}

void LoadingBar::loadTexture(const std::string& texture, TextureResType texType) {
  _textureFile = texture;
  _textureType = texType;
  const auto size = widgetTextureSize(texture, texType, "LoadingBar::loadTexture");
  if (size && isIgnoreContentAdaptWithSize()) ProtectedNode::setContentSize(*size);
}

void LoadingBar::setPercent(float percent) {
  // NaN would poison every later comparison: it leaves the percentage as it was.
  if (std::isnan(percent)) return;
  // Fractions are kept, so 33.5 stays 33.5, and infinities end at 0 or 100. NaN has to be stopped
  // above because std::clamp would let it through.
  _percent = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  auto* bar = dynamic_cast<LoadingBar*>(model);
  if (!bar) return;
  _textureFile = bar->_textureFile;
  _textureType = bar->_textureType;
  _direction = bar->_direction;
  _capInsets = bar->_capInsets;
  _scale9Enabled = bar->_scale9Enabled;
  _percent = bar->_percent;
}

}  // namespace ui
}  // namespace cocos2d
