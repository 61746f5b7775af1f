/*
 * Implements three text widgets that forward their work to a renderer node held as a protected
 * child. Text writes to a single Label and reads the string back from it, so the label is the
 * store. TextAtlas and TextBMFont keep their own copy of the string and build a new renderer
 * whenever the map or font is set, with an empty one when that fails. After a change of text or
 * font, a widget that ignores its set size takes the renderer's. Clones are filled by running the
 * model's values through the same setters.
 */
#include "ui/Text.h"

#include "FileUtils.h"
#include "Log.h"
#include "shown.h"

namespace cocos2d {
namespace ui {

namespace {

// Shows renderer (a new one) in place of the one kept so far: kept, and a
// protected child. The old one leaves while it is still kept.
template <class T>
void showRenderer(Widget* owner, Kept<T>& kept, T* renderer) {
  // On the call from a constructor nothing is kept yet, so there is no child to remove.
  if (T* old = kept.get()) owner->removeProtectedChild(old);
  kept.set(renderer, "Text::showRenderer");
  // The destructors pass null: the old renderer is taken out and none is added. The local z-order
  // of -1 draws the renderer before children at the default 0.
  if (renderer) owner->addProtectedChild(renderer, -1, -1);
}

}  // namespace

// ---- Text --------------------------------------------------------------------------------

Text::Text() {
  // Member initialisers have run, so the default font name and size are already there. They go
  // straight to the label, because setFontName would also look for a file of that name and resize
  // the widget.
  showRenderer(this, _renderer, Label::create());
  _renderer->setSystemFontName(_fontName);
  _renderer->setSystemFontSize(static_cast<float>(_fontSize));
}

// The type is spelled out because nullptr gives the compiler nothing to deduce T from. This body
// runs while the Widget base is still whole, which removeProtectedChild needs.
Text::~Text() { showRenderer<Label>(this, _renderer, nullptr); }

Text* Text::create(const std::string& text, const std::string& fontName, int fontSize) {
  Text* widget = create();
  // On failure the widget is left to the autorelease pool, so the caller has nothing to free.
  return widget->init(text, fontName, fontSize) ? widget : nullptr;
}

bool Text::init(const std::string& text, const std::string& fontName, int fontSize) {
  if (!Widget::init()) return false;
  // Each of these setters ends in labelChanged, so after the last one the widget is measured with
  // the final font, size and text.
  setFontName(fontName);
  setFontSize(fontSize);
  setString(text);
  return true;
}

// Last step of the setters that alter the label's measure. A widget that does not ignore its set
// size keeps the size its owner gave it.
void Text::labelChanged() {
  if (isIgnoreContentAdaptWithSize()) setContentSize(getVirtualRendererSize());
}

void Text::setString(const std::string& text) {
  _renderer->setString(text);
  labelChanged();
}

const std::string& Text::getString() const { return _renderer->getString(); }

ssize_t Text::getStringLength() const { return _renderer->getStringLength(); }

void Text::setFontSize(int size) {
  _fontSize = size;
  if (_type == Type::TTF) {
    // A TTF label takes its size from its config, so the config is read, changed and set again,
    // which keeps the font file in it.
    TTFConfig config = _renderer->getTTFConfig();
    config.fontSize = size;
    _renderer->setTTFConfig(config);
  } else {
    _renderer->setSystemFontSize(static_cast<float>(size));
  }
  labelChanged();
}

void Text::setFontName(const std::string& name) {
  _fontName = name;
  // The file lookup decides the type: a name found as a file becomes TTF, while a name such as
  // "Arial" with no such file becomes SYSTEM. A mistyped font path therefore ends up as a system
  // font name too.
  if (!name.empty() && FileUtils::getInstance()->isFileExist(name)) {
    TTFConfig config = _renderer->getTTFConfig();
    config.fontFilePath = name;
    // The config may never have seen the current size, since under SYSTEM setFontSize writes only
    // to the label's system size.
    config.fontSize = _fontSize;
    _renderer->setTTFConfig(config);
    _type = Type::TTF;
  } else {
    // Only a label that was on TTF has a config to reset. The system size is set again below
    // because size changes made under TTF went into the config alone.
    if (_type == Type::TTF) _renderer->setTTFConfig(TTFConfig{});
    _renderer->setSystemFontName(name);
    _renderer->setSystemFontSize(static_cast<float>(_fontSize));
    _type = Type::SYSTEM;
  }
  labelChanged();
}

// Measures the label, whatever size the widget was given. With empty text, font size 24 and a
// label height of 0, the height returned is 24.
Size Text::getAutoRenderSize() {
  Size size = _renderer->getContentSize();
  // An empty text still answers the height of one line.
  if (_renderer->getString().empty() && size.height <= 0) size.height = static_cast<float>(_fontSize);
  return size;
}

Size Text::getVirtualRendererSize() const { return _renderer->getContentSize(); }

void Text::setTextAreaSize(const Size& size) {
  _renderer->setDimensions(size.width, size.height);
  labelChanged();
}

const Size& Text::getTextAreaSize() const { return _renderer->getDimensions(); }

// The alignment and colour setters do not call labelChanged, so the widget's content size stays as
// it was.
void Text::setTextHorizontalAlignment(TextHAlignment alignment) { _renderer->setHorizontalAlignment(alignment); }
TextHAlignment Text::getTextHorizontalAlignment() const { return _renderer->getHorizontalAlignment(); }
void Text::setTextVerticalAlignment(TextVAlignment alignment) { _renderer->setVerticalAlignment(alignment); }
TextVAlignment Text::getTextVerticalAlignment() const { return _renderer->getVerticalAlignment(); }
void Text::setTextColor(const Color4B& color) { _renderer->setTextColor(color); }
const Color4B& Text::getTextColor() const { return _renderer->getTextColor(); }

void Text::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius) {
  _renderer->enableShadow(shadowColor, offset, blurRadius);
}
void Text::enableOutline(const Color4B& outlineColor, int outlineSize) {
  _renderer->enableOutline(outlineColor, outlineSize);
}
void Text::enableGlow(const Color4B& glowColor) { _renderer->enableGlow(glowColor); }
void Text::disableEffect() { _renderer->disableEffect(); }
void Text::disableEffect(LabelEffect effect) { _renderer->disableEffect(effect); }

void Text::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  auto* text = dynamic_cast<Text*>(model);
  // A model of another widget type passes on only what Widget itself copies.
  if (!text) return;
  setFontName(text->_fontName);
  setFontSize(text->_fontSize);
  setString(text->getString());
  setTouchScaleChangeEnabled(text->_touchScaleChangeEnabled);
  setTextHorizontalAlignment(text->getTextHorizontalAlignment());
  setTextVerticalAlignment(text->getTextVerticalAlignment());
  setTextAreaSize(text->getTextAreaSize());
  setTextColor(text->getTextColor());
}

