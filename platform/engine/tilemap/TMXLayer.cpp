// A tile layer: its GID grid and the sprites made for its tiles.
#include <cmath>
#include <cstring>

#include "Director.h"
#include "Log.h"
#include "nodes/Sprite.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "tilemap/TMX.h"

namespace cocos2d {

// A null layer or map record fails the init, while a null tileset is accepted and no texture is
// then set.
TMXLayer* TMXLayer::create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  return makeAutoreleasedWith<TMXLayer>(
      [&](TMXLayer* l) { return l->initWithTilesetInfo(tilesetInfo, layerInfo, mapInfo); });
}

// Gives back the reference setTileSet took; the pointer is null when the layer has no tileset.
TMXLayer::~TMXLayer() {
  if (_tileSet) _tileSet->release();
}

bool TMXLayer::initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  if (!layerInfo || !mapInfo) return false;
  Texture2D* texture = nullptr;
  if (tilesetInfo && !tilesetInfo->_sourceImage.empty()) {
    // An image that does not load is named by the image loader.
    texture = Director::getInstance()->getTextureCache()->addImage(tilesetInfo->_sourceImage);
  }
  // Tile sprites of an earlier init belong to other tiles.
  removeAllChildrenWithCleanup(true);
  if (!SpriteBatchNode::init()) return false;
  if (texture) setTexture(texture);
  _layerName = layerInfo->_name;
  _layerSize = layerInfo->_layerSize;
  // The GIDs are copied, so edits through setTileGID stay in this layer and do not reach the
  // record.
  _tiles = layerInfo->_tiles;
  _layerOpacity = layerInfo->_opacity;
  setVisible(layerInfo->_visible);
  _properties = layerInfo->getProperties();
  setTileSet(tilesetInfo);
  _mapTileSize = mapInfo->getTileSize();
  _layerOrientation = mapInfo->getOrientation();
  // The file's offset counts y downwards and the node's position counts it upwards: an offset of
  // (10, 5) puts the layer at (10, -5).
  setPosition(Vec2(layerInfo->_offset.x, -layerInfo->_offset.y));
  setContentSize(Size(_layerSize.width * _mapTileSize.width, _layerSize.height * _mapTileSize.height));
  return true;
}

void TMXLayer::setTileSet(TMXTilesetInfo* info) { assignRetained(_tileSet, info); }

Value TMXLayer::getProperty(const std::string& propertyName) const {
  return propertyOf(_properties, propertyName);
}

void TMXLayer::setTiles(uint32_t* tiles) {
  if (!tiles) {
    _tiles.clear();
    return;
  }
  const double count = double(_layerSize.width) * double(_layerSize.height);
  // setLayerSize takes any size, so the product is checked before the cast. The test is negated so
  // that NaN fails too, and a refused size keeps the old tiles.
  if (!(count >= 0 && count <= double(kTMXMaxTiles))) return;
  _tiles.assign(tiles, tiles + size_t(count));
}

void TMXLayer::setupTiles() {
  _minGID = 0xFFFFFFFFu;
  _maxGID = 0;
  for (uint32_t tile : _tiles) {
    // The flip bits sit above the GID and would swamp the comparison. Tiles 0, 5 and 0x80000003
    // give the range 3 to 5, the empty one being skipped.
    const uint32_t gid = tile & kTMXFlippedMask;
    if (gid == 0) continue;
    _minGID = std::min(_minGID, gid);
    _maxGID = std::max(_maxGID, gid);
  }
  // With no tile found the minimum still holds its start value, so the range becomes 0 to 0.
  if (_maxGID == 0) _minGID = 0;
}

// Swapping with an empty vector gives the storage back, which clear() need not do.
void TMXLayer::releaseMap() {
  // Released for good: the layer keeps its size but has no tiles.
  std::vector<uint32_t>().swap(_tiles);
}

