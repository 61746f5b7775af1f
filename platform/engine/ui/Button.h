// Buttons and check boxes: their textures, title and state, and what a tap
// does to them.
#pragma once

#include <functional>
#include <string>

#include "Color.h"
#include "Geometry.h"
#include "ui/Widget.h"

namespace cocos2d {
class Label;

namespace ui {

class Button : public Widget {
 public:
  static Button* create() { return makeAutoreleased<Button>(); }
  static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                        const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);
  static Ref* createInstance() { return create(); }

  // The title label is made here, once, and kept as a protected child. A
  // button reacts to taps from the start.
  Button();

  bool init() override { return Widget::init(); }
  virtual bool init(const std::string& normalImage, const std::string& selectedImage = "",
                    const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);

  void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled = "",
                    TextureResType texType = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);
  const std::string& getNormalFile() const { return _normalFile; }
  const std::string& getPressedFile() const { return _pressedFile; }
  const std::string& getDisabledFile() const { return _disabledFile; }
  TextureResType getNormalTextureType() const { return _normalType; }
  // Zero while no normal texture is loaded.
  Size getNormalTextureSize() const { return _normalTextureSize; }

  // Setting the cap insets sets all three renderers'.
  void setCapInsets(const Rect& capInsets);
  void setCapInsetsNormalRenderer(const Rect& capInsets) { _capInsetsNormal = capInsets; }
  const Rect& getCapInsetsNormalRenderer() const { return _capInsetsNormal; }
  void setCapInsetsPressedRenderer(const Rect& capInsets) { _capInsetsPressed = capInsets; }
  const Rect& getCapInsetsPressedRenderer() const { return _capInsetsPressed; }
  void setCapInsetsDisabledRenderer(const Rect& capInsets) { _capInsetsDisabled = capInsets; }
  const Rect& getCapInsetsDisabledRenderer() const { return _capInsetsDisabled; }
  virtual void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
  bool isScale9Enabled() const { return _scale9Enabled; }

  void setPressedActionEnabled(bool enabled) { _pressedActionEnabled = enabled; }
  bool isPressedActionEnabled() const { return _pressedActionEnabled; }
  void setZoomScale(float scale) { _zoomScale = scale; }
  float getZoomScale() const { return _zoomScale; }

  // The title lives in the label: these read and write it.
  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const { return _fontSize; }
  void setTitleFontName(const std::string& fontName);
  std::string getTitleFontName() const { return _fontName; }
  Label* getTitleRenderer() const { return _titleRenderer; }

 protected:
  Widget* createCloneInstance() override { return Button::create(); }
  void copyProperties(Widget* model) override;

 private:
  // A loaded normal texture sizes a widget that adapts to its content; an
  // unloaded one leaves the size the script set.
  void adaptToNormalTexture();

  std::string _normalFile, _pressedFile, _disabledFile;
  TextureResType _normalType = TextureResType::LOCAL;
  TextureResType _pressedType = TextureResType::LOCAL;
  TextureResType _disabledType = TextureResType::LOCAL;
  Size _normalTextureSize;
  Rect _capInsetsNormal, _capInsetsPressed, _capInsetsDisabled;
  bool _scale9Enabled = false;
  bool _pressedActionEnabled = false;
  float _zoomScale = 0.1f;
  float _fontSize = 14;
  std::string _fontName = "Thonburi";
  Label* _titleRenderer = nullptr;  // a protected child, owned by it
};

// The older target-and-selector form of the check box's event.
enum CheckBoxEventType { CHECKBOX_STATE_EVENT_SELECTED, CHECKBOX_STATE_EVENT_UNSELECTED };
using SEL_SelectedStateEvent = void (Ref::*)(Ref*, CheckBoxEventType);

class CheckBox : public Widget {
 public:
  enum class EventType { SELECTED = 0, UNSELECTED = 1 };
  using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

  static CheckBox* create() { return makeAutoreleased<CheckBox>(); }
  static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                          const std::string& cross, const std::string& backGroundDisabled,
                          const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
  static CheckBox* create(const std::string& backGround, const std::string& cross,
                          TextureResType texType = TextureResType::LOCAL);
  static Ref* createInstance() { return create(); }

  // A check box reacts to taps from the start.
  CheckBox() { setTouchEnabled(true); }

  bool init() override { return Widget::init(); }
  virtual bool init(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                    const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                    TextureResType texType = TextureResType::LOCAL);

  void loadTextures(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                    const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                    TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGround(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGroundSelected(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureFrontCross(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGroundDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureFrontCrossDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  const std::string& getBackGroundFile() const { return _backGroundFile; }
  const std::string& getBackGroundSelectedFile() const { return _backGroundSelectedFile; }
  const std::string& getFrontCrossFile() const { return _frontCrossFile; }
  const std::string& getBackGroundDisabledFile() const { return _backGroundDisabledFile; }
  const std::string& getFrontCrossDisabledFile() const { return _frontCrossDisabledFile; }
  TextureResType getBackGroundTextureType() const { return _backGroundType; }

  // Setting the state raises no event; a tap does.
  void setSelected(bool selected) { _isSelected = selected; }
  bool isSelected() const { return _isSelected; }
  void setZoomScale(float scale) { _zoomScale = scale; }
  float getZoomScale() const { return _zoomScale; }

  void addEventListener(const ccCheckBoxCallback& callback) { _checkBoxEventCallback = callback; }
  // The target is not retained (a freed one is not called).
  void addEventListenerCheckBox(Ref* target, SEL_SelectedStateEvent selector) {
    _checkBoxEventListener.set(target, selector);
  }

 protected:
  void raiseCheckBoxEvent(EventType type);
  // A tap that ends inside toggles the state and raises the new one.
  void releaseUpEvent() override;
  Widget* createCloneInstance() override { return CheckBox::create(); }
  void copyProperties(Widget* model) override;

 private:
  std::string _backGroundFile, _backGroundSelectedFile, _frontCrossFile, _backGroundDisabledFile,
      _frontCrossDisabledFile;
  TextureResType _backGroundType = TextureResType::LOCAL;
  bool _isSelected = false;
  float _zoomScale = 0.1f;
  ccCheckBoxCallback _checkBoxEventCallback;
  LegacyListener<SEL_SelectedStateEvent> _checkBoxEventListener;
};

}  // namespace ui
}  // namespace cocos2d
