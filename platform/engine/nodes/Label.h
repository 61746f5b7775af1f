// Text nodes: the general label, the TTF, bitmap-font and character-map
// labels, and the text field that takes keyboard input.
//
// No font is rasterised and nothing is drawn. Every text node measures its
// text with one rule, measureLabelText below, which layouts built on labels
// rely on.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>

#include "Autoreleased.h"
#include "Color.h"
#include "FontDefinition.h"
#include "IMEDispatcher.h"
#include "Node.h"
#include "nodes/AtlasNode.h"
#include "nodes/LabelBMFontConfiguration.h"
#include "nodes/SpriteBatchNode.h"

namespace cocos2d {

class FontAtlas;
class Sprite;
class Texture2D;

// How a text is measured:
// - advance: the width of a code point without its own (a bitmap font's
//   "char" line gives its own: its xadvance); lineHeight: each line's height.
//   A code point the bitmap font lacks is dropped, and the font says so once.
// - Each code point advances by its width plus additionalKerning, except the
//   last on its line. A line break ('\n') starts a new line.
// - wrapWidth > 0: a code point that would end past it starts a new line
//   (a line holds at least one code point).
// - The size is the widest line by lines x lineHeight; no text is 0 lines
//   and (0, 0). Text that is not valid UTF-8 measures as none.
// Negative or non-finite widths count as 0.
struct LabelMeasure {
  float advance = 0.0f;
  float lineHeight = 0.0f;
  float additionalKerning = 0.0f;
  float wrapWidth = 0.0f;
  const BMFontConfiguration* font = nullptr;  // per-code-point advances
};
Size measureLabelText(const std::string& text, const LabelMeasure& measure, int* lines = nullptr);

// UTF-16 units of valid UTF-8 text (code points above U+FFFF count two);
// -1 for text that is not valid UTF-8.
ssize_t labelUtf16Length(const std::string& text);
// Code points of valid UTF-8 text; -1 otherwise.
ssize_t labelCodePointCount(const std::string& text);

// A character map as its property list gives it.
struct CharMapConfig {
  std::string textureFile;  // resolved beside the property list
  int itemWidth = 0;
  int itemHeight = 0;
  int firstChar = 0;
};
// False, logged, for a file that does not load, a version other than 1, or
// an item size or first character outside their ranges.
bool readCharMapConfig(const std::string& plistFile, CharMapConfig* out);

enum class LabelEffect : int { NORMAL, OUTLINE, SHADOW, GLOW, ALL };

// Script sees a label as a sprite batch node, so it derives from one here.
class Label : public SpriteBatchNode {
 public:
  enum class LabelType : int { TTF, BMFONT, CHARMAP, STRING_TEXTURE };