bool TMXLayer::tileIndex(const Vec2& tileCoordinate, const char* caller, size_t* index) const {
  // Fractions are dropped, so (2.7, 1.2) in a layer 10 wide is index 2 + 1 * 10 = 12. The index is
  // also held against the array itself, which may be shorter than the layer and is empty after
  // releaseMap.
  const float x = tileCoordinate.x, y = tileCoordinate.y;
  // In doubles, so no size or coordinate reaches an integer cast unchecked.
  const double i = std::trunc(double(x)) + std::trunc(double(y)) * std::trunc(double(_layerSize.width));
  // Written so that NaN coordinates fail too.
  if (!(x >= 0.0f && y >= 0.0f && x < _layerSize.width && y < _layerSize.height) ||
      !(i < static_cast<double>(_tiles.size()))) {
    log("TMXLayer::%s: no tile at (%g, %g)", caller, double(x), double(y));
    return false;
  }
  *index = static_cast<size_t>(i);
  return true;
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate, TMXTileFlags* flags) const {
  // Cleared before the check, so a caller that gets 0 back never reads stale flags.
  if (flags) *flags = static_cast<TMXTileFlags>(0);
  size_t index = 0;
  if (!tileIndex(tileCoordinate, "getTileGIDAt", &index)) return 0;
  const uint32_t tile = _tiles[index];
  if (flags) *flags = static_cast<TMXTileFlags>(tile & kTMXFlipedAll);
  return tile & kTMXFlippedMask;
}

Sprite* TMXLayer::tileSprite(size_t index) const {
  // getTileAt tags a sprite with its tile index, which is what this lookup relies on. The cast
  // gives null for a missing child and for one that is no Sprite.
  return dynamic_cast<Sprite*>(getChildByTag(static_cast<int>(index)));
}

Vec2 TMXLayer::getPositionAt(const Vec2& pos) const {
  // Row 0 is the top row of the map while y grows upwards, hence the subtraction from the layer's
  // height in each case.
  const float w = _mapTileSize.width, h = _mapTileSize.height;
  switch (_layerOrientation) {
    case TMXOrientationIso:
      // In a 10 by 10 layer of 64 by 32 tiles, (0, 0) lands at (288, 288) and (9, 9) straight
      // below it at (288, 0).
      return Vec2(w / 2 * (_layerSize.width + pos.x - pos.y - 1),
                  h / 2 * (_layerSize.height * 2 - pos.x - pos.y - 2));
    case TMXOrientationHex: {
      // Odd columns sit half a tile lower.
      const bool odd = std::fmod(std::trunc(pos.x), 2.0f) != 0.0f;
      // Columns stand three quarters of a tile apart. With 10 rows of 32 by 32 tiles, (1, 0) lands
      // at x = 24 and y = 288 - 16 = 272.
      return Vec2(pos.x * w * 3 / 4, (_layerSize.height - pos.y - 1) * h + (odd ? -h / 2 : 0.0f));
    }
    case TMXOrientationStaggered: {
      const bool odd = std::fmod(std::trunc(pos.y), 2.0f) != 0.0f;
      // Rows stand half a tile apart and odd ones shift right by half a tile. With 10 rows of 64
      // by 32 tiles, (0, 1) lands at (32, 128).
      return Vec2(pos.x * w + (odd ? w / 2 : 0.0f), (_layerSize.height - pos.y - 1) * h / 2);
    }
    default:
      return Vec2(pos.x * w, (_layerSize.height - pos.y - 1) * h);
  }
}

