/*
 * A text field that keeps the typed text apart from what its label displays. Typing, deleting and
 * setString all end in show(), which picks the placeholder, the text itself or one bullet per
 * character, with the matching colour. Text is UTF-8, so counting and deleting go by code points
 * rather than bytes. Attaching to and detaching from the keyboard is left to IMEDelegate.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "FileUtils.h"
#include "nodes/Label.h"

namespace cocos2d {

namespace {

// What secure entry shows for each character.
constexpr const char* kBullet = "\u25CF";

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one for each code point: the
// bytes 61 C3 A9 count as 2.
int countCharacters(const std::string& text) {
  long long n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return static_cast<int>(std::min<long long>(n, INT_MAX));
}

}  // namespace

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
  return makeAutoreleasedWith<TextFieldTTF>([&](TextFieldTTF* t) {
    return t->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize);
  });
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
  return makeAutoreleasedWith<TextFieldTTF>(
      [&](TextFieldTTF* t) { return t->initWithPlaceHolder(placeholder, fontName, fontSize); });
}

TextFieldTTF::TextFieldTTF() = default;

TextFieldTTF::~TextFieldTTF() = default;

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const std::string& fontName, float fontSize) {
  // Box and alignment are set first, so they are in place when the shorter overload calls show().
  setDimensions(dimensions.width, dimensions.height);
  setAlignment(alignment, TextVAlignment::CENTER);
  return initWithPlaceHolder(placeholder, fontName, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize) {
  _placeHolder = placeholder;
  TTFConfig config;
  config.fontFilePath = fontName;
  // Clamped to 0..1000000 before the cast, so it cannot overflow: 24.7 becomes 24, and NaN or
  // infinity becomes 0.
  config.fontSize = std::isfinite(fontSize) ? static_cast<int>(std::fmax(std::fmin(fontSize, 1e6f), 0.0f)) : 0;
  // The tests run left to right, so setTTFConfig is tried only for a named file that exists. If
  // any of them fails, the name is used as a system font, with the size unrounded.
  if (fontName.empty() || !FileUtils::getInstance()->isFileExist(fontName) || !setTTFConfig(config)) {
    setSystemFontName(fontName);
    setSystemFontSize(fontSize);
  }
  show();
  return true;
}

bool TextFieldTTF::attachWithIME() { return IMEDelegate::attachWithIME(); }

bool TextFieldTTF::detachWithIME() { return IMEDelegate::detachWithIME(); }

void TextFieldTTF::setColorSpaceHolder(const Color3B& color) {
  setColorSpaceHolder(Color4B(color.r, color.g, color.b, 255));
}

void TextFieldTTF::setColorSpaceHolder(const Color4B& color) {
  _colorSpaceHolder = color;
  // While there is input the colour only waits in its field; show() applies it once the text is
  // empty again.
  if (_inputText.empty()) Label::setTextColor(color);
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
  _placeHolder = text;
  if (_inputText.empty()) show();
}

void TextFieldTTF::setSecureTextEntry(bool value) {
  if (_secureTextEntry == value) return;
  _secureTextEntry = value;
  show();
}

void TextFieldTTF::setString(const std::string& text) {
  _inputText = text;
  _charCount = countCharacters(text);
  show();
}

void TextFieldTTF::setTextColor(const Color4B& color) {
  _colorText = color;
  if (!_inputText.empty()) Label::setTextColor(color);
}

void TextFieldTTF::insertText(const char* text, size_t len) {
  if (!text || len == 0) return;
  std::string inserted(text, len);
  // Input ends at the first line break: "ab\ncd" appends "ab", drops the rest and detaches. A lone
  // "\n" only detaches.
  const size_t lineBreak = inserted.find('\n');
  if (lineBreak != std::string::npos) inserted.erase(lineBreak);
  if (!inserted.empty()) setString(_inputText + inserted);
  if (lineBreak != std::string::npos) detachWithIME();
}

void TextFieldTTF::deleteBackward() {
  if (_inputText.empty()) return;
  // Steps back over continuation bytes to the start of the last code point: for 61 C3 A9 the cut
  // moves from 2 to 1 and leaves 61.
  size_t cut = _inputText.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(_inputText[cut]) & 0xC0) == 0x80) --cut;
  setString(_inputText.substr(0, cut));
}

// The Label:: qualifiers matter: this class's own setString would store the placeholder or the
// bullets as input and call show() again without end.
void TextFieldTTF::show() {
  if (_inputText.empty()) {
    Label::setTextColor(_colorSpaceHolder);
    Label::setString(_placeHolder);
    return;
  }
  Label::setTextColor(_colorText);
  if (!_secureTextEntry) {
    Label::setString(_inputText);
    return;
  }
  std::string bullets;
  // The bullet takes three bytes in UTF-8, so 4 characters reserve 12 bytes.
  bullets.reserve(static_cast<size_t>(_charCount) * 3);
  for (int i = 0; i < _charCount; ++i) bullets += kBullet;
  Label::setString(bullets);
}

}  // namespace cocos2d
