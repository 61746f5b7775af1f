/*
 * Keeps the text, font, box, fill, shadow and stroke settings of a label and works out its content
 * size from them. The setters write their fields and then end in changed(), which counts a texture
 * update if asked to and measures the text again. A FontDefinition carries these settings in and
 * out in one piece, without the string. Nothing is drawn here.
 */
#include <climits>
#include <cmath>

#include "nodes/Label.h"

namespace cocos2d {

namespace {

// A float size as the definition's int: truncated, within int.
int sizeAsInt(float size) {
  // NaN and both infinities give 0, so the two limits below are answers for finite sizes only.
  if (!std::isfinite(size)) return 0;
  // INT_MAX rounds up to 2147483648 as a float, so >= stops each value whose cast would overflow,
  // which is undefined behaviour.
  if (size >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (size <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(size);
}

}  // namespace

LabelTTF* LabelTTF::create(const std::string& string, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  return makeAutoreleasedWith<LabelTTF>([&](LabelTTF* l) {
    return l->initWithString(string, fontName, fontSize, dimensions, hAlignment, vAlignment);
  });
}

LabelTTF* LabelTTF::createWithFontDefinition(const std::string& string, FontDefinition& textDefinition) {
  return makeAutoreleasedWith<LabelTTF>(
      [&](LabelTTF* l) { return l->initWithStringAndTextDefinition(string, textDefinition); });
}

bool LabelTTF::initWithString(const std::string& string, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  _fontName = fontName;
  _fontSize = fontSize;
  _dimensions = dimensions;
  _hAlignment = hAlignment;
  _vAlignment = vAlignment;
  setString(string);
  return true;
}

bool LabelTTF::initWithStringAndTextDefinition(const std::string& string, FontDefinition& textDefinition) {
  // Both calls run changed(true), so this init counts two texture updates where initWithString
  // counts one.
  setTextDefinition(textDefinition);
  setString(string);
  return true;
}

FontDefinition LabelTTF::getTextDefinition() const {
  FontDefinition d;
  d._fontName = _fontName;
  // The definition holds whole sizes: 17.9 leaves as 17, so reading a definition and setting it
  // back loses the fraction.
  d._fontSize = sizeAsInt(_fontSize);
  d._alignment = _hAlignment;
  d._vertAlignment = _vAlignment;
  d._dimensions = _dimensions;
  d._fontFillColor = _fillColor;
  d._fontAlpha = _fontAlpha;
  d._shadow = _shadow;
  d._stroke = _stroke;
  d._enableWrap = _enableWrap;
  return d;
}

void LabelTTF::setTextDefinition(const FontDefinition& d) {
  _fontName = d._fontName;
  _fontSize = static_cast<float>(d._fontSize);
  _hAlignment = d._alignment;
  _vAlignment = d._vertAlignment;
  _dimensions = d._dimensions;
  _fillColor = d._fontFillColor;
  _fontAlpha = d._fontAlpha;
  _shadow = d._shadow;
  _stroke = d._stroke;
  _enableWrap = d._enableWrap;
  changed(true);
}

void LabelTTF::enableShadow(const Size& shadowOffset, float shadowOpacity, float shadowBlur, bool mustUpdateTexture) {
  _shadow._shadowEnabled = true;
  _shadow._shadowOffset = shadowOffset;
  _shadow._shadowOpacity = shadowOpacity;
  _shadow._shadowBlur = shadowBlur;
  changed(mustUpdateTexture);
}

void LabelTTF::disableShadow(bool mustUpdateTexture) {
  // Offset, opacity and blur stay as they were; only the flag goes off.
  _shadow._shadowEnabled = false;
  changed(mustUpdateTexture);
}

void LabelTTF::enableStroke(const Color3B& strokeColor, float strokeSize, bool mustUpdateTexture) {
  _stroke._strokeEnabled = true;
  _stroke._strokeColor = strokeColor;
  _stroke._strokeSize = strokeSize;
  changed(mustUpdateTexture);
}

void LabelTTF::disableStroke(bool mustUpdateTexture) {
  _stroke._strokeEnabled = false;
  changed(mustUpdateTexture);
}

void LabelTTF::setFontFillColor(const Color3B& tintColor, bool mustUpdateTexture) {
  _fillColor = tintColor;
  changed(mustUpdateTexture);
}

void LabelTTF::setString(const std::string& label) {
  _string = label;
  changed(true);
}

void LabelTTF::setFontName(const std::string& fontName) {
  _fontName = fontName;
  changed(true);
}

void LabelTTF::setFontSize(float fontSize) {
  _fontSize = fontSize;
  changed(true);
}

void LabelTTF::setDimensions(const Size& dimensions) {
  _dimensions = dimensions;
  changed(true);
}

void LabelTTF::changed(bool mustUpdateTexture) {
  // The count stops at INT_MAX, since overflowing a signed int is undefined. The measuring below
  // runs even when no texture update is asked for.
  if (mustUpdateTexture && _textureUpdates < INT_MAX) ++_textureUpdates;
  LabelMeasure m;
  // The size is an estimate from the font size alone: size 20 gives an advance of 10 and a line
  // height of 20.
  m.advance = _fontSize / 2;
  m.lineHeight = _fontSize;
  m.wrapWidth = _enableWrap ? _dimensions.width : 0.0f;
  const Size measured = measureLabelText(_string, m);
  // Each side is chosen on its own: dimensions of 200 by 0 give a width of 200 and the measured
  // height.
  setContentSize(Size(_dimensions.width > 0 ? _dimensions.width : measured.width,
                      _dimensions.height > 0 ? _dimensions.height : measured.height));
}

}  // namespace cocos2d
