/*
 * Wraps an inner Label that measures the text, while this node keeps its own record of the font
 * path, width, alignment and offset. Setters that can alter the measure pass their value on, then
 * call syncSize to copy the inner label's content size to this node. The inner label is absent if
 * its allocation failed, so the methods check for null before using it.
 */
#include <new>

#include "nodes/Label.h"

namespace cocos2d {

LabelBMFont* LabelBMFont::create(const std::string& str, const std::string& fntFile, float width,
                                 TextHAlignment alignment, const Vec2& imageOffset) {
  return makeAutoreleasedWith<LabelBMFont>(
      [&](LabelBMFont* l) { return l->initWithString(str, fntFile, width, alignment, imageOffset); });
}

LabelBMFont::LabelBMFont() {
  if (Label* label = new (std::nothrow) Label()) {
    _label.set(label, "LabelBMFont::LabelBMFont");
    // Gives up the reference from new once _label holds the label.
    label->release();
  }
}

LabelBMFont::~LabelBMFont() = default;

bool LabelBMFont::initWithString(const std::string& str, const std::string& fntFile, float width,
                                 TextHAlignment alignment, const Vec2& imageOffset) {
  // The font loads before anything is stored, so a failure leaves the recorded path, width and
  // alignment as they were.
  if (!_label || !_label->setBMFontFilePath(fntFile, imageOffset)) return false;
  _fntFile = fntFile;
  _imageOffset = imageOffset;
  _width = width;
  _alignment = alignment;
  _label->setMaxLineWidth(width);
  _label->setAlignment(alignment);
  // Comes last so that the size copied to this node reflects the new font and width.
  setString(str);
  return true;
}

void LabelBMFont::setString(const std::string& newString) {
  if (!_label) return;
  _label->setString(newString);
  syncSize();
}

const std::string& LabelBMFont::getString() const {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  return _label ? _label->getString() : none;
}

void LabelBMFont::setFntFile(const std::string& fntFile, const Vec2& imageOffset) {
  if (!_label || !_label->setBMFontFilePath(fntFile, imageOffset)) return;
  _fntFile = fntFile;
  _imageOffset = imageOffset;
  syncSize();
}

void LabelBMFont::setWidth(float width) {
  _width = width;
  if (_label) _label->setMaxLineWidth(width);
  syncSize();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
  _alignment = alignment;
  // No syncSize: alignment is not part of the measure.
  if (_label) _label->setAlignment(alignment);
}

void LabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace) {
  if (_label) _label->setLineBreakWithoutSpace(breakWithoutSpace);
  syncSize();
}

Sprite* LabelBMFont::getLetter(int index) { return _label ? _label->getLetter(index) : nullptr; }

void LabelBMFont::syncSize() {
  if (_label) setContentSize(_label->getContentSize());
}

}  // namespace cocos2d