// ---- TextAtlas ---------------------------------------------------------------------------

TextAtlas::TextAtlas() { showRenderer(this, _renderer, LabelAtlas::create()); }

TextAtlas::~TextAtlas() { showRenderer<LabelAtlas>(this, _renderer, nullptr); }

TextAtlas* TextAtlas::create(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap) {
  TextAtlas* widget = create();
  widget->setProperty(stringValue, charMapFile, itemWidth, itemHeight, startCharMap);
  return widget;
}

void TextAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startCharMap) {
  // Everything is stored before the map is tried, so the getters and a later clone see the values
  // even when no map is made.
  _stringValue = stringValue;
  _charMapFile = charMapFile;
  _itemWidth = itemWidth;
  _itemHeight = itemHeight;
  _startCharMap = startCharMap;

  // A fresh renderer each time: a map that fails leaves no quads of the old one.
  LabelAtlas* atlas = nullptr;
  // The test for an empty start character also guards startCharMap[0] below.
  const bool sized = itemWidth > 0 && itemHeight > 0 && !startCharMap.empty();
  if (sized) {
    // Only the first byte of the start character counts: "0" is passed as 48. The cast keeps bytes
    // from 0x80 up positive where char is signed.
    atlas = LabelAtlas::create(stringValue, charMapFile, itemWidth, itemHeight,
                               static_cast<unsigned char>(startCharMap[0]));
  }
  // Has to be noted before the empty atlas is put in below, after which the pointer no longer
  // tells success from failure.
  _mapLoaded = atlas != nullptr;
  if (!atlas) {
    // A map file that does not load is named by the image loader.
    if (!sized || charMapFile.empty()) {
      // "" stands for no name at all, as TextBMFont's line has it.
      const std::string shown = charMapFile.empty() ? "\"\"" : mv::shownText(charMapFile);
      log("TextAtlas: the character map %s makes nothing to draw", shown.c_str());
    }
    // With an empty atlas in place, the methods that use _renderer need no null check.
    atlas = LabelAtlas::create();
  }
  showRenderer(this, _renderer, atlas);
  adaptRenderers();
}

