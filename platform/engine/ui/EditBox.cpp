#include "ui/EditBox.h"

#include "EventDispatcher.h"
#include "Touch.h"
#include "events/EventKeyboard.h"
#include "events/EventListenerKeyboard.h"

namespace cocos2d {
namespace ui {

EditBox::~EditBox() {
  // Going away while editing tells nobody: the delegate may be going too.
  _delegate = nullptr;
  if (_editing) closeKeyboard();
  if (_delegateKeeper) _delegateKeeper->release();
}

void EditBox::setDelegate(EditBoxDelegate* delegate, Ref* keeper) {
  if (keeper) keeper->retain();
  if (_delegateKeeper) _delegateKeeper->release();
  _delegateKeeper = keeper;
  _delegate = delegate;
}

void EditBox::openKeyboard() {
  if (!_editing) attachWithIME();
}

void EditBox::closeKeyboard() {
  if (_editing) detachWithIME();
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
  retain();
  bool inside = Widget::onTouchBegan(touch, event);
  if (!inside && _editing) closeKeyboard();
  release();
  return inside;
}

void EditBox::releaseUpEvent() {
  retain();
  Widget::releaseUpEvent();
  openKeyboard();
  release();
}

void EditBox::didAttachWithIME() {
  _editing = true;
  if (!_keyboardListener && _eventDispatcher) {
    _keyboardListener = EventListenerKeyboard::create();
    _keyboardListener->retain();
    _keyboardListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
      const int key = static_cast<int>(code);
      if (_editing && (key == kEnterKey || key == kKeypadEnterKey)) returnAndEnd();
    };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_keyboardListener, this);
  }
  retain();  // a delegate may drop the edit box
  if (_delegate) _delegate->editBoxEditingDidBegin(this);
  release();
}

void EditBox::didDetachWithIME() {
  _editing = false;
  if (_keyboardListener) {
    if (_eventDispatcher) _eventDispatcher->removeEventListener(_keyboardListener);
    _keyboardListener->release();
    _keyboardListener = nullptr;
  }
  if (!_delegate) return;
  retain();
  _delegate->editBoxEditingDidEnd(this);
  release();
}

void EditBox::insertText(const char* text, size_t len) {
  if (!_editing || !text || len == 0) return;
  std::string typed(text, len);
  const size_t newline = typed.find('\n');
  retain();
  if (newline != 0) {
    _text += typed.substr(0, newline);
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
  }
  if (newline != std::string::npos) returnAndEnd();
  release();
}

void EditBox::deleteBackward() {
  if (!_editing || _text.empty()) return;
  // One whole UTF-8 character: continuation bytes go with their lead byte.
  size_t cut = _text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
  _text.erase(cut);
  retain();
  if (_delegate) _delegate->editBoxTextChanged(this, _text);
  release();
}

void EditBox::returnAndEnd() {
  retain();
  if (_delegate) _delegate->editBoxReturn(this);
  closeKeyboard();
  release();
}

}  // namespace ui
}  // namespace cocos2d
