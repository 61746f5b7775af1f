// The text-field widget and the IME text field it types into.
#pragma once

#include "nodes/Label.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

// The field's inner text node: an engine text field of its own class.
class UICCTextField : public TextFieldTTF {
 public:
  static UICCTextField* create() { return makeAutoreleased<UICCTextField>(); }
};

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
  static Ref* createInstance() { return create(); }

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
  Widget* createCloneInstance() override { return TextField::create(); }
  void copyProperties(Widget* model) override { Widget::copyProperties(model); }

 private:
  ccTextFieldCallback _textFieldEventCallback;
  LegacyListener<SEL_TextFieldEvent> _textFieldEventListener;
};

}  // namespace ui
}  // namespace cocos2d
