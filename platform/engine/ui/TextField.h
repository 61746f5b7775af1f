// The text-field widget and the IME text field it types into.
#pragma once

#include <string>

#include "nodes/Label.h"
#include "ui/UICCTextField.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

// The older target-and-selector form of the text field's events.
enum TextFiledEventType {
  TEXTFIELD_EVENT_ATTACH_WITH_IME,
  TEXTFIELD_EVENT_DETACH_WITH_IME,
  TEXTFIELD_EVENT_INSERT_TEXT,
  TEXTFIELD_EVENT_DELETE_BACKWARD,
};
using SEL_TextFieldEvent = void (Ref::*)(Ref*, TextFiledEventType);

class TextField : public Widget {
 public:
  enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
  using ccTextFieldCallback = std::function<void(Ref*, EventType)>;

  static TextField* create() { return makeAutoreleased<TextField>(); }
  // Null when init fails.
  static TextField* create(const std::string& placeholder, const std::string& fontName, int fontSize);
  static Ref* createInstance() { return create(); }

  // Usable as made: the inner IME field exists from the start, and the
  // field reacts to taps.
  TextField();
  ~TextField() override;
  TextField(const TextField&) = delete;
  TextField& operator=(const TextField&) = delete;

  void setTouchSize(const Size& size) { _touchSize = size; }
  Size getTouchSize() const { return _touchSize; }
  // Hits within the touch size around the centre instead of the content box.
  void setTouchAreaEnabled(bool enable) { _touchAreaEnabled = enable; }
  bool hitTest(const Vec2& pt) override;

  void setPlaceHolder(const std::string& value);
  const std::string& getPlaceHolder() const { return _renderer->getPlaceHolder(); }
  const Color4B& getPlaceHolderColor() const { return _renderer->getColorSpaceHolder(); }
  void setPlaceHolderColor(const Color3B& color) { _renderer->setColorSpaceHolder(color); }
  void setPlaceHolderColor(const Color4B& color) { _renderer->setColorSpaceHolder(color); }
  void setTextColor(const Color4B& color) { _renderer->setTextColor(color); }
  void setFontSize(int size);
  int getFontSize() const { return _fontSize; }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return _fontName; }

  // Another widget was picked: the field gives the keyboard up.
  virtual void didNotSelectSelf() { _renderer->detachWithIME(); }

  // Cut to the maximum length (in characters) when that is on.
  void setString(const std::string& text);
  const std::string& getString() const { return _renderer->getString(); }
  // Characters, not bytes.
  int getStringLength() const { return _renderer->getCharCount(); }

  void setMaxLengthEnabled(bool enable) { _renderer->setMaxLengthEnabled(enable); }
  bool isMaxLengthEnabled() const { return _renderer->isMaxLengthEnabled(); }
  void setMaxLength(int length);
  int getMaxLength() const { return _renderer->getMaxLength(); }

  void setPasswordEnabled(bool enable) { _renderer->setPasswordEnabled(enable); }
  bool isPasswordEnabled() const { return _renderer->isPasswordEnabled(); }
  // The text is copied; a null pointer changes nothing.
  void setPasswordStyleText(const char* styleText);
  // Null until a style text is set.
  const char* getPasswordStyleText() const { return _passwordStyleSet ? _passwordStyleText.c_str() : nullptr; }

  void attachWithIME() { _renderer->attachWithIME(); }
  // The inner field's flags, which update() turns into events.
  void setAttachWithIME(bool attach) { _renderer->setAttachWithIME(attach); }
  bool getAttachWithIME() const { return _renderer->getAttachWithIME(); }
  void setDetachWithIME(bool detach) { _renderer->setDetachWithIME(detach); }
  bool getDetachWithIME() const { return _renderer->getDetachWithIME(); }
  void setInsertText(bool insert) { _renderer->setInsertText(insert); }
  bool getInsertText() const { return _renderer->getInsertText(); }
  void setDeleteBackward(bool deleteBackward) { _renderer->setDeleteBackward(deleteBackward); }
  bool getDeleteBackward() const { return _renderer->getDeleteBackward(); }

  virtual Size getAutoRenderSize() { return _renderer->getContentSize(); }
  void setTextAreaSize(const Size& size) { _renderer->setDimensions(size.width, size.height); }
  void setTextHorizontalAlignment(TextHAlignment alignment) { _renderer->setHorizontalAlignment(alignment); }
  void setTextVerticalAlignment(TextVAlignment alignment) { _renderer->setVerticalAlignment(alignment); }

  Node* getVirtualRenderer() override { return _renderer; }
  Size getVirtualRendererSize() const override { return _renderer->getContentSize(); }
  UICCTextField* getTextFieldRenderer() const { return _renderer; }
  // The renderer measured its text again (typed, set, or the placeholder,
  // in its font size): a field that adapts to its content takes the size.
  void rendererResized();

  // Each frame: one event per flag the IME raised since the last, in the
  // order attach, detach, insert, delete.
  void update(float delta) override;
  void onEnter() override;

  void addEventListener(const ccTextFieldCallback& callback) { _textFieldEventCallback = callback; }
  // The target is not retained (a freed one is not called).
  void addEventListenerTextField(Ref* target, SEL_TextFieldEvent selector) {
    _textFieldEventListener.set(target, selector);
  }

 protected:
  // Every text-field event goes out through here.
  void raiseTextFieldEvent(EventType type) {
    raiseWidgetEvent(this, _textFieldEventListener, static_cast<TextFiledEventType>(type), _textFieldEventCallback,
                     type);
  }
  // A tap that ends inside attaches the field to the IME; a touch elsewhere
  // detaches it (one that is not attached stays so).
  void releaseUpEvent() override;
  void touchMissed() override { didNotSelectSelf(); }
  Widget* createCloneInstance() override { return TextField::create(); }
  void copyProperties(Widget* model) override;

 private:
  UICCTextField* _renderer = nullptr;  // a protected child
  std::string _fontName;
  int _fontSize = 10;
  std::string _passwordStyleText;
  bool _passwordStyleSet = false;
  Size _touchSize;
  bool _touchAreaEnabled = false;
  ccTextFieldCallback _textFieldEventCallback;
  LegacyListener<SEL_TextFieldEvent> _textFieldEventListener;
};

}  // namespace ui
}  // namespace cocos2d
