// The edit box: a widget the user types into through the input method. A tap
// inside starts editing, typed text changes it, the Enter key (or a typed
// newline) returns and ends editing, and a tap outside ends it; the delegate
// hears each step.
#pragma once

#include <string>

#include "IMEDispatcher.h"
#include "ui/Widget.h"

namespace cocos2d {

class EventListenerKeyboard;

namespace ui {

class EditBox;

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

  static EditBox* create() { return makeAutoreleased<EditBox>(); }

  // An edit box follows touches from the start.
  EditBox() { setTouchEnabled(true); }
  ~EditBox() override;

  void setText(const std::string& text) { _text = text; }
  const std::string& getText() const { return _text; }

  // The delegate is not retained; keeper, when given, is retained for as long
  // as delegate stays the delegate (an object that owns the delegate).
  void setDelegate(EditBoxDelegate* delegate, Ref* keeper = nullptr);
  EditBoxDelegate* getDelegate() const { return _delegate; }

  bool isEditing() const { return _editing; }
  void openKeyboard();
  void closeKeyboard();

  bool onTouchBegan(Touch* touch, Event* event) override;

  // ---- the input method
  bool canAttachWithIME() override { return true; }
  bool canDetachWithIME() override { return true; }
  void didAttachWithIME() override;
  void didDetachWithIME() override;
  void insertText(const char* text, size_t len) override;
  void deleteBackward() override;

 protected:
  // A tap inside starts editing.
  void releaseUpEvent() override;
  Widget* createCloneInstance() override { return EditBox::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }

 private:
  void returnAndEnd();

  std::string _text;
  EditBoxDelegate* _delegate = nullptr;
  Ref* _delegateKeeper = nullptr;  // retained
  bool _editing = false;
  EventListenerKeyboard* _keyboardListener = nullptr;  // retained while editing
};

}  // namespace ui
}  // namespace cocos2d
