#include "IMEDispatcher.h"

#include <algorithm>

#include "Director.h"
#include "GLView.h"
#include "KeepAlive.h"

namespace cocos2d {

namespace {

// The engine object behind a delegate: what keeps it alive while it is told
// of something (its handlers may be script).
Ref* keeperOf(IMEDelegate* delegate) { return dynamic_cast<Ref*>(delegate); }

void setKeyboard(bool open) {
  Director* director = Director::getInstance();
  GLView* view = director ? director->getOpenGLView() : nullptr;
  if (view) view->setIMEKeyboardState(open);
}

}  // namespace

IMEDelegate::IMEDelegate() { IMEDispatcher::sharedDispatcher()->addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() {
  if (!IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this)) return false;
  setKeyboard(true);
  return true;
}

bool IMEDelegate::detachWithIME() {
  if (!IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this)) return false;
  setKeyboard(false);
  return true;
}

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
  // Never destroyed: delegates may go during static teardown.
  static IMEDispatcher* instance = new IMEDispatcher();
  return instance;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
  if (std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end())
    _delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
  _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
  // A delegate that goes while attached takes the keyboard with it.
  if (_current == delegate) {
    _current = nullptr;
    setKeyboard(false);
  }
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
  // Detaching the current delegate tells script, which may let go of either.
  KeepAlive alive(keeperOf(delegate), keeperOf(_current));
  if (!delegate || std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end()) return false;
  if (_current == delegate) return true;
  if (!delegate->canAttachWithIME()) return false;
  if (_current) {
    if (!_current->canDetachWithIME()) return false;
    IMEDelegate* old = _current;
    _current = nullptr;
    old->didDetachWithIME();
  }
  _current = delegate;
  delegate->didAttachWithIME();
  return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
  KeepAlive alive(keeperOf(delegate));
  if (!delegate || _current != delegate || !delegate->canDetachWithIME()) return false;
  _current = nullptr;
  delegate->didDetachWithIME();
  return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t len) {
  KeepAlive alive(keeperOf(_current));
  if (_current && text && len) _current->insertText(text, len);
}

void IMEDispatcher::dispatchDeleteBackward() {
  KeepAlive alive(keeperOf(_current));
  if (_current) _current->deleteBackward();
}

}  // namespace cocos2d
