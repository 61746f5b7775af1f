/*
 * Turns input method calls into edits of one UTF-8 string and reports each step to a delegate. A
 * tap asks to attach; the attach and detach callbacks, not the open and close calls, flip
 * _editing, which gates typing, deleting and the Enter key. Enter and a typed newline both go
 * through returnAndEnd, so the delegate hears the return before the end of editing. Delegate calls
 * may drop the box or swap the delegate, so the methods making them hold the box and the keeper
 * for their duration.
 */
#include "ui/EditBox.h"

#include <algorithm>

#include "Utf8.h"

#include "EventDispatcher.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "events/EventKeyboard.h"
#include "events/EventListenerKeyboard.h"
#include "ui/Scale9Sprite.h"

namespace cocos2d {
namespace ui {

EditBox::~EditBox() {
  // Going away while editing tells nobody: the delegate may be going too.
  _delegate = nullptr;
  if (_editing) closeKeyboard();
}

void EditBox::setDelegate(EditBoxDelegate* delegate, Ref* keeper) {
  // The keeper goes first: when it is refused, the old delegate and its keeper stay paired.
  if (!_delegateKeeper.set(keeper, "EditBox::setDelegate")) return;
  _delegate = delegate;
}

void EditBox::openKeyboard() {
  // _editing is left to didAttachWithIME, so an attach that does not happen leaves the box not
  // editing.
  if (!_editing) attachWithIME();
}

void EditBox::closeKeyboard() {
  if (_editing) detachWithIME();
}

void EditBox::releaseUpEvent() {
  // The base's handling may let go of the box, and openKeyboard still reads its members
  // afterwards.
  KeepAlive alive(this);
  Widget::releaseUpEvent();
  openKeyboard();
}

void EditBox::didAttachWithIME() {
  // A delegate may drop the edit box, or replace itself.
  KeepAlive alive(this, _delegateKeeper.get());
  _editing = true;
  // The null test keeps a repeated attach from registering a second listener, which would return
  // twice for one Enter key.
  if (!_keyboardListener && _eventDispatcher) {
    _keyboardListener = EventListenerKeyboard::create();
    _keyboardListener->retain();
    _keyboardListener->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
      const int key = static_cast<int>(code);
      if (_editing && (key == kEnterKey || key == kKeypadEnterKey)) returnAndEnd();
    };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_keyboardListener, this);
  }
  if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
  KeepAlive alive(this, _delegateKeeper.get());
  // Cleared before the delegate is told, so isEditing() is already false there and a closeKeyboard
  // from the delegate does nothing.
  _editing = false;
  if (_keyboardListener) {
    // The listener is gone before the delegate call, so a delegate that reopens the keyboard gets
    // a fresh one.
    if (_eventDispatcher) _eventDispatcher->removeEventListener(_keyboardListener);
    _keyboardListener->release();
    _keyboardListener = nullptr;
  }
  if (!_delegate) return;
  _delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const char* text, size_t len) {
  KeepAlive alive(this, _delegateKeeper.get());
  if (!_editing || !text || len == 0) return;
  std::string typed(text, len);
  const size_t newline = typed.find('\n');
  // Only the part before the first newline is typed: "ab\ncd" adds "ab", returns, and drops "cd".
  // Without a newline, npos makes substr take everything.
  const std::string piece = newline == 0 ? std::string() : fitToMaxLength(typed.substr(0, newline));
  if (!piece.empty()) {
    _text += piece;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
  }
  // A newline ends editing even when nothing before it fitted.
  if (newline != std::string::npos) returnAndEnd();
}

void EditBox::deleteBackward() {
  KeepAlive alive(this, _delegateKeeper.get());
  if (!_editing || _text.empty()) return;
  // One whole UTF-8 character: continuation bytes go with their lead byte.
  size_t cut = _text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
  // For "a" and a two-byte character, three bytes in all, cut steps from 2 back to 1 and "a"
  // remains.
  _text.erase(cut);
  if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::returnAndEnd() {
  KeepAlive alive(this, _delegateKeeper.get());
  if (_delegate) _delegate->editBoxReturn(this);
  // Does nothing if the delegate already closed the keyboard in editBoxReturn.
  closeKeyboard();
}

// ---- properties

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType texType) {
  return makeAutoreleasedWith<EditBox>(
      [&](EditBox* box) { return box->initWithSizeAndBackgroundSprite(size, normalImage, texType); });
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite) {
  return create(size, normalSprite, nullptr, nullptr);
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite) {
  return create(size, normalSprite, pressedSprite, nullptr);
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite,
                         Scale9Sprite* disabledSprite) {
  return makeAutoreleasedWith<EditBox>([&](EditBox* box) {
    if (!box->initWithSizeAndBackgroundSprite(size, normalSprite)) return false;
    // The normal sprite is already in place by now, so this call only adds the other two.
    box->setBackground(normalSprite, pressedSprite, disabledSprite);
    return true;
  });
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                              TextureResType texType) {
  Scale9Sprite* sprite = texType == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(normalImage)
                                                          : Scale9Sprite::create(normalImage);
  return initWithSizeAndBackgroundSprite(size, sprite);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite) {
  if (!normalSprite) return false;
  setBackground(normalSprite, _pressedSprite, _disabledSprite);
  normalSprite->setPreferredSize(size);
  setContentSize(size);
  return true;
}

void EditBox::setBackground(Scale9Sprite* normal, Scale9Sprite* pressed, Scale9Sprite* disabled) {
  if (normal != _backgroundSprite) {
    Scale9Sprite* old = _backgroundSprite;
    KeepAlive alive(old);  // to leave the protected children once let go of
    // A refused sprite leaves all three backgrounds as they were.
    if (!_backgroundSprite.set(normal, "EditBox::setBackground")) return;
    if (old && old->getParent() == this) removeProtectedChild(old);
    // A sprite already in another tree stays there.
    if (normal && !normal->getParent()) addProtectedChild(normal, -1, -1);
  }
  // These two are kept but, unlike the normal sprite, not added as children.
  _pressedSprite.set(pressed, "EditBox::setBackground");
  _disabledSprite.set(disabled, "EditBox::setBackground");
}

void EditBox::setText(const char* text) {
  // Raises no editBoxTextChanged.
  if (text) _text = text;
}

void EditBox::setPlaceHolder(const char* text) {
  if (text) _placeHolder = text;
}

void EditBox::setFont(const char* fontName, int fontSize) {
  setFontName(fontName);
  setFontSize(fontSize);
}

void EditBox::setFontName(const char* fontName) {
  if (fontName) _fontName = fontName;
}

void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
  setPlaceholderFontName(fontName);
  setPlaceholderFontSize(fontSize);
}

void EditBox::setPlaceholderFontName(const char* fontName) {
  if (fontName) _placeholderFontName = fontName;
}

std::string EditBox::fitToMaxLength(const std::string& typed) const {
  // Room is counted in characters; the byte count is enough for no limit, since text never has
  // more characters than bytes.
  size_t room = typed.size();  // no limit
  if (_maxLength > 0) {
    // Counts the bytes that are not continuation bytes, one per character. With a limit of 5 and 3
    // characters present, room is 2 and "xyz" is cut to "xy".
    const long long have = std::count_if(_text.begin(), _text.end(),
                                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    // setText can exceed the limit; without this return the negative difference would become a
    // huge size_t.
    if (have >= _maxLength) return std::string();
    room = static_cast<size_t>(_maxLength - have);
  }
  // Whole characters only: malformed or cut-off input ends it.
  return typed.substr(0, cc_utf8_prefix(typed.data(), typed.size(), room));
}

}  // namespace ui
}  // namespace cocos2d
