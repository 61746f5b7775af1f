// A map node built from its parsed records.
#include <algorithm>

#include "Log.h"
#include "tilemap/TMX.h"

namespace cocos2d {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
  return makeAutoreleasedWith<TMXTiledMap>([&](TMXTiledMap* m) { return m->initWithTMXFile(tmxFile); });
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& tmxString, const std::string& resourcePath) {
  return makeAutoreleasedWith<TMXTiledMap>(
      [&](TMXTiledMap* m) { return m->initWithXML(tmxString, resourcePath); });
}

// An empty name is refused here, before any parsing. Otherwise both init paths end in
// buildWithMapInfo.
bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
  if (tmxFile.empty()) return false;
  TMXMapInfo* info = TMXMapInfo::create(tmxFile);
  return info && buildWithMapInfo(info);
}

bool TMXTiledMap::initWithXML(const std::string& tmxString, const std::string& resourcePath) {
  TMXMapInfo* info = TMXMapInfo::createWithXML(tmxString, resourcePath);
  return info && buildWithMapInfo(info);
}

// The tileset of the layer's highest-numbered tiles: the last one whose first
// GID is at or below some GID of the layer.
TMXTilesetInfo* TMXTiledMap::tilesetForLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) const {
  const auto& tilesets = mapInfo->getTilesets();
  // Walked from the last tileset back, so the first hit wins. With first GIDs 1 and 101, a layer
  // holding 5 and 120 gets the second tileset, and one holding only 5 gets the first.
  for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it) {
    TMXTilesetInfo* tileset = *it;
    for (uint32_t tile : layerInfo->_tiles) {
      // The flip flags share the word with the GID. Left in, they would make a flipped tile
      // compare as a huge number and match the last tileset.
      const uint32_t gid = tile & kTMXFlippedMask;
      if (gid != 0 && gid >= tileset->_firstGid) return tileset;
    }
  }
  // A layer with no tiles, or none from any tileset.
  return nullptr;
}

bool TMXTiledMap::buildWithMapInfo(TMXMapInfo* mapInfo) {
  _mapSize = mapInfo->getMapSize();
  _tileSize = mapInfo->getTileSize();
  _mapOrientation = mapInfo->getOrientation();
  _objectGroups = mapInfo->getObjectGroups();
  _properties = mapInfo->getProperties();
  _tileProperties = mapInfo->getTileProperties();
  if (!Node::init()) return false;
  Size content;
  int index = 0;
  for (TMXLayerInfo* layerInfo : mapInfo->getLayers()) {
    // The tileset may be null here. A layer that cannot be made fails the whole map, with the
    // layers before it already added.
    TMXLayer* layer = TMXLayer::create(tilesetForLayer(layerInfo, mapInfo), layerInfo, mapInfo);
    if (!layer) return false;
    layer->setupTiles();
    // The index is both z-order and tag, so later layers draw over earlier ones.
    addChild(layer, index, index);
    ++index;
    const Size size = layer->getContentSize();
    // Width and height grow separately: layers of 100x50 and 80x90 give 100x90.
    content = Size(std::max(content.width, size.width), std::max(content.height, size.height));
  }
  setContentSize(content);
  return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
  for (Node* child : getChildren()) {
    // Children of other kinds are skipped, and of layers sharing a name the first child wins.
    auto* layer = dynamic_cast<TMXLayer*>(child);
    if (layer && layer->getLayerName() == layerName) return layer;
  }
  return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
  for (TMXObjectGroup* group : _objectGroups) {
    if (group->getGroupName() == groupName) return group;
  }
  return nullptr;
}

Value TMXTiledMap::getProperty(const std::string& propertyName) const {
  return propertyOf(_properties, propertyName);
}

Value TMXTiledMap::getPropertiesForGID(int gid) const {
  auto it = _tileProperties.find(gid);
  return it == _tileProperties.end() ? Value() : it->second;
}

// Hands out a pointer into _tileProperties, so writing through it changes the map's own entry. A
// null value just asks whether the GID has properties; on false, *value is left untouched.
bool TMXTiledMap::getPropertiesForGID(int gid, Value** value) {
  auto it = _tileProperties.find(gid);
  if (it == _tileProperties.end()) return false;
  if (value) *value = &it->second;
  return true;
}

}  // namespace cocos2d
