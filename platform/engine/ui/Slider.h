// Sliders and loading bars: textures, cap insets and a percentage; a slider
// follows a touch along its length.
#pragma once

#include <functional>
#include <string>

#include "Geometry.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

// The older target-and-selector form of the slider's event.
enum SliderEventType { SLIDER_PERCENTCHANGED };
using SEL_SlidPercentChangedEvent = void (Ref::*)(Ref*, SliderEventType);

// Setters written inline here only store their value, so they return without loading a texture or
// raising an event. Texture names, insets and the percentage are all kept as fields, and a clone
// is filled from another slider by copyProperties.
class Slider : public Widget {
 public:
  // Its one value is 0, the same as SLIDER_PERCENTCHANGED, so a cast between the two enums keeps
  // the meaning. A value added to one needs its partner at the same number in the other.
  enum class EventType { ON_PERCENTAGE_CHANGED = 0 };
  using ccSliderCallback = std::function<void(Ref*, EventType)>;

  static Slider* create() { return makeAutoreleased<Slider>(); }
  static Slider* create(const std::string& barTextureName, const std::string& normalBallTextureName,
                        TextureResType resType = TextureResType::LOCAL);
  // Gives the same slider as create(), typed as Ref* so that it fits a factory that knows no
  // widget types.
  static Ref* createInstance() { return create(); }

  // A slider follows touches from the start.
  Slider() { setTouchEnabled(true); }

  void loadBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
  void loadProgressBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
  // One resource type covers all three ball textures; balls from different sources need the three
  // single loaders that follow.
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "", TextureResType texType = TextureResType::LOCAL);
  void loadSlidBallTextureNormal(const std::string& normal, TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType = TextureResType::LOCAL);
  const std::string& getBarFile() const { return _barFile; }
  const std::string& getProgressBarFile() const { return _progressBarFile; }
  const std::string& getBallNormalFile() const { return _ballNormalFile; }
  const std::string& getBallPressedFile() const { return _ballPressedFile; }
  const std::string& getBallDisabledFile() const { return _ballDisabledFile; }
  TextureResType getBarTextureType() const { return _barType; }

  // Setting the cap insets sets the bar's and the progress bar's.
  void setCapInsets(const Rect& capInsets);
  // Since setCapInsets sets both bars, insets meant for one bar alone have to be set after it, or
  // they are overwritten.
  void setCapInsetsBarRenderer(const Rect& capInsets) { _capInsetsBar = capInsets; }
  const Rect& getCapInsetsBarRenderer() const { return _capInsetsBar; }
  // The engine's own spelling.
  void setCapInsetProgressBarRebderer(const Rect& capInsets) { _capInsetsProgressBar = capInsets; }
  const Rect& getCapInsetsProgressBarRebderer() const { return _capInsetsProgressBar; }
  void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
  bool isScale9Enabled() const { return _scale9Enabled; }
  void setZoomScale(float scale) { _zoomScale = scale; }
  float getZoomScale() const { return _zoomScale; }

  // Kept within 0..100; setting it raises no event, a touch does.
  void setPercent(int percent);
  int getPercent() const { return _percent; }

  // One callback is kept, so a second call replaces the first, and an empty function removes it.
  // The target-and-selector listener is a separate field and is not touched.
  void addEventListener(const ccSliderCallback& callback) { _sliderEventCallback = callback; }
  // The target is not retained (a freed one is not called).
  void addEventListenerSlider(Ref* target, SEL_SlidPercentChangedEvent selector) {
    _sliderEventListener.set(target, selector);
  }

  // The result tells the touch dispatcher whether the slider claims the touch; moves are delivered
  // for a claimed touch only.
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;

 protected:
  // Makes a default slider for copyProperties to fill. A subclass has to override this too, or its
  // clones are plain Sliders.
  Widget* createCloneInstance() override { return Slider::create(); }
  void copyProperties(Widget* model) override;

 private:
  // The percentage at a point in world space: its share of the width.
  int percentAt(const Vec2& worldPoint) const;
  void raiseSliderEvent(EventType type);
  // Moves to percent and, when it changed, raises the event.
  void slideTo(int percent);

  std::string _barFile, _progressBarFile, _ballNormalFile, _ballPressedFile, _ballDisabledFile;
  TextureResType _barType = TextureResType::LOCAL;
  Rect _capInsetsBar, _capInsetsProgressBar;
  bool _scale9Enabled = false;
  float _zoomScale = 0.1f;
  // A whole number, as percentAt returns one. On a slider 200 wide one step is 2 units of travel,
  // so a smaller move can leave the value as it is, and slideTo then raises nothing.
  int _percent = 0;
  // Whatever the function captures lives until it is replaced or the slider is destroyed, so
  // capturing a strong reference to the slider itself would keep both alive.
  ccSliderCallback _sliderEventCallback;
  LegacyListener<SEL_SlidPercentChangedEvent> _sliderEventListener;
};

// Declares no touch handler and no event, unlike Slider: its value moves only when code sets it.
class LoadingBar : public Widget {
 public:
  enum class Direction { LEFT = 0, RIGHT = 1 };

  static LoadingBar* create() { return makeAutoreleased<LoadingBar>(); }
  // A number as second argument picks this overload, because numbers do not convert to
  // TextureResType by themselves: create("bar.png", 50) passes 50 as the percentage. Left out, the
  // percentage passed is 0, whereas plain create() leaves the bar at 100.
  static LoadingBar* create(const std::string& textureName, float percentage = 0);
  static LoadingBar* create(const std::string& textureName, TextureResType texType, float percentage = 0);
  static Ref* createInstance() { return create(); }

  void loadTexture(const std::string& texture, TextureResType texType = TextureResType::LOCAL);
  const std::string& getTextureFile() const { return _textureFile; }
  TextureResType getTextureType() const { return _textureType; }

  void setDirection(Direction direction) { _direction = direction; }
  Direction getDirection() const { return _direction; }
  void setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }
  const Rect& getCapInsets() const { return _capInsets; }
  void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
  bool isScale9Enabled() const { return _scale9Enabled; }

  // Kept within 0..100.
  void setPercent(float percent);
  float getPercent() const { return _percent; }

 protected:
  Widget* createCloneInstance() override { return LoadingBar::create(); }
  void copyProperties(Widget* model) override;

 private:
  std::string _textureFile;
  TextureResType _textureType = TextureResType::LOCAL;
  Direction _direction = Direction::LEFT;
  Rect _capInsets;
  bool _scale9Enabled = false;
  // Starts full, and as a float it can hold a fraction such as 33.5, which Slider's whole
  // percentage cannot.
  float _percent = 100;
};

}  // namespace ui
}  // namespace cocos2d
