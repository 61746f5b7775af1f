/*
 * Holds the state of two widgets, a button with a title label and a two-state check box. Loading a
 * texture stores its name, and only the normal or background image sets the widget's content size,
 * and only while the widget ignores size adaptation. The button keeps its title in a label made in
 * the constructor, so the title setters work before any image is loaded. The check box turns a
 * touch release into a flip of its selected flag followed by an event. Copying from a model starts
 * with the Widget properties and adds the class's own only when the model is of the same class.
 */
#include "ui/Button.h"

#include "KeepAlive.h"
#include "nodes/Label.h"
#include "ui/TextureSize.h"

namespace cocos2d {
namespace ui {

// ---- Button ----------------------------------------------------------------------------

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType) {
  // Null only when Widget::init fails: the texture loads return nothing to init, so a name that
  // gives no size still makes a button.
  return makeAutoreleasedWith<Button>(
      [&](Button* b) { return b->init(normalImage, selectedImage, disableImage, texType); });
}

Button::Button() {
  _titleRenderer = Label::create();
  _titleRenderer->setSystemFontName(_fontName);
  _titleRenderer->setSystemFontSize(_fontSize);
  // As a protected child the label stays apart from the children that callers add, list or remove.
  addProtectedChild(_titleRenderer, -1, -1);
  setTouchEnabled(true);
}

bool Button::init(const std::string& normalImage, const std::string& selectedImage,
                  const std::string& disableImage, TextureResType texType) {
  if (!Widget::init()) return false;
  loadTextures(normalImage, selectedImage, disableImage, texType);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType) {
  loadTextureNormal(normal, texType);
  loadTexturePressed(selected, texType);
  loadTextureDisabled(disabled, texType);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType texType) {
  _normalFile = normal;
  _normalType = texType;
  // Without a size the stored one becomes ZERO, which adaptToNormalTexture takes as nothing to
  // adapt to, so the content size stays as it was.
  _normalTextureSize = widgetTextureSize(normal, texType, "Button::loadTextureNormal").value_or(Size::ZERO);
  adaptToNormalTexture();
}

void Button::loadTexturePressed(const std::string& selected, TextureResType texType) {
  _pressedFile = selected;
  _pressedType = texType;
  // The result is not used: the size of a pressed or disabled image never changes the button's
  // own.
  loadWidgetTexture(selected, texType, "Button::loadTexturePressed");
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType texType) {
  _disabledFile = disabled;
  _disabledType = texType;
  loadWidgetTexture(disabled, texType, "Button::loadTextureDisabled");
}

void Button::adaptToNormalTexture() {
  // One positive side is enough, so a size of 0 by 20 is applied too.
  if (_normalTextureSize.width > 0 || _normalTextureSize.height > 0) {
    if (isIgnoreContentAdaptWithSize()) ProtectedNode::setContentSize(_normalTextureSize);
  }
  // Read after the possible resize, so the title is centred in the new size: 100 by 40 puts it at
  // (50, 20). This runs without a texture size too.
  const Size& size = getContentSize();
  _titleRenderer->setPosition(Vec2(size.width / 2, size.height / 2));
}

void Button::setCapInsets(const Rect& capInsets) {
  _capInsetsNormal = _capInsetsPressed = _capInsetsDisabled = capInsets;
}

void Button::setTitleText(const std::string& text) { _titleRenderer->setString(text); }
std::string Button::getTitleText() const { return _titleRenderer->getString(); }

void Button::setTitleColor(const Color3B& color) { _titleRenderer->setTextColor(Color4B(color)); }
// The label's colour has an alpha, which is dropped here.
Color3B Button::getTitleColor() const {
  const Color4B& c = _titleRenderer->getTextColor();
  return Color3B(c.r, c.g, c.b);
}

// The size is held twice, in the field that copyProperties reads and on the label, so both must
// change together. The font name follows the same rule.
void Button::setTitleFontSize(float size) {
  _fontSize = size;
  _titleRenderer->setSystemFontSize(size);
}

void Button::setTitleFontName(const std::string& fontName) {
  _fontName = fontName;
  _titleRenderer->setSystemFontName(fontName);
}

void Button::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  // A model of another class gives only its Widget properties.
  auto* button = dynamic_cast<Button*>(model);
  if (!button) return;
  // Assigned directly rather than through the load methods, so this step loads no texture and does
  // not adapt the content size.
  _normalFile = button->_normalFile;
  _pressedFile = button->_pressedFile;
  _disabledFile = button->_disabledFile;
  _normalType = button->_normalType;
  _pressedType = button->_pressedType;
  _disabledType = button->_disabledType;
  _normalTextureSize = button->_normalTextureSize;
  _capInsetsNormal = button->_capInsetsNormal;
  _capInsetsPressed = button->_capInsetsPressed;
  _capInsetsDisabled = button->_capInsetsDisabled;
  _scale9Enabled = button->_scale9Enabled;
  _pressedActionEnabled = button->_pressedActionEnabled;
  _zoomScale = button->_zoomScale;
  // The title goes through the setters because the label has to change too, not just the fields.
  setTitleText(button->getTitleText());
  setTitleFontName(button->_fontName);
  setTitleFontSize(button->_fontSize);
  setTitleColor(button->getTitleColor());
}

