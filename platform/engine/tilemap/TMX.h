// Tile maps: the TMX map node and its layers, the records parsed from a TMX
// file, and the tile map drawn from a character atlas.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Autoreleased.h"
#include "Node.h"
#include "Ref.h"
#include "nodes/AtlasNode.h"
#include "nodes/SpriteBatchNode.h"

namespace cocos2d {

class TMXTiledMap : public Node {
 public:
  static TMXTiledMap* create() { return makeAutoreleased<TMXTiledMap>(); }
};

// The flip bits a TMX file stores in the top of a tile's GID.
enum TMXTileFlags_ : uint32_t {
  kTMXTileHorizontalFlag = 0x80000000u,
  kTMXTileVerticalFlag = 0x40000000u,
  kTMXTileDiagonalFlag = 0x20000000u,
  kTMXFlipedAll = kTMXTileHorizontalFlag | kTMXTileVerticalFlag | kTMXTileDiagonalFlag,
  kTMXFlippedMask = ~kTMXFlipedAll,
};
typedef TMXTileFlags_ TMXTileFlags;

// A layer's size in tiles and its tile array (row by row, each a GID with
// its flip bits), as stored state; the tile-map loader fills them.
class TMXLayer : public SpriteBatchNode {
 public:
  static TMXLayer* create() { return makeAutoreleased<TMXLayer>(); }

  const Size& getLayerSize() const { return _layerSize; }
  void setLayerSize(const Size& size) { _layerSize = size; }

  // Null when the layer has no tiles. The array may be shorter than the
  // layer's width times its height (getTileCount says how long it is).
  const uint32_t* getTiles() const { return _tiles.empty() ? nullptr : _tiles.data(); }
  size_t getTileCount() const { return _tiles.size(); }
  void setTiles(std::vector<uint32_t> tiles) { _tiles = std::move(tiles); }

  // The GID without its flip bits, and the flip bits in *flags. A coordinate
  // outside the layer or its tile array gives 0 and no flags.
  uint32_t getTileGIDAt(const Vec2& tileCoordinate, TMXTileFlags* flags = nullptr) const;

 private:
  Size _layerSize;
  std::vector<uint32_t> _tiles;
};

// What a TMX file holds, as parsed.
class TMXMapInfo : public Ref {};
class TMXLayerInfo : public Ref {};
class TMXTilesetInfo : public Ref {};
class TMXObjectGroup : public Ref {};

class TileMapAtlas : public AtlasNode {
 public:
  static TileMapAtlas* create() { return makeAutoreleased<TileMapAtlas>(); }
};

}  // namespace cocos2d