  static Label* create() { return makeAutoreleased<Label>(); }
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  // Null, as for a font the engine cannot load, when FileUtils cannot find
  // the configuration's font file.
  static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              int maxLineWidth = 0);
  // Null when the font file does not load.
  static Label* createWithBMFont(const std::string& bmfontPath, const std::string& text,
                                 TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                 const Vec2& imageOffset = Vec2::ZERO);
  // Null for a null texture, an image that does not load, or a bad property list.
  static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
  static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                  int startCharMap);
  static Label* createWithCharMap(const std::string& plistFile);

  Label() = default;
  Label(FontAtlas* atlas, TextHAlignment hAlign, TextVAlignment vAlign, bool useDistanceFields,
        bool useA8Shader)
      : _fontAtlas(atlas),
        _hAlignment(hAlign),
        _vAlignment(vAlign),
        _useDistanceField(useDistanceFields),
        _useA8Shader(useA8Shader) {}
  ~Label() override;
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;

  // A label draws its text, not its children: it keeps any node as a plain
  // node keeps it, without a quad, and none is refused by the batch rule.
  using SpriteBatchNode::addChild;
  void addChild(Node* child, int localZOrder, int tag) override { Node::addChild(child, localZOrder, tag); }
  void addChild(Node* child, int localZOrder, const std::string& name) override {
    Node::addChild(child, localZOrder, name);
  }

  LabelType getLabelType() const { return _labelType; }

  // Keeps a copy of the configuration; false, keeping the current one, when
  // FileUtils cannot find its font file.
  virtual bool setTTFConfig(const TTFConfig& ttfConfig);
  const TTFConfig& getTTFConfig() const { return _ttfConfig; }

  // False, keeping the current font, when the file does not load.
  virtual bool setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset = Vec2::ZERO);
  const std::string& getBMFontFilePath() const { return _bmFontPath; }
  const Vec2& getBMFontImageOffset() const { return _imageOffset; }
  // Zero when no bitmap font is set.
  const BMFontConfiguration* getBMFontConfiguration() const { return _bmFont.get(); }

  // False, keeping the current map, for a null texture, an image that does
  // not load or a bad property list.
  virtual bool setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
  virtual bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
  virtual bool setCharMap(const std::string& plistFile);
  int getCharMapItemWidth() const { return _itemWidth; }
  int getCharMapItemHeight() const { return _itemHeight; }
  int getCharMapStartChar() const { return _startChar; }

  virtual void setSystemFontName(const std::string& font);
  const std::string& getSystemFontName() const { return _systemFont; }
  virtual void setSystemFontSize(float fontSize);
  float getSystemFontSize() const { return _systemFontSize; }
  void requestSystemFontRefresh() { _systemFontDirty = true; }
  bool isSystemFontDirty() const { return _systemFontDirty; }

  virtual void setString(const std::string& text);
  virtual const std::string& getString() const { return _text; }
  // In UTF-16 units, as the engine counts; 0 for text that is not valid UTF-8.
  int getStringLength() const { return _utf16Length; }
  int getStringNumLines() const { return _numLines; }

  virtual void setTextColor(const Color4B& color) { _textColor = color; }
  const Color4B& getTextColor() const { return _textColor; }

  void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
  void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  TextHAlignment getTextAlignment() const { return _hAlignment; }
  TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
  void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
  TextVAlignment getVerticalAlignment() const { return _vAlignment; }
  void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }

  // Width and height of the text box; 0 is "as wide (high) as the text".
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return _dimensions; }
  void setWidth(float width) { setDimensions(width, _dimensions.height); }
  float getWidth() const { return _dimensions.width; }
  void setHeight(float height) { setDimensions(_dimensions.width, height); }
  float getHeight() const { return _dimensions.height; }
  void setMaxLineWidth(float maxLineWidth);
  float getMaxLineWidth() const { return _maxLineWidth; }
  // 0 (the default) is the font's own line height.
  void setLineHeight(float height);
  float getLineHeight() const;
  void setAdditionalKerning(float space);
  float getAdditionalKerning() const { return _additionalKerning; }
  void setClipMarginEnabled(bool clipEnabled) { _clipEnabled = clipEnabled; }
  bool isClipMarginEnabled() const { return _clipEnabled; }
  void setLineBreakWithoutSpace(bool breakWithoutSpace);
  bool isLineBreakWithoutSpace() const { return _lineBreakWithoutSpaces; }

  virtual void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                            int blurRadius = 0);
  virtual void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
  virtual void enableGlow(const Color4B& glowColor);
  // Every effect.
  virtual void disableEffect();
  virtual void disableEffect(LabelEffect effect);
  LabelEffect getLabelEffectType() const { return _currentEffect; }
  bool isShadowEnabled() const { return _shadowEnabled; }
  const Color4B& getShadowColor() const { return _shadowColor; }
  const Size& getShadowOffset() const { return _shadowOffset; }
  int getShadowBlurRadius() const { return _shadowBlurRadius; }
  const Color4B& getEffectColor() const { return _effectColor; }
  int getOutlineSize() const { return _outlineSize; }

  // The letter's sprite, made when first asked for and kept until the text
  // changes; null outside [0, getStringLength()). Not a child of the label.
  virtual Sprite* getLetter(int letterIndex);

  // Measures the text again (the content size follows the measure rule).
  void updateContent();

 protected:
  // The measure of the current font, for measureLabelText.
  LabelMeasure currentMeasure() const;
  void clearLetters();

  FontAtlas* _fontAtlas = nullptr;
  LabelType _labelType = LabelType::STRING_TEXTURE;
  TextHAlignment _hAlignment = TextHAlignment::LEFT;
  TextVAlignment _vAlignment = TextVAlignment::TOP;
  bool _useDistanceField = false;
  bool _useA8Shader = false;
  TTFConfig _ttfConfig;
  std::string _bmFontPath;
  Vec2 _imageOffset;
  std::shared_ptr<const BMFontConfiguration> _bmFont;
  int _itemWidth = 0;
  int _itemHeight = 0;
  int _startChar = 0;
  std::string _systemFont = "Helvetica";
  float _systemFontSize = 12.0f;
  bool _systemFontDirty = false;
  std::string _text;
  int _utf16Length = 0;
  int _numLines = 0;
  Color4B _textColor = Color4B::WHITE;
  Size _dimensions;
  float _maxLineWidth = 0.0f;
  float _lineHeight = 0.0f;
  float _additionalKerning = 0.0f;
  bool _clipEnabled = false;
  bool _lineBreakWithoutSpaces = false;
  LabelEffect _currentEffect = LabelEffect::NORMAL;
  bool _shadowEnabled = false;
  Color4B _shadowColor = Color4B::BLACK;
  Size _shadowOffset;
  int _shadowBlurRadius = 0;
  Color4B _effectColor = Color4B::BLACK;
  int _outlineSize = 0;
  std::map<int, Kept<Sprite>> _letters;
};

