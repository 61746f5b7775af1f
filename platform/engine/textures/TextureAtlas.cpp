/*
 * Tracks a retained texture and a quad count kept between 0 and the capacity; no quads are stored,
 * so an index is only range-checked.
 */
#include "textures/TextureAtlas.h"

#include "Autoreleased.h"
#include "textures/Texture2D.h"

namespace cocos2d {

TextureAtlas* TextureAtlas::create(Texture2D* texture, ssize_t capacity) {
  return makeAutoreleasedWith<TextureAtlas>([&](TextureAtlas* a) { return a->initWithTexture(texture, capacity); });
}

TextureAtlas::~TextureAtlas() {
  if (_texture) _texture->release();
}

bool TextureAtlas::initWithTexture(Texture2D* texture, ssize_t capacity) {
  setTexture(texture);
  _capacity = capacity > 0 ? capacity : 0;
  // Zeroing the count keeps it within the new capacity when an atlas is initialised again.
  _totalQuads = 0;
  return true;
}

void TextureAtlas::setTexture(Texture2D* texture) { assignRetained(_texture, texture); }

bool TextureAtlas::resizeCapacity(ssize_t capacity) {
  // The count is never negative, so this refuses negative capacities too.
  if (capacity < _totalQuads) return false;
  _capacity = capacity;
  return true;
}

bool TextureAtlas::insertQuad(ssize_t index) {
  // With 2 quads and capacity 3, index 2 appends; the next insert fails at any index.
  if (index < 0 || index > _totalQuads || _totalQuads >= _capacity) return false;
  ++_totalQuads;
  return true;
}

bool TextureAtlas::removeQuadAtIndex(ssize_t index) {
  if (index < 0 || index >= _totalQuads) return false;
  --_totalQuads;
  return true;
}

}  // namespace cocos2d
