// cc.TileMapAtlas
#include "kit/shapes.h"
#include "tilemap/TMX.h"

using namespace cocos2d;

// cc.TileMapAtlas — prototype table. The TGA record has no script form:
// getTGAInfo is always null and setTGAInfo always fails.
JSB_METHOD   (TileMapAtlas, initWithTileFile);
JSB_METHOD   (TileMapAtlas, releaseMap);
JSB_METHOD   (TileMapAtlas, getTGAInfo);
JSB_METHOD   (TileMapAtlas, getTileAt);
JSB_METHOD   (TileMapAtlas, setTile);
JSB_METHOD   (TileMapAtlas, setTGAInfo);

// cc.TileMapAtlas — static table.
JSB_METHOD_SIG(TileMapAtlas, create, TileMapAtlas*(const std::string&, const std::string&, int, int));
