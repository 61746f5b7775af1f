/*
 * Builds a node around a retained texture atlas and works out how many whole tiles its texture
 * holds. The tile-file route ends in initWithTexture, which stores the item size before setting
 * the texture, because setTexture recomputes the grid from it. Requested quad counts pass through
 * one clamp before they are stored or reach the atlas.
 */
#include "nodes/AtlasNode.h"

#include <algorithm>

#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"
#include "textures/TextureCache.h"

namespace cocos2d {

namespace {

ssize_t clampQuads(ssize_t n) { return std::min(std::max<ssize_t>(n, 0), AtlasNode::kMaxQuads); }

}  // namespace

AtlasNode* AtlasNode::create(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender) {
  return makeAutoreleasedWith<AtlasNode>(
      [&](AtlasNode* a) { return a->initWithTileFile(tile, tileWidth, tileHeight, itemsToRender); });
}

AtlasNode::~AtlasNode() {
  if (_textureAtlas) _textureAtlas->release();
}

bool AtlasNode::initWithTileFile(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender) {
  // A tile file that does not load is named by the image loader.
  Texture2D* texture = TextureCache::addImageToDirectorCache(tile);
  if (!texture) return false;
  return initWithTexture(texture, tileWidth, tileHeight, itemsToRender);
}

bool AtlasNode::initWithTexture(Texture2D* texture, int tileWidth, int tileHeight, int itemsToRender) {
  if (!texture || !Node::init()) return false;
  // Made before the item size or atlas changes, so a failure leaves both as they were.
  TextureAtlas* fresh = TextureAtlas::create(texture, clampQuads(itemsToRender));
  if (!fresh) return false;
  _itemWidth = tileWidth;
  _itemHeight = tileHeight;
  setTextureAtlas(fresh);
  setTexture(texture);
  calculateMaxItems();
  _quadsToDraw = _itemsPerRow > 0 && _itemsPerColumn > 0 ? clampQuads(itemsToRender) : 0;
  return true;
}

void AtlasNode::calculateMaxItems() {
  _itemsPerRow = 0;
  _itemsPerColumn = 0;
  Texture2D* texture = getTexture();
  if (!texture || _itemWidth <= 0 || _itemHeight <= 0) return;
  const Size size = texture->getContentSize();
  // Whole items only; a texture smaller than one item gives none.
  const float rows = size.height / static_cast<float>(_itemHeight);
  const float columns = size.width / static_cast<float>(_itemWidth);
  // Negated comparisons, so a NaN ratio also leaves both counts at zero.
  if (!(rows >= 1.0f) || !(columns >= 1.0f)) return;
  // The cap keeps the value within int range for the cast, which drops the fraction: 100 / 32 is
  // 3.125, so 3 items.
  _itemsPerColumn = static_cast<int>(std::min(rows, 1.0e6f));
  _itemsPerRow = static_cast<int>(std::min(columns, 1.0e6f));
}

void AtlasNode::setQuadsToDraw(ssize_t quadsToDraw) { _quadsToDraw = clampQuads(quadsToDraw); }

void AtlasNode::setQuadCount(ssize_t n) {
  if (!_textureAtlas) return;
  n = std::min(clampQuads(n), _textureAtlas->getCapacity());
  // Emptied first, so indices 0 to n - 1 do not add to older quads.
  _textureAtlas->removeAllQuads();
  for (ssize_t i = 0; i < n; ++i) _textureAtlas->insertQuad(i);
}

Texture2D* AtlasNode::getTexture() const { return _textureAtlas ? _textureAtlas->getTexture() : nullptr; }

void AtlasNode::setTexture(Texture2D* texture) {
  if (!texture) return;
  if (!_textureAtlas) {
    TextureAtlas* fresh = TextureAtlas::create(texture, 0);
    if (!fresh) return;
    setTextureAtlas(fresh);
  }
  _textureAtlas->setTexture(texture);
  // Replaces any blend function set earlier; a custom one must be set after the texture.
  _blendFunc = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  calculateMaxItems();
}

// Leaves the grid counts and blend function alone; setTexture refreshes both.
void AtlasNode::setTextureAtlas(TextureAtlas* textureAtlas) { assignRetained(_textureAtlas, textureAtlas); }

}  // namespace cocos2d
