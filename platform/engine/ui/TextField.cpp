/*
 * Runs a text-field widget around an inner IME field that holds the text, the limits and the event
 * flags. A tap attaches the inner field to the keyboard, and the IME's activity is left as flags
 * on it. The scheduler calls update each frame, which turns those flags into events for the
 * listeners.
 */
#include "ui/TextField.h"

#include "KeepAlive.h"
#include "Scheduler.h"
#include "Utf8.h"

namespace cocos2d {
namespace ui {

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, int fontSize) {
  return makeAutoreleasedWith<TextField>([&](TextField* t) {
    if (!t->init()) return false;
    t->setPlaceHolder(placeholder);
    t->setFontName(fontName);
    t->setFontSize(fontSize);
    return true;
  });
}

TextField::TextField() {
  // Made before anything else, as the other methods use _renderer without a null check.
  _renderer = UICCTextField::create();
  _renderer->setSystemFontName(_fontName);
  _renderer->setSystemFontSize(static_cast<float>(_fontSize));
  addProtectedChild(_renderer, -1, -1);
  setTouchEnabled(true);
}

// The scheduler still holds this pointer and would call update on a freed field.
TextField::~TextField() { _scheduler->unscheduleUpdate(this); }

void TextField::onEnter() {
  Widget::onEnter();
  // Again after a cleanup, which drops every update of the node.
  _scheduler->scheduleUpdate(this, 0, false);
}

bool TextField::hitTest(const Vec2& pt) {
  if (!_touchAreaEnabled) return Widget::hitTest(pt);
  const Vec2 local = convertToNodeSpace(pt);
  // The touch area shares the content box's centre and may be larger: content 200 by 40 with touch
  // size 300 by 100 gives a rectangle from (-50, -30).
  const Rect area((_contentSize.width - _touchSize.width) / 2, (_contentSize.height - _touchSize.height) / 2,
                  _touchSize.width, _touchSize.height);
  return area.containsPoint(local);
}

void TextField::releaseUpEvent() {
  // A listener run by the base call may release the field, and attachWithIME still needs it.
  KeepAlive alive(this);
  Widget::releaseUpEvent();
  attachWithIME();
}

void TextField::rendererResized() {
  if (isIgnoreContentAdaptWithSize()) setContentSize(getVirtualRendererSize());
}

void TextField::setPlaceHolder(const std::string& value) { _renderer->setPlaceHolder(value); }

void TextField::setFontSize(int size) {
  _fontSize = size;
  _renderer->setSystemFontSize(static_cast<float>(size));
}

void TextField::setFontName(const std::string& name) {
  _fontName = name;
  _renderer->setSystemFontName(name);
}

void TextField::setString(const std::string& text) {
  std::string shown = text;
  if (isMaxLengthEnabled()) {
    // Whole characters only, as typed text is cut.
    const int max = getMaxLength();
    // The limit is in characters but resize takes bytes: with a limit of 2, "añb" keeps 3 bytes.
    // Zero or less is handled apart, since a negative limit cast to size_t would become huge.
    shown.resize(max <= 0 ? 0 : cc_utf8_prefix(shown.data(), shown.size(), static_cast<size_t>(max)));
  }
  _renderer->setString(shown);
}

void TextField::setMaxLength(int length) {
  _renderer->setMaxLength(length);
  // Text already in the field is cut to the new limit at once.
  if (isMaxLengthEnabled()) setString(std::string(getString()));
}

void TextField::setPasswordStyleText(const char* styleText) {
  if (!styleText) return;
  _passwordStyleText = styleText;
  _passwordStyleSet = true;
  _renderer->setPasswordStyleText(_passwordStyleText);
}

void TextField::update(float) {
  // A listener may drop the field or type into it again.
  KeepAlive alive(this);
  if (getAttachWithIME()) {
    // Each flag is cleared before its event goes out, so one raised again by the listener is not
    // lost.
    setAttachWithIME(false);
    raiseTextFieldEvent(EventType::ATTACH_WITH_IME);
  }
  if (getDetachWithIME()) {
    setDetachWithIME(false);
    raiseTextFieldEvent(EventType::DETACH_WITH_IME);
  }
  if (getInsertText()) {
    setInsertText(false);
    raiseTextFieldEvent(EventType::INSERT_TEXT);
  }
  if (getDeleteBackward()) {
    setDeleteBackward(false);
    raiseTextFieldEvent(EventType::DELETE_BACKWARD);
  }
}

void TextField::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  auto* field = dynamic_cast<TextField*>(model);
  if (!field) return;
  setPlaceHolder(field->getPlaceHolder());
  setPlaceHolderColor(field->getPlaceHolderColor());
  setFontName(field->getFontName());
  setFontSize(field->getFontSize());
  // The limit comes before the text, so that setString below cuts by the model's limit and not by
  // an old one.
  setMaxLengthEnabled(field->isMaxLengthEnabled());
  setMaxLength(field->getMaxLength());
  setPasswordEnabled(field->isPasswordEnabled());
  // Null means the model never had a style text, and the clone then stays without one.
  if (const char* style = field->getPasswordStyleText()) setPasswordStyleText(style);
  setString(field->getString());
  setTouchSize(field->getTouchSize());
  setTouchAreaEnabled(field->_touchAreaEnabled);
}

}  // namespace ui
}  // namespace cocos2d
