/*
 * Lays out text by arithmetic alone and turns it into a node's content size, line count and letter
 * count, without drawing glyphs. A font setter records its source and _labelType; currentMeasure
 * translates that into advances, line height and wrap width; measureLabelText walks the text with
 * them. updateContent ties these together, and the setters here that affect the size call it, so
 * the size is current when they return. Letter sprites are made on demand by getLetter and dropped
 * when the string changes.
 */
#include "nodes/Label.h"

#include <algorithm>
#include <cmath>

#include "Director.h"
#include "FileUtils.h"
#include "Log.h"
#include "Utf8.h"
#include "Value.h"
#include "shown.h"
#include "utf8_decode.h"
#include "nodes/Sprite.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace cocos2d {

namespace {

// Fonts are not rasterised, so the file is only checked, never read whole.
bool fontFound(const TTFConfig& config) {
  return FileUtils::getInstance()->checkFileForLoader("Label", config.fontFilePath);
}

// NaN, infinities and negative values become 0, so a bad metric cannot spread into the content
// size.
float nonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

}  // namespace

// Counts the bytes that are not continuation bytes (10xxxxxx), one per character: C3 A9 counts as
// 1. Text that is not valid UTF-8 gives -1, since its lead bytes could not be relied on.
ssize_t labelCodePointCount(const std::string& text) {
  if (!cc_utf8_is_valid(text.data(), text.size())) return -1;
  ssize_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Bytes 61 F0 9F 98 80 are two characters but give 3: one unit for 61 and two for the form led by
// F0. Invalid text gives -1.
ssize_t labelUtf16Length(const std::string& text) {
  if (!cc_utf8_is_valid(text.data(), text.size())) return -1;
  ssize_t n = 0;
  // A four-byte form is a surrogate pair.
  for (unsigned char c : text) n += ((c & 0xC0) != 0x80) + (c >= 0xF0);
  return n;
}

// Lines break at '\n' and, when a wrap width is set, between any two characters. With advance 10,
// wrap 25, line height 20 and no kerning, "abc" reaches 20 after b; c would make 30, so it starts
// line two, and the result is 20 by 40 with 2 lines. Empty or invalid text gives a zero size and 0
// lines. A trailing '\n' counts as a further line.
Size measureLabelText(const std::string& text, const LabelMeasure& m, int* lines) {
  if (lines) *lines = 0;
  if (text.empty() || !cc_utf8_is_valid(text.data(), text.size())) return Size(0, 0);
  const float lineHeight = nonNegative(m.lineHeight);
  const float wrap = nonNegative(m.wrapWidth);
  const float kerning = std::isfinite(m.additionalKerning) ? m.additionalKerning : 0.0f;
  int count = 1;
  float line = 0, widest = 0;
  bool lineEmpty = true;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    char32_t cp = 0;
    // Decoding moves i past the character, which is what advances the loop.
    if (!mv::decodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size(), i, cp)) break;
    if (cp == '\n') {
      widest = std::max(widest, line);
      ++count;
      line = 0;
      lineEmpty = true;
      continue;
    }
    const BMFontDef* def = m.font ? m.font->find(static_cast<int>(cp)) : nullptr;
    // A character the font lacks is dropped: say so, or nothing shows why.
    if (m.font && !def) m.font->reportMissing(static_cast<int>(cp), std::string_view(text).substr(start, i - start));
    const float w = nonNegative(def ? static_cast<float>(def->xAdvance) : m.advance);
    // Kerning goes between characters, so the first one on a line gets none.
    const float next = lineEmpty ? w : line + kerning + w;
    // A line takes at least one character, however wide; without the lineEmpty test, one wider
    // than the wrap width would leave an empty line before it.
    if (wrap > 0 && !lineEmpty && next > wrap) {
      widest = std::max(widest, line);
      ++count;
      // lineEmpty stays false, because the character that did not fit already stands on the new
      // line.
      line = w;
      continue;
    }
    // Strongly negative kerning may not pull the line below zero width.
    line = std::max(next, 0.0f);
    lineEmpty = false;
  }
  widest = std::max(widest, line);
  if (lines) *lines = count;
  return Size(widest, static_cast<float>(count) * lineHeight);
}