// A text node described by a font name, size, box and a font definition.
class LabelTTF : public Node {
 public:
  static LabelTTF* create() { return makeAutoreleased<LabelTTF>(); }
  static LabelTTF* create(const std::string& string, const std::string& fontName, float fontSize,
                          const Size& dimensions = Size::ZERO,
                          TextHAlignment hAlignment = TextHAlignment::CENTER,
                          TextVAlignment vAlignment = TextVAlignment::TOP);
  static LabelTTF* createWithFontDefinition(const std::string& string, FontDefinition& textDefinition);

  bool initWithString(const std::string& string, const std::string& fontName, float fontSize,
                      const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                      TextVAlignment vAlignment = TextVAlignment::TOP);
  bool initWithStringAndTextDefinition(const std::string& string, FontDefinition& textDefinition);

  // A fresh definition of the label's state each call.
  FontDefinition getTextDefinition() const;
  void setTextDefinition(const FontDefinition& theDefinition);

  void enableShadow(const Size& shadowOffset, float shadowOpacity, float shadowBlur,
                    bool mustUpdateTexture = true);
  void disableShadow(bool mustUpdateTexture = true);
  void enableStroke(const Color3B& strokeColor, float strokeSize, bool mustUpdateTexture = true);
  void disableStroke(bool mustUpdateTexture = true);
  void setFontFillColor(const Color3B& tintColor, bool mustUpdateTexture = true);

  void setString(const std::string& label);
  const std::string& getString() const { return _string; }
  const std::string& getFontName() const { return _fontName; }
  void setFontName(const std::string& fontName);
  float getFontSize() const { return _fontSize; }
  void setFontSize(float fontSize);
  const Size& getDimensions() const { return _dimensions; }
  void setDimensions(const Size& dimensions);
  TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
  void setHorizontalAlignment(TextHAlignment alignment) { _hAlignment = alignment; }
  TextVAlignment getVerticalAlignment() const { return _vAlignment; }
  void setVerticalAlignment(TextVAlignment verticalAlignment) { _vAlignment = verticalAlignment; }
  const BlendFunc& getBlendFunc() const { return _blendFunc; }
  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  void setFlippedX(bool flippedX) { _flippedX = flippedX; }
  bool isFlippedX() const { return _flippedX; }
  void setFlippedY(bool flippedY) { _flippedY = flippedY; }
  bool isFlippedY() const { return _flippedY; }

  const FontShadow& getShadow() const { return _shadow; }
  const FontStroke& getStroke() const { return _stroke; }
  const Color3B& getFontFillColor() const { return _fillColor; }
  // How many changes asked for the texture to be made again (nothing is drawn).
  int getTextureUpdates() const { return _textureUpdates; }

 private:
  void changed(bool mustUpdateTexture);

  std::string _string;
  std::string _fontName = "Helvetica";
  float _fontSize = 12.0f;
  Size _dimensions;
  TextHAlignment _hAlignment = TextHAlignment::CENTER;
  TextVAlignment _vAlignment = TextVAlignment::TOP;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  bool _flippedX = false;
  bool _flippedY = false;
  Color3B _fillColor = Color3B::WHITE;
  uint8_t _fontAlpha = 255;
  FontShadow _shadow;
  FontStroke _stroke;
  bool _enableWrap = true;
  int _textureUpdates = 0;
};

// Text from a bitmap-font description (.fnt text format).
class LabelBMFont : public Node {
 public:
  static LabelBMFont* create() { return makeAutoreleased<LabelBMFont>(); }
  // Null when the font file does not load.
  static LabelBMFont* create(const std::string& str, const std::string& fntFile, float width = 0,
                             TextHAlignment alignment = TextHAlignment::LEFT,
                             const Vec2& imageOffset = Vec2::ZERO);