void TMXLayer::shapeTile(Sprite* sprite, const Vec2& tileCoordinate, uint32_t tile) const {
  const uint32_t gid = tile & kTMXFlippedMask;
  const Rect rect = _tileSet ? _tileSet->getRectForGID(gid) : Rect(0, 0, _mapTileSize.width, _mapTileSize.height);
  sprite->setTextureRect(rect);
  sprite->setAnchorPoint(Vec2(0, 0));
  sprite->setPosition(getPositionAt(tileCoordinate));
  sprite->setOpacity(_layerOpacity);
  // setTileGID reshapes sprites already in use, so the turn and flips of the former tile must be
  // cleared first.
  sprite->setRotation(0.0f);
  sprite->setFlippedX(false);
  sprite->setFlippedY(false);
  // A diagonal flip is a quarter turn plus the flips that undo its mirror.
  if (tile & kTMXTileDiagonalFlag) {
    const uint32_t hv = tile & (kTMXTileHorizontalFlag | kTMXTileVerticalFlag);
    if (hv == kTMXTileHorizontalFlag) {
      sprite->setRotation(90.0f);
    } else if (hv == kTMXTileVerticalFlag) {
      sprite->setRotation(270.0f);
    } else if (hv == (kTMXTileHorizontalFlag | kTMXTileVerticalFlag)) {
      sprite->setRotation(90.0f);
      sprite->setFlippedX(true);
    } else {
      sprite->setRotation(270.0f);
      sprite->setFlippedX(true);
    }
  } else {
    sprite->setFlippedX((tile & kTMXTileHorizontalFlag) != 0);
    sprite->setFlippedY((tile & kTMXTileVerticalFlag) != 0);
  }
}

Sprite* TMXLayer::getTileAt(const Vec2& tileCoordinate) {
  size_t index = 0;
  if (!tileIndex(tileCoordinate, "getTileAt", &index)) return nullptr;
  const uint32_t tile = _tiles[index];
  if ((tile & kTMXFlippedMask) == 0) return nullptr;
  // Handing back the existing sprite keeps one per tile, along with whatever the caller has
  // changed on it.
  if (Sprite* made = tileSprite(index)) return made;
  Sprite* sprite = Sprite::createWithTexture(getTexture(), Rect());
  if (!sprite) sprite = Sprite::create();
  if (!sprite) return nullptr;
  shapeTile(sprite, tileCoordinate, tile);
  // The index serves as z order, so later tiles draw over earlier ones, and as the tag by which
  // tileSprite finds the sprite again.
  addChild(sprite, static_cast<int>(index), static_cast<int>(index));
  return sprite;
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& tileCoordinate) {
  setTileGID(gid, tileCoordinate, static_cast<TMXTileFlags>(0));
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& tileCoordinate, TMXTileFlags flags) {
  // The top bit would be read back from the array as a horizontal flip, so a GID that has it is
  // refused.
  if (gid & kTMXTileHorizontalFlag) {
    log("TMXLayer::setTileGID: GID %u is out of range", gid);
    return;
  }
  // GID 0 passes because it stands for an empty tile, whatever the tileset's first GID is.
  if (gid != 0 && _tileSet && gid < _tileSet->_firstGid) {
    log("TMXLayer::setTileGID: GID %u is below the tileset's first GID", gid);
    return;
  }
  size_t index = 0;
  if (!tileIndex(tileCoordinate, "setTileGID", &index)) return;
  const uint32_t tile = gid | (static_cast<uint32_t>(flags) & kTMXFlipedAll);
  // The flags are dropped here, so an emptied tile is stored as plain 0.
  if (gid == 0) {
    removeTileAt(tileCoordinate);
    return;
  }
  _tiles[index] = tile;
  // A tile without a sprite needs nothing more: getTileAt shapes one from the stored value when it
  // is first asked for.
  if (Sprite* sprite = tileSprite(index)) shapeTile(sprite, tileCoordinate, tile);
}

void TMXLayer::removeTileAt(const Vec2& tileCoordinate) {
  size_t index = 0;
  if (!tileIndex(tileCoordinate, "removeTileAt", &index)) return;
  _tiles[index] = 0;
  if (Sprite* sprite = tileSprite(index)) removeChild(sprite, true);
}

}  // namespace cocos2d
