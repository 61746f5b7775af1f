// Text style of a TTF label or of a texture made from a string, and the
// font configuration of a TTF label.
#pragma once

#include <cstdint>
#include <string>

#include "Color.h"
#include "Geometry.h"

namespace cocos2d {

enum class TextHAlignment : int { LEFT, CENTER, RIGHT };
enum class TextVAlignment : int { TOP, CENTER, BOTTOM };

struct FontShadow {
  bool _shadowEnabled = false;
  Size _shadowOffset;
  float _shadowBlur = 0.0f;
  float _shadowOpacity = 0.0f;
};

struct FontStroke {
  bool _strokeEnabled = false;
  Color3B _strokeColor = Color3B::BLACK;
  uint8_t _strokeAlpha = 255;
  float _strokeSize = 0.0f;
};

struct FontDefinition {
  std::string _fontName;
  int _fontSize = 0;
  TextHAlignment _alignment = TextHAlignment::CENTER;
  TextVAlignment _vertAlignment = TextVAlignment::TOP;
  Size _dimensions = Size::ZERO;
  Color3B _fontFillColor = Color3B::WHITE;
  uint8_t _fontAlpha = 255;
  FontShadow _shadow;
  FontStroke _stroke;
  bool _enableWrap = true;
};

enum class GlyphCollection : int { DYNAMIC, NEHE, ASCII, CUSTOM };

struct TTFConfig {
  std::string fontFilePath;
  int fontSize = 12;
  GlyphCollection glyphs = GlyphCollection::DYNAMIC;
  // The configuration holds its own copy of the custom glyph text (empty:
  // none), so the text lives as long as the configuration does.
  std::string customGlyphs;
  bool distanceFieldEnabled = false;
  int outlineSize = 0;
};

}  // namespace cocos2d
