// Text style of a TTF label or of a texture made from a string.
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

}  // namespace cocos2d
