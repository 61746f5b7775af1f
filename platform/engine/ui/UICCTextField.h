// The text field's inner IME node: an engine text field that is its own
// text-field delegate, with flags the widget reads each frame, a maximum
// length and a password mode.
#pragma once

#include <cstddef>
#include <string>

#include "Autoreleased.h"
#include "nodes/Label.h"

namespace cocos2d {

// Asked before a text field changes: true refuses the change.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool onTextFieldAttachWithIME(TextFieldTTF*) { return false; }
  virtual bool onTextFieldDetachWithIME(TextFieldTTF*) { return false; }
  virtual bool onTextFieldInsertText(TextFieldTTF*, const char*, size_t) { return false; }
  virtual bool onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t) { return false; }
};

namespace ui {

class UICCTextField : public TextFieldTTF, public TextFieldDelegate {
 public:
  static UICCTextField* create() { return makeAutoreleased<UICCTextField>(); }
  // Null when init fails.
  static UICCTextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

  // The delegate answers: each records what happened in its flag and lets
  // the change through.
  bool onTextFieldAttachWithIME(TextFieldTTF* sender) override;
  bool onTextFieldDetachWithIME(TextFieldTTF* sender) override;
  bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t len) override;
  bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* text, size_t len) override;

  // Typed text: len bytes of text up to a line break, which detaches; cut to
  // the maximum length at a character boundary; a partial character at the
  // end is dropped.
  void insertText(const char* text, size_t len) override;
  void deleteBackward() override;
  bool canAttachWithIME() override { return !onTextFieldAttachWithIME(this); }
  bool canDetachWithIME() override { return !onTextFieldDetachWithIME(this); }

  void openIME() { attachWithIME(); }
  void closeIME() { detachWithIME(); }

  void setString(const std::string& text) override;
  // The text field widget that holds it follows its size.
  void setContentSize(const Size& size) override;

  void setMaxLengthEnabled(bool enable) { _maxLengthEnabled = enable; }
  bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
  // Characters, not bytes.
  void setMaxLength(int length) { _maxLength = length; }
  int getMaxLength() const { return _maxLength; }

  void setPasswordEnabled(bool enable);
  bool isPasswordEnabled() const { return _passwordEnabled; }
  // The first character of style stands for each character typed.
  void setPasswordStyleText(const std::string& style);
  const std::string& getPasswordStyleText() const { return _passwordStyleText; }
  // Shows text masked (when the password mode is on).
  void setPasswordText(const std::string& text);

  // Raised by the IME, cleared by whoever reads them (the widget, each frame).
  void setAttachWithIME(bool attach) { _attachWithIME = attach; }
  bool getAttachWithIME() const { return _attachWithIME; }
  void setDetachWithIME(bool detach) { _detachWithIME = detach; }
  bool getDetachWithIME() const { return _detachWithIME; }
  void setInsertText(bool insert) { _insertText = insert; }
  bool getInsertText() const { return _insertText; }
  void setDeleteBackward(bool deleteBackward) { _deleteBackward = deleteBackward; }
  bool getDeleteBackward() const { return _deleteBackward; }

 private:
  void insertWhole(std::string inserted);

  bool _maxLengthEnabled = false;
  int _maxLength = 0;
  bool _passwordEnabled = false;
  std::string _passwordStyleText = "*";
  bool _attachWithIME = false;
  bool _detachWithIME = false;
  bool _insertText = false;
  bool _deleteBackward = false;
};

}  // namespace ui
}  // namespace cocos2d
