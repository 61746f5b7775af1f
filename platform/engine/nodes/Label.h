// Text nodes: the general label, the TTF, bitmap-font and character-map
// labels, and the text field that takes keyboard input.
#pragma once

#include <string>

#include "Autoreleased.h"
#include "FontDefinition.h"
#include "Node.h"
#include "nodes/AtlasNode.h"
#include "nodes/SpriteBatchNode.h"

namespace cocos2d {

class FontAtlas;

// Script sees a label as a sprite batch node, so it derives from one here.
class Label : public SpriteBatchNode {
 public:
  static Label* create() { return makeAutoreleased<Label>(); }
  // Null, as for a font the engine cannot load, when FileUtils cannot find
  // the configuration's font file.
  static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              int maxLineWidth = 0);

  Label() = default;
  Label(FontAtlas* atlas, TextHAlignment hAlign, TextVAlignment vAlign, bool useDistanceFields,
        bool useA8Shader)
      : _fontAtlas(atlas),
        _hAlignment(hAlign),
        _vAlignment(vAlign),
        _useDistanceField(useDistanceFields),
        _useA8Shader(useA8Shader) {}

  // Keeps a copy of the configuration; false, keeping the current one, when
  // FileUtils cannot find its font file.
  virtual bool setTTFConfig(const TTFConfig& ttfConfig);
  const TTFConfig& getTTFConfig() const { return _ttfConfig; }

  void setString(const std::string& text) { _text = text; }
  const std::string& getString() const { return _text; }
  TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
  void setHorizontalAlignment(TextHAlignment hAlign) { _hAlignment = hAlign; }
  int getMaxLineWidth() const { return _maxLineWidth; }
  void setMaxLineWidth(int maxLineWidth) { _maxLineWidth = maxLineWidth; }

 protected:
  FontAtlas* _fontAtlas = nullptr;
  TextHAlignment _hAlignment = TextHAlignment::LEFT;
  TextVAlignment _vAlignment = TextVAlignment::TOP;
  bool _useDistanceField = false;
  bool _useA8Shader = false;
  TTFConfig _ttfConfig;
  std::string _text;
  int _maxLineWidth = 0;
};

class LabelTTF : public Node {
 public:
  static LabelTTF* create() { return makeAutoreleased<LabelTTF>(); }
};

class LabelBMFont : public Node {
 public:
  static LabelBMFont* create() { return makeAutoreleased<LabelBMFont>(); }
};

class LabelAtlas : public AtlasNode {
 public:
  static LabelAtlas* create() { return makeAutoreleased<LabelAtlas>(); }
};

class TextFieldTTF : public Label {
 public:
  static TextFieldTTF* create() { return makeAutoreleased<TextFieldTTF>(); }
};

}  // namespace cocos2d
