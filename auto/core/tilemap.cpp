// cc.TMXLayer, cc.TMXTiledMap
#include "Value.h"
#include "kit/names.h"
#include "kit/shapes.h"
#include "nodes/Sprite.h"
#include "tilemap/TMX.h"

using namespace cocos2d;
using jsb::sig;

// cc.TMXLayer — prototype table. The flags out-place of getTileGIDAt and the
// raw array of setTiles have no script form: with two arguments
// getTileGIDAt fails after converting the coordinate, and setTiles always
// fails.
JSB_DEFAULTS (TMXLayer, getTileGIDAt, uint32_t(const Vec2&, TMXTileFlags*) const, /*flags*/ nullptr);
JSB_METHOD   (TMXLayer, getPositionAt);
JSB_METHOD   (TMXLayer, setLayerOrientation);
JSB_METHOD   (TMXLayer, releaseMap);
JSB_METHOD_SIG(TMXLayer, setTiles, void(uint32_t*));
JSB_METHOD   (TMXLayer, getLayerSize);
JSB_METHOD   (TMXLayer, setMapTileSize);
JSB_METHOD   (TMXLayer, getLayerOrientation);
JSB_METHOD   (TMXLayer, setProperties);
JSB_NAMES    (TMXLayer, setLayerName);
JSB_METHOD   (TMXLayer, removeTileAt);
JSB_METHOD   (TMXLayer, initWithTilesetInfo);
JSB_METHOD   (TMXLayer, setupTiles);
JSB_OVERLOAD (TMXLayer, setTileGID, sig<void(uint32_t, const Vec2&, TMXTileFlags)>, sig<void(uint32_t, const Vec2&)>);
JSB_METHOD   (TMXLayer, getMapTileSize);
JSB_METHOD   (TMXLayer, getProperty);
JSB_METHOD   (TMXLayer, setLayerSize);
JSB_NAMES    (TMXLayer, getLayerName);
JSB_METHOD   (TMXLayer, setTileSet);
JSB_METHOD   (TMXLayer, getTileSet);
JSB_OVERLOAD (TMXLayer, getProperties, sig<ValueMap&()>);
JSB_METHOD   (TMXLayer, getTileAt);

// cc.TMXLayer — static table.
JSB_METHOD_SIG(TMXLayer, create, TMXLayer*(TMXTilesetInfo*, TMXLayerInfo*, TMXMapInfo*));

// cc.TMXTiledMap — prototype table. The two-argument getPropertiesForGID
// takes any bound object as its out-place and leaves it untouched.
JSB_METHOD   (TMXTiledMap, setObjectGroups);
JSB_METHOD   (TMXTiledMap, getProperty);
JSB_METHOD   (TMXTiledMap, setMapSize);
JSB_NAMES    (TMXTiledMap, getObjectGroup);
JSB_OVERLOAD (TMXTiledMap, getObjectGroups, sig<Vector<TMXObjectGroup*>&()>);
JSB_METHOD   (TMXTiledMap, initWithXML);
JSB_METHOD   (TMXTiledMap, initWithTMXFile);
JSB_METHOD   (TMXTiledMap, getTileSize);
JSB_METHOD   (TMXTiledMap, getMapSize);
JSB_METHOD   (TMXTiledMap, getProperties);
JSB_OVERLOAD (TMXTiledMap, getPropertiesForGID, sig<bool(int, Value**)>, sig<Value(int) const>);
JSB_METHOD   (TMXTiledMap, setTileSize);
JSB_METHOD   (TMXTiledMap, setProperties);
JSB_NAMES    (TMXTiledMap, getLayer);
JSB_METHOD   (TMXTiledMap, getMapOrientation);
JSB_METHOD   (TMXTiledMap, setMapOrientation);

// cc.TMXTiledMap — static table.
JSB_METHOD_SIG(TMXTiledMap, create, TMXTiledMap*(const std::string&));
JSB_METHOD   (TMXTiledMap, createWithXML);