// ---- CheckBox --------------------------------------------------------------------------

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType texType) {
  return makeAutoreleasedWith<CheckBox>([&](CheckBox* c) {
    return c->init(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType);
  });
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType texType) {
  // The cross is third in the long form, after the selected background, so the arguments cannot be
  // passed on in the order they came.
  return create(backGround, "", cross, "", "", texType);
}

bool CheckBox::init(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                    const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                    TextureResType texType) {
  if (!Widget::init()) return false;
  setSelected(false);
  loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType);
  return true;
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType) {
  loadTextureBackGround(backGround, texType);
  loadTextureBackGroundSelected(backGroundSelected, texType);
  loadTextureFrontCross(cross, texType);
  loadTextureBackGroundDisabled(backGroundDisabled, texType);
  loadTextureFrontCrossDisabled(frontCrossDisabled, texType);
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType texType) {
  _backGroundFile = name;
  _backGroundType = texType;
  const auto size = widgetTextureSize(name, texType, "CheckBox::loadTextureBackGround");
  // Whether there is a size decides here, not its value: unlike in Button, a ZERO size would be
  // applied. Without one the content size stays.
  if (size && isIgnoreContentAdaptWithSize()) ProtectedNode::setContentSize(*size);
}
void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType texType) {
  _backGroundSelectedFile = name;
  loadWidgetTexture(name, texType, "CheckBox::loadTextureBackGroundSelected");
}
void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType texType) {
  _frontCrossFile = name;
  loadWidgetTexture(name, texType, "CheckBox::loadTextureFrontCross");
}
void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType texType) {
  _backGroundDisabledFile = name;
  loadWidgetTexture(name, texType, "CheckBox::loadTextureBackGroundDisabled");
}
void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType texType) {
  _frontCrossDisabledFile = name;
  loadWidgetTexture(name, texType, "CheckBox::loadTextureFrontCrossDisabled");
}

void CheckBox::releaseUpEvent() {
  // The widget may go during the touch callback: hold it through both events.
  KeepAlive alive(this);
  // The Widget's release handling runs before the flip, so its callbacks still see the old state.
  // If one changes the selection, the flip starts from that: an unselected box set to selected
  // there ends unselected and raises UNSELECTED.
  Widget::releaseUpEvent();
  // Flipped before the event is raised, so a handler that reads the state finds it matching the
  // event type.
  _isSelected = !_isSelected;
  raiseCheckBoxEvent(_isSelected ? EventType::SELECTED : EventType::UNSELECTED);
}

void CheckBox::raiseCheckBoxEvent(EventType type) {
  // Listener and callback have separate enums for the same event. The cast goes by number, so the
  // values of CheckBoxEventType and EventType must stay equal.
  raiseWidgetEvent(this, _checkBoxEventListener, static_cast<CheckBoxEventType>(type), _checkBoxEventCallback,
                   type);
}

void CheckBox::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  auto* box = dynamic_cast<CheckBox*>(model);
  if (!box) return;
  _backGroundFile = box->_backGroundFile;
  _backGroundSelectedFile = box->_backGroundSelectedFile;
  _frontCrossFile = box->_frontCrossFile;
  _backGroundDisabledFile = box->_backGroundDisabledFile;
  _frontCrossDisabledFile = box->_frontCrossDisabledFile;
  _backGroundType = box->_backGroundType;
  // Set directly, so copying a selected box raises no event here. The event listener and callback
  // are not copied.
  _isSelected = box->_isSelected;
  _zoomScale = box->_zoomScale;
}

}  // namespace ui
}  // namespace cocos2d