// Fills out only after every check has passed, so on false the caller's struct is as it was.
bool readCharMapConfig(const std::string& plistFile, CharMapConfig* out) {
  FileUtils* files = FileUtils::getInstance();
  std::optional<ValueMap> read = files->readValueMapForLoader("Label", plistFile);
  if (!read) return false;
  const ValueMap& dict = *read;
  // A missing key reads as 0. That fails the checks for version and item size, but is accepted for
  // firstChar.
  const auto number = [&](const char* key) {
    auto it = dict.find(key);
    return it == dict.end() ? 0 : it->second.asInt();
  };
  if (dict.empty() || number("version") != 1) {
    logLine("Label: " + plistFile + " is not a character map of version 1");
    return false;
  }
  auto texture = dict.find("textureFilename");
  const std::string name = texture == dict.end() ? std::string() : texture->second.asString();
  Director* director = Director::getInstance();
  const float scale = director && director->getContentScaleFactor() > 0 ? director->getContentScaleFactor() : 1.0f;
  // The file gives pixels, and the label works in points: an itemWidth of 32 at a scale factor of
  // 2 becomes 16.
  const float width = static_cast<float>(number("itemWidth")) / scale;
  const float height = static_cast<float>(number("itemHeight")) / scale;
  const int first = number("firstChar");
  // The sizes are tested as floats, before the casts to int below; the negated form also refuses
  // NaN.
  if (name.empty() || !(width >= 1 && width <= Texture2D::kMaxSide) || !(height >= 1 && height <= Texture2D::kMaxSide) ||
      first < 0 || first > BMFontConfiguration::kMaxCodePoint) {
    logLine("Label: the character map " + plistFile +
            " has no image, or an item size or first character out of range");
    return false;
  }
  const std::string full = files->fullPathForFilename(plistFile);
  const size_t slash = full.find_last_of('/');
  // The image is looked up beside the plist: "res/fonts/digits.plist" naming "digits.png" gives
  // "res/fonts/digits.png".
  out->textureFile = (slash == std::string::npos ? std::string() : full.substr(0, slash + 1)) + name;
  out->itemWidth = static_cast<int>(width);
  out->itemHeight = static_cast<int>(height);
  out->firstChar = first;
  return true;
}

// ---- Label ------------------------------------------------------------------------

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  Label* label = create();
  if (!label) return nullptr;
  label->setSystemFontName(font);
  label->setSystemFontSize(fontSize);
  label->setDimensions(dimensions.width, dimensions.height);
  label->setAlignment(hAlignment, vAlignment);
  // The text goes in last, so it is measured once, with the font size and dimensions already in
  // place.
  label->setString(text);
  return label;
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                            TextHAlignment hAlignment, int maxLineWidth) {
  // Checked before a label exists, so a missing font costs no node.
  if (!fontFound(ttfConfig)) return nullptr;
  Label* label = create();
  if (!label) return nullptr;
  label->setTTFConfig(ttfConfig);
  label->setMaxLineWidth(static_cast<float>(maxLineWidth));
  label->setHorizontalAlignment(hAlignment);
  label->setString(text);
  return label;
}

Label* Label::createWithBMFont(const std::string& bmfontPath, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& imageOffset) {
  Label* label = create();
  // Unlike a page image that does not load, a font description that does not load means no label.
  if (!label || !label->setBMFontFilePath(bmfontPath, imageOffset)) return nullptr;
  label->setMaxLineWidth(static_cast<float>(maxLineWidth));
  label->setHorizontalAlignment(hAlignment);
  label->setString(text);
  return label;
}

Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
  Label* label = create();
  return label && label->setCharMap(texture, itemWidth, itemHeight, startCharMap) ? label : nullptr;
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
  Label* label = create();
  return label && label->setCharMap(charMapFile, itemWidth, itemHeight, startCharMap) ? label : nullptr;
}

Label* Label::createWithCharMap(const std::string& plistFile) {
  Label* label = create();
  return label && label->setCharMap(plistFile) ? label : nullptr;
}

