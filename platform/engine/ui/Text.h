// Text widgets: system-font or TTF text over a label, atlas text over a
// LabelAtlas, bitmap-font text over a LabelBMFont. Each renderer is made once
// with the widget and kept as a protected child.
#pragma once

#include <string>

#include "nodes/Label.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class Text : public Widget {
 public:
  // SYSTEM for a system font name, TTF when the name is a file that exists.
  enum class Type { SYSTEM, TTF };

  static Text* create() { return makeAutoreleased<Text>(); }
  // Null when init fails.
  static Text* create(const std::string& text, const std::string& fontName, int fontSize);
  static Ref* createInstance() { return create(); }

  Text();
  ~Text() override;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  virtual bool init(const std::string& text, const std::string& fontName, int fontSize);
  using Widget::init;

  void setString(const std::string& text);
  const std::string& getString() const;
  // In characters, as the label counts them.
  ssize_t getStringLength() const;

  void setFontSize(int size);
  int getFontSize() const { return _fontSize; }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return _fontName; }
  Type getType() const { return _type; }

  void setTouchScaleChangeEnabled(bool enabled) { _touchScaleChangeEnabled = enabled; }
  bool isTouchScaleChangeEnabled() const { return _touchScaleChangeEnabled; }

  virtual Size getAutoRenderSize();
  Size getVirtualRendererSize() const override;
  Node* getVirtualRenderer() override { return _renderer; }

  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const;
  void setTextHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;
  void setTextVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getTextVerticalAlignment() const;
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;

  void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                    int blurRadius = 0);
  void enableOutline(const Color4B& outlineColor, int outlineSize = 1);
  void enableGlow(const Color4B& glowColor);
  void disableEffect();
  void disableEffect(LabelEffect effect);

  Label* getLabelRenderer() const { return _renderer; }

 protected:
  Widget* createCloneInstance() override { return Text::create(); }
  void copyProperties(Widget* model) override;

 private:
  void labelChanged();

  Kept<Label> _renderer{this};  // a protected child too
  std::string _fontName = "Thonburi";
  int _fontSize = 10;
  Type _type = Type::SYSTEM;
  bool _touchScaleChangeEnabled = false;
};

class TextAtlas : public Widget {
 public:
  static TextAtlas* create() { return makeAutoreleased<TextAtlas>(); }
  static TextAtlas* create(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                           int itemHeight, const std::string& startCharMap);
  static Ref* createInstance() { return create(); }

  TextAtlas();
  ~TextAtlas() override;
  TextAtlas(const TextAtlas&) = delete;
  TextAtlas& operator=(const TextAtlas&) = delete;

  // A map that does not load, an item size of zero or less, or an empty
  // start character keeps the text and draws nothing.
  void setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                   int itemHeight, const std::string& startCharMap);
  void setString(const std::string& value);
  const std::string& getString() const { return _stringValue; }
  ssize_t getStringLength() const;
  virtual void adaptRenderers();

  const std::string& getCharMapFile() const { return _charMapFile; }
  int getItemWidth() const { return _itemWidth; }
  int getItemHeight() const { return _itemHeight; }
  const std::string& getStartCharMap() const { return _startCharMap; }
  // Whether the current properties made a map to draw from.
  bool hasCharMap() const { return _mapLoaded; }

  Node* getVirtualRenderer() override { return _renderer; }
  Size getVirtualRendererSize() const override;

 protected:
  Widget* createCloneInstance() override { return TextAtlas::create(); }
  void copyProperties(Widget* model) override;

 private:
  Kept<LabelAtlas> _renderer{this};  // a protected child too
  std::string _stringValue;
  std::string _charMapFile;
  int _itemWidth = 0;
  int _itemHeight = 0;
  std::string _startCharMap;
  bool _mapLoaded = false;
};

class TextBMFont : public Widget {
 public:
  static TextBMFont* create() { return makeAutoreleased<TextBMFont>(); }
  static TextBMFont* create(const std::string& text, const std::string& filename);
  static Ref* createInstance() { return create(); }

  TextBMFont();
  ~TextBMFont() override;
  TextBMFont(const TextBMFont&) = delete;
  TextBMFont& operator=(const TextBMFont&) = delete;

  // A file that does not load keeps the text and draws nothing.
  void setFntFile(const std::string& fileName);
  const std::string& getFntFile() const { return _fntFileName; }
  bool hasFont() const { return _fontLoaded; }
  void setString(const std::string& value);
  const std::string& getString() const { return _stringValue; }
  ssize_t getStringLength() const;

  Node* getVirtualRenderer() override { return _renderer; }
  Size getVirtualRendererSize() const override;

 protected:
  Widget* createCloneInstance() override { return TextBMFont::create(); }
  void copyProperties(Widget* model) override;

 private:
  Kept<LabelBMFont> _renderer{this};  // a protected child too
  std::string _fntFileName;
  std::string _stringValue;
  bool _fontLoaded = false;
};

}  // namespace ui
}  // namespace cocos2d