  LabelBMFont();
  ~LabelBMFont() override;
  LabelBMFont(const LabelBMFont&) = delete;
  LabelBMFont& operator=(const LabelBMFont&) = delete;

  bool initWithString(const std::string& str, const std::string& fntFile, float width = 0,
                      TextHAlignment alignment = TextHAlignment::LEFT, const Vec2& imageOffset = Vec2::ZERO);

  void setString(const std::string& newString);
  const std::string& getString() const;
  // A file that does not load keeps the current font.
  void setFntFile(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO);
  const std::string& getFntFile() const { return _fntFile; }
  void setWidth(float width);
  float getWidth() const { return _width; }
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return _alignment; }
  void setLineBreakWithoutSpace(bool breakWithoutSpace);
  const Vec2& getImageOffset() const { return _imageOffset; }
  const BlendFunc& getBlendFunc() const { return _blendFunc; }
  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  // Null outside the text.
  Sprite* getLetter(int index);
  // The label that holds the text and letters (not a child).
  Label* getInnerLabel() const { return _label; }

 private:
  void syncSize();

  Kept<Label> _label{this};
  std::string _fntFile;
  float _width = 0.0f;
  TextHAlignment _alignment = TextHAlignment::LEFT;
  Vec2 _imageOffset;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

// Text drawn from a grid of character images: character c is item
// (c - first character), counted row by row.
class LabelAtlas : public AtlasNode {
 public:
  static LabelAtlas* create() { return makeAutoreleased<LabelAtlas>(); }
  // Each null when its init fails.
  static LabelAtlas* create(const std::string& string, const std::string& charMapFile, int itemWidth,
                            int itemHeight, int startCharMap);
  static LabelAtlas* create(const std::string& string, const std::string& fntFile);
  static LabelAtlas* create(const std::string& string, Texture2D* texture, int itemWidth, int itemHeight,
                            int startCharMap);

  bool initWithString(const std::string& string, const std::string& charMapFile, int itemWidth,
                      int itemHeight, int startCharMap);
  bool initWithString(const std::string& string, const std::string& fntFile);
  bool initWithString(const std::string& string, Texture2D* texture, int itemWidth, int itemHeight,
                      int startCharMap);

  // One quad per byte of the text that the map holds, at most kMaxQuads.
  void setString(const std::string& label);
  const std::string& getString() const { return _string; }
  int getStartChar() const { return _mapStartChar; }

  void updateAtlasValues() override;

 private:
  std::string _string;
  int _mapStartChar = 0;
};

// A label that takes text from the input method and shows a placeholder
// while it has none. getString is the text typed; the label shows the
// placeholder, the text, or one bullet per character for secure entry.
class TextFieldTTF : public Label, public IMEDelegate {
 public:
  static TextFieldTTF* create() { return makeAutoreleased<TextFieldTTF>(); }
  static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                TextHAlignment alignment, const std::string& fontName,
                                                float fontSize);
  static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                float fontSize);

  TextFieldTTF();
  ~TextFieldTTF() override;

  // A font name FileUtils finds is a TTF file; any other is a system font.
  bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                           const std::string& fontName, float fontSize);
  bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize);

  // Through the IME dispatcher, which opens (closes) the GL view's keyboard.
  bool attachWithIME() override;
  bool detachWithIME() override;

  // Characters typed, in UTF-8 code points.
  int getCharCount() const { return _charCount; }
  const Color4B& getColorSpaceHolder() const { return _colorSpaceHolder; }
  void setColorSpaceHolder(const Color3B& color);
  void setColorSpaceHolder(const Color4B& color);
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return _placeHolder; }
  void setSecureTextEntry(bool value);
  bool isSecureTextEntry() const { return _secureTextEntry; }

  void setString(const std::string& text) override;
  const std::string& getString() const override { return _inputText; }
  void setTextColor(const Color4B& color) override;
  // What the label shows: the placeholder, the text or its bullets.
  const std::string& getShownString() const { return Label::getString(); }

  // Text from the input method: appended; a line break detaches instead.
  void insertText(const char* text, size_t len) override;
  // Removes the last character.
  void deleteBackward() override;
  bool canAttachWithIME() override { return true; }
  bool canDetachWithIME() override { return true; }

 private:
  void show();

  std::string _inputText;
  std::string _placeHolder;
  Color4B _colorSpaceHolder{127, 127, 127, 255};
  Color4B _colorText = Color4B::WHITE;
  int _charCount = 0;
  bool _secureTextEntry = false;
};

}  // namespace cocos2d