// Letters are released while the label's other members are still alive.
Label::~Label() { clearLetters(); }

// A font that is not found leaves the current font and type untouched.
bool Label::setTTFConfig(const TTFConfig& ttfConfig) {
  if (!fontFound(ttfConfig)) return false;
  _ttfConfig = ttfConfig;
  _labelType = LabelType::TTF;
  updateContent();
  return true;
}

bool Label::setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset) {
  // Loaded into a local first, so a failure keeps the font in use. An image that fails to load is
  // not a failure: the metrics are enough to measure text, and the previous texture stays.
  std::shared_ptr<const BMFontConfiguration> font = BMFontConfiguration::create(bmfontFilePath);
  if (!font) return false;
  _bmFont = std::move(font);
  _bmFontPath = bmfontFilePath;
  _imageOffset = imageOffset;
  _labelType = LabelType::BMFONT;
  // The first page's image, when it loads: letters come from it.
  if (!_bmFont->getPages().empty()) {
    if (Texture2D* page = TextureCache::addImageToDirectorCache(_bmFont->getPages().front())) setTexture(page);
  }
  updateContent();
  return true;
}

// The item size is taken as given; negative values are brought to 0 when the text is measured.
bool Label::setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
  if (!texture) return false;
  setTexture(texture);
  _itemWidth = itemWidth;
  _itemHeight = itemHeight;
  _startChar = startCharMap;
  _labelType = LabelType::CHARMAP;
  updateContent();
  return true;
}

bool Label::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
  // A map that does not load is named by the image loader.
  Texture2D* texture = TextureCache::addImageToDirectorCache(charMapFile);
  if (!texture) return false;
  return setCharMap(texture, itemWidth, itemHeight, startCharMap);
}

bool Label::setCharMap(const std::string& plistFile) {
  CharMapConfig config;
  // The image is loaded only when the plist has passed its checks.
  return readCharMapConfig(plistFile, &config) &&
         setCharMap(config.textureFile, config.itemWidth, config.itemHeight, config.firstChar);
}

void Label::setSystemFontName(const std::string& font) {
  _systemFont = font;
  // The name plays no part in currentMeasure, so nothing is measured again; the flag stays set
  // until the next updateContent.
  _systemFontDirty = true;
}

void Label::setSystemFontSize(float fontSize) {
  _systemFontSize = fontSize;
  _systemFontDirty = true;
  updateContent();
}

void Label::setString(const std::string& text) {
  _text = text;
  // Letters are keyed by their index in the text, so those of the old string must not be found
  // under the new one.
  clearLetters();
  updateContent();
}

// Alignment does not change the measured size, so updateContent is not needed.
void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  _hAlignment = hAlignment;
  _vAlignment = vAlignment;
}

// A width or height of 0 or less leaves that side to the measured text.
void Label::setDimensions(float width, float height) {
  _dimensions = Size(width, height);
  updateContent();
}

void Label::setMaxLineWidth(float maxLineWidth) {
  _maxLineWidth = maxLineWidth;
  updateContent();
}

void Label::setLineHeight(float height) {
  _lineHeight = height;
  updateContent();
}

// The height in effect: the one set by setLineHeight when positive, otherwise the font's own.
float Label::getLineHeight() const {
  LabelMeasure m = currentMeasure();
  return m.lineHeight;
}

void Label::setAdditionalKerning(float space) {
  _additionalKerning = space;
  updateContent();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
  _lineBreakWithoutSpaces = breakWithoutSpace;
  updateContent();
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius) {
  _shadowEnabled = true;
  _shadowColor = shadowColor;
  _shadowOffset = offset;
  _shadowBlurRadius = blurRadius;
}

// Outline and glow share _currentEffect and _effectColor, so enabling one replaces the other; the
// shadow has its own fields and can accompany either.
void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
  _currentEffect = LabelEffect::OUTLINE;
  _effectColor = outlineColor;
  _outlineSize = outlineSize;
}

void Label::enableGlow(const Color4B& glowColor) {
  _currentEffect = LabelEffect::GLOW;
  _effectColor = glowColor;
}

