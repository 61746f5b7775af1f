// The edit box: a widget the user types into through the input method. A tap
// inside starts editing, typed text changes it, the Enter key (or a typed
// newline) returns and ends editing, and a tap outside ends it; the delegate
// hears each step.
#pragma once

#include <string>

#include "Color.h"
#include "IMEDispatcher.h"
#include "ui/Widget.h"

namespace cocos2d {

class EventListenerKeyboard;

namespace ui {

class EditBox;
class Scale9Sprite;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxReturn(EditBox*) = 0;
};

class EditBox : public Widget, public IMEDelegate {
 public:
  // The key codes that end editing with a return.
  static constexpr int kEnterKey = 164;
  static constexpr int kKeypadEnterKey = 35;

  enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag {
    PASSWORD,
    SENSITIVE,
    INITIAL_CAPS_WORD,
    INITIAL_CAPS_SENTENCE,
    INITIAL_CAPS_ALL_CHARACTERS,
    LOWERCASE_ALL_CHARACTERS,
  };
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

  static EditBox* create() { return makeAutoreleased<EditBox>(); }
  // Null when the background does not load (or is null).
  static EditBox* create(const Size& size, const std::string& normalImage,
                         TextureResType texType = TextureResType::LOCAL);
  static EditBox* create(const Size& size, Scale9Sprite* normalSprite);
  static EditBox* create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite);
  static EditBox* create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite,
                         Scale9Sprite* disabledSprite);

  // An edit box follows touches from the start.
  EditBox() { setTouchEnabled(true); }
  ~EditBox() override;

  // ---- properties
  // A background image file (LOCAL) or sprite frame name (PLIST); false
  // when it does not load. The box takes the size.
  bool initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                       TextureResType texType);
  bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite);
  Scale9Sprite* getBackgroundSprite() const { return _backgroundSprite; }
  Scale9Sprite* getPressedBackgroundSprite() const { return _pressedSprite; }
  Scale9Sprite* getDisabledBackgroundSprite() const { return _disabledSprite; }

  // A null text changes nothing.
  void setText(const char* text);
  const char* getText() const { return _text.c_str(); }
  void setPlaceHolder(const char* text);
  const char* getPlaceHolder() const { return _placeHolder.c_str(); }

  void setFont(const char* fontName, int fontSize);
  void setFontName(const char* fontName);
  const std::string& getFontName() const { return _fontName; }
  void setFontSize(int fontSize) { _fontSize = fontSize; }
  int getFontSize() const { return _fontSize; }
  void setFontColor(const Color3B& color) { _fontColor = Color4B(color.r, color.g, color.b, 255); }
  void setFontColor(const Color4B& color) { _fontColor = color; }
  const Color4B& getFontColor() const { return _fontColor; }

  void setPlaceholderFont(const char* fontName, int fontSize);
  void setPlaceholderFontName(const char* fontName);
  const std::string& getPlaceholderFontName() const { return _placeholderFontName; }
  void setPlaceholderFontSize(int fontSize) { _placeholderFontSize = fontSize; }
  int getPlaceholderFontSize() const { return _placeholderFontSize; }
  void setPlaceholderFontColor(const Color3B& color) {
    _placeholderFontColor = Color4B(color.r, color.g, color.b, 255);
  }
  void setPlaceholderFontColor(const Color4B& color) { _placeholderFontColor = color; }
  const Color4B& getPlaceholderFontColor() const { return _placeholderFontColor; }

  // Any value is kept, known or not.
  void setInputMode(InputMode mode) { _inputMode = mode; }
  InputMode getInputMode() const { return _inputMode; }
  void setInputFlag(InputFlag flag) { _inputFlag = flag; }
  InputFlag getInputFlag() const { return _inputFlag; }
  void setReturnType(KeyboardReturnType type) { _returnType = type; }
  KeyboardReturnType getReturnType() const { return _returnType; }

  // In characters; 0 or less is no limit. Typed text beyond it is cut at a
  // character boundary; setText is not.
  void setMaxLength(int maxLength) { _maxLength = maxLength; }
  int getMaxLength() const { return _maxLength; }

  // The delegate is not retained; keeper, when given, is kept for as long
  // as delegate stays the delegate (an object that owns the delegate). A
  // keeper that would keep this box alive is refused, and nothing changes.
  void setDelegate(EditBoxDelegate* delegate, Ref* keeper = nullptr);
  EditBoxDelegate* getDelegate() const { return _delegate; }

  bool isEditing() const { return _editing; }
  void openKeyboard();
  void closeKeyboard();

  // ---- the input method
  bool canAttachWithIME() override { return true; }
  bool canDetachWithIME() override { return true; }
  void didAttachWithIME() override;
  void didDetachWithIME() override;
  void insertText(const char* text, size_t len) override;
  void deleteBackward() override;

 protected:
  // A tap inside starts editing; a touch elsewhere ends it.
  void releaseUpEvent() override;
  void touchMissed() override { closeKeyboard(); }
  Widget* createCloneInstance() override { return EditBox::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }

 private:
  void returnAndEnd();
  // The whole characters of typed that still fit.
  std::string fitToMaxLength(const std::string& typed) const;
  void setBackground(Scale9Sprite* normal, Scale9Sprite* pressed, Scale9Sprite* disabled);

  std::string _text;
  EditBoxDelegate* _delegate = nullptr;
  Kept<Ref> _delegateKeeper{this};
  bool _editing = false;
  EventListenerKeyboard* _keyboardListener = nullptr;  // retained while editing

  std::string _placeHolder;
  std::string _fontName;
  int _fontSize = -1;
  Color4B _fontColor = Color4B::WHITE;
  std::string _placeholderFontName;
  int _placeholderFontSize = -1;
  Color4B _placeholderFontColor = Color4B(127, 127, 127, 255);
  InputMode _inputMode = InputMode::SINGLE_LINE;
  InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
  KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
  int _maxLength = -1;
  Kept<Scale9Sprite> _backgroundSprite{this};
  Kept<Scale9Sprite> _pressedSprite{this};
  Kept<Scale9Sprite> _disabledSprite{this};
};

}  // namespace ui
}  // namespace cocos2d
