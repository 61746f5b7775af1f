// cc.TMXMapInfo, cc.TMXLayerInfo, cc.TMXTilesetInfo, cc.TMXObjectGroup
#include "kit/names.h"
#include "kit/shapes.h"
#include "tilemap/TMX.h"

using namespace cocos2d;
using jsb::sig;

// cc.TMXMapInfo — prototype table. Members with a constant and a
// non-constant form report the plain count message.
JSB_METHOD   (TMXMapInfo, setObjectGroups);
JSB_METHOD   (TMXMapInfo, setTileSize);
JSB_METHOD   (TMXMapInfo, initWithTMXFile);
JSB_METHOD   (TMXMapInfo, getOrientation);
JSB_METHOD   (TMXMapInfo, isStoringCharacters);
JSB_METHOD   (TMXMapInfo, setLayers);
JSB_METHOD   (TMXMapInfo, parseXMLFile);
// Parser state, like the parent GID, layer attributes, current string and character flag: the
// parse callbacks use it to decide which record a property or text belongs to. Changing it while a
// parse runs sends data to the wrong record.
JSB_METHOD   (TMXMapInfo, getParentElement);
JSB_METHOD   (TMXMapInfo, setTMXFileName);
JSB_METHOD   (TMXMapInfo, parseXMLString);
// The constant and non-constant forms share one name, so a bare member pointer would be ambiguous;
// the list picks the non-constant one. The same holds for the other single-list rows of this
// table.
JSB_OVERLOAD (TMXMapInfo, getLayers, sig<Vector<TMXLayerInfo*>&()>);
JSB_OVERLOAD (TMXMapInfo, getTilesets, sig<Vector<TMXTilesetInfo*>&()>);
JSB_METHOD   (TMXMapInfo, getParentGID);
JSB_METHOD   (TMXMapInfo, setParentElement);
// Takes the map's markup itself plus a resource path for the files it refers to, where
// initWithTMXFile takes the name of a file to read.
JSB_METHOD   (TMXMapInfo, initWithXML);
JSB_METHOD   (TMXMapInfo, setParentGID);
JSB_METHOD   (TMXMapInfo, getLayerAttribs);
JSB_METHOD   (TMXMapInfo, getTileSize);
// ValueMapIntKey is keyed by integer tile GID, unlike the string-keyed ValueMap that getProperties
// returns.
JSB_METHOD_SIG(TMXMapInfo, getTileProperties, ValueMapIntKey&());
JSB_OVERLOAD (TMXMapInfo, getObjectGroups, sig<Vector<TMXObjectGroup*>&()>);
JSB_METHOD   (TMXMapInfo, getTMXFileName);
JSB_METHOD   (TMXMapInfo, setCurrentString);
JSB_METHOD   (TMXMapInfo, setProperties);
JSB_METHOD   (TMXMapInfo, setOrientation);
JSB_METHOD   (TMXMapInfo, setTileProperties);
JSB_METHOD   (TMXMapInfo, setMapSize);
JSB_METHOD   (TMXMapInfo, setStoringCharacters);
JSB_METHOD   (TMXMapInfo, getMapSize);
JSB_METHOD   (TMXMapInfo, setTilesets);
JSB_OVERLOAD (TMXMapInfo, getProperties, sig<ValueMap&()>);
JSB_METHOD   (TMXMapInfo, getCurrentString);
JSB_METHOD   (TMXMapInfo, setLayerAttribs);

// cc.TMXMapInfo — static table.
JSB_METHOD   (TMXMapInfo, create);
JSB_METHOD   (TMXMapInfo, createWithXML);

// cc.TMXLayerInfo — prototype table.
JSB_METHOD   (TMXLayerInfo, setProperties);
// Bound by name alone, without the signature that the map's and the object group's getProperties
// need to pick a form.
JSB_METHOD   (TMXLayerInfo, getProperties);

// cc.TMXTilesetInfo — prototype table.
JSB_METHOD   (TMXTilesetInfo, getRectForGID);

// cc.TMXObjectGroup — prototype table.
JSB_METHOD   (TMXObjectGroup, setPositionOffset);
JSB_METHOD   (TMXObjectGroup, getProperty);
JSB_METHOD   (TMXObjectGroup, getPositionOffset);
JSB_METHOD   (TMXObjectGroup, getObject);
// The elements are plain Values describing the objects, not bound engine objects as in the map's
// getObjectGroups.
JSB_OVERLOAD (TMXObjectGroup, getObjects, sig<ValueVector&()>);
JSB_NAMES    (TMXObjectGroup, setGroupName);
JSB_OVERLOAD (TMXObjectGroup, getProperties, sig<ValueMap&()>);
JSB_NAMES    (TMXObjectGroup, getGroupName);
JSB_METHOD   (TMXObjectGroup, setProperties);
JSB_METHOD   (TMXObjectGroup, setObjects);
