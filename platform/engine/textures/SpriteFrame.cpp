/*
 * Builds sprite frames and holds a texture for each of them. The short createWithTexture supplies
 * no rotation, a zero offset and the rectangle's own size, then calls the long one, which runs
 * initWithTexture on an autoreleased object. The texture is retained through setTexture and
 * released in the destructor.
 */
#include "textures/SpriteFrame.h"

#include "Autoreleased.h"
#include "textures/Texture2D.h"

namespace cocos2d {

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

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
  // Tested before any field is written, so a refused call changes nothing in the frame.
  if (!texture) return false;
  setTexture(texture);
  _rect = rect;
  _rotated = rotated;
  _offset = offset;
  _originalSize = originalSize;
  return true;
}

void SpriteFrame::setTexture(Texture2D* texture) { assignRetained(_texture, texture); }

}  // namespace cocos2d
