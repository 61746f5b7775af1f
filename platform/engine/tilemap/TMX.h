// Tile maps: the TMX map node and its layers, the records parsed from a TMX
// file, and the tile map drawn from a character atlas.
#pragma once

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

class TMXLayer : public SpriteBatchNode {
 public:
  static TMXLayer* create() { return makeAutoreleased<TMXLayer>(); }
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
