/*
 * Filters typed text and deletions before passing them to TextFieldTTF, and shows a mask in
 * password mode. An edit first asks the node's own delegate method, which raises a flag and
 * returns false so that the edit goes ahead. The base keeps the plain string while the mask goes
 * only to the label, so the mask has to be rebuilt after the string changes.
 */
#include "ui/UICCTextField.h"

#include <algorithm>

#include "Utf8.h"
#include "ui/TextField.h"

namespace cocos2d {
namespace ui {

namespace {

// A continuation byte has the bits 10xxxxxx: 0xA9 passes, while an ASCII letter or the lead byte
// 0xC3 does not.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t prefixOfCharacters(const std::string& text, size_t characters) {
  return cc_utf8_prefix(text.data(), text.size(), characters);
}

}  // namespace

UICCTextField* UICCTextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
  return makeAutoreleasedWith<UICCTextField>(
      [&](UICCTextField* t) { return t->initWithPlaceHolder(placeholder, fontName, fontSize); });
}

bool UICCTextField::onTextFieldAttachWithIME(TextFieldTTF*) {
  setAttachWithIME(true);
  return false;
}

bool UICCTextField::onTextFieldDetachWithIME(TextFieldTTF*) {
  setDetachWithIME(true);
  return false;
}

bool UICCTextField::onTextFieldInsertText(TextFieldTTF*, const char*, size_t) {
  setInsertText(true);
  return false;
}

bool UICCTextField::onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t) {
  setDeleteBackward(true);
  return false;
}

void UICCTextField::insertText(const char* text, size_t len) {
  if (!text || len == 0) return;
  std::string inserted(text, len);
  // A line break ends editing, whether or not the text before it fits.
  const size_t lineBreak = inserted.find('\n');
  const bool ends = lineBreak != std::string::npos;
  // The break and what follows it are dropped: "ab\ncd" inserts "ab" and then detaches.
  if (ends) inserted.erase(lineBreak);
  insertWhole(inserted);
  if (ends) detachWithIME();
}

void UICCTextField::insertWhole(std::string inserted) {
  // Whole characters only: the field's text stays valid UTF-8.
  size_t keep = prefixOfCharacters(inserted, inserted.size());
  if (_maxLengthEnabled) {
    // With a maximum of 5 and 3 characters present, room is 2, however many bytes those two take.
    // A field at or past its limit returns before the delegate is asked, so the insert flag stays
    // as it was.
    const long long room = static_cast<long long>(_maxLength) - getCharCount();
    if (room <= 0) return;
    keep = std::min(keep, prefixOfCharacters(inserted, static_cast<size_t>(room)));
  }
  inserted.resize(keep);
  if (inserted.empty()) return;
  if (onTextFieldInsertText(this, inserted.data(), inserted.size())) return;
  // The qualified call reaches the base; an unqualified one would come back into this class's
  // override.
  TextFieldTTF::insertText(inserted.data(), inserted.size());
  if (_passwordEnabled) setPasswordText(getString());
}

void UICCTextField::deleteBackward() {
  const std::string& text = getString();
  if (text.empty()) return;
  // Steps back to the lead byte so the delegate gets the whole character: for the bytes 61 C3 A9,
  // cut goes from 2 to 1.
  size_t cut = text.size() - 1;
  while (cut > 0 && isContinuation(text[cut])) --cut;
  if (onTextFieldDeleteBackward(this, text.data() + cut, text.size() - cut)) return;
  TextFieldTTF::deleteBackward();
  if (_passwordEnabled) setPasswordText(getString());
}

void UICCTextField::setString(const std::string& text) {
  TextFieldTTF::setString(text);
  if (_passwordEnabled) setPasswordText(text);
}

void UICCTextField::setContentSize(const Size& size) {
  TextFieldTTF::setContentSize(size);
  if (auto* field = dynamic_cast<TextField*>(getParent())) field->rendererResized();
}

// Turning the mode off passes the base a copy of its own string, so the argument cannot alias the
// text being replaced.
void UICCTextField::setPasswordEnabled(bool enable) {
  _passwordEnabled = enable;
  // Back to the plain text (or the placeholder) when turned off.
  if (enable) setPasswordText(getString());
  else TextFieldTTF::setString(std::string(getString()));
}

void UICCTextField::setPasswordStyleText(const std::string& style) {
  _passwordStyleText = style;
  if (_passwordEnabled) setPasswordText(getString());
}

// The mask's length comes from getCharCount(), not from text, so the base must already hold the
// string when this runs.
void UICCTextField::setPasswordText(const std::string& text) {
  if (text.empty()) return;  // the placeholder shows
  // One whole character, which may be several bytes. An empty style gives an empty mask and so an
  // empty label.
  const std::string mask = _passwordStyleText.substr(0, prefixOfCharacters(_passwordStyleText, 1));
  std::string shown;
  const int count = getCharCount();
  shown.reserve(static_cast<size_t>(count) * mask.size());
  for (int i = 0; i < count; ++i) shown += mask;
  // Going straight to Label leaves the plain text held by TextFieldTTF untouched.
  Label::setString(shown);
}

}  // namespace ui
}  // namespace cocos2d