void Label::disableEffect() { disableEffect(LabelEffect::ALL); }

void Label::disableEffect(LabelEffect effect) {
  // Scripts pass any number: one the engine does not name changes nothing.
  const bool all = effect == LabelEffect::ALL;
  if (all || effect == LabelEffect::SHADOW) _shadowEnabled = false;
  // Only the effect that is on can be turned off: disabling the outline while glow is current
  // leaves the glow alone.
  if ((all || effect == LabelEffect::OUTLINE) && _currentEffect == LabelEffect::OUTLINE) {
    _currentEffect = LabelEffect::NORMAL;
    _outlineSize = 0;
  }
  if ((all || effect == LabelEffect::GLOW) && _currentEffect == LabelEffect::GLOW)
    _currentEffect = LabelEffect::NORMAL;
}

// The one place where the four label types differ in measuring. TTF and system fonts have no glyph
// metrics here, so an advance is taken as half the font size: size 24 gives an advance of 12 and a
// line height of 24. A fixed width in _dimensions takes precedence over _maxLineWidth for
// wrapping.
LabelMeasure Label::currentMeasure() const {
  LabelMeasure m;
  switch (_labelType) {
    case LabelType::TTF:
      m.advance = static_cast<float>(_ttfConfig.fontSize) / 2;
      m.lineHeight = static_cast<float>(_ttfConfig.fontSize);
      break;
    case LabelType::BMFONT:
      // Borrowed from _bmFont, so the measure must not be used once the label changes its font.
      m.font = _bmFont.get();
      m.lineHeight = _bmFont ? static_cast<float>(_bmFont->getCommonHeight()) : 0.0f;
      break;
    case LabelType::CHARMAP:
      m.advance = static_cast<float>(_itemWidth);
      m.lineHeight = static_cast<float>(_itemHeight);
      break;
    case LabelType::STRING_TEXTURE:
      m.advance = _systemFontSize / 2;
      m.lineHeight = _systemFontSize;
      break;
  }
  if (_lineHeight > 0) m.lineHeight = _lineHeight;
  m.lineHeight = nonNegative(m.lineHeight);
  m.additionalKerning = _additionalKerning;
  m.wrapWidth = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
  return m;
}

void Label::updateContent() {
  const ssize_t units = labelUtf16Length(_text);
  if (units < 0) log("Label: the text is not valid UTF-8; nothing is shown");
  // The -1 for invalid text becomes 0, so getLetter then returns null for every index.
  _utf16Length = static_cast<int>(std::clamp<ssize_t>(units, 0, INT32_MAX));
  const Size measured = measureLabelText(_text, currentMeasure(), &_numLines);
  // Each side is decided by itself: dimensions of (200, 0) fix the width and let the height follow
  // the number of lines.
  setContentSize(Size(_dimensions.width > 0 ? _dimensions.width : measured.width,
                      _dimensions.height > 0 ? _dimensions.height : measured.height));
  _systemFontDirty = false;
}

// The index counts UTF-16 units, as _utf16Length does, so a character outside the basic plane
// takes up two. Asking again for an index returns the same sprite until setString clears the map.
Sprite* Label::getLetter(int letterIndex) {
  if (letterIndex < 0 || letterIndex >= _utf16Length) return nullptr;
  auto found = _letters.find(letterIndex);
  if (found != _letters.end()) return found->second;
  Sprite* letter = Sprite::create();
  if (!letter) return nullptr;
  const LabelMeasure m = currentMeasure();
  letter->setContentSize(Size(nonNegative(m.advance), m.lineHeight));
  // The entry is built in place with the label as owner, and only once a sprite exists, so a
  // failed creation leaves no empty entry behind.
  _letters.try_emplace(letterIndex, this).first->second.set(letter, "Label::getLetter");
  return letter;
}

// Should releasing a sprite lead back into this label, it meets an empty map and not one that is
// half destroyed.
void Label::clearLetters() {
  std::map<int, Kept<Sprite>> letters;
  letters.swap(_letters);  // released as it goes, the map already empty
}

}  // namespace cocos2d
