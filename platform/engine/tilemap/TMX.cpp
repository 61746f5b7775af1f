#include "tilemap/TMX.h"

#include <cmath>

namespace cocos2d {

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate, TMXTileFlags* flags) const {
  if (flags) *flags = static_cast<TMXTileFlags>(0);
  const float x = tileCoordinate.x, y = tileCoordinate.y;
  // Written so that NaN coordinates fail too.
  if (!(x >= 0.0f && y >= 0.0f && x < _layerSize.width && y < _layerSize.height)) return 0;
  // In doubles, so no size or coordinate reaches an integer cast unchecked.
  const double index = std::trunc(double(x)) + std::trunc(double(y)) * std::trunc(double(_layerSize.width));
  if (!(index < static_cast<double>(_tiles.size()))) return 0;
  const uint32_t tile = _tiles[static_cast<size_t>(index)];
  if (flags) *flags = static_cast<TMXTileFlags>(tile & kTMXFlipedAll);
  return tile & kTMXFlippedMask;
}

}  // namespace cocos2d
