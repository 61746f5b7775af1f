#include "textures/SpriteFrame.h"

#include "Autoreleased.h"
#include "Director.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace cocos2d {

namespace {

float scaleFactor() {
  Director* director = Director::getInstance();
  float f = director ? director->getContentScaleFactor() : 1.0f;
  return f > 0.0f && f < 1e6f ? f : 1.0f;  // a factor set to 0 or NaN divides nothing by it
}

Rect scaled(const Rect& r, float f) { return Rect(r.origin.x * f, r.origin.y * f, r.size.width * f, r.size.height * f); }
Vec2 scaled(const Vec2& v, float f) { return Vec2(v.x * f, v.y * f); }
Size scaled(const Size& s, float f) { return Size(s.width * f, s.height * f); }

}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
  return makeAutoreleasedWith<SpriteFrame>(
      [&](SpriteFrame* frame) { return frame->initWithTextureFilename(filename, rect); });
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
  return makeAutoreleasedWith<SpriteFrame>([&](SpriteFrame* frame) {
    return frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
  });
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  return makeAutoreleasedWith<SpriteFrame>(
      [&](SpriteFrame* frame) { return frame->initWithTexture(texture, rect, rotated, offset, originalSize); });
}

SpriteFrame::~SpriteFrame() {
  if (_texture) _texture->release();
}

SpriteFrame* SpriteFrame::clone() const {
  return makeAutoreleasedWith<SpriteFrame>([&](SpriteFrame* copy) {
    copy->_textureFilename = _textureFilename;
    copy->setTexture(_texture);
    copy->_rect = _rect;
    copy->_rectInPixels = _rectInPixels;
    copy->_rotated = _rotated;
    copy->_offset = _offset;
    copy->_offsetInPixels = _offsetInPixels;
    copy->_originalSize = _originalSize;
    copy->_originalSizeInPixels = _originalSizeInPixels;
    return true;
  });
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
  if (!texture) return false;
  setTexture(texture);
  _textureFilename.clear();
  setValues(rect, rotated, offset, originalSize);
  return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect) {
  return initWithTextureFilename(filename, rect, false, Vec2::ZERO, rect.size);
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize) {
  setTexture(nullptr);
  _textureFilename = filename;
  setValues(rect, rotated, offset, originalSize);
  return true;
}

void SpriteFrame::setValues(const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize) {
  setRect(rect);
  _rotated = rotated;
  setOffset(offset);
  _originalSize = originalSize;
  _originalSizeInPixels = scaled(originalSize, scaleFactor());
}

Texture2D* SpriteFrame::getTexture() {
  if (!_texture && !_textureFilename.empty()) {
    if (Director* director = Director::getInstance()) {
      if (TextureCache* cache = director->getTextureCache()) setTexture(cache->addImage(_textureFilename));
    }
  }
  return _texture;
}

void SpriteFrame::setTexture(Texture2D* texture) { assignRetained(_texture, texture); }

void SpriteFrame::setRect(const Rect& rect) {
  _rect = rect;
  _rectInPixels = scaled(rect, scaleFactor());
}

void SpriteFrame::setRectInPixels(const Rect& rectInPixels) {
  _rectInPixels = rectInPixels;
  _rect = scaled(rectInPixels, 1.0f / scaleFactor());
}

void SpriteFrame::setOffset(const Vec2& offset) {
  _offset = offset;
  _offsetInPixels = scaled(offset, scaleFactor());
}

void SpriteFrame::setOffsetInPixels(const Vec2& offsetInPixels) {
  _offsetInPixels = offsetInPixels;
  _offset = scaled(offsetInPixels, 1.0f / scaleFactor());
}

}  // namespace cocos2d