void TextAtlas::setString(const std::string& value) {
  _stringValue = value;
  // Without a map the new text is only stored; passing it on would give the empty atlas something
  // to draw.
  if (_mapLoaded) _renderer->setString(value);
  adaptRenderers();
}

// Counts bytes, unlike TextBMFont: "12:34" gives 5, and a two-byte UTF-8 character gives 2.
ssize_t TextAtlas::getStringLength() const { return static_cast<ssize_t>(_stringValue.size()); }

Size TextAtlas::getVirtualRendererSize() const { return _renderer->getContentSize(); }

void TextAtlas::adaptRenderers() {
  // The size is settled first because the centre is taken from it: a content size of 100 by 40
  // puts the middle of the atlas at (50, 20).
  if (isIgnoreContentAdaptWithSize()) setContentSize(getVirtualRendererSize());
  const Size& size = getContentSize();
  _renderer->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  _renderer->setAnchorPoint(Vec2(0.5f, 0.5f));
}

void TextAtlas::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  if (auto* atlas = dynamic_cast<TextAtlas*>(model)) {
    setProperty(atlas->_stringValue, atlas->_charMapFile, atlas->_itemWidth, atlas->_itemHeight,
                atlas->_startCharMap);
  }
}

// ---- TextBMFont --------------------------------------------------------------------------

TextBMFont::TextBMFont() { showRenderer(this, _renderer, LabelBMFont::create()); }

TextBMFont::~TextBMFont() { showRenderer<LabelBMFont>(this, _renderer, nullptr); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& filename) {
  TextBMFont* widget = create();
  widget->setFntFile(filename);
  widget->setString(text);
  return widget;
}

void TextBMFont::setFntFile(const std::string& fileName) {
  _fntFileName = fileName;
  // The new label starts with the text kept so far, so changing the font does not lose it.
  LabelBMFont* label = fileName.empty() ? nullptr : LabelBMFont::create(_stringValue, fileName);
  _fontLoaded = label != nullptr;
  if (!label) {
    // A font file that does not load is named by the font's reader.
    if (fileName.empty()) log("TextBMFont: the font \"\" does not load");
    label = LabelBMFont::create();
  }
  showRenderer(this, _renderer, label);
  // Measured after the swap, so the size is that of the new label.
  if (isIgnoreContentAdaptWithSize()) setContentSize(getVirtualRendererSize());
}

void TextBMFont::setString(const std::string& value) {
  _stringValue = value;
  if (_fontLoaded) _renderer->setString(value);
  if (isIgnoreContentAdaptWithSize()) setContentSize(getVirtualRendererSize());
}

ssize_t TextBMFont::getStringLength() const {
  ssize_t count = 0;
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx). "aé" is 61 C3 A9: the first
  // two count, A9 does not, and the result is 2.
  for (unsigned char c : _stringValue) count += (c & 0xC0) != 0x80;
  return count;
}

Size TextBMFont::getVirtualRendererSize() const { return _renderer->getContentSize(); }

void TextBMFont::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  if (auto* font = dynamic_cast<TextBMFont*>(model)) {
    // Builds the label with this widget's old text first; setString then puts in the model's.
    setFntFile(font->_fntFileName);
    setString(font->_stringValue);
  }
}

}  // namespace ui
}  // namespace cocos2d
